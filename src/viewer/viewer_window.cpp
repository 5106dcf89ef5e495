/*
 * Paints a model by rendering it anew for each paint event. Mouse and wheel change only the
 * camera, then cameraMoved restarts a timer and asks for a repaint. While the timer runs, frames
 * take one sample per pixel, and its end brings one more repaint, finer on ordinary screens. A
 * snapshot goes through the same rendering.
 */
#include "viewer/viewer_window.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "shared/snapshot.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

using namespace std::chrono_literals;

namespace lumeno::viewer {
namespace {

// A drag of 100 pixels turns the view by 0.8 radians, about 46°.
constexpr double radiansPerPixel = 0.008;
constexpr double zoomPerNotch = 1.15;

} // namespace

// The camera is set from model_, as the parameter has been moved from, so model_ must stay
// declared before camera_.
ViewerWindow::ViewerWindow(Model model, double lineWidth, SnapshotCheck checkSnapshot)
    : model_(std::move(model)), checkSnapshot_(std::move(checkSnapshot)),
      camera_(Camera::lookingFrom(model_.viewpoint)), lineWidth_(lineWidth)
{
    const int side = std::min(800, screen()->availableSize().height() - 80);
    resize(side, side);
    setMinimumSize(100, 100);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Each start() begins the 200 ms again, so this fires once, after the last movement.
    settling_.setSingleShot(true);
    settling_.setInterval(200ms);
    settling_.callOnTimeout(this, qOverload<>(&QWidget::update));

    auto* menu = new QMenu(this);
    menu->addMenu("Files...")->addAction("Save PNG Bitmap", this, &ViewerWindow::saveSnapshot);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint position) { menu->popup(mapToGlobal(position)); });
}

void ViewerWindow::paintEvent(QPaintEvent*)
{
    // Smooth edges are not worth a slower movement, and a dense screen has them anyway.
    QPainter(this).drawImage(rect(),
                             picture(settling_.isActive() || devicePixelRatio() >= 2 ? 1 : 2));
}

void ViewerWindow::mousePressEvent(QMouseEvent* event)
{
    lastPosition_ = event->position();
}

void ViewerWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    const QPointF moved = event->position() - std::exchange(lastPosition_, event->position());
    camera_.azimuth -= moved.x() * radiansPerPixel;
    // Stopping at straight up and straight down keeps the view from tipping over upside down.
    camera_.elevation =
        std::clamp(camera_.elevation + moved.y() * radiansPerPixel, -pi / 2, pi / 2);
    cameraMoved();
}

void ViewerWindow::wheelEvent(QWheelEvent* event)
{
    // Divided as doubles, so a finer wheel counts in part: a delta of 60 is half a notch and zooms
    // by about 1.07.
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    camera_.zoom = std::clamp(camera_.zoom * std::pow(zoomPerNotch, notches), 0.1, 1000.0);
    cameraMoved();
}

void ViewerWindow::cameraMoved()
{
    settling_.start();
    update();
}

QImage ViewerWindow::picture(int oversampling) const
{
    const QSize pixels = size() * devicePixelRatio();
    const Image image = viewer::render(model_, camera_, pixels.width() * oversampling,
                                       pixels.height() * oversampling, lineWidth_);
    // This only borrows the pixels of `image`, which end with this function, so even the unscaled
    // picture must be copied.
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                      image.height, QImage::Format_RGB32);
    return oversampling == 1 ? view.copy()
                             : view.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ViewerWindow::saveSnapshot()
{
    attempt(this, [this] {
        const QString path = QDir::current().filePath(snapshotName);
        // The check comes before the write, so that its Failure leaves the existing file
        // untouched. An empty function must not be called.
        if (checkSnapshot_)
            checkSnapshot_(path);
        writeImage(path, picture(2), "PNG");
        emit snapshotSaved();
    });
}

} // namespace lumeno::viewer
