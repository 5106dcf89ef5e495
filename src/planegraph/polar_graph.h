#pragma once

#include "planegraph/polar_plot.h"
#include "platform/files.h"
#include "platform/twips.h"

#include <QFrame>

namespace lumeno {

/// The control that shows one polar plot.
class PolarGraph : public QFrame {
    Q_OBJECT

public:
    PolarGraph(QWidget* parent, const QString& name, Place place);

    const PolarPlot& plot() const { return plot_; }

    /// Shows a plot exactly as given.
    void setPlot(PolarPlot plot);

    /// Shows a plane's curve in the graph's line width.
    void plotPlane(Plane plane, Curve curve, PlotStyle style = {});
    void setLineWidth(int pixels);
    void setMonochrome(bool monochrome);

    /// On the screen, names the two axes by label controls beside the graph's own drawing.
    void addAxisLabels(const QString& firstName, const QString& secondName);

    /// Writes the picture as a BMP file. Throws a Failure.
    void saveBitmap(const QString& path, Links links) const;

    /// The picture as an SVG document.
    QByteArray scalablePicture() const;

signals:
    void leftClicked();
    void rightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PolarPlot plot_;
    int lineWidth_ = 1;
    PaintOptions onScreen_;
};

} // namespace lumeno
