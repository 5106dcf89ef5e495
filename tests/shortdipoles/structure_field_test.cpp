#include "abuse/effort.h"
#include "support/direct_field.h"
#include "support/true_directivity.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>

namespace lumeno::test {
namespace {

using testing::Each;

ShortDipole alongZ(Vec3 centre, double phase = 0, double current = 1)
{
    return {0.1, current, phase, centre, {0, 0, 1}};
}

template <class Rows>
void expectSame(const Rows& actual, const Rows& expected)
{
    for (auto other = expected.begin(); const auto& row : actual)
        EXPECT_THAT(row, testing::Pointwise(testing::DoubleNear(1e-9), *other++));
}

} // namespace

TEST(StructureField, AgreesWithTheDirectFormOnEveryInstructionSet)
{
    for (const DipoleStructure& structure : {scatteredDipoles(37, 3), scatteredDipoles(6, 2000)}) {
        const StructureResult direct = evaluateDirectly(structure);
        for (const CurrentSummer summer : {fastestCurrentSummer(), sumCurrentsPortably}) {
            const StructureResult fast = evaluateStructure(structure, summer);
            expectSame(fast.planes.tables, direct.planes.tables);
            expectSame(fast.planes.curves, direct.planes.curves);
            expectSame(fast.pattern3d, direct.pattern3d);
            EXPECT_NEAR(fast.planes.eMax / direct.planes.eMax, 1, 1e-9);
            EXPECT_NEAR(fast.directivity->value / direct.directivity->value, 1, 1e-9);
            EXPECT_NEAR(fast.directivity->thMax, direct.directivity->thMax, 1e-6);
            EXPECT_NEAR(fast.directivity->phMax, direct.directivity->phMax, 1e-6);
        }
    }
}

TEST(StructureField, MatchesClosedFormDirectivitiesAndTheFirstMaximumWins)
{
    // Side by side, half a wavelength apart, the mutual resistance is −3/(2π²) of a dipole's own.
    const double pairInPhase = 3 / (1 - 1.5 / (pi * pi));
    const std::tuple<std::vector<ShortDipole>, double, int, int> cases[] = {
        {{alongZ({})}, 1.5, 90, 0},
        {{alongZ({3, -7, 2}, 40)}, 1.5, 90, 0},
        {{{0.1, 1, 0, {}, {1, 0, 0}}}, 1.5, 0, 0},
        {{alongZ({-0.25, 0, 0}), alongZ({0.25, 0, 0})}, pairInPhase, 90, 90},
        {{alongZ({}), alongZ({0, 0.25, 0}, 90)}, 3, 90, 270}, // a cardioid
        {{{0.1, 1, 0, {}, {1, 0, 0}}, {0.1, 1, 90, {0, 0, 0.25}, {1, 0, 0}}},
         3,
         180,
         0}, // likewise
    };
    for (const auto& [dipoles, directivity, theta, phi] : cases) {
        const StructureDirectivity result = *evaluateStructure({dipoles, 1}).directivity;
        EXPECT_NEAR(result.value, directivity, 3e-4);
        EXPECT_EQ(std::pair(result.thMax, result.phMax), std::pair(double(theta), double(phi)));
    }
}

/// Dipoles along x on a square of that side in metres, from (0, 0), 0.5 m apart at 300 MHz, their
/// phases steering the beam towards (θ, φ) in degrees.
DipoleStructure steeredSquare(double side, double theta, double phi)
{
    DipoleStructure square{.dipoles = {}, .wavelength = 1};
    const Vec3 beam = directionAt(toRadians(theta), toRadians(phi));
    for (int i = 0; i <= 2 * side; ++i) {
        for (int j = 0; j <= 2 * side; ++j) {
            const Vec3 centre{i / 2.0, j / 2.0, 0};
            const double phase = -std::remainder(360 * dot(centre, beam), 360);
            square.dipoles.push_back({0.01, 1, phase == -180 ? 180 : phase, centre, {1, 0, 0}});
        }
    }
    return square;
}

TEST(StructureField, FindsABeamBetweenTheWholeDegrees)
{
    // D by a fine Gauss-Legendre integral and a search about the best grid direction; the beam's
    // direction by a brute-force search, which the dipoles' own pattern pulls off the steering.
    const std::tuple<double, double, double, double> cases[] = {
        {10, 593.00, 30.44, 40.59},
        {20, 2264.82, 30.48, 40.52},
    };
    for (const auto& [side, directivity, theta, phi] : cases) {
        const StructureDirectivity d =
            *evaluateStructure(steeredSquare(side, 30.5, 40.5)).directivity;
        EXPECT_NEAR(d.value / directivity, 1, 1e-5) << side;
        EXPECT_NEAR(d.thMax, theta, 0.01) << side;
        EXPECT_NEAR(d.phMax, phi, 0.01) << side;
    }
}

/// Dipoles at those centres in metres, at 300 MHz, all along one axis, each phased so that their
/// fields add up towards the beam.
DipoleStructure steered(const std::vector<Vec3>& centres, Vec3 beam, Vec3 axis,
                        double length = 0.01)
{
    DipoleStructure structure{.dipoles = {}, .wavelength = 1};
    for (const Vec3 centre : centres)
        structure.dipoles.push_back(
            {length, 1, std::remainder(-360 * dot(centre, beam), 360), centre, axis});
    return structure;
}

/// So many centres from the origin along a line, so far apart.
std::vector<Vec3> lineOf(int count, Vec3 line, double spacing)
{
    std::vector<Vec3> centres;
    for (int k = 0; k < count; ++k)
        centres.push_back(line * (k * spacing));
    return centres;
}

/// A structure as a file holds it, written to six decimals.
DipoleStructure writtenToSixDecimals(const DipoleStructure& structure)
{
    std::stringstream file;
    file << std::fixed << std::setprecision(6) << structure.dipoles.size() << '\n';
    for (int place = 1; const ShortDipole& d : structure.dipoles) {
        file << place++ << ", " << d.length << ", " << d.current << ", " << d.phase;
        for (const Vec3 v : {d.centre, d.axis})
            file << ", " << v.x << ", " << v.y << ", " << v.z;
        file << '\n';
    }
    return readStructure(file, structure.wavelength);
}

TEST(StructureField, TakesALineWrittenToSixDecimalsAsOneLine)
{
    // Dipoles along a line in no main direction, half a wavelength apart and phased for a cone,
    // as a file gives them. Along the line, the intensity is sin²t |Σ exp(i(πk cos t + αk))|² at
    // t from it, and 2 U / ∫ U sin t dt is D, here summed in 200,000 steps.
    const Vec3 line = unit(Vec3{0.37, -0.58, 0.72});
    const std::tuple<int, double, double> cases[] = {
        {29, 1, 73.3}, {57, 1, 121.7}, {80, 1, 40.2}, {36, 0.2, 101.9}};
    for (const auto& [count, wavelength, cone] : cases) {
        DipoleStructure exact{.dipoles = {}, .wavelength = wavelength};
        std::vector<double> phases;
        for (int k = 0; k < count; ++k) {
            phases.push_back(std::remainder(-180 * k * std::cos(toRadians(cone)), 360));
            exact.dipoles.push_back({0.001, 1, phases.back(),
                                     line * (k * wavelength / 2) + Vec3{0.3, 1.1, -0.7}, line});
        }
        const auto intensity = [&](double t) {
            std::complex<double> sum;
            for (int k = 0; k < count; ++k)
                sum += std::polar(1.0, pi * k * std::cos(t) + toRadians(phases[k]));
            return std::pow(std::sin(t), 2) * std::norm(sum);
        };
        constexpr int steps = 200000;
        double integral = 0;
        double highest = 0;
        for (int i = 0; i < steps; ++i) {
            const double t = (i + 0.5) * pi / steps;
            integral += intensity(t) * std::sin(t) * pi / steps;
            highest = std::max(highest, intensity(t));
        }

        const DipoleStructure written = writtenToSixDecimals(exact);
        ASSERT_TRUE(fieldAxis(written)) << count;
        const StructureDirectivity found = *evaluateStructure(written).directivity;
        EXPECT_NEAR(found.value / (2 * highest / integral), 1, 1e-4) << count;
        const Vec3 peak = directionAt(toRadians(found.thMax), toRadians(found.phMax));
        EXPECT_NEAR(intensity(std::acos(dot(peak, line))) / highest, 1, 1e-4) << count;

        // A dipole 2·10⁻⁵ of a wavelength from the line, or turned 2·10⁻⁵ from it, twice what is
        // allowed, is not on it, whether it is listed in the middle or first.
        const Vec3 across = unit(cross(line, {1, 0, 0})) * 2e-5;
        const auto listedFromIt = [&](DipoleStructure structure) {
            std::ranges::rotate(structure.dipoles, structure.dipoles.begin() + count / 2);
            return structure;
        };
        DipoleStructure moved = written;
        moved.dipoles[count / 2].centre = moved.dipoles[count / 2].centre + across * wavelength;
        EXPECT_FALSE(fieldAxis(moved)) << count;
        EXPECT_FALSE(fieldAxis(listedFromIt(moved))) << count;
        DipoleStructure turned = written;
        turned.dipoles[count / 2].axis = unit(line + across);
        EXPECT_FALSE(fieldAxis(turned)) << count;
        EXPECT_FALSE(fieldAxis(listedFromIt(turned))) << count;
    }

    // A line listed from a dipole in its middle is measured between its ends. Nearly along x, its
    // y and z are 4.999·10⁻⁷ m at its middle, 1.0002·10⁻⁶ m more at the far end and 0.9998·10⁻⁶ m
    // less at the near one, so that written, both ends round 5·10⁻⁷ m up and the middle as far
    // down. Between the ends the line still runs along the dipoles, and passes the middle
    // 1.4·10⁻⁶ m away. Drawn from the middle through the far end, it would pass the near end
    // 2.8·10⁻⁶ m away, 1.6·10⁻⁵ of a wavelength at 1.7 GHz, or over a far half of 10 cm turn
    // 1.4·10⁻⁵ from them.
    const std::pair<double, int> halves[] = {{1, 1700}, {0.1, 300}};
    for (const auto& [half, megahertz] : halves) {
        const double rise = 1.0002e-6 / half;
        DipoleStructure exact{.dipoles = {}, .wavelength = 300.0 / megahertz};
        for (const double x : {0.0, -half * 0.9998 / 1.0002, half}) {
            const double out = 4.999e-7 + rise * x;
            exact.dipoles.push_back({0.001, 1, 0, {x, out, out}, unit(Vec3{1, rise, rise})});
        }
        const std::optional<Vec3> axis = fieldAxis(writtenToSixDecimals(exact));
        ASSERT_TRUE(axis) << half;
        EXPECT_LT(norm(cross(*axis, exact.dipoles[0].axis)), 1e-5) << half;
    }
}

TEST(StructureField, ClimbsACrestToItsTopAndKeepsTheFirstOfARing)
{
    // A line along x, phased for a cone 102.59° from +x. The crest of the cone crosses the whole
    // degrees far from its tops at θ 90°, φ 102.6° and 257.4°, where a fine brute force puts D.
    const StructureDirectivity line =
        *evaluateStructure(steered(lineOf(48, {1, 0, 0}, 0.5),
                                   directionAt(pi / 2, toRadians(102.59)), {0, 0, 1}, 0.03))
             .directivity;
    EXPECT_NEAR(line.value / 91.180, 1, 1e-4);
    EXPECT_NEAR(line.thMax, 90, 0.01);
    EXPECT_NEAR(std::min(std::abs(line.phMax - 102.59), std::abs(line.phMax - 257.41)), 0, 0.01);

    // A line along z, phased for a cone 30.5° from +z, is the same at every φ. The largest
    // sin²θ |Σ exp(iπk (cos θ − cos 30.5°))|² lies at θ 35.3466°, and 2 U / ∫ U sin θ dθ is D.
    const StructureDirectivity ring =
        *evaluateStructure(
             steered(lineOf(8, {0, 0, 1}, 0.5), directionAt(toRadians(30.5), 0), {0, 0, 1}))
             .directivity;
    EXPECT_NEAR(ring.value / 8.054257, 1, 1e-4);
    EXPECT_NEAR(ring.thMax, 35.3466, 1e-3);
    EXPECT_EQ(ring.phMax, 0); // the first of equal peaks

    // The same line along x, of dipoles along x, is the same all round x.
    const StructureDirectivity cone =
        *evaluateStructure(
             steered(lineOf(8, {1, 0, 0}, 0.5), directionAt(pi / 2, toRadians(30.5)), {1, 0, 0}))
             .directivity;
    EXPECT_NEAR(cone.value / 8.054257, 1, 1e-4);
    const Vec3 top = directionAt(toRadians(cone.thMax), toRadians(cone.phMax));
    EXPECT_NEAR(toDegrees(std::acos(top.x)), 35.3466, 1e-3);
}

/// That a structure file beside these tests, read at 300 MHz, reads D to 0.01 % and its peak's
/// direction to 0.01°.
void expectReading(const std::string& name, double directivity, double theta, double phi)
{
    std::ifstream file(TESTS_FOLDER "/shortdipoles/" + name);
    const StructureDirectivity found = *evaluateStructure(readStructure(file, 1)).directivity;
    EXPECT_NEAR(found.value / directivity, 1, 1e-4) << name;
    EXPECT_NEAR(found.thMax, theta, 0.01) << name;
    EXPECT_NEAR(found.phMax, phi, 0.01) << name;
}

TEST(StructureField, FindsATopThatNoGridMaximumShows)
{
    // 200 dipoles at 300 MHz, up to 13.9 λ from their middle, steer two beams 2.2° apart. The
    // higher lies between the degrees, and each grid direction near it rises towards the lower.
    // A fine brute force puts its top at θ 50.478°, φ 30.472°, and D at 143.125.
    expectReading("hidden_top_structure.txt", 143.125, 50.478, 30.472);
}

TEST(StructureField, ClimbsToTheTopWhereTheStructureIsTooLargeToSearchTheSphere)
{
    // 8 dipoles at 300 MHz, up to 20.2 λ from their middle: the whole degrees bound no peak, and
    // only the climbs from the grid maxima decide. A fine brute force puts the top at θ 105.745°,
    // φ 338.756°, and Gauss-Legendre sums of 300 to 600 points in cos θ put D at 5.40285.
    expectReading("far_scattered_structure.txt", 5.40285, 105.745, 338.756);
}

TEST(StructureField, ShowsTheFirstOfTwoMirrorTops)
{
    // Four parallel dipoles on the x axis at 300 MHz, whose field is the same on either side of
    // the plane through x and their axis. Each structure has two mirror tops, equal but for
    // rounding, at the ends of long crests, and the first by its nearest whole degrees is shown.
    // A fine brute force puts the tops there and at the mirror images, 80.214°, 294.774° and
    // 141.327°, 148.648°; Gauss-Legendre sums of 300 to 600 points in cos θ put D.
    const std::tuple<const char*, double, double, double> cases[] = {
        {"mirror_tops_structure.txt", 5.36866, 26.743, 23.414},
        {"mirror_tops_across_the_equator_structure.txt", 5.38878, 38.350, 210.678},
        // Where the differences of a climb lay too far apart, it ended 1.5·10⁻¹⁰ below the first
        // top, and the second was shown. The brute force puts D at 5.97907, and the second top at
        // 145.035°, 66.387°.
        {"mirror_tops_climbed_short_structure.txt", 5.97907, 14.3696, 337.6600},
    };
    for (const auto& [name, directivity, theta, phi] : cases)
        expectReading(name, directivity, theta, phi);
}

/// The structures of the sweep, each within 14 λ of its middle.
class RandomStructures {
public:
    explicit RandomStructures(unsigned seed) : random_(seed) {}

