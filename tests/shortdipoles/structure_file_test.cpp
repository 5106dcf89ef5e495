/*
 * Checks how short-dipole structures are read from text, refused, warned about and scaled into
 * scene geometry. Texts pass through a reader that turns a stream into a structure or throws, with
 * the wavelength given beside the stream because the text does not hold it. The accepted layouts
 * are compared by the values they yield, and the refusals by their exact wording, so a changed
 * message fails here too. The last two tests take a structure already in memory and check what is
 * derived from it.
 */
#include "shortdipoles/structure_file.h"
#include "support/reading.h"

#include <gmock/gmock.h>

namespace lumeno::test {
namespace {

using Point = AntennaGeometry::Point;
using testing::ElementsAre;

// At a wavelength of 1 m, metres and wavelengths are the same number, so limits in wavelengths can
// be read straight off the test data.
DipoleStructure atOneMetre(std::istream& stream)
{
    return readStructure(stream, 1);
}

/// A file whose first dipole is sound.
std::string withSecond(const std::string& record)
{
    return "2\n1,0.1,1,0,0,0,0,0,0,1\n" + record + "\n";
}

} // namespace

TEST(StructureFile, ReadsItemsHoweverTheyAreLaidOut)
{
    // An empty item counts as zero: in the third text the ",," gives the centre's y and the blank
    // line the axis's y. A comma that ends a line adds no item. In the second, 0.37-999 is an
    // exponent without its letter, so small that the value becomes 0. The count 1.4 is taken as 1,
    // and what follows the last item is ignored.
    for (const char* text :
         {"1\n1, 0.05, 2, -180, 3, 0, -2.5E-1, -0.6, 0, 0.7995\nnot read",
          "0.1D+01,\n1, 0.5D-01, 2, -1.8d2, 3, 0.37-999, -.25, \r\n-0.6, 0, 0.7995,\n",
          "\xEF\xBB\xBF 1.4\r\n1.0\t.05 2\r\n-180 , +3,,-.25\r\n-.6\r\n\r\n.7995"}) {
        const DipoleStructure structure = readText(atOneMetre, text);
        ASSERT_EQ(structure.dipoles.size(), 1U);
        const auto [length, current, phase, centre, axis] = structure.dipoles[0];
        EXPECT_EQ(std::tuple(length, current, phase), std::tuple(0.05, 2, -180));
        EXPECT_EQ(centre, (Vec3{3, 0, -0.25}));
        EXPECT_EQ(axis, (Vec3{-0.6, 0, 0.7995}));
    }
}

TEST(StructureFile, ReadsEveryLineEndAlikeAndRefusesUtf16AndUtf32)
{
    const std::string file = example("endfire_structure.txt");
    // "\r\r\n" must count as one line end, since an extra blank line would be read as a zero item
    // and shift all that follow.
    for (const char* end : {"\n", "\r\n", "\r", "\r\r\n"}) {
        const DipoleStructure structure = readText(atOneMetre, withLineEnd(file, end));
        ASSERT_EQ(structure.dipoles.size(), 4U);
        EXPECT_EQ(structure.dipoles[3].phase, -30);
        EXPECT_EQ(structure.dipoles[3].centre, (Vec3{0, 0.375, 0}));
        EXPECT_EQ(structure.dipoles[3].axis, (Vec3{0, 0, 1}));
    }
    for (const int bits : {16, 32}) {
        for (const std::string& text : inUnicode(file, bits))
            EXPECT_THAT(refusal(atOneMetre, text),
                        testing::HasSubstr("UTF-" + std::to_string(bits)));
    }
}

TEST(StructureFile, RefusesSenselessDipolesInOrder)
{
    // Several records break two rules at once, which fixes the order of the checks: sequence,
    // length, current, phase, then axis. "2,-1,-1", for example, must be refused for its length. A
    // blank line after the count reads as dipole number 0, hence the wrong sequence. In the last
    // row 1e-60 is above zero, yet counts as zero length beside the other zero.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"0", "Zero short Dipoles", "Number of short dipoles must be at least 1!"},
        {"two\n", "Zero short Dipoles", "Number of short dipoles must be at least 1!"},
        {"-2\n1,0.1,1,0,0,0,0,0,0,1", "Zero short Dipoles",
         "Number of short dipoles must be at least 1!"},
        {"1\n\n1,0.1,1,0,0,0,0,0,0,1", "Wrong Sequence", "Wrong sequence of short dipoles!"},
        {withSecond("2.5,-1,1,0,0,0,0,0,0,1"), "Wrong Sequence",
         "Wrong sequence of short dipoles!"},
        {"1\n1,0,0,0,0,0,0,0,0,1", "Length of the short dipole is 0",
         "Length of short dipole must be greater than 0.!"},
        {withSecond("2,-1,-1,0,0,0,0,0,0,1"), "Negative Length",
         "Negative Length of short dipole\nat place : 2"},
        {"1\n1,0.1,0,200,0,0,0,0,0,1", "Zero Current Magnitude",
         "Current Magnitude of short dipole must be greater than 0.!"},
        {withSecond("2,0.1,-1,200,0,0,0,0,0,1"), "Negative Current Magnitude",
         "Negative Current Magnitude of short dipole\nat place : 2"},
        {withSecond("2,0.1,1,180.5,0,0,0,0,0,0"), "Wrong Current Phase",
         "The current phase must be in the interval :\n(-180, 180] degrees\n"
         "Wrong Current Phase of short dipole\nat place : 2"},
        {withSecond("2,0.1,1,-180.5,0,0,0,0,0,1"), "Wrong Current Phase",
         "The current phase must be in the interval :\n(-180, 180] degrees\n"
         "Wrong Current Phase of short dipole\nat place : 2"},
        {withSecond("2,0.1,1,180,0,0,0,0,0,0.998"), "Wrong unit directional vector",
         "Wrong unit directional vector\nat place : 2"},
        {withSecond("2,0.1,1,-180,0,0,0,0.6,0,0.8015"), "Wrong unit directional vector",
         "Wrong unit directional vector\nat place : 2"}, // 1.0012 long
        {"2\n1,0,1,0,0,0,0,0,0,1\n2,1e-60,1,0,0,0,0,0,0,1", "Zero Length Short Dipoles",
         "Zero Length of All Short Dipoles.\nAt least 1 must have L > 0.0"},
    };
    for (const auto& [file, title, text] : cases) {
        try {
            readText(atOneMetre, file);
            // Reached only if nothing was thrown; an exception of another type leaves the loop and
            // fails the test.
            ADD_FAILURE() << "accepted " << file;
        } catch (const StructureRefused& refusal) {
            EXPECT_EQ(refusal.title, title);
            EXPECT_EQ(refusal.text, text);
        }
    }

