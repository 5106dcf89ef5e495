/*
 * Compares computed dipole patterns, directivities and fields with closed formulas and known
 * values, then checks where curves lie in the plot planes and how their ends are joined.
 */
#include "shared/patterns.h"
#include "shared/planes.h"

#include <gtest/gtest.h>

namespace lumeno {

TEST(Patterns, DipoleMatchesTheTextbookFormula)
{
    for (const double lwl : {0.001, 0.5, 1.0, 2.37, 10.0}) {
        // Both ends are left out since the formula divides by sin theta, which vanishes there;
        // they are checked on their own below.
        for (int degrees = 1; degrees < 180; ++degrees) {
            const double theta = toRadians(degrees);
            const double expected =
                std::abs(std::cos(pi * lwl * std::cos(theta)) - std::cos(pi * lwl)) /
                std::sin(theta);
            ASSERT_NEAR(dipolePattern(theta, lwl), expected, 1e-11) << lwl << ' ' << degrees;
        }
        EXPECT_EQ(dipolePattern(0, lwl), 0);
        EXPECT_EQ(dipolePattern(pi, lwl), 0);
    }
}

TEST(Patterns, DipoleInSpaceVanishesOnItsAxisDespiteRounding)
{
    const Dipole dipole{0.5, {0.6, 0, 0.8}};
    // The scaled axis can push the cosine slightly past 1, which must still give exactly 0.
    EXPECT_EQ(spacePattern(dipole, dipole.axis * (1 + 1e-15)), 0);
    EXPECT_NEAR(spacePattern(dipole, {0, 1, 0}), 1, 1e-12);
}

TEST(Patterns, DirectivitiesMatchTheTextbook)
{
    EXPECT_NEAR(directivity(0.001), 1.5, 1e-5);
    EXPECT_NEAR(directivity(0.5), 4 / 2.437653, 1e-5); // 4 / Cin(2π)
    EXPECT_NEAR(directivity(1.0), 2.411, 1e-3);
    EXPECT_NEAR(directivity(1.25), 3.282, 1e-3);
}

TEST(Patterns, ShortDipolePhaseFollowsItsCentreAndItsCurrent)
{
    const auto eTheta = [](Vec3 centre, double phase) {
        return shortDipoleField(pi / 2, 0, 1, {0.1, 1, phase, centre, {0, 0, 1}}).eTheta;
    };
    using namespace std::complex_literals;
    EXPECT_LT(std::abs(eTheta({}, 0) + 1.0), 1e-12);
    // A quarter along x turns the field from -1 to -i, and 90 degrees of current phase turn it on
    // to 1.
    EXPECT_LT(std::abs(eTheta({0.25, 0, 0}, 0) + 1i), 1e-12);
    EXPECT_LT(std::abs(eTheta({0.25, 0, 0}, 90) - 1.0), 1e-12);
}

TEST(Planes, EachAxisIsPlottedOnItsRay)
{
    const std::tuple<Plane, Vec3, int> rays[] = {
        {Plane::XOY, {1, 0, 0}, 225}, {Plane::XOY, {0, 1, 0}, 315}, {Plane::YOZ, {0, 1, 0}, 0},
        {Plane::YOZ, {0, 0, 1}, 90},  {Plane::ZOX, {1, 0, 0}, 180}, {Plane::ZOX, {0, 0, 1}, 90},
    };
    for (const auto& [plane, axis, degrees] : rays) {
        // The dot product peaks along the axis, so the largest sample marks its ray. With 1200
        // samples to a turn, 225 degrees is index 750.
        const Curve curve =
            plotOrder(samplePlanes([towards = axis](Vec3 v) { return dot(v, towards); }))[plane];
        EXPECT_EQ(std::ranges::max_element(curve) - curve.begin(), degrees * 10 / 3) << degrees;
    }
}

TEST(Planes, SeamRaisesOnlyTheLowerEnd)
{
    // In the first curve the ends are 4 and 2: the lower becomes their mean, 3, and the higher
    // stays.
    const auto curves = smoothSeams({Curve{4, 9, 2}, Curve{2, 9, 4}, Curve{2, 9, 2}});
    EXPECT_EQ(curves.values, (std::array{Curve{4, 9, 3}, Curve{3, 9, 4}, Curve{2, 9, 2}}));
}

} // namespace lumeno