    double uniform(double lo, double hi) { return lo + (hi - lo) * (random_() / 4294967296.0); }

    Vec3 anyDirection() { return directionAt(std::acos(uniform(-1, 1)), uniform(0, 2 * pi)); }

    /// Along a main axis or any other.
    Vec3 anyLine()
    {
        const Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        return uniform(0, 1) < 0.5 ? axes[random_() % 3] : anyDirection();
    }

    Vec3 squareTo(Vec3 line) { return unit(cross(line, anyDirection())); }

    DipoleStructure scattered()
    {
        return scatteredDipoles(int(uniform(8, 40)), uniform(0.5, 11), random_());
    }

    DipoleStructure square()
    {
        return steeredSquare(uniform(0.5, 4), uniform(0, 90), uniform(0, 360));
    }

    /// Up to 28 λ long, the dipoles square to the line or at any angle, the cone at any angle.
    DipoleStructure line()
    {
        const Vec3 line = anyLine();
        const double spacing = uniform(0.25, 0.75);
        const int count = int(uniform(1, 28) / spacing) + 1;
        const double cone = uniform(0, pi);
        const Vec3 beam = line * std::cos(cone) + squareTo(line) * std::sin(cone);
        const Vec3 axis = uniform(0, 1) < 0.5 ? squareTo(line) : anyDirection();
        return steered(lineOf(count, line, spacing), beam, axis);
    }

