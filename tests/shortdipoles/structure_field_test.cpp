#include "abuse/effort.h"
#include "support/direct_field.h"
#include "support/true_directivity.h"

#include <gmock/gmock.h>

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

// LUMENO_STRUCTURES sets how many structures are tried, and LUMENO_SEED which.
TEST(StructureField, DirectivityAgreesWithABruteForceSearchWithinItsLimits)
{
    std::mt19937 random(setting("LUMENO_SEED", 1));
    const auto uniform = [&](double lo, double hi) {
        return lo + (hi - lo) * (random() / 4294967296.0);
    };

    double worst = 0;
    for (int i = setting("LUMENO_STRUCTURES", 4); i > 0; --i) {
        // Alternately scattered dipoles, and a steered square, each within 14 λ of its middle.
        const DipoleStructure structure =
            i % 2 == 0 ? scatteredDipoles(int(uniform(8, 40)), uniform(0.5, 11), random())
                       : steeredSquare(uniform(0.5, 4), uniform(0, 90), uniform(0, 360));
        const Pattern field = fieldOf(structure.dipoles, structure.wavelength);
        const double step = std::min(0.25, 180 / fieldBandwidth(structure) / 8);
        const TrueDirectivity expected = trueDirectivity(field, step);
        const StructureDirectivity found = *evaluateStructure(structure).directivity;

        const Vec3 peak = directionAt(toRadians(found.thMax), toRadians(found.phMax));
        EXPECT_NEAR(field(peak) / expected.field, 1, 1e-6) << i; // or an equal peak

        // The sum at whole degrees of θ misses part of a beam along z: 1.27 % for each 1,000 of D.
        const double error = found.value / expected.value - 1;
        if (expected.alongZ < 60) {
            EXPECT_LT(std::abs(error), 1e-3) << i;
            worst = std::max(worst, std::abs(error));
        } else {
            EXPECT_LT(error, 1.5e-5 * expected.alongZ) << i;
            EXPECT_GT(error, 0.8e-5 * expected.alongZ) << i;
        }
    }
    std::cout << "The worst error within the limits is " << 100 * worst << " %\n";
}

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