    // Each just within a bound, or refused only when it stands alone.
    for (const char* record : {"2.0,0.1,1,180,0,0,0,0.6,0,0.8007", "2,0,1,-180,0,0,0,0.6,0,0.7993",
                               "2,0.1,0,0,0,0,0,-0.8,0.6,0"})
        EXPECT_EQ(readText(atOneMetre, withSecond(record)).dipoles.size(), 2U) << record;
}

TEST(StructureFile, RefusesBrokenAndOversizedItemsWithTheirLine)
{
    const std::string tooLarge = "a value is too large to compute with.";
    // Length, current and their product are each bounded: 1e30 passes alone, but 1e30 times 1e30
    // does not. Distance is bounded in wavelengths, so 1.5e12 m is refused at 1 m but accepted at
    // 2 m, as 0.75e12, and 4e10 m is refused at 0.03 m, as 1.33e12.
    const std::tuple<std::string, double, std::string> cases[] = {
        {"32768\n", 1, "Line 1: 32768 is outside the range -32768 to 32767."},
        {withSecond("2,0.1,1,0,0,0,0,0,0"), 1, "Line 3: the file ends too early."},
        {withSecond("2,0.1,one,0,0,0,0,0,0,1"), 1, "Line 3: \"one\" is not a finite number."},
        {withSecond("2,0.1,1,nan,0,0,0,0,0,1"), 1, "Line 3: \"nan\" is not a finite number."},
        {withSecond("2,0.1,1,0,1e999,0,0,0,0,1"), 1, "Line 3: \"1e999\" is not a finite number."},
        {withSecond("40000,0.1,1,0,0,0,0,0,0,1"), 1,
         "Line 3: 40000 is outside the range -32768 to 32767."},
        // beyond the largest float, though it rounds to that
        {withSecond("2,3.4028235e38,1e-10,0,0,0,0,0,0,1"), 1, "Line 3: " + tooLarge},
        {withSecond("2,1e-10,1e39,0,0,0,0,0,0,1"), 1, "Line 3: " + tooLarge},
        {withSecond("2,1e30,1e30,0,0,0,0,0,0,1"), 1, "Line 3: " + tooLarge},
        {withSecond("2,0.1,1,0,0,-1.5e12,0,0,0,1"), 1, "Line 3: " + tooLarge},
        {withSecond("2,0.1,1,0,0,-1.5e12,0,0,0,1"), 2, ""}, // 10¹² wavelengths at most
        {withSecond("2,0.1,1,0,4e10,0,0,0,0,1"), 0.03, "Line 3: " + tooLarge},
        {"1\n1,1e-35,1,0,1e9,0,0,0,0,1", 1, "Line 2: " + tooLarge}, // once it is scaled
    };
    for (const auto& [text, wavelength, message] : cases) {
        const auto reader = [&](std::istream& stream) { return readStructure(stream, wavelength); };
        EXPECT_EQ(refusal(reader, text), message) << text;
    }
}

