/*
 * Checks the text that the scene functions build: VRML, viewer text and an HTML page. The tests
 * often cut a result into lines with linesOf and compare chosen stretches, so line counts pin down
 * the layout as much as the content does. Positions count from 0 when Lines are indexed directly,
 * but from 1 when they go through from.
 */
#include "export/scenes.h"

#include <gmock/gmock.h>

namespace lumeno {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// The lines of a text in which every line must end in CR LF.
Lines linesOf(std::string_view text)
{
    Lines lines;
    for (std::size_t end; (end = text.find("\r\n")) != text.npos; text.remove_prefix(end + 2))
        lines.emplace_back(text.substr(0, end));
    EXPECT_EQ(text, "");
    return lines;
}

// The first line has number 1, so firstLine must lie between 1 and one more than the number of
// lines; lines.size() - 3 gives the last four.
Lines from(const Lines& lines, std::size_t firstLine)
{
    return {lines.begin() + std::ptrdiff_t(firstLine) - 1, lines.end()};
}

} // namespace

TEST(PatternScene, PutsTheGridsPointsIntoTheVrmlTemplate)
{
    const Lines lines = linesOf(patternScene(sampleSphere([](Vec3) { return 0.5; })).vrml);
    ASSERT_EQ(lines.size(), 144U + 2701 + 670);
    EXPECT_EQ(lines[0], "#VRML V2.0 utf8");

    const auto point = [&](int theta, int phi) { return lines[144 + theta / 5 * 73 + phi / 5]; };
    EXPECT_EQ(point(0, 0), " 0             0             .5 ");
    EXPECT_EQ(point(90, 270), " 0            -.5            0 ");
    EXPECT_EQ(point(120, 135), "-.306          .306         -.25 ");

    const Lines faces = from(lines, 144 + 2701 + 4);
    EXPECT_EQ(faces[0],
              "coordIndex  [0, 73, 74, 1, -1,1, 74, 75, 2, -1,2, 75, 76, 3, -1,3, 76, 77, 4, -1,");
    EXPECT_THAT(faces[1], EndsWith("8, 81, 82, 9, -1,"));
    // Point 72, at phi 360, repeats point 0, yet the row has a 73rd face, which runs on to phi 5.
    EXPECT_THAT(faces[17], EndsWith("72, 145, 74, 1, -1,"));
    EXPECT_EQ(faces[656], "2625, 2698, 2699, 2626, -1,2626, 2699, 2700, 2627, -1,"
                          "2627, 2700, 2629, 2556, -1   ]    } } ]   } ] }");
}

TEST(PatternScene, GivesTheViewerQuadsWithoutCommas)
{
    Lines points;
    for (int k = 1; k <= 2701; ++k)
        points.push_back(" 0 0 " + std::to_string(k) + (k % 2 == 1 ? "," : ""));
    const Scene scene = patternScene(points);
    EXPECT_EQ(linesOf(scene.vrml)[144], " 0 0 1,");

    const Lines lines = linesOf(scene.viewerText);
    // A quad takes five lines, "polygon" and its four points. The extra face per row is absent
    // here, which leaves 36 * 72 = 2592.
    ASSERT_EQ(lines.size(), 37U + 120 + 10 + 2 + 2592 * 5);
    EXPECT_THAT(std::span(lines).subspan(169, 5),
                ElementsAre("polygon", " 0 0 1", " 0 0 74", " 0 0 75", " 0 0 2"));
    EXPECT_THAT(from(lines, lines.size() - 3),
                ElementsAre(" 0 0 2627", " 0 0 2700", " 0 0 2701", " 0 0 2628"));
}

TEST(GeometryScene, ListsPointsSegmentsAndTheSource)
{
    AntennaGeometry wire{{{0, 0.5, -1}, {0, 0, 1}}, {{0, 1}}, 0, std::nullopt};
    const std::string plain = geometryScene(wire).vrml;
    // To linesOf, the odd ending is one more line, which holds "\n\r".
    EXPECT_THAT(plain, EndsWith("point   [\r\n 0  .5 -1 ,\r\n 0  0  1 ,\r\n]  }  coordIndex  [\r\n"
                                " 0 , 1 ,-1,\r\n] } }  ] }  ] }  ] }  ] }\r\n\n\r\r\n"));

    wire.source = wire.points[0];
    const std::string marked = geometryScene(wire).vrml;
    EXPECT_THAT(marked, HasSubstr("\r\nTransform { translation  0   .5  -1 \r\n"));
    EXPECT_EQ(linesOf(marked).size(), linesOf(plain).size() + 11);
}

TEST(GeometryScene, ViewerSetsTheFirstElementApartAndSkipsZeroLengths)
{
    const AntennaGeometry antenna{
        {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}, {{0, 1}, {1, 1, true}, {1, 2}}, 1, std::nullopt};
    EXPECT_THAT(from(linesOf(geometryScene(antenna).viewerText), 151),
                ElementsAre("color", "1 1 0", "line", " 0  0  0 ", " 1  0  0 ", "color",
                            "0.9 0.9 0.9", "line", " 1  0  0 ", " 0  2  0 "));
}

TEST(ScenePage, EmbedsTheSceneByAnEscapedName)
{
    EXPECT_THAT(
        linesOf(scenePage("my array.wrl")),
        ElementsAre(R"(<html><body leftmargin="0" topmargin="0" marginwidth="0" marginheight="0">)",
                    R"(<embed src="my array.wrl" width="100%" height="100%"> </embed></html>)"));
    // An unescaped quote would end the src attribute early; é becomes its two UTF-8 bytes.
    EXPECT_THAT(scenePage("\"><b>#1 é&a:b%.wrl"),
                HasSubstr(R"(src="%22%3E%3Cb%3E%231 %C3%A9%26a%3Ab%25.wrl" )"));
}

} // namespace lumeno
