#pragma once

// Checks that what a window shows or writes is a given pattern. Which direction lies where is
// stated here anew, as the help describes it, and not taken from the program.

#include "support/driver.h"

namespace lumeno::test {

/// The direction in a plane's table at that many degrees.
Vec3 inTable(Plane plane, double degrees);

/// The largest value among that many points on each main plane.
double fullScale(const Pattern& pattern, int points);

inline constexpr PerPlane<const char*> graphNames{"Graph1", "Graph2", "Graph3"};

/// Every point of a window's three graphs, as it is and as the screen shows it, and the names of
/// the planes, if the window shows them, each over its own graph.
void expectGraphs(Driver& ui, const QString& form, const Pattern& pattern,
                  const PerPlane<const char*>& names = graphNames);

/// Every row of the plane table, under each of its three options.
void expectTable(Driver& ui, const QString& form, const Pattern& pattern);

/// The colours of the graphs, as the standard sixteen-colour palette has them.
namespace palette {
inline constexpr QColor green{0x00, 0x80, 0x00};
inline constexpr QColor magenta{0x80, 0x00, 0x80};
inline constexpr QColor lightBlue{0x00, 0x00, 0xFF};
inline constexpr QColor lightRed{0xFF, 0x00, 0x00};
inline constexpr QColor lightMagenta{0xFF, 0x00, 0xFF};
} // namespace palette

/// How much of a colour a pixel holds, as drawn over white: 1 for the colour itself and 0 for
/// white, or −1 for a pixel of another colour.
double shareOf(QColor colour, QColor pixel);

/// An axis as a graph draws it: a ray from the centre to full scale, and its name beyond.
struct AxisRay {
    double degrees; ///< counter-clockwise from the right
    QColor colour;  ///< none where something else is drawn over it
    QString name;
};

/// The colours and the labels in which a graph of a plane is drawn.
struct Look {
    QColor curve;
    std::array<AxisRay, 2> axes;
};

/// A graph's own look: its pattern and its two axes, in the colours of the plane.
Look planeLook(Plane plane);

/// The zoom graph of the dipole on z, which draws the yOz and zOx patterns in light magenta, and
/// a zero line of that colour over their z axis.
Look zeroLineLook(Plane plane);

/// That the curve in a picture of a graph passes through the pattern's points, and that the
/// curve, the axes and the axes' names are drawn in their colours and places.
void expectPicture(const QImage& picture, Plane plane, const Pattern& pattern, const Look& look);
inline void expectPicture(const QImage& picture, Plane plane, const Pattern& pattern)
{
    expectPicture(picture, plane, pattern, planeLook(plane));
}

/// The same for the zoom view that a click on each of the three graphs opens.
void expectZoomViews(Driver& ui, const QString& form, const QString& view, const Pattern& pattern,
                     const PerPlane<const char*>& names = graphNames,
                     Look (*look)(Plane) = planeLook);

/// Every point of the surface in a compressed VRML scene, and in the viewer's scene.
void expectScenes(const QString& vrmlPath, const QString& viewerPath, const Pattern& pattern);

} // namespace lumeno::test
