/*
 * Checks the zeros and figures of a dipole, either against worked values or against a search of
 * the sampled pattern that uses no formula for the zeros. A zero lies on a cone about the dipole
 * axis whose cosine is ±(1 − 2k/L) for a whole k, so a plane has zeros where it meets such a cone.
 */
#include "dipole/dipole_planes.h"
#include "dipole/dipole_zeros.h"
#include "shared/input_checks.h"

#include <gmock/gmock.h>

namespace lumeno {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 0.006 allows for expected angles rounded to two decimals, and Pointwise also requires lists of
// equal length.
auto near(const AngleList& expected)
{
    return testing::Pointwise(testing::FloatNear(0.006f), expected);
}

/// The zeros along an arc, found without any formula for them: the minima of the sampled pattern,
/// narrowed down by ternary search.
AngleList searchZeros(const Dipole& dipole, const std::function<Vec3(double)>& direction,
                      double last)
{
    const auto field = [&](double degrees) {
        return spacePattern(dipole, direction(toRadians(degrees)));
    };
    constexpr double step = 0.02;
    AngleList zeros;
    // The bracket of i = 0 starts below 0, so that a zero right at the start is found.
    for (int i = 0; i * step <= last; ++i) {
        double lo = (i - 1) * step;
        double hi = (i + 1) * step;
        // Of two equal neighbours only the later can pass, so a minimum between them counts once,
        // and a constant field gives no zeros.
        if (field(i * step) > field(lo) || field(i * step) >= field(hi))
            continue;
        while (hi - lo > 1e-9) {
            const double third = (hi - lo) / 3;
            field(lo + third) < field(hi - third) ? hi -= third : lo += third;
        }
        // Minima above zero are dropped, and the margin of 1e-4 keeps zeros at the very ends of
        // the arc.
        if (field(lo) < 1e-6 && lo > -1e-4 && lo < last + 1e-4)
            zeros.push_back(float(lo));
    }
    return zeros;
}

} // namespace

TEST(DipoleZeros, FromTheAxis)
{
    EXPECT_THAT(axisZeros(0.5), ElementsAre(0, 180));
    EXPECT_THAT(axisZeros(1), ElementsAre(0, 180));
    EXPECT_THAT(axisZeros(2), ElementsAre(0, 90, 180));
    EXPECT_THAT(axisZeros(3), near({0, 70.53, 109.47, 180}));
    EXPECT_THAT(axisZeros(2.5), near({0, 53.13, 78.46, 101.54, 126.87, 180}));
    // At a whole L both signs give the same cones, 11 for L = 10. Just below it they part into 9
    // and 9, plus the two axis ends: 20.
    EXPECT_EQ(axisZeros(9.999).size(), 20U);
    EXPECT_EQ(axisZeros(10).size(), 11U);
}

TEST(DipoleZeros, OnThePlanesAgreeWithASearchOfThePattern)
{
    const std::pair<double, double> components[] = {
        {0, 0.6},    {0, -0.8},   {0.8, 0},     {-0.28, 0},   {0.8, 0.6},
        {-0.6, 0.8}, {0.6, -0.5}, {-0.6, -0.5}, {0.31, 0.17}, {-0.45, 0.72},
    };
    for (const double lwl : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.7, 5.0, 7.3, 10.0}) {
        for (const auto& [x, y] : components) {
            for (const int sign : {1, -1}) {
                const Dipole dipole{lwl, {x, y, sign * deriveZ(x, y)}};
                SCOPED_TRACE(testing::Message() << lwl << ": " << x << ' ' << y << ' ' << sign);
                const auto onHalfPlane = [&](double phi) {
                    const auto arc = [=](double theta) {
                        return directionAt(theta, toRadians(phi));
                    };
                    return near(searchZeros(dipole, arc, 180));
                };
                // searchZeros passes radians, so phi is used as it is. The search along the
                // equator ends at 359.97, since 360 would repeat a zero at 0.
                const auto equator = [](double phi) { return directionAt(pi / 2, phi); };

                const SpaceZeros zeros = spaceZeros(dipole);
                EXPECT_THAT(zeros.xOy, near(searchZeros(dipole, equator, 359.97)));
                EXPECT_THAT(zeros.ph0.angles, onHalfPlane(0));
                EXPECT_THAT(zeros.ph90.angles, onHalfPlane(90));
                EXPECT_THAT(zeros.ph180.angles, onHalfPlane(180));
                EXPECT_THAT(zeros.ph270.angles, onHalfPlane(270));
            }
        }
    }
}

