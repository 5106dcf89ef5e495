/*
 * Gives a child of the main window its borders, a scrollable surface for controls, its tooltips
 * and its closing steps. Controls go on surface_, and once they exist makeRoomForControls turns
 * their extent into the surface's minimum size and the window's natural size. Tooltips are kept in
 * toolTips_ and set again from the workspace's setting whenever the mouse moves over the surface.
 * The free functions at the end compute positions and move nothing themselves.
 */
#include "platform/child_window.h"

#include "platform/controls.h"
#include "platform/look.h"
#include "platform/workspace.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>

namespace lumeno {
namespace {

Qt::WindowFlags flagsFor(ChildWindow::Border border)
{
    using enum ChildWindow::Border;
    if (border == None)
        return Qt::SubWindow | Qt::FramelessWindowHint;

    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, border != Dialog);
    flags.setFlag(Qt::WindowMaximizeButtonHint, border == Sizable);
    return flags;
}

} // namespace

ChildWindow::ChildWindow(Workspace& workspace, const QString& name, const QString& caption,
                         Border border)
    : QMdiSubWindow(nullptr, flagsFor(border)), workspace_(workspace), border_(border),
      surface_(new PictureBox(nullptr, {}, {}))
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);

    // Tiling or resizing may leave less room than the controls need.
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    // The surface grows with the scroll area but not below its minimum size; with less room than
    // that, scroll bars appear.
    scroller->setWidgetResizable(true);
    scroller->setWidget(surface_);
    setWidget(scroller);

    surface_->setFont(sansFont(9.75, QFont::Bold));
    setBackColour(surface_, lightGrey);
    surface_->setMouseTracking(true);
    onEvent(surface_, QEvent::MouseMove, [this](QEvent&) {
        activeToolTip();
        return false;
    });
}

QWidget* ChildWindow::surface() const
{
    return surface_;
}

QRect ChildWindow::surfaceInView() const
{
    QRect view = surface_->rect();
    // Cuts the view down by each ancestor's rectangle, expressed in the surface's coordinates.
    // With the surface scrolled 100 pixels to the right in a viewport 400 wide, the viewport's
    // corner maps to x = 100, which leaves 100 to 499.
    for (const QWidget* outer = surface_; (outer = outer->parentWidget());)
        view &= outer->rect().translated(surface_->mapFrom(outer, QPoint()));
    return view;
}

void ChildWindow::addToolTip(const std::vector<QWidget*>& controls, const QString& text)
{
    for (QWidget* control : controls)
        registerToolTip({control, text, false});
}

void ChildWindow::addToolTipWhileEnabled(const std::vector<QWidget*>& controls, const QString& text)
{
    for (QWidget* control : controls)
        registerToolTip({control, text, true});
}

void ChildWindow::registerToolTip(const ToolTip& tip)
{
    // The control is kept as a plain pointer that activeToolTip follows later, so it must live as
    // long as the window takes mouse moves.
    toolTips_.push_back(tip);
    tip.control->setToolTip(workspace_.showsToolTips() ? tip.text : QString());

    // A control whose tooltip is cleared would otherwise show that of its container.
    onEvent(tip.control, QEvent::ToolTip,
            [control = tip.control](QEvent&) { return control->toolTip().isEmpty(); });
}

void ChildWindow::activeToolTip()
{
    for (const ToolTip& tip : toolTips_) {
        // A disabled control registered with whileEnabled is passed over and keeps the tooltip it
        // had last, even if the setting has changed since.
        if (!tip.whileEnabled || tip.control->isEnabled())
            tip.control->setToolTip(workspace_.showsToolTips() ? tip.text : QString());
    }
}

void ChildWindow::restore()
{
    if (isMaximized() || isMinimized())
        showNormal();
}

void ChildWindow::centerForm()
{
    workspace_.moveInView(*this, centredIn(screen()->size(), size()));
}

void ChildWindow::setSize(int width, int height)
{
    resize(toPixels(width), toPixels(height));
}

void ChildWindow::setBackdrop(Picture picture)
{
    surface_->setPicture(std::move(picture));
}

void ChildWindow::makeRoomForControls()
{
    const int gap = border_ == Border::None ? 0 : 4;
    const QRect controls = surface_->childrenRect();
    // QRect::right() is the last pixel inside, hence the + 1: controls ending at pixel 299 need
    // 300, or 304 with the gap.
    surface_->setMinimumSize(controls.right() + 1 + gap, controls.bottom() + 1 + gap);
    // A larger size from setSize stands; otherwise the window grows to hold the surface and its
    // own margins.
    naturalSize_ = size().expandedTo(surface_->minimumSize().grownBy(contentsMargins()));
    resize(naturalSize_);
    if (border_ != Border::Sizable && border_ != Border::SizableNoMaximise)
        setFixedSize(naturalSize_);
}

void ChildWindow::closeEvent(QCloseEvent* event)
{
    const Workspace::Batch batch(workspace_);
    // If the workspace refuses, unloading is not sent and Qt's own close handling is not run.
    if (!workspace_.remove(*this))
        return;
    emit unloading();
    QMdiSubWindow::closeEvent(event);
    hide(); // now, so that the focus does not wander into another child after the batch
}

QPoint centredIn(QSize area, QSize size)
{
    // An item of 300 × 200 in an area of 1000 × 800 lands at x = 350 and y = (680 - 200) / 2 =
    // 240. One larger than the area gets negative coordinates.
    return {qRound((area.width() - size.width()) / 2.0),
            qRound((area.height() * 0.85 - size.height()) / 2)};
}

QPoint placeWithin(QRect area, QRect rectangle)
{
    // The right and bottom limits come first, so that the left and top ones win when the rectangle
    // is larger than the area. In an area from 0 to 99, a rectangle 40 wide at 80 moves to 60.
    rectangle.moveRight(std::min(rectangle.right(), area.right()));
    rectangle.moveBottom(std::min(rectangle.bottom(), area.bottom()));
    return {std::max(rectangle.left(), area.left()), std::max(rectangle.top(), area.top())};
}

} // namespace lumeno
