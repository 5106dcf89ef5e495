#include "planegraph/zoom_view.h"

#include "platform/dialogs.h"
#include "platform/look.h"

#include <QMouseEvent>

namespace lumeno {
namespace {

constexpr std::array zoomSteps{1.0, 1.5, 2.0, 2.5, 5.0, 10.0};

} // namespace

ZoomView::ZoomView(ChildWindow& owner, const QString& workDir, const Setup& setup)
    : PictureBox(owner.surface(), setup.name, {0, 0, 3115, 3115}), owner_(owner),
      zoomFile_(QDir(workDir).filePath(setup.fileName)), sideUnit_(setup.sideUnit)
{
    setFrameShape(Box);
    setBackColour(this, Qt::white);
    hide();
    connect(&owner, &ChildWindow::unloading, this, [this] { written_.removeFile(); });
}

void ZoomView::open(const PolarGraph& graph, int step, Maximise maximise)
{
    const bool loaded = attempt(&owner_, [&] {
        writeFile(zoomFile_, graph.scalablePicture());
        written_ = FileStamp(zoomFile_);
        setPicture(svgPicture(readFile(zoomFile_)));
        if (!picture())
            throw Failure("read", zoomFile_, "It does not hold a picture.");
    });
    if (!loaded)
        return;

    if (maximise == Maximise::BothWindows && !owner_.isMaximized())
        owner_.showMaximized();
    if (!window()->isMaximized())
        window()->showMaximized();
    graphZoom(step);
    raise();
    show();
}

void ZoomView::toggleOnClick(PolarGraph& graph, Maximise maximise)
{
    connect(&graph, &PolarGraph::leftClicked, this, [this, &graph, maximise] {
        if (isHidden())
            open(graph, 1, maximise);
        else
            hide();
    });
}

void ZoomView::hideOnAnyClick()
{
    std::vector<QWidget*> controls{owner_.surface()};
    for (QWidget* control : owner_.surface()->findChildren<QWidget*>()) {
        if (control != this && !qobject_cast<PolarGraph*>(control))
            controls.push_back(control);
    }
    hideOnClick(this, controls);
}

void ZoomView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && zoomStep_ < std::ssize(zoomSteps)) {
        graphZoom(zoomStep_ + 1);
    } else if (event->button() == Qt::RightButton && zoomStep_ > 1) {
        graphZoom(zoomStep_ - 1);
    } else if (event->button() == Qt::RightButton) {
        hide();
        written_.removeFile();
    }
}

void ZoomView::graphZoom(int step)
{
    zoomStep_ = step;
    const int side = toPixels(zoomSteps[step - 1] * sideUnit_);
    resize(side, side);
    if (owner_.isMaximized())
        centerForm(*this);
    else
        move(centredIn(owner_.size(), size())); // the screen's centre may lie outside the window
}

void hideOnClick(QWidget* overlay, const std::vector<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            QObject::connect(button, &QAbstractButton::pressed, overlay, &QWidget::hide);
            QObject::connect(button, &QAbstractButton::toggled, overlay, &QWidget::hide);
        } else {
            onMousePress(control, [overlay] { overlay->hide(); });
        }
    }
}

} // namespace lumeno