TEST(StructureFile, WarnsOfZeroLengthAndLongDipoles)
{
    // The first dipole is exactly 0.1 wavelength long and must not be listed, so the limit itself
    // is still allowed.
    const auto warnings =
        structureWarnings(readText(atOneMetre, "4\n1 .1 1 0 0 0 0 0 0 1\n2 0 1 0 0 0 0 0 0 1\n"
                                               "3 .11 1 0 0 0 0 0 0 1\n4 5 1 0 0 0 0 0 0 1"));
    // Stops the test here if a warning is lacking, as the lines below index both.
    ASSERT_EQ(warnings.size(), 2U);
    EXPECT_EQ(warnings[0].title, "Warning! Short Dipoles of Zero Length ");
    EXPECT_EQ(warnings[0].text, "Zero Length of Short Dipole\nat places : 2  ");
    EXPECT_EQ(warnings[1].title, "Warning! Short Dipoles of Length > 0.1 wavelength");
    EXPECT_EQ(warnings[1].text,
              "Length of Short Dipole Greater than 0.1 wavelength\nat places : 3  4  ");
}

TEST(StructureFile, ScalesOnlyAFewDipolesForTheScene)
{
    // Makes identical dipoles, all centred at (1, 0, 0) along z, so only the count and the length
    // vary.
    const auto structureOf = [](std::size_t count, double length) {
        return DipoleStructure{{count, {length, 1, 0, {1, 0, 0}, {0, 0, 1}}}, 1};
    };
    // Up to 0.1 the scale is the inverse of the length, as 1 / 0.05 = 20. Above that it goes in
    // steps: 9.9 and 10 lie on either side of one, 30 and 50 of another.
    const std::pair<double, double> scales[] = {{1e-5, 1e5}, {0.05, 20}, {0.1, 10}, {1, 2},
                                                {9.9, 2},    {10, 0.2},  {30, 0.2}, {50, 0.02}};
    for (const auto& [length, scale] : scales)
        EXPECT_NEAR(sceneScale(structureOf(9, length)) / scale, 1, 1e-6) << length;
    // Nine dipoles are still scaled; from ten the scene keeps its size.
    EXPECT_EQ(sceneScale(structureOf(10, 2)), 1);

    // The scale multiplies both centre and length: x goes from 1 to 2, and the half length from 1
    // to 2, which puts the ends at z = -2 and 2.
    EXPECT_THAT(structureGeometry(structureOf(1, 2), 2).points,
                ElementsAre(Point{2, 0, -2}, Point{2, 0, 2}));
    // The largest count a file can give. Each dipole has two points of its own, even where they
    // coincide, so the last index is 2 * 32767 - 1 = 65533, more than a signed 16-bit index could
    // hold.
    EXPECT_EQ(structureGeometry(structureOf(32767, 2), 1).segments.back().end, 65533);
}

} // namespace lumeno::test
