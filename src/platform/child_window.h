#pragma once

#include "platform/picture.h"
#include "platform/twips.h"

#include <QMdiSubWindow>

#include <vector>

namespace lumeno {

class PictureBox;
class Workspace;

/// A window inside the main window. Constructing it loads it, and close() unloads it.
class ChildWindow : public QMdiSubWindow {
    Q_OBJECT

public:
    enum class Border {
        Sizable,
        SizableNoMaximise,
        Fixed,  ///< can be minimised and closed
        Dialog, ///< can only be closed
        None,
    };

    ChildWindow(Workspace& workspace, const QString& name, const QString& caption, Border border);

    /// The area that holds the controls.
    QWidget* surface() const;

    /// The part of it that neither scrolling nor the edge of the main window hides.
    QRect surfaceInView() const;

    /// Gives controls a tooltip that follows the "ShowToolTips" menu item.
    void addToolTip(const std::vector<QWidget*>& controls, const QString& text);

    /// The same, but the controls follow the menu item only while they are enabled.
    void addToolTipWhileEnabled(const std::vector<QWidget*>& controls, const QString& text);

    /// Sets or clears those tooltips.
    void activeToolTip();

    /// Makes the window neither maximised nor minimised.
    void restore();

    /// Centres the window on the screen, taken as a position in the main window, but in view.
    void centerForm();

signals:
    /// The window is being closed. It is not sent when the program ends at once.
    void unloading();

protected:
    /// Sets the outer size in twips. The window appears larger if its controls need more room.
    void setSize(int width, int height);

    /// Lays a picture under the controls.
    void setBackdrop(Picture picture);

    /// The window has appeared for the first time.
    virtual void loaded() {}
    /// The window has taken over as the active child.
    virtual void activated() {}
    /// Another child has taken over, and this one is still loaded.
    virtual void deactivated() {}

    void closeEvent(QCloseEvent* event) override;

private:
    friend class Workspace;

    struct ToolTip {
        QWidget* control;
        QString text;
        bool whileEnabled;
    };

    void registerToolTip(const ToolTip& tip);
    void makeRoomForControls();

    Workspace& workspace_;
    Border border_;
    QSize naturalSize_; ///< the size at which it first appeared
    PictureBox* surface_;
    std::vector<ToolTip> toolTips_;
};

/// Where something of that size lies when it is centred across an area and on its upper 85%.
QPoint centredIn(QSize area, QSize size);

/// Where a rectangle lies once it is moved just enough to be in an area, top left corner first.
QPoint placeWithin(QRect area, QRect rectangle);

} // namespace lumeno
