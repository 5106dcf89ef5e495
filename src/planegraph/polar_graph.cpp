/*
 * Holds one plot and paints it through paintPolarPlot to the screen, a bitmap or an SVG document.
 * The setters store a change and call update(), which leads to a later paintEvent. Both exports
 * pass default options instead of onScreen_, so the monochrome setting and the separate axis
 * labels affect the screen alone.
 */
#include "planegraph/polar_graph.h"

#include "platform/controls.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>

namespace lumeno {

PolarGraph::PolarGraph(QWidget* parent, const QString& name, Place place) : QFrame(parent)
{
    placeControl(this, name, place);
    // Qt need not clear the background, because painting fills a white square as wide as the
    // control. The control must be no taller than that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PolarGraph::setPlot(PolarPlot plot)
{
    plot_ = std::move(plot);
    update();
}

void PolarGraph::plotPlane(Plane plane, Curve curve, PlotStyle style)
{
    setPlot(planePlot(plane, std::move(curve), style));
    // A fresh plot brings its own stroke widths, so the stored width is applied again.
    setLineWidth(lineWidth_);
}

void PolarGraph::setLineWidth(int pixels)
{
    lineWidth_ = pixels;
    lumeno::setLineWidth(pixels, plot_);
    update();
}

void PolarGraph::setMonochrome(bool monochrome)
{
    onScreen_.monochrome = monochrome;
    update();
}

// Text and position are taken from the plot's axes and the graph's place at the time of the call,
// so both must be set before.
void PolarGraph::addAxisLabels(const QString& firstName, const QString& secondName)
{
    onScreen_.axisLabels = false;
    for (int i = 0; const QString& name : {firstName, secondName}) {
        const Ray& axis = plot_.axes[i++];
        QLabel* label = addLabel(parentWidget(), name, {}, axis.label, axisLabelFont(width()));
        label->setAutoFillBackground(false);
        label->move((pos() + axisLabelBox(width(), axis).center() - QRectF(label->rect()).center())
                        .toPoint());
    }
}

void PolarGraph::saveBitmap(const QString& path, Links links) const
{
    constexpr int density = 3; // as large as on the screen, and fine enough for a printed report
    // 3 * 96 dots per inch is 288, or 11339 per metre.
    constexpr int dotsPerMetre = qRound(density * 96 / 0.0254);

    QImage image(size() * density, QImage::Format_RGB32);
    QPainter painter(&image);
    // Scaling enlarges lines and text along with the picture, so the layout stays that of width().
    painter.scale(density, density);
    paintPolarPlot(painter, width(), plot_, {});
    painter.end();
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    writeImage(path, image, "BMP", links);
}

QByteArray PolarGraph::scalablePicture() const
{
    constexpr int side = toPixels(5005); // that of the zoom view at its first step

    QBuffer document;
    QSvgGenerator generator;
    generator.setOutputDevice(&document);
    generator.setTitle("Lumeno zoom view");
    generator.setSize({side, side});
    generator.setViewBox(QRect(0, 0, side, side));
    QPainter painter(&generator);
    paintPolarPlot(painter, side, plot_, {});
    // The generator completes the document when painting ends, so the data is read after this.
    painter.end();
    return document.data();
}

void PolarGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPolarPlot(painter, width(), plot_, onScreen_);
    // Drawn last, since the plot's white square would cover it.
    drawFrame(&painter);
}

void PolarGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit leftClicked();
    else if (event->button() == Qt::RightButton)
        emit rightClicked();
}

} // namespace lumeno