    /// A plane array two to four rows deep and up to 27 λ long, steered anywhere.
    DipoleStructure fan()
    {
        const Vec3 line = anyLine();
        const Vec3 depth = squareTo(line);
        const int rows = 2 + int(random_() % 3);
        std::vector<Vec3> centres;
        for (const Vec3 centre : lineOf(int(uniform(4, 54)), line, 0.5)) {
            for (int row = 0; row < rows; ++row)
                centres.push_back(centre + depth * (row * 0.5));
        }
        return steered(centres, anyDirection(), anyDirection());
    }

    /// A line along z of dipoles along z, the same at every φ.
    DipoleStructure ring()
    {
        const double spacing = uniform(0.25, 0.75);
        const Vec3 beam = directionAt(uniform(0, pi), 0);
        return steered(lineOf(int(uniform(1, 28) / spacing) + 1, {0, 0, 1}, spacing), beam,
                       {0, 0, 1});
    }

    /// Dipoles on a circle up to 14 λ across, in a main plane or any other, steered anywhere.
    DipoleStructure circle()
    {
        const Vec3 normal = anyLine();
        const Vec3 u = squareTo(normal);
        const Vec3 v = cross(normal, u);
        const double radius = uniform(0.5, 14);
        const int count = int(uniform(8, 60));
        std::vector<Vec3> centres;
        for (int n = 0; n < count; ++n) {
            const double angle = 2 * pi * n / count;
            centres.push_back((u * std::cos(angle) + v * std::sin(angle)) * radius);
        }
        return steered(centres, anyDirection(), uniform(0, 1) < 0.5 ? normal : anyDirection());
    }