TEST(DipoleZeros, AConeThatNearlyTouchesAPlaneGivesOneZero)
{
    // The zero cosine 1 − 2/6.82 lies just inside the amplitude √0.5.
    const AngleList xOy = spaceZeros({6.82, {0.5, 0.5, std::sqrt(0.5)}}).xOy;
    // The cone at 0.70674 crosses the plane about 1.8° either side of 45°, and the two crossings
    // are given as one. Ten zero cosines lie within the amplitude, and all but ±0.70674 give two
    // zeros: 8 × 2 + 2 = 18.
    EXPECT_EQ(xOy.size(), 18U);
    EXPECT_THAT(xOy, testing::IsSupersetOf({45.0f, 225.0f}));
}

TEST(DipoleZeros, OnACoordinateAxisAWholePlaneMayVanish)
{
    for (const double x : {1.0, -0.9996}) {
        const SpaceZeros zeros = spaceZeros({2, unit({x, 0, 0})});
        EXPECT_THAT(zeros.xOy, near({0, 90, 180, 270}));
        EXPECT_THAT(zeros.ph180.angles, near({0, 90, 180}));
        EXPECT_TRUE(zeros.ph90.everywhere && zeros.ph270.everywhere);
    }

    // Typed as x 0.9996 and y 0.02, which leave no room for z, the dipole lies in xOy at
    // atan(0.02 / 0.9996) = 1.1462° from +x. Its zero cones of L = 2, cos ψ = 0 and ±1, then meet
    // yOz and zOx only at ±z: neither plane vanishes, and +x is no longer a zero.
    const SpaceZeros nearX = spaceZeros({2, unit({0.9996, 0.02, deriveZ(0.9996, 0.02)})});
    EXPECT_THAT(nearX.xOy, near({1.1462, 91.1462, 181.1462, 271.1462}));
    for (const HalfPlaneZeros& half : {nearX.ph0, nearX.ph90, nearX.ph180, nearX.ph270}) {
        EXPECT_FALSE(half.everywhere);
        EXPECT_THAT(half.angles, near({0, 180}));
    }
    // cos ψ is 0 all over this half-plane, and 0 is no zero cosine of L = 1.5, so the list is
    // empty without everywhere being set.
    const HalfPlaneZeros broadside = spaceZeros({1.5, {0, 1, 0}}).ph0;
    EXPECT_FALSE(broadside.everywhere);
    EXPECT_THAT(broadside.angles, IsEmpty());
}

TEST(DipoleOnZ, MainLobeLeavesBroadsideForLongDipoles)
{
    const std::pair<double, int> cases[] = {{0.5, 90}, {1.401, 90}, {1.45, 41}, {1.5, 43}, {2, 57}};
    for (const auto& [lwl, theta] : cases)
        EXPECT_EQ(dipoleFigures(lwl).thetaMax, theta) << lwl;
    // Broadside, the field of L = 1 is cos 0 − cos π = 2.
    EXPECT_NEAR(dipoleFigures(1).eMax, 2, 1e-12);
}

TEST(DipoleOnZ, VerticalCurvesShowPlusZTwice)
{
    // +z is drawn at both 89 and 90, so θ = 60° falls on 90 + 60 = 150 and on 89 − 60 = 29. The
    // field there is cos 45° / sin 60° = √(2/3).
    const PlanePatterns patterns = computePlanesOnZ(0.5);
    const Curve& curve = patterns.curves[Plane::YOZ];
    EXPECT_EQ(curve[89], 0);
    EXPECT_EQ(curve[90], 0);
    EXPECT_NEAR(curve[150], std::sqrt(2.0 / 3), 1e-12); // θ = 60°
    EXPECT_NEAR(curve[29], std::sqrt(2.0 / 3), 1e-12);
}

TEST(DipoleOnZ, ZeroLinesFollowThePlotOrder)
{
    EXPECT_THAT(zeroLineAngles(0.5), ElementsAre(90, 270));
    EXPECT_THAT(zeroLineAngles(2), ElementsAre(90, 180, 270));
    // The zero cosines ±0.5 add θ = 60° and 120°, drawn at 90 + 60 = 150 and 90 + 120 = 210. On
    // the other side +z is at 89, hence 29.
    EXPECT_THAT(zeroLineAngles(4), ElementsAre(29, 90, 150, 180, 210, 270, 330));
}

} // namespace lumeno
