#include "support/shown_pattern.h"

#include "planegraph/polar_graph.h"

#include <gtest/gtest.h>

namespace lumeno::test {
namespace {

/// The direction that a graph draws that many degrees counter-clockwise from the right.
Vec3 onGraph(Plane plane, double degrees)
{
    const double angle = toRadians(plane == Plane::XOY ? degrees - 225 : degrees);
    if (plane == Plane::XOY)
        return {std::cos(angle), std::sin(angle), 0};
    return plane == Plane::YOZ ? Vec3{0, std::cos(angle), std::sin(angle)}
                               : Vec3{-std::cos(angle), 0, std::sin(angle)};
}

/// The largest value among that many points on each main plane.
double fullScale(const Pattern& pattern, int points)
{
    double peak = 0;
    for (const Plane plane : mainPlanes) {
        for (int k = 0; k < points; ++k)
            peak = std::max(peak, pattern(onGraph(plane, 360.0 * k / points)));
    }
    return peak;
}

} // namespace

void expectGraphs(Driver& ui, const QString& form, const Pattern& pattern,
                  const ShownGraphs& graphs)
{
    for (const Plane plane : mainPlanes) {
        const QString name = form + '.' + graphs.names[plane];
        const Curve& curve = ui.get<PolarGraph>(name).plot().curve;
        const int points = int(curve.size());
        ASSERT_GE(points, 360) << qPrintable(name);

        const double peak = fullScale(pattern, points);
        for (int k = 1; k < points - 1; ++k) { // the two ends are smoothed into each other
            ASSERT_NEAR(curve[k], pattern(onGraph(plane, 360.0 * k / points)) / peak,
                        graphs.tolerance)
                << qPrintable(name) << " at point " << k;
        }
    }
}

} // namespace lumeno::test