    /// Two sparse plane arrays 19 λ across, one steered to whole degrees and the other between
    /// them, with its currents raised until its beam is the higher by up to 2 %. The grid shows
    /// the second beam up to a fifth lower than its top.
    DipoleStructure twoBeams()
    {
        const auto sparse = [&] {
            std::vector<Vec3> centres;
            for (int n = 0; n < 60; ++n)
                centres.push_back({uniform(-9.5, 9.5), uniform(-9.5, 9.5), 0});
            return centres;
        };
        const Vec3 onGrid = directionAt(toRadians(std::floor(uniform(5, 80))),
                                        toRadians(std::floor(uniform(0, 360))));
        const Vec3 between = directionAt(toRadians(std::floor(uniform(5, 80)) + 0.5),
                                         toRadians(std::floor(uniform(0, 360)) + 0.5));
        const double lead = 1 + uniform(0.001, 0.02);
        const Vec3 axis = squareTo({0, 0, 1});
        DipoleStructure structure = steered(sparse(), onGrid, axis);
        const std::size_t second = structure.dipoles.size();
        for (const ShortDipole& d : steered(sparse(), between, axis).dipoles)
            structure.dipoles.push_back(d);
        for (int round = 0; round < 4; ++round) {
            const Pattern field = fieldOf(structure.dipoles, structure.wavelength);
            const double gain =
                lead * crestTop(field, onGrid, 0.5).first / crestTop(field, between, 0.5).first;
            for (std::size_t n = second; n < structure.dipoles.size(); ++n)
                structure.dipoles[n].current *= gain;
        }
        return structure;
    }

