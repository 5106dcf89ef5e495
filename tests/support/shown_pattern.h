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

/// Every point of a window's three graphs.
void expectGraphs(Driver& ui, const QString& form, const Pattern& pattern,
                  const PerPlane<const char*>& names = graphNames);

/// Every row of the plane table, under each of its three options.
void expectTable(Driver& ui, const QString& form, const Pattern& pattern);

/// That the curve in a picture of a graph passes through the pattern's points.
void expectPicture(const QImage& picture, Plane plane, const Pattern& pattern);

/// The same for the zoom view that a click on each of the three graphs opens.
void expectZoomViews(Driver& ui, const QString& form, const QString& view, const Pattern& pattern,
                     const PerPlane<const char*>& names = graphNames);

/// Every point of the surface in a compressed VRML scene, and in the viewer's scene.
void expectScenes(const QString& vrmlPath, const QString& viewerPath, const Pattern& pattern);

} // namespace lumeno::test
