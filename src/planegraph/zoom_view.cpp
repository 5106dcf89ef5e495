#include "planegraph/zoom_view.h"

#include "platform/dialogs.h"
#include "platform/look.h"

#include <QMouseEvent>
#include <QScreen>

namespace lumeno {
namespace {

constexpr std::array zoomSteps{1.0, 1.5, 2.0, 2.5, 5.0, 10.0};

/// An SVG document whose lines keep their width when it is enlarged by that factor. A cosmetic pen
/// would not do: its width is in the device's dots, which on paper makes a hairline.
QByteArray withUnscaledLines(const QByteArray& document, double factor)
{
    constexpr char attribute[] = "stroke-width=\"";
    QStringList parts = QString::fromUtf8(document).split(attribute);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString width = parts[i].left(parts[i].indexOf('"'));
        parts[i].replace(0, width.size(), QString::number(width.toDouble() / factor));
    }
    return parts.join(attribute).toUtf8();
}

} // namespace

ZoomView::ZoomView(ChildWindow& owner, const SharedState& state, const Setup& setup)
    : PictureBox(owner.surface(), setup.name, {0, 0, 3115, 3115}), owner_(owner),
      readFiles_(state.readFiles), zoomFile_(QDir(state.workDir).filePath(setup.fileName)),
      sideUnit_(setup.sideUnit)
{
    setFrameShape(Box);
    setBackColour(this, Qt::white);
    hide();
    connect(&owner, &ChildWindow::unloading, this, &ZoomView::removeFile);

    // The desktop maximises the main window in its own time.
    onEvent(&owner, QEvent::Resize, [this](QEvent&) {
        QMetaObject::invokeMethod(this, &ZoomView::place, Qt::QueuedConnection);
        return false;
    });
}

void ZoomView::open(const PolarGraph& graph, int step, Maximise maximise)
{
    const bool loaded = attempt(&owner_, [&] {
        readFiles_.checkSpares(zoomFile_);
        writeFile(zoomFile_, graph.scalablePicture());
        written_ = FileStamp(zoomFile_);
        document_ = readFile(zoomFile_);
        graphZoom(step);
        if (!picture())
            throw Failure("read", zoomFile_, "It does not hold a picture.");
    });
    if (!loaded)
        return;

    if (maximise == Maximise::BothWindows && !owner_.isMaximized())
        owner_.showMaximized();
    if (!window()->isMaximized())
        window()->showMaximized();
    place();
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
        removeFile();
    }
}

/// The view's own file, unless somebody has read it since.
void ZoomView::removeFile() const
{
    if (!readFiles_.includes(zoomFile_))
        written_.removeFile();
}

void ZoomView::graphZoom(int step)
{
    zoomStep_ = step;
    const int side = toPixels(zoomSteps[step - 1] * sideUnit_);
    resize(side, side);
    setPicture(svgPicture(withUnscaledLines(document_, zoomSteps[step - 1])));
    place();
}

void ZoomView::place()
{
    // The screen's centre may lie outside a window that is not maximised.
    const QSize area = owner_.isMaximized() ? screen()->size() : owner_.size();

    // Every step has the centre of the first, which is moved only if it would not be in sight.
    const QSize firstSize(toPixels(sideUnit_), toPixels(sideUnit_));
    const QRect first(centredIn(area, firstSize), firstSize);
    move(centredIn(area, size()) + placeWithin(owner_.surfaceInView(), first) - first.topLeft());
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
