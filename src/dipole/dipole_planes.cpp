/*
 * Evaluates a dipole's pattern on the three main planes, as normalised tables and as curves in
 * plot order. For a dipole on z the curves are rearranged table values; for any other axis they
 * come from a separate, finer sampling.
 */
#include "dipole/dipole_planes.h"

#include "dipole/dipole_zeros.h"

namespace lumeno {
namespace {

Pattern patternOf(const Dipole& dipole)
{
    // The dipole is captured by value, because callers pass temporaries that are gone before the
    // pattern is evaluated.
    return [dipole](Vec3 direction) { return spacePattern(dipole, direction); };
}

/// The plot order of a vertical cut of the dipole on z. The pattern runs counter-clockwise from
/// +z; its last quarter is drawn one degree early, so that +z appears twice and 270° not at all.
Curve verticalPlotOrder(const PlaneTable& cut)
{
    Curve curve(360);
    // Point 0 takes cut[271], point 89 cut[360], point 90 cut[0] and point 359 cut[269].
    for (int point = 0; point < 360; ++point)
        curve[point] = cut[point >= 90 ? point - 90 : point + 271];
    return curve;
}

} // namespace

PlanePatterns computePlanesOnZ(double lwl)
{
    PlanePatterns result;
    result.tables = tabulatePlanes(patternOf({.lwl = lwl}));
    result.eMax = normalise(result.tables);
    // The pattern is constant on xOy, so one value serves all points. It is read after normalise,
    // as the curves must hold normalised values.
    result.curves[Plane::XOY].assign(360, result.tables[Plane::XOY].front());
    for (const Plane plane : {Plane::YOZ, Plane::ZOX})
        result.curves[plane] = verticalPlotOrder(result.tables[plane]);
    return result;
}

DipoleFigures dipoleFigures(double lwl)
{
    const DipolePeak peak = dipolePeak(lwl);
    return {.lwl = lwl,
            .zeros = axisZeros(lwl),
            .eMax = peak.value,
            .thetaMax = peak.theta,
            .dValue = directivity(lwl)};
}

std::vector<int> zeroLineAngles(double lwl)
{
    PlaneTable zeroMark{};
    for (const float zero : axisZeros(lwl)) {
        const int theta = int(zero);
        zeroMark[theta] = 1;
        // The other half of the cut has the same zeros. Leaving out 180 avoids a mark at 360,
        // which would draw a second line at point 89 beside the one at 90.
        if (lwl > 1 && theta < 180)
            zeroMark[theta + 180] = 1;
    }

    std::vector<int> angles;
    // For lwl = 1.5 the zeros 0, 70.53, 109.47 and 180 mark 0, 70, 109, 180, 250 and 289, which
    // become the points 18, 90, 160, 199, 270 and 340.
    const Curve marks = verticalPlotOrder(zeroMark);
    for (int point = 0; point < std::ssize(marks); ++point) {
        if (marks[point] > 0)
            angles.push_back(point);
    }
    return angles;
}

PlanePatterns computePlanes(const Dipole& dipole)
{
    PlanePatterns result;
    result.tables = tabulatePlanes(patternOf(dipole));
    normalise(result.tables);

    PerPlane<PlaneSamples> samples = samplePlanes(patternOf(dipole));
    // Tables and samples are normalised separately, each to its own peak. The peak of the finer
    // samples is the one reported.
    result.eMax = normalise(samples);
    result.curves = smoothSeams(plotOrder(samples));
    return result;
}

} // namespace lumeno
