#pragma once

#include "viewer/renderer.h"

#include <QTimer>
#include <QWidget>

#include <functional>

namespace lumeno::viewer {

/// Shows a model. Dragging turns it, the wheel zooms, and the right-click menu saves a snapshot.
class ViewerWindow : public QWidget {
    Q_OBJECT

public:
    /// Throws a Failure if a snapshot must not replace what has its name.
    using SnapshotCheck = std::function<void(const QString& path)>;

    ViewerWindow(Model model, double lineWidth, SnapshotCheck checkSnapshot = {});

signals:
    void snapshotSaved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void cameraMoved();

    /// The window's content, averaged from that many samples across each pixel.
    QImage picture(int oversampling) const;
    void saveSnapshot();

    Model model_;
    SnapshotCheck checkSnapshot_;
    Camera camera_;
    double lineWidth_;
    QPointF lastPosition_;
    QTimer settling_; ///< runs until the camera has been still for a moment
};

} // namespace lumeno::viewer
