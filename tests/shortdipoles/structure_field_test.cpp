#include "support/direct_field.h"

#include <gmock/gmock.h>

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
            EXPECT_EQ(fast.directivity->thMax, direct.directivity->thMax);
            EXPECT_EQ(fast.directivity->phMax, direct.directivity->phMax);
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
        EXPECT_EQ(std::pair(result.thMax, result.phMax), std::pair(theta, phi));
    }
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
