/*
 * Checks both directions between numbers and text, mostly by tables of inputs and exact results.
 * Reading has a lenient form, which takes the number at the start of a text, and a strict one,
 * which needs the whole text to be a finite number.
 */
#include "shared/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumeno {

TEST(NumberText, ReadsTheNumberAtTheStartOfAText)
{
    const std::pair<const char*, double> cases[] = {
        {"1.2.3", 1.2}, {"abc", 0},      {"", 0},        {" \t-.5x", -0.5},   {"+3.", 3},
        {"-", 0},       {"0,5", 0},      {"1E-3", 1e-3}, {"2e", 2},           {"2e+", 2},
        {"inf", 0},     {"nan", 0},      {"0x10", 0},    {"1e999", HUGE_VAL}, {"-1e999", -HUGE_VAL},
        {"1e-999", 0},  {"0.7 dB", 0.7},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(valueOf(text), value) << text;
}

TEST(NumberText, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(parseNumber("-1.5e2"), -150);
    for (const char* text : {"", ".", "1x", "1 ", "1e", "nan", "inf", "1e999", "--1"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(NumberText, TakesFortransExponentsOnlyOnRequest)
{
    // Without a letter, an exponent needs a decimal point in the number before it and a sign with
    // exactly three digits: -119 counts, -11 and -1190 do not.
    const std::tuple<const char*, double, double> cases[] = {
        {"0.1000000D+01", 0.1, 1},    {"-2.5d-3", -2.5, -2.5e-3}, {"0.37-119", 0.37, 0.37e-119},
        {"0.37+119", 0.37, 0.37e119}, {"0.37-999", 0.37, 0},      {"3dB", 3, 3},
        {"0.37-11", 0.37, 0.37},      {"0.37-1190", 0.37, 0.37},  {"0.37-119.5", 0.37, 0.37},
        {"37-119", 37, 37},
    };
    for (const auto& [text, plain, fortran] : cases) {
        EXPECT_EQ(valueOf(text), plain) << text;
        EXPECT_EQ(valueOf(text, Notation::Fortran), fortran) << text;
        // Holds because every text here goes on after its plain number, so it is whole just when
        // the exponent is taken; a row like 5 would break it.
        EXPECT_EQ(parseNumber(text, Notation::Fortran).has_value(), plain != fortran) << text;
    }
}

TEST(NumberText, RoundsHalvesToEven)
{
    EXPECT_EQ(roundToEven(2.5), 2);
    EXPECT_EQ(roundToEven(3.5), 4);
    EXPECT_EQ(roundToEven(-0.5), 0);
    EXPECT_GT(roundToEven(HUGE_VAL), 32767);
}

TEST(NumberText, WritesPlainAndShortForms)
{
    const std::tuple<double, const char*, const char*> cases[] = {
        {2, "2", " 2"},           {-1, "-1", "-1"},          {0.5, "0.5", " .5"},
        {-0.25, "-0.25", "-.25"}, {-0.0, "0", " 0"},         {0.1 + 0.2, "0.3", " .3"},
        {1200, "1200", " 1200"},  {0.003, "0.003", " .003"}, {1.5e20, "1.5E+20", " 1.5E+20"},
    };
    for (const auto& [value, plain, shortForm] : cases) {
        EXPECT_EQ(plainText(value), plain);
        EXPECT_EQ(shortNumber(value), shortForm);
    }
    // A float is written with its own few digits: widened to double, 1.1f would read 1.10000002.
    EXPECT_EQ(plainText(1.1f), "1.1");
    EXPECT_EQ(shortNumber(1.0f / 3), " .3333333");
    EXPECT_EQ(shortNumber(-2.5e-9f), "-2.5E-09");
}

TEST(NumberText, FollowsFormatPatterns)
{
    // Sections between semicolons serve positive, negative and zero values; an empty one for
    // negatives falls back on the first, with a minus. The sign is settled after rounding: -0.0001
    // becomes 0.000 without one.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.5, "0.#00", "0.500"},
        {10, "#.000", "10.000"},
        {0.5, "#.#0", ".50"},
        {1.5, "#.##", "1.5"},
        {2, "#.##", "2."},
        {90, "###.0", "90.0"},
        {0.9996, "0.##0;;0.000", "1.000"},
        {99.995, "0.00", "100.00"},
        {0.1235, "0.000", "0.124"}, // the half is a decimal one, though the double lies below it
        {0.0005, "0.000", "0.001"},
        {0.00004, "0.000", "0.000"},
        {-0.1234, "0.##0;;0.000", "-0.123"},
        {-0.0001, "0.##0;;0.000", "0.000"},
        {0, "#.#0;;0.00", "0.00"},
        {-2, "0.00;#.#0", "2.00"},
        {-0.39, "#.#0;-0.#0;0.#0", "-0.39"},
        {0.6245, " 0.000", " 0.625"},
        {4.93e-6, "0.# E-", "4.9 E-6"},
        {9.97e-3, "0.# E-", "1. E-2"},
    };
    // In the last row 9.97 rounds to 10.0, so the mantissa becomes 1. and the exponent rises from
    // -3 to -2.
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(format(value, pattern), text) << pattern;
}

} // namespace lumeno
