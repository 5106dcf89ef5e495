/*
 * Feeds texts and example files to the readers of plane tables, point lists and antenna geometry,
 * and compares either the values or the refusal. readText returns what a reader yields, refusal
 * its message or an empty string if the text was taken. Messages name a line, so the texts are
 * built with exact line counts: 1083 for three planes of 361 values, 2701 for a point file.
 */
#include "datafiles/geometry_file.h"
#include "datafiles/pattern_files.h"
#include "support/reading.h"

#include <gmock/gmock.h>

namespace lumeno::test {
namespace {

using Point = AntennaGeometry::Point;
using testing::ElementsAre;
using testing::FieldsAre;

const std::string twoNodes = "2\n1,0,0,-0.25\n2,0,0,0.25\n";

} // namespace

TEST(PlaneFile, TakesTheNumberAtTheStartOfEachLine)
{
    // The first nine lines and 352 zeros make the 361 lines of the first plane. A line without a
    // leading number still takes its place, as 0. 0.1000000D+01 is Fortran for 1, and 0.37-119 is
    // 0.37E-119, too small for a float and so 0.
    const auto tables = readText(readPlaneFile, "\xEF\xBB\xBF"
                                                "0.707 at phi 0\r\n  1\n\n-\n0,5\n1E-3\n-2.5\n"
                                                "0.1000000D+01\n0.37-119\n" +
                                                    repeated("0\n", 352) + repeated("0.25\n", 361) +
                                                    repeated("0.5\n", 361) + "1e99 is not read");
    EXPECT_THAT(std::span(tables[Plane::XOY]).first(9),
                ElementsAre(0.707f, 1, 0, 0, 0, 1e-3f, -2.5, 1, 0));
    EXPECT_THAT(tables[Plane::YOZ], testing::Each(0.25));
    EXPECT_THAT(tables[Plane::ZOX], testing::Each(0.5));
}

TEST(PlaneFile, RefusesShortFilesAndHugeValues)
{
    // 1082 ended lines and a bare 1 make 1083, as the last line needs no line end. The greatest
    // float is about 3.4e38.
    const std::pair<std::string, std::string> cases[] = {
        {repeated("1\n", 1082) + "1", ""},
        {repeated("1\n", 1082), "Line 1083: the file ends after 1082 of its 1083 lines."},
        {"1\n1e39\n" + repeated("1\n", 1081), "Line 2: a value is too large."},
        {repeated("1\n", 1082) + "-3.5e38 dB", "Line 1083: a value is too large."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(refusal(readPlaneFile, text), message) << text.substr(0, 9);
}

TEST(PlaneFile, RefusesAFileWithoutValues)
{
    using namespace std::string_literals;
    // The s suffix keeps the NUL characters; a plain literal would end at the first one.
    const std::string binary = "\x89PNG\r\n\x1A\n" + repeated("\0\0\0\rIHDR\n"s, 541) +
                               repeated("5\0\xFF\n"s, 541); // as many numbers as NUL lines
    for (const std::string& text : {repeated("\"0.5\"\n", 1083), binary}) {
        EXPECT_EQ(refusal(readPlaneFile, text),
                  "Line 1: the file must be plain text whose lines each begin with a number.");
    }
    // One number in the file is enough, even a 0.
    EXPECT_EQ(refusal(readPlaneFile, repeated("none\n", 1082) + "0"), "");
}

TEST(PlaneFile, MeasuredValuesLieNineDegreesApart)
{
    // Measured entry k stands for 9k degrees: entry 10 of YOZ is at 90 and drawn at 90 − 90 = 0,
    // entry 5 of ZOX is at 45 and drawn at 90 + 45 = 135.
    PerPlane<PlaneTable> tables;
    tables[Plane::XOY][0] = 1;  // +x
    tables[Plane::YOZ][10] = 1; // +y
    tables[Plane::ZOX][5] = 1;  // between +z and +x
    const PerPlane<Curve> curves = tableCurves(tables, true);
    ASSERT_EQ(curves[Plane::XOY].size(), 40U);
    EXPECT_EQ(curves[Plane::XOY][225 / 9], 1);
    EXPECT_EQ(curves[Plane::YOZ][0], 1);
    EXPECT_EQ(curves[Plane::ZOX][135 / 9], 1);
    // Without the flag the same entry 10 means 10 degrees, drawn at 90 − 10 = 80.
    EXPECT_EQ(tableCurves(tables, false)[Plane::YOZ][80], 1);
}

// The 2701 points form 37 rings of 73. The last line of a ring is replaced by the ring's first
// point, whatever it says, so that the ring closes exactly: index 145 takes the text of index 73.
TEST(PointFile, KeepsLinesAsTextAndClosesEachRing)
{
    const auto line = [](int k) { return "0 0 " + std::to_string(k); };
    std::string text = "  1 -2e-1\t.30 , \r\n";
    for (int k = 1; k < 2701; ++k)
        text += (k % 73 == 72 ? "] anything" : line(k)) + '\n';

    const auto points = readText(readPointFile, text + "not read");
    ASSERT_EQ(points.size(), 2701U);
    EXPECT_EQ(points[0], "  1 -2e-1\t.30 , ");
    EXPECT_EQ(points[72], points[0]);
    for (int k = 73; k < 2701; ++k)
        ASSERT_EQ(points[k], line(k % 73 == 72 ? k - 72 : k));
}

TEST(PointFile, RefusesAnythingButThreeNumbers)
{
    const std::string notThree =
        "a point must be three numbers, with at most one comma after them.";
    // Blanks separate the numbers, and one comma may follow the last. A comma after an earlier
    // number, or a second one at the end, stays part of the word and spoils it. Fortran exponents,
    // which plane files allow, are refused here. The lone CR ends its line, which leaves only two
    // numbers on it.
    const std::pair<std::string, std::string> cases[] = {
        {"", notThree},
        {"1 2,", notThree},
        {"1 2 3 4", notThree},
        {"1, 2, 3,", "\"1,\" is not a finite number."},
        {"1 2 3,,", "\"3,\" is not a finite number."},
        {"1 2 nan,", "\"nan\" is not a finite number."},
        {"1 2 -1e99,", "a value is too large."},
        {"1 2 3 ] } Script {", notThree},
        {"1 2 3, # note", notThree},
        {"1 2\r3", notThree},
        {"1 2 1.0D+00,", "\"1.0D+00\" is not a finite number."},
        {"1 2 0.37-119,", "\"0.37-119\" is not a finite number."},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_EQ(refusal(readPointFile, "0 0 0,\n" + line + repeated("\n0 0 0,", 2699)),
                  "Line 2: " + reason)
            << line;
    }
    EXPECT_EQ(refusal(readPointFile, repeated("0 0 0,\n", 2700)),
              "Line 2701: the file ends after 2700 of its 2701 lines.");
}

TEST(DataFiles, EveryReaderTakesEveryLineEndAlikeAndRefusesUtf16AndUtf32)
{
    const std::string planes = example("example.txt");
    const std::string points = example("cardioid_points.txt");
    const std::string wires = example("square_loop_wires.txt");
    const std::string elements = example("yagi_elements.txt");
    // a run of CRs longer than a line may be is one line end all the same
    for (const std::string& end : {std::string("\r\n"), std::string("\r"), std::string("\r\r\n"),
                                   std::string(4200, '\r') + '\n'}) {
        EXPECT_EQ(readText(readPlaneFile, withLineEnd(planes, end)).values,
                  readText(readPlaneFile, planes).values);
        EXPECT_EQ(readText(readPointFile, withLineEnd(points, end)),
                  readText(readPointFile, points));

        const GeometryFile loop = readText(readGeometryFile, withLineEnd(wires, end));
        EXPECT_EQ(loop.geometry.points.size(), 5U);
        EXPECT_EQ(loop.geometry.segments.size(), 5U);
        EXPECT_EQ(loop.geometry.source, (Point{0, 0, -1})); // node 1, scaled by 8
        const GeometryFile yagi = readText(readGeometryFile, withLineEnd(elements, end));
        EXPECT_EQ(yagi.antId + '|' + yagi.anTitle, "YAGI04|Four-element beam along y");
        // An element is split into two halves with two points each, and unlike wires it is not
        // scaled.
        EXPECT_EQ(yagi.geometry.points.size(), 4U * 4);
        EXPECT_EQ(yagi.geometry.points.back(), (Point{0, 0.75, 0.43}));
    }

    // The void signature drops the results, so that readers with different return types fit one
    // table.
    const std::pair<std::function<void(std::istream&)>, std::string> files[] = {
        {readPlaneFile, planes},
        {readPointFile, points},
        {readGeometryFile, wires},
        {readGeometryFile, elements}};
    for (const auto& [reader, file] : files) {
        for (const int bits : {16, 32}) {
            for (const std::string& text : inUnicode(file, bits)) {
                EXPECT_THAT(refusal(reader, text),
                            testing::HasSubstr("UTF-" + std::to_string(bits)))
                    << file.substr(0, 9);
            }
        }
    }
}

TEST(GeometryFile, WiresAreScaledAndCarryTheirSource)
{
    // Four spellings of one antenna: a record a line, everything on one line, a remark after the
    // count with no final line end, and Fortran exponents with trailing commas and blank lines.
    // 20.00D-01 is the count 2. Source 2 of a single segment is its end, node 2.
    for (const std::string& text :
         {twoNodes + "1\n1,1,2\n2\n", std::string("2 1 0 0 -.25 2 0 0 .25 1 1 1 2 2"),
          "2 nodes" + twoNodes.substr(1) + "1\r\n1,1,2\r\n2",
          std::string("20.00D-01,\n1,0,0,-.25D0,\n2,0.1-119,0,2.5d-1,\n1,\n1,1,2,\n2,\n\n")}) {
        const GeometryFile file = readText(readGeometryFile, text);
        EXPECT_THAT(file.geometry.points, ElementsAre(Point{0, 0, -1}, Point{0, 0, 1}));
        EXPECT_THAT(file.geometry.segments, ElementsAre(FieldsAre(0, 1, false)));
        EXPECT_EQ(file.geometry.source, (Point{0, 0, 1}));
        EXPECT_EQ(file.antId + file.anTitle, "");
    }
}

TEST(GeometryFile, SourceNumbersRunOverTheStartsAndThenTheEnds)
{
    // With three segments, sources 1 to 3 are their starts, nodes 2, 3 and 4, and sources 4 to 6
    // their ends, nodes 1, 4 and 2. The largest magnitude is that of -4, so all coordinates are
    // divided by 4.
    const std::string wires = "4\n1,1,0,2\n2,0,-4,1\n3,3,2,0\n4,-2,1,3\n3\n1,2,1\n2,3,4\n3,4,2\n";
    const Point nodes[] = {{0.25, 0, 0.5}, {0, -1, 0.25}, {0.75, 0.5, 0}, {-0.5, 0.25, 0.75}};
    for (int source = 1; const int node : {2, 3, 4, 1, 4, 2}) {
        const GeometryFile file = readText(readGeometryFile, wires + std::to_string(source++));
        EXPECT_EQ(file.geometry.source, nodes[node - 1]) << source - 1;
    }
}

TEST(GeometryFile, BlanksSplitNumbersButNotTexts)
{
    // The text before the six numbers is a label. The numbers are a centre and a vector, and each
    // half reaches a quarter of the vector from the centre: 2 / 4 = 0.5 gives z from -0.5 to 0.5.
    // The centre is stored twice, once for each half.
    for (const std::string element :
         {"wire 1, 1,0,0, 0,0,2", "A 1 0 0 0 0 2", "7 1 0 0, 0 0 2", "top half\n1 0 0\n0 0 2"}) {
        const GeometryFile file = readText(readGeometryFile, "EE 12\nA short title\n1\n" + element);
        EXPECT_EQ(file.antId, "EE 12");
        EXPECT_EQ(file.anTitle, "A short title");
        EXPECT_THAT(file.geometry.points, ElementsAre(Point{1, 0, -0.5}, Point{1, 0, 0},
                                                      Point{1, 0, 0}, Point{1, 0, 0.5}));
        EXPECT_THAT(file.geometry.segments,
                    ElementsAre(FieldsAre(0, 1, false), FieldsAre(2, 3, false)));
        EXPECT_FALSE(file.geometry.source);
    }
}

TEST(GeometryFile, ACommaAfterEachElementShiftsNothing)
{
    const GeometryFile file =
        readText(readGeometryFile, "ID,\nTitle,\n2,\n1,1,2,3,4,8,12,\n2,-1,5,7,0.8D+01,0,-4, \n");
    EXPECT_EQ(file.anTitle, "Title");
    EXPECT_THAT(file.geometry.points,
                ElementsAre(Point{0, 0, 0}, Point{1, 2, 3}, Point{1, 2, 3}, Point{2, 4, 6},
                            Point{-3, 5, 8}, Point{-1, 5, 7}, Point{-1, 5, 7}, Point{1, 5, 6}));
}

TEST(GeometryFile, CountsBeyondSixteenBitsAreDerivedSoundly)
{
    // 32767 is the largest count in range. Four points each put the last index at 131067, beyond
    // any 16-bit integer.
    const auto file =
        readText(readGeometryFile, "ID\nT\n32767\n" + repeated("e,0,0,0,0,0,1\n", 32767));
    EXPECT_EQ(file.geometry.segments.back().end, 4 * 32767 - 1);
}

TEST(GeometryFile, RefusesBadFilesWithTheirLine)
{
    const std::string tooLarge = "a value is too large.";
    const std::string blankLine = "a blank line must not stand among the records.";
    // Each 3.3e38 fits a float, but 3.3e38 + 3.3e38 / 4 = 4.125e38 does not, so the computed ends
    // are checked as well. The coordinate 1e-40 would need a factor of 1e40, beyond a float, and
    // counts as the origin. A geometry file that ends too early is refused at the last line it
    // has.
    const std::pair<std::string, std::string> cases[] = {
        {"1234567\n", "Line 1: 1234567 is outside the range -32768 to 32767."},
        {"-2\n", "Line 1: the number of nodes must be at least 1."},
        {"2\n1,0,x,0\n", "Line 2: \"x\" is not a finite number."},
        {"2\n1,0,0,-0.25\n2,0,-3.5e38,0.25\n", "Line 3: " + tooLarge},
        {"1\n1,0,0,0\n1\n1,1,1\n1\n", "Line 2: all nodes lie at the origin."},
        {"1\n1,0,1e-40,0\n1\n1,1,1\n1\n", "Line 2: all nodes lie at the origin."}, // no scale
        {twoNodes + "0\n", "Line 4: the number of segments must be at least 1."},
        {twoNodes + "1\n1,1,3\n1\n", "Line 5: node 3 is outside the range 1 to 2."},
        {twoNodes + "1\n1,0,2\n1\n", "Line 5: node 0 is outside the range 1 to 2."},
        {twoNodes + "1\n1,1,2\n", "Line 5: the file ends too early."},
        {twoNodes + "1\n1,1,2\n0\n", "Line 6: source 0 is outside the range 1 to 2."},
        {twoNodes + "1\n1,1,2\n3\n", "Line 6: source 3 is outside the range 1 to 2."},
        {"2\n1,0,0,-1\n\n2,0,0,1\n1\n1,1,2\n1\n", "Line 3: " + blankLine},
        {twoNodes + "1\n \t\n1,1,2\n1\n", "Line 5: " + blankLine},
        {'\n' + twoNodes + "1\n1,1,2\n1\n",
         "Line 1: a blank line must not stand before the number of nodes."},
        {"ID\n\n2\n1,0,0,0,0,0,1\n\n2,0,1,0,0,0,1\n",
         "Line 5: " + blankLine}, // the title may be blank
        {"ID\nTitle\n0\n", "Line 3: the number of elements must be at least 1."},
        {"ID\nTitle\n1\ne,0,0,0,0,3.5e38,0\n", "Line 4: " + tooLarge},
        {"ID\nTitle\n1\ne,3.3e38,0,0,3.3e38,0,0\n", "Line 4: " + tooLarge},
        {"ID\nTitle\n1\ne,-3.3e38,0,0,-3.3e38,0,0\n", "Line 4: " + tooLarge},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(refusal(readGeometryFile, text), message) << text;
}

} // namespace lumeno::test
