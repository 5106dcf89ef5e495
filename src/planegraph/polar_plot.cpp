/*
 * Builds the description of a polar plot and draws it in a square. planePlot chooses axes and
 * colours for a plane, and paintPolarPlot passes the result to PlotPainter, whose later steps
 * cover the earlier ones. Sizes follow from the side of the square through emFor and radiusFor,
 * with value 1 on the rim. The axis label font and box are computed by shared functions, so that
 * labels placed outside the drawing match those painted in it.
 */
#include "planegraph/polar_plot.h"

#include "platform/look.h"
#include "shared/qt_text.h"

#include <QPainter>

namespace lumeno {
namespace {

constexpr char titleText[] = "lum eno";
constexpr int rings = 5;
constexpr int spokeStep = 30; // degrees
constexpr QColor gridColour{0xD8, 0xD8, 0xD8};
constexpr QColor rimColour{0x98, 0x98, 0x98};
constexpr QColor textColour{0x48, 0x48, 0x48};

/// The size of the labels, in pixels, from which the margins follow.
double emFor(double side)
{
    // A side of 200 gives 11.6, rounded to 12; a side of 100 gives 6, raised to 10.
    return std::clamp(std::round(side * 0.058), 10.0, 15.0);
}

// Two ems on each side leave room for the axis labels. A side of 200 gives 100 - 24 = 76, while a
// side of 40 leaves no radius at all.
double radiusFor(double side)
{
    return side / 2 - 2 * emFor(side);
}

QFont fontOf(double pixels, QFont::Weight weight)
{
    // Converts pixels to points at 96 dots per inch: 12 pixels are 9 points.
    return sansFont(pixels * 0.75, weight);
}

// Angles run counterclockwise from the right. The sine is subtracted because y grows downwards:
// with side 200 and radius 76, 90 degrees gives (100, 24).
QPointF pointAt(double side, double degrees, double radius)
{
    return {side / 2 + radius * std::cos(toRadians(degrees)),
            side / 2 - radius * std::sin(toRadians(degrees))};
}

class PlotPainter {
public:
    PlotPainter(QPainter& painter, double side, PaintOptions options)
        : painter_(painter), side_(side), options_(options)
    {
    }

    void drawGrid(double firstSpoke)
    {
        // Counting from the first axis puts a spoke under it, and under a second axis 90 degrees
        // away. Angles past 360 do no harm to sine and cosine.
        for (int degrees = 0; degrees < 360; degrees += spokeStep) {
            setPen({gridColour});
            painter_.drawLine(at(0, 0), at(firstSpoke + degrees, 1));
        }
        for (int ring = 1; ring <= rings; ++ring) {
            const double radius = radiusFor(side_) * ring / rings;
            setPen({ring == rings ? rimColour : gridColour});
            painter_.drawEllipse(at(0, 0), radius, radius);
        }
    }

    /// The scale runs down from the centre, where no plane has an axis.
    void drawScale()
    {
        const double height = std::max(emFor(side_) - 3, 9.0);
        painter_.setPen(textColour);
        painter_.setFont(fontOf(height, QFont::Normal));
        for (int ring = 1; ring <= rings; ++ring) {
            const double value = double(ring) / rings;
            QRectF box(0, 0, 1.7 * height, height);
            // The rim's number moves down by 0.8 of its height, clear of the rim line; the others
            // sit on their rings.
            box.moveCenter(at(270, value) + QPointF(0, ring == rings ? 0.8 * height : 0));
            // Hides the ring behind the digits.
            painter_.fillRect(box, Qt::white);
            painter_.drawText(box, Qt::AlignCenter | Qt::TextDontClip, formatted(value, "0.0"));
        }
    }

    void drawTitle()
    {
        const double em = emFor(side_);
        painter_.setPen(textColour);
        painter_.setFont(fontOf(em - 1, QFont::Bold));
        painter_.drawText(QPointF(1.1 * em, 1.8 * em), titleText);
    }

    void drawRay(const Ray& ray)
    {
        setPen(inked(ray.stroke));
        painter_.drawLine(at(0, 0), at(ray.degrees, 1));
        if (!options_.axisLabels || ray.label.isEmpty())
            return;
        painter_.setPen(Qt::black);
        painter_.setFont(axisLabelFont(side_));
        painter_.drawText(axisLabelBox(side_, ray), Qt::AlignCenter | Qt::TextDontClip, ray.label);
    }

