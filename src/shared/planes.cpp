/*
 * Samples a pattern on the three main planes and over the sphere, then arranges cuts for plotting.
 * Both plane samplers share one loop and cutDirection(), so an angle means the same direction in
 * either. smoothSeams() works on curves such as plotOrder() returns.
 */
#include "shared/planes.h"

namespace lumeno {

Vec3 cutDirection(Plane plane, double degrees)
{
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return PerPlane<Vec3>{{{{cosine, sine, 0}, {0, sine, cosine}, {sine, 0, cosine}}}}[plane];
}

namespace {

template <class Cut>
PerPlane<Cut> sampleCuts(const Pattern& pattern, double stepDegrees)
{
    PerPlane<Cut> cuts;
    for (const Plane plane : mainPlanes) {
        // Multiplying the index by the step keeps rounding errors from adding up along the cut.
        for (int i = 0; double& value : cuts[plane])
            value = pattern(cutDirection(plane, i++ * stepDegrees));
    }
    return cuts;
}

} // namespace

const char* planeName(Plane plane)
{
    return PerPlane<const char*>{"xOy", "yOz", "zOx"}[plane];
}

Vec3 sphereGridDirection(int row, int column)
{
    return directionAt(toRadians(5 * row), toRadians(5 * column));
}

PerPlane<PlaneTable> tabulatePlanes(const Pattern& pattern)
{
    return sampleCuts<PlaneTable>(pattern, 1);
}

PerPlane<PlaneSamples> samplePlanes(const Pattern& pattern)
{
    return sampleCuts<PlaneSamples>(pattern, planeSampleStep);
}

SphereGrid sampleSphere(const Pattern& pattern)
{
    SphereGrid grid;
    for (int i = 0; i < sphereGridRows; ++i) {
        for (int j = 0; j < sphereGridColumns; ++j)
            grid[i][j] = pattern(sphereGridDirection(i, j));
    }
    return grid;
}

Curve plotOrder(Plane plane, std::span<const double> samples)
{
    const std::size_t count = samples.size();
    // Of 1200 samples, sample 0 goes to index 750 or 300.
    const std::size_t start = plane == Plane::XOY ? count * 5 / 8 : count / 4; // 225° or 90°
    const bool clockwise = plane == Plane::YOZ;

    Curve curve(count);
    // On yOz, sample 300 (+y) lands at (300 + 900) % 1200 = 0, the right.
    for (std::size_t i = 0; i < count; ++i)
        curve[(start + (clockwise ? count - i : i)) % count] = samples[i];
    return curve;
}

PerPlane<Curve> plotOrder(const PerPlane<PlaneSamples>& samples)
{
    PerPlane<Curve> curves;
    for (const Plane plane : mainPlanes)
        curves[plane] = plotOrder(plane, samples[plane]);
    return curves;
}

PerPlane<Curve> smoothSeams(PerPlane<Curve> curves)
{
    for (Curve& curve : curves) {
        // Ends of 1 and 0.8 become 1 and 0.9. The curve must not be empty.
        double& lower = curve.front() > curve.back() ? curve.back() : curve.front();
        lower = (curve.front() + curve.back()) / 2;
    }
    return curves;
}

} // namespace lumeno
