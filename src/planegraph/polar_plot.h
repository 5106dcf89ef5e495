#pragma once

// What a polar graph shows, and the one routine that draws it on every medium.

#include "shared/planes.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace lumeno {

namespace colours {
inline constexpr QColor green{0x00, 0x80, 0x00};
inline constexpr QColor magenta{0x80, 0x00, 0x80};
inline constexpr QColor lightBlue{0x00, 0x00, 0xFF};
inline constexpr QColor lightRed{0xFF, 0x00, 0x00};
inline constexpr QColor lightMagenta{0xFF, 0x00, 0xFF};
} // namespace colours

struct Stroke {
    QColor colour;
    int width = 1; ///< in pixels
};

/// A line from the centre to full scale.
struct Ray {
    double degrees = 0; ///< counter-clockwise from the right
    Stroke stroke;
    QString label;
};

struct PolarPlot {
    Curve curve; ///< full scale is 1
    Stroke stroke;
    bool markers = false; ///< the points are measurements, each to be marked
    std::array<Ray, 2> axes;
    std::vector<Ray> zeroLines;
};

struct PlotStyle {
    bool longAntenna = false; ///< three wavelengths or more, which turns the first axis magenta
    bool markers = false;
};

inline bool isLongAntenna(double wavelengths)
{
    return wavelengths >= 3;
}

/// A curve with the axes and the colours of its plane.
PolarPlot planePlot(Plane plane, Curve curve, PlotStyle style = {});

/// Gives the curve and both axes that width.
void setLineWidth(int pixels, PolarPlot& plot);

struct PaintOptions {
    bool monochrome = false;
    bool axisLabels = true;
};

/// Draws the plot into the square from (0, 0) to (side, side).
void paintPolarPlot(QPainter& painter, double side, const PolarPlot& plot, PaintOptions options);

/// The font and the place of an axis's label in that square.
QFont axisLabelFont(double side);
QRectF axisLabelBox(double side, const Ray& axis);

} // namespace lumeno