    /// A disk of dipoles in the xy plane, 1.5 λ to 12 λ in radius, steered 2° to 10° from z, and
    /// with a null on the axis but for one in four: its currents turn once, twice or thrice round
    /// it, or change sign across it. The disks take turns below and above 4.2 λ, every octave of
    /// the radius as likely: most small ones keep D below 60 within 3° of z, and most large ones
    /// do not.
    DipoleStructure nearZ()
    {
        const double radius = 1.5 * std::pow(8, (uniform(0, 1) + double(disks_++ % 2)) / 2);
        const Vec3 beam = directionAt(toRadians(uniform(2, 10)), uniform(0, 2 * pi));
        const int turns = int(random_() % 5) - 1; // -1 for the sign
        const Vec3 axis = squareTo({0, 0, 1});
        DipoleStructure structure{.dipoles = {}, .wavelength = 1};
        for (double x = -radius; x <= radius; x += 0.8) {
            for (double y = -radius; y <= radius; y += 0.8) {
                if (x * x + y * y > radius * radius)
                    continue;
                const Vec3 centre{x, y, 0};
                const double round =
                    turns < 0 ? (x < 0 ? 180 : 0) : turns * toDegrees(std::atan2(y, x));
                structure.dipoles.push_back(
                    {0.01, 1, std::remainder(round - 360 * dot(centre, beam), 360), centre, axis});
            }
        }
        return structure;
    }

private:
    std::mt19937 random_;
    int disks_ = 0;
};

/// The direction as "theta" and "phi" show it, to a tenth of a degree.
Vec3 shown(const StructureDirectivity& found)
{
    const auto tenth = [](double degrees) { return toRadians(std::round(10 * degrees) / 10); };
    return directionAt(tenth(found.thMax), tenth(found.phMax));
}

double degreesBetween(Vec3 a, Vec3 b)
{
    return toDegrees(2 * std::asin(std::min(1.0, norm(a - b) / 2)));
}

/// Where a direction stands in the order of equal peaks: +z, −z, then the rows of whole degrees
/// from the top, each from φ 0.
long rankOf(Vec3 v)
{
    const auto [theta, phi] = anglesOf(v);
    const long row = std::lround(theta);
    return row == 0 ? 0 : row == 180 ? 1 : 2 + (row - 1) * 360 + std::lround(phi) % 360;
}

using Kind = std::pair<const char*, DipoleStructure (RandomStructures::*)()>;

struct BruteForce : testing::TestWithParam<Kind> {};

// LUMENO_STRUCTURES sets how many structures of each kind are tried, and LUMENO_SEED which.
TEST_P(BruteForce, DirectivityAgreesWithinItsLimits)
{
    const auto [kind, make] = GetParam();
    const bool ring = std::string_view(kind) == "ring";
    RandomStructures random(setting("LUMENO_SEED", 1));
    double worst = 0;
    double worstAngle = 0;
    int within = 0;
    for (int i = setting("LUMENO_STRUCTURES", 2); i > 0; --i) {
        const DipoleStructure structure = (random.*make)();
        const Pattern field = fieldOf(structure.dipoles, structure.wavelength);
        const double step = std::min(0.25, 180 / fieldBandwidth(structure) / 8);
        const TrueDirectivity expected = trueDirectivity(field, step);
        const StructureDirectivity found = *evaluateStructure(structure).directivity;

        // Within 0.1° of a top as shown, and of equal tops, such as a line's two mirror images,
        // the first from +z, then −z, then row by row, each from φ 0; on a ring at φ 0. A top that
        // the brute force reaches from the direction found counts too, if it is as high.
        std::vector<Vec3> tops = expected.tops;
        const Vec3 peak = directionAt(toRadians(found.thMax), toRadians(found.phMax));
        if (const auto [top, at] = crestTop(field, peak, step); top > expected.field * (1 - 1e-7))
            tops.push_back(at);
        double highest = 0;
        for (const Vec3 top : tops)
            highest = std::max(highest, field(top));
        std::pair first{std::numeric_limits<long>::max(), 180.0}; // rank, and angle from the shown
        for (const Vec3 top : tops) {
            const Vec3 near = ring ? directionAt(std::acos(top.z), 0) : top;
            if (field(top) > highest * (1 - 1e-8))
                first =
                    std::min(first, std::pair{rankOf(near), degreesBetween(shown(found), near)});
        }
        const double angle = first.second;
        EXPECT_LT(angle, 0.1) << i;
        EXPECT_TRUE(!ring || found.phMax == 0) << i;
        EXPECT_NEAR(field(peak) / expected.field, 1, 1e-6) << i;

        // The sum at whole degrees of θ misses part of a beam along z: 1.27 % for each 1,000 of D.
        // A beam near z reads right while D stays below 60 within 3° of z.
        const double error = found.value / expected.value - 1;
        if (expected.alongZ < 60 && expected.nearZ < 60) {
            EXPECT_LT(std::abs(error), 1e-3) << i;
            ++within;
            worst = std::max(worst, std::abs(error));
            worstAngle = std::max(worstAngle, angle);
        } else if (expected.alongZ >= 60) {
            EXPECT_LT(error, 1.5e-5 * expected.alongZ) << i;
            EXPECT_GT(error, 0.8e-5 * expected.alongZ) << i;
        }
    }
    std::cout << "Within the limits, " << within << " of them, the worst " << kind << ": D "
              << 100 * worst << " %, direction " << worstAngle << "°\n";
}

INSTANTIATE_TEST_SUITE_P(Structures, BruteForce,
                         testing::Values(Kind{"scattered", &RandomStructures::scattered},
                                         Kind{"square", &RandomStructures::square},
                                         Kind{"line", &RandomStructures::line},
                                         Kind{"fan", &RandomStructures::fan},
                                         Kind{"ring", &RandomStructures::ring},
                                         Kind{"circle", &RandomStructures::circle},
                                         Kind{"twoBeams", &RandomStructures::twoBeams},
                                         Kind{"nearZ", &RandomStructures::nearZ}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(StructureField, RoundingNoiseIsNotAPattern)
{
    const Vec3 place{1.3, 2, -5};
    const std::vector<ShortDipole> silent[] = {
        {alongZ({}, 0, 0), alongZ(place, 0, 0)},
        {alongZ(place, 0), alongZ(place, 180)},
        {alongZ(place, 0), alongZ(place, 120), alongZ(place, -120)},
        {alongZ(place, 0, 0.1), alongZ(place, 0, 0.2), alongZ(place, 180, 0.3)},
    };
    for (const auto& dipoles : silent) {
        const StructureResult result = evaluateStructure({dipoles, 1});
        EXPECT_FALSE(result.directivity);
        EXPECT_THAT(result.planes.curves.values, Each(Each(0)));
        EXPECT_THAT(result.pattern3d, Each(Each(0)));
    }

    // A weak field is still a field: two opposed dipoles a micron apart give sin θ cos θ.
    const auto weak = evaluateStructure({{alongZ({}), alongZ({0, 0, 1e-6}, 180)}, 1});
    EXPECT_NEAR(weak.directivity->value, 15.0 / 8, 1e-3);
}

TEST(StructureField, AFieldThatVanishesOnlyOnTheMainPlanesKeepsItsDirectivity)
{
    DipoleStructure octupole;
    for (const int x : {-1, 1}) {
        for (const int y : {-1, 1}) {
            for (const int z : {-1, 1})
                octupole.dipoles.push_back(
                    alongZ(Vec3{1. * x, 1. * y, 1. * z} / 4, x * y * z > 0 ? 0 : 180));
        }
    }
    const StructureResult result = evaluateStructure(octupole);
    EXPECT_THAT(result.planes.curves.values, Each(Each(0)));
    EXPECT_THAT(result.planes.tables.values, Each(Each(0)));
    EXPECT_NEAR(result.directivity->value, evaluateDirectly(octupole).directivity->value, 1e-9);
}

} // namespace lumeno::test