    void drawCurve(const PolarPlot& plot)
    {
        constexpr double offThePage = 2; // beyond the corners of the square
        // An empty curve stops here too, so the division by its size and the first point taken in
        // drawLoop are sound.
        if (std::ranges::none_of(plot.curve, [](double value) { return value > 0; }))
            return;

        QPolygonF points;
        for (int k = 0; const double value : plot.curve) {
            // An infinite value is cut to 2 and can still be drawn.
            const double drawn = value > 0 ? std::min(value, offThePage) : 0; // NaN too
            // The values are spread evenly over the circle: 360 of them lie one degree apart. The
            // first is not expected again at the end, because drawLoop closes the curve.
            points << at(360.0 * k++ / double(plot.curve.size()), drawn);
        }

        const Stroke stroke = inked(plot.stroke);
        setPen(stroke);
        drawLoop(points);
        if (!plot.markers)
            return;
        // The round cap turns each point into a dot, 5 pixels wide for a line of width 1.
        setPen({stroke.colour, stroke.width + 4});
        painter_.drawPoints(points);
    }

private:
    /// In short stretches: a wide line that crosses itself hundreds of times, as an array's lobes
    /// do, takes several times longer to fill in one piece.
    void drawLoop(QPolygonF points)
    {
        constexpr qsizetype stretch = 40;
        points << QPointF(points.constFirst());
        // Neighbouring stretches share a point, so no gap appears. With 360 values there are 361
        // points, drawn as 0 to 40, 40 to 80 and so on up to 360, in nine stretches.
        for (qsizetype start = 0; start + 1 < points.size(); start += stretch)
            painter_.drawPolyline(points.mid(start, stretch + 1));
    }

    QPointF at(double degrees, double value) const
    {
        return pointAt(side_, degrees, value * radiusFor(side_));
    }

    Stroke inked(Stroke stroke) const
    {
        return {options_.monochrome ? QColor(Qt::black) : stroke.colour, stroke.width};
    }

    void setPen(Stroke stroke)
    {
        painter_.setPen(
            QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }

    QPainter& painter_;
    double side_;
    PaintOptions options_;
};

} // namespace

PolarPlot planePlot(Plane plane, Curve curve, PlotStyle style)
{
    using namespace colours;
    // By the angles of pointAt, +x at 225 points down to the left and +z at 90 straight up.
    const PerPlane<std::array<Ray, 2>> axes{{{
        {{{315, {lightBlue}, "+y"}, {225, {green}, "+x"}}},
        {{{0, {lightRed}, "+y"}, {90, {green}, "+z"}}},
        {{{180, {green}, "+x"}, {90, {lightRed}, "+z"}}},
    }}};

    // The curve's colour differs from that of both axes listed for its plane.
    PolarPlot plot{.curve = std::move(curve),
                   .stroke = {plane == Plane::XOY ? lightRed : lightBlue},
                   .markers = style.markers,
                   .axes = axes[plane],
                   .zeroLines = {}};
    if (style.longAntenna)
        plot.axes[0].stroke.colour = magenta;
    return plot;
}

// Zero lines keep the width they were given.
void setLineWidth(int pixels, PolarPlot& plot)
{
    plot.stroke.width = pixels;
    for (Ray& axis : plot.axes)
        axis.stroke.width = pixels;
}

void paintPolarPlot(QPainter& painter, double side, const PolarPlot& plot, PaintOptions options)
{
    // Saving and restoring gives the caller its pen, font, brush and hints back; the graph still
    // draws its frame with the same painter.
    painter.save();
    painter.fillRect(QRectF(0, 0, side, side), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // A brush left set by the caller would fill the rings.
    painter.setBrush(Qt::NoBrush);

    PlotPainter plotPainter(painter, side, options);
    plotPainter.drawGrid(plot.axes[0].degrees);
    for (const Ray& axis : plot.axes)
        plotPainter.drawRay(axis);
    for (const Ray& line : plot.zeroLines)
        plotPainter.drawRay(line);
    plotPainter.drawScale();
    plotPainter.drawTitle();
    // Drawn last, so that the white boxes of the scale cannot cut into the curve.
    plotPainter.drawCurve(plot);
    painter.restore();
}

QFont axisLabelFont(double side)
{
    return fontOf(emFor(side), QFont::Bold);
}

QRectF axisLabelBox(double side, const Ray& axis)
{
    const double em = emFor(side);
    QRectF box(0, 0, 1.3 * em, 1.2 * em);
    // With side 200 the em is 12 and the centre lies 76 + 10.2 = 86.2 from the middle. At 90
    // degrees the box spans y from 6.6 to 21, just above the rim at 24.
    box.moveCenter(pointAt(side, axis.degrees, radiusFor(side) + 0.85 * em));
    return box;
}

} // namespace lumeno
