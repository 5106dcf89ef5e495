/*
 * Checks how typed direction components and lengths are put into shape, and which pairs of
 * components can belong to a unit vector. The text tests compare tables of typed and normalised
 * text; the vector test runs over a whole grid.
 */
#include "shared/input_checks.h"

#include <gtest/gtest.h>

namespace lumeno {

TEST(InputChecks, NormalisesDirectionComponents)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0.5", "0.5"},
        {".25", ".25"},
        {"-0.7", "-0.7"},
        {"+0.3", "+0.3"},
        {"0.1234", "0.123"},
        {"-0.1234", "-0.123"},
        {"0.12345", "0.12345"},
        {"0.5x", "0.5"},
        {"-.5", "0."},
        {"00.5", "0."},
        {"1", "0."},
        {"1.0", "0."},
        {"-1.0", "-0."},
        {"", ""},
    };
    for (const auto& [typed, result] : cases)
        EXPECT_EQ(checkCosine(typed), result) << typed;
    // Beyond 1 in size there is no text at all, while 1 itself still gives one.
    EXPECT_FALSE(checkCosine("2"));
    EXPECT_FALSE(checkCosine("-1.001"));
}

TEST(InputChecks, NormalisesLengths)
{
    // Value and box text differ in one row: 12.5 gives the value 10. while the box keeps what was
    // typed.
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"0.5", "0.5", "0.5", 6},       {"-0.5", "0.5", "0.5", 6},
        {"1.2.3", "1.23", "1.23", 7},   {"5.", "5.", "5.", 7},
        {"5", "0.500", "0.500", 6},     {"0.000", "0.500", "0.500", 6},
        {"123.4", "0.500", "0.500", 6}, {"0.0001", "0.0001", "0.0001", 6},
        {"12.5", "10.", "12.5", 7},     {"", "0.500", "0.500", 6},
    };
    for (const auto& [typed, value, boxText, maxLength] : cases) {
        const CheckedLength checked = checkLength(typed);
        EXPECT_EQ(checked.value, value) << typed;
        EXPECT_EQ(checked.boxText, boxText) << typed;
        EXPECT_EQ(checked.maxLength, maxLength) << typed;
    }
}

TEST(InputChecks, AcceptsExactlyTheComponentsInsideTheUnitCircle)
{
    for (int x = 0; x < 1000; ++x) {
        for (int y = 0; y < 1000; ++y) {
            const Vec3 typed{x / 1000.0, y / 1000.0, deriveZ(x / 1000.0, y / 1000.0)};
            // Reckoned in whole thousandths, so that points on the circle, such as 600 and 800,
            // count as inside without rounding.
            const bool inside = x * x + y * y <= 1000 * 1000;
            ASSERT_EQ(fitsUnitVector(typed.x, typed.y), inside) << x << ' ' << y;
            ASSERT_TRUE(!inside || isUnitVector(typed)) << x << ' ' << y;
        }
    }
    // 0.707 twice leaves 0.000302 for the square of z, a z of about 0.017, which is taken as 0.
    EXPECT_EQ(deriveZ(0.707, 0.707), 0);
    EXPECT_FALSE(isUnitVector({0.9, 0.8, 0}));
    EXPECT_FALSE(isUnitVector({}));
}

} // namespace lumeno
