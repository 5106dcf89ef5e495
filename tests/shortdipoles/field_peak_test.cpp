#include "shortdipoles/field_peak.h"

#include <gmock/gmock.h>

namespace lumeno::test {
namespace {

/// Round hills of |E|², each falling to 90 % some 0.7° from its top.
struct Hill {
    double height;
    double theta; ///< of its top, in degrees
    double phi;
};

Intensity hills(const std::vector<Hill>& tops)
{
    return [=](Vec3 v) {
        double sum = 0;
        for (const auto& [height, theta, phi] : tops) {
            const Vec3 top = directionAt(toRadians(theta), toRadians(phi));
            sum += height * std::exp(1411 * (dot(v, top) - 1));
        }
        return sum;
    };
}

DegreeGrid atWholeDegrees(const Intensity& intensity)
{
    DegreeGrid grid(181);
    for (int theta = 0; theta <= 180; ++theta) {
        for (int phi = 0; phi < 360; ++phi)
            grid[theta][phi] = intensity(directionAt(toRadians(theta), toRadians(phi)));
    }
    return grid;
}

} // namespace

TEST(FieldPeak, ClimbsEveryHillThatCouldHideTheHighestTop)
{
    const std::tuple<std::vector<Hill>, Hill> cases[] = {
        // The higher top lies between the degrees, where the grid shows only 95.5 % of it.
        {{{1, 40, 100}, {1.05, 60.5, 220.5}}, {1.05, 60.5, 220.5}},
        {{{1.05, 120.4, 359.7}, {1, 10, 300}}, {1.05, 120.4, 359.7}},
        {{{1, 0.3, 77}, {0.7, 90, 90}}, {1, 0.3, 77}},
        {{{1, 179.6, 200}}, {1, 179.6, 200}},
        // Equal tops on the grid: the poles first, then the rows in order, and no drift off it.
        {{{1, 120, 300}, {1, 40, 100}}, {1, 40, 100}},
        {{{1, 120, 300}, {1, 180, 0}}, {1, 180, 0}},
        {{{1, 90, 50}, {1, 90, 10}}, {1, 90, 10}},
    };
    for (const auto& [tops, highest] : cases) {
        const Intensity field = hills(tops);
        const FieldPeak peak = findPeak(atWholeDegrees(field), {}, field, 50);
        const Vec3 found = directionAt(toRadians(peak.theta), toRadians(peak.phi));
        const Vec3 top = directionAt(toRadians(highest.theta), toRadians(highest.phi));
        EXPECT_NEAR(peak.intensity, highest.height, 1e-9) << highest.theta;
        EXPECT_NEAR(std::acos(std::min(1.0, dot(found, top))), 0, toRadians(1e-4)) << highest.theta;
        EXPECT_GE(peak.phi, 0);
        EXPECT_LT(peak.phi, 360);
    }
}

TEST(FieldPeak, IsNeverLowerThanADirectionSampledBetweenTheDegrees)
{
    // A needle far narrower than the bandwidth allows, which the whole degrees do not see, and a
    // broad hill that they do. The samples climbed from are the only ones above that hill.
    const Intensity field = [broad = hills({{1, 40, 100}})](Vec3 v) {
        const Vec3 needle = directionAt(pi / 2, toRadians(100.2));
        return broad(v) + 2 * std::exp(1e6 * (dot(v, needle) - 1));
    };
    const Vec3 sample = directionAt(pi / 2, toRadians(100.2));
    const std::vector<Sample> sampled{{directionAt(pi / 2, toRadians(100.5)), 0},
                                      {sample, field(sample)}};
    const FieldPeak peak = findPeak(atWholeDegrees(field), sampled, field, 50);
    EXPECT_NEAR(peak.intensity, 2, 1e-9);
    EXPECT_NEAR(peak.theta, 90, 1e-3);
    EXPECT_NEAR(peak.phi, 100.2, 1e-3);
}

} // namespace lumeno::test
