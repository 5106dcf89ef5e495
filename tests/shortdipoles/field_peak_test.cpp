#include "abuse/effort.h"
#include "shortdipoles/field_peak.h"
#include "support/true_directivity.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>
#include <random>

namespace lumeno::test {
namespace {

/// Round hills of |E|², falling to 90 % some 0.7° from their tops unless they are sharper.
struct Hill {
    double height;
    double theta; ///< of its top, in degrees
    double phi;
    double sharpness = 1411;
};

Intensity hills(const std::vector<Hill>& tops)
{
    return [=](Vec3 v) {
        double sum = 0;
        for (const auto& [height, theta, phi, sharpness] : tops) {
            const Vec3 top = directionAt(toRadians(theta), toRadians(phi));
            sum += height * std::exp(sharpness * (dot(v, top) - 1));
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

/// Whether every whole-degree direction within 2° of a top that is as high as all round it lies
/// nearer to another.
bool noGridMaximumNear(const DegreeGrid& grid, Vec3 top, Vec3 other)
{
    const auto [theta, phi] = anglesOf(top);
    const auto at = [&](int t, int p) { return grid[t][(p + 360) % 360]; };
    for (int t = int(theta) - 2; t <= int(theta) + 3; ++t) {
        for (int p = int(phi) - 3; p <= int(phi) + 4; ++p) {
            bool highest = true;
            for (int dt = -1; dt <= 1; ++dt) {
                for (int dp = -1; dp <= 1; ++dp)
                    highest = highest && at(t + dt, p + dp) <= at(t, p);
            }
            const Vec3 node = directionAt(toRadians(t), toRadians(p));
            if (highest && dot(node, top) > dot(node, other))
                return false;
        }
    }
    return true;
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

/// A hill of |E|² with a flat top, about which it falls as the fourth power of the angle.
Intensity flatTopped(double height, double theta, double phi, double sharpness)
{
    const Vec3 top = directionAt(toRadians(theta), toRadians(phi));
    return [=](Vec3 v) { return height * std::exp(-std::pow(sharpness * (1 - dot(v, top)), 2)); };
}

/// A crest of |E|² along a circle of that radius in degrees, as narrow as the bandwidth allows,
/// rising slowly along it to its top of 1 at (θ, φ), where it runs at 45° to θ and to φ.
Intensity tiltedCrest(double theta, double phi, double radius, double bandwidth, double rise)
{
    const Vec3 top = directionAt(toRadians(theta), toRadians(phi));
    const Vec3 alongPhi = unit(cross({0, 0, 1}, top));
    const Vec3 alongTheta = cross(alongPhi, top);
    const double rim = std::cos(toRadians(radius));
    const Vec3 axis = top * rim + unit(alongPhi + alongTheta) * std::sin(toRadians(radius));
    const double across = bandwidth / std::sin(toRadians(radius));
    return [=](Vec3 v) {
        return std::exp(-std::pow(across * (dot(v, axis) - rim), 2) + rise * (dot(v, top) - 1));
    };
}

TEST(FieldPeak, ClimbsAloneToTheTopWhereTheBandwidthLeavesNoSearchOfTheSphere)
{
    // From a bandwidth of 127.3 a grid direction bounds no peak, and only the climbs decide.
    // A flat top between the degrees, which the grid shows at 72 % or 92 % beside a round top of
    // 1 on them: the paraboloid from its side rises only two thirds of the way to it, so only
    // twice that rise tells that it may pass the round top. And a narrow crest that runs at 45° to
    // θ and φ, so that each step rests on the curvature across the two.
    const auto plus = [](Intensity a, Intensity b) { return [=](Vec3 v) { return a(v) + b(v); }; };
    const Intensity roundTop = hills({{1, 40, 100}});
    const std::tuple<Intensity, double, double, double, double, double> cases[] = {
        // |E|² and the height of its top, where it lies, the bandwidth, and the degrees allowed
        {plus(roundTop, flatTopped(1.001, 70.5, 200.5, 8000)), 1.001, 70.5, 200.5, 130, 0.01},
        {plus(roundTop, flatTopped(1.0001, 70.5, 200.5, 4000)), 1.0001, 70.5, 200.5, 130, 0.01},
        {tiltedCrest(63.5, 141.5, 30, 300, 3), 1, 63.5, 141.5, 300, 1e-3},
        {tiltedCrest(63.5, 141.5, 30, 130, 1), 1, 63.5, 141.5, 130, 1e-3},
        // A crest that rises so slowly that a climb along it reaches its top in time only where
        // each Newton step is followed on along its line, which the overstated curvature cuts
        // short.
        {tiltedCrest(63.5, 141.5, 60, 300, 0.1), 1, 63.5, 141.5, 300, 1e-3},
    };
    for (const auto& [field, height, theta, phi, bandwidth, degrees] : cases) {
        const FieldPeak peak = findPeak(atWholeDegrees(field), {}, field, bandwidth);
        const Vec3 found = directionAt(toRadians(peak.theta), toRadians(peak.phi));
        const Vec3 top = directionAt(toRadians(theta), toRadians(phi));
        EXPECT_NEAR(peak.intensity / height, 1, 1e-9) << bandwidth;
        EXPECT_LT(toDegrees(std::acos(std::min(1.0, dot(found, top)))), degrees) << bandwidth;
    }
}

TEST(FieldPeak, FindsATopThatMakesNoGridMaximumOfItsOwn)
{
    // A higher top between the degrees, some 2° from a lower one on whole degrees. Each grid
    // direction near it rises towards the lower, the only grid maximum on either hill, and a climb
    // from there stays on its own. The hills fall no faster than a bandwidth of 89 lets them.
    const std::vector<Hill> cases[] = {
        {{1, 50.5, 30.5, 8000}, {0.8, 52, 32, 6000}},
        {{1, 120.5, 359.5, 8000}, {0.9, 122, 1, 6000}},
        {{1, 130.5, 80.5, 8000}, {0.85, 129, 82, 6000}},
    };
    for (const auto& tops : cases) {
        const Intensity field = hills(tops);
        const DegreeGrid grid = atWholeDegrees(field);
        const FieldPeak peak = findPeak(grid, {}, field, 89);
        const Pattern magnitude = [&](Vec3 v) { return std::sqrt(field(v)); };
        const auto [top, at] =
            hillTop(magnitude, directionAt(toRadians(tops[0].theta), toRadians(tops[0].phi)), 0.5);
        const auto [theta, phi] = anglesOf(at);
        EXPECT_TRUE(noGridMaximumNear(
            grid, at, directionAt(toRadians(tops[1].theta), toRadians(tops[1].phi))))
            << tops[0].theta;
        EXPECT_NEAR(peak.intensity / (top * top), 1, 1e-7) << tops[0].theta;
        EXPECT_NEAR(peak.theta, theta, 1e-3);
        EXPECT_NEAR(peak.phi, phi, 1e-3);
    }
}

// LUMENO_HILLS sets how many pairs of hills are tried, and LUMENO_SEED which.
TEST(FieldPeak, FindsAHiddenTopWhereverTheGridHasIt)
{
    // A hill with its top between the degrees beside a lower one on whole degrees 1.5° to 3° away,
    // kept where no grid maximum lies nearer to the higher top than to the other.
    std::mt19937 random(setting("LUMENO_SEED", 1));
    const auto uniform = [&](double lo, double hi) {
        return lo + (hi - lo) * (random() / 4294967296.0);
    };
    int shown = 0;
    for (int hidden = setting("LUMENO_HILLS", 20); hidden > 0;) {
        const double theta = std::floor(uniform(3, 176)) + 0.5;
        const double phi = std::floor(uniform(0, 360)) + 0.5;
        const double apart = uniform(1.5, 3);
        const double turn = uniform(0, 2 * pi);
        const double across = apart * std::sin(turn) / std::sin(toRadians(theta));
        const std::vector<Hill> tops{{1, theta, phi, uniform(5000, 8000)},
                                     {uniform(0.7, 0.95),
                                      std::round(theta + apart * std::cos(turn)),
                                      std::round(phi + across), uniform(4000, 8000)}};
        const Intensity field = hills(tops);
        const DegreeGrid grid = atWholeDegrees(field);
        const Pattern magnitude = [&](Vec3 v) { return std::sqrt(field(v)); };
        auto higher = crestTop(magnitude, directionAt(toRadians(theta), toRadians(phi)), 0.5);
        auto lower =
            crestTop(magnitude, directionAt(toRadians(tops[1].theta), toRadians(tops[1].phi)), 0.5);
        if (lower.first > higher.first)
            std::swap(higher, lower);
        const auto [top, at] = higher;
        if (!noGridMaximumNear(grid, at, lower.second)) {
            ++shown;
            continue;
        }
        --hidden;
        const FieldPeak peak = findPeak(grid, {}, field, 89);
        const Vec3 found = directionAt(toRadians(peak.theta), toRadians(peak.phi));
        EXPECT_NEAR(peak.intensity / (top * top), 1, 1e-7) << theta << " " << phi;
        EXPECT_LT(toDegrees(std::acos(std::min(1.0, dot(found, at)))), 1e-3) << theta << " " << phi;
    }
    std::cout << "Pairs whose higher top the grid shows, and so were left out: " << shown << "\n";
}

TEST(FieldPeak, GivesUpOnACrestThatRunsRoundAtNearlyOneHeight)
{
    // A ring about z at θ 50.3°, higher by a part in 10⁸ towards φ 100°, as the field of many
    // dipoles on a circle is. Every cell along it could hold a peak a part in 10⁴ higher, for all
    // that its corners tell, so the search stops after as many directions as the grid holds.
    int evaluations = 0;
    const Intensity ring = [&](Vec3 v) {
        ++evaluations;
        const double theta = std::acos(v.z);
        return std::exp(-2000 * std::pow(theta - toRadians(50.3), 2)) *
               (1 + 1e-8 * std::cos(std::atan2(v.y, v.x) - toRadians(100)));
    };
    const DegreeGrid grid = atWholeDegrees(ring);
    evaluations = 0;
    const FieldPeak peak = findPeak(grid, {}, ring, 89);
    EXPECT_LT(evaluations, 2 * 181 * 360);
    EXPECT_NEAR(peak.intensity, 1, 1e-7);
    EXPECT_NEAR(peak.theta, 50.3, 1e-3);
}

TEST(FieldPeak, FindsATopThatFallsAwayAsFastAsTheBandwidthAllows)
{
    // A top of 1 between the degrees that falls exactly as fast as the bandwidth lets a lobe fall,
    // as cos²(bandwidth · angle) to nothing a quarter turn out, beside a lower, wider hill that
    // holds the grid's maximum. No grid direction near the top is a maximum of its own, so only
    // the search over the sphere can find it, and only where it rules out no more round a
    // direction than the bound does. A ring `theta` from z, the same all round it, is searched
    // along half a circle from z instead.
    struct Case {
        double theta, phi; ///< of the top, in degrees
        double bandwidth;
        Hill lower;
        bool ring = false;
    };
    const Case cases[] = {
        // Near the middle of its cell, whose highest corner lies between the bound for the cell
        // and that for a cell half as wide: lost to a reach without its square root, to a cell
        // left closed by the bound for a narrower one, and to a patch at the depth limit counted
        // as covered, since only its quarters there show the gap round the top.
        {68.48, 78.41, 104.7, {0.927, 67.7, 80.3, 6170}},
        // Only 0.7 % above the lower hill, so that the corners' circles leave a small gap round it:
        // lost to a reach without its square root, and to a patch at the depth limit counted as
        // covered.
        {115.64, 25.21, 110.1, {0.993, 114.36, 25.33, 6660}},
        // Just above the equator, in a cell that reaches it, where a step in φ is as long as it
        // is anywhere: lost where a cell or patch over the equator is taken to have no sine.
        {89.52, 161.32, 122.8, {0.957, 89.9, 158.96, 7050}},
        // A ring between the whole degrees round z, lost where an arc is halved only to a degree.
        {29.29, 0, 102.8, {0.93, 0, 0, 1}, true},
    };
    for (const auto& [theta, phi, bandwidth, lower, ring] : cases) {
        const Vec3 top = directionAt(toRadians(theta), toRadians(phi));
        const Intensity field = [&, beside = hills({lower})](Vec3 v) {
            const double angle =
                ring ? std::abs(std::acos(std::clamp(v.z, -1.0, 1.0)) - toRadians(theta))
                     : std::acos(std::clamp(dot(v, top), -1.0, 1.0));
            const double turn = bandwidth * angle;
            return std::max(turn < pi / 2 ? std::pow(std::cos(turn), 2) : 0, beside(v));
        };
        const DegreeGrid grid = atWholeDegrees(field);
        const Vec3 hill = directionAt(toRadians(lower.theta), toRadians(lower.phi));
        // The grid shows nothing above the lower hill, and no maximum nearer to the top.
        double highest = 0;
        for (const auto& row : grid)
            highest = std::max(highest, std::ranges::max(row));
        EXPECT_LE(highest, lower.height) << theta;
        EXPECT_TRUE(noGridMaximumNear(grid, top, hill)) << theta;

        const FieldPeak peak = findPeak(grid, {}, field, bandwidth,
                                        ring ? std::optional(Vec3{0, 0, 1}) : std::nullopt);
        EXPECT_NEAR(peak.intensity, 1, 1e-9) << theta;
        EXPECT_NEAR(peak.theta, theta, 1e-3);
        if (!ring) {
            EXPECT_NEAR(peak.phi, phi, 1e-3);
        }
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
