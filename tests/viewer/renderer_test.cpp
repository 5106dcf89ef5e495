/*
 * Feeds scene texts to the viewer's reader and compares the resulting models, refusal messages and
 * rendered pixels with values worked out by hand. Text goes through readModel to a Model, and
 * render turns that and a camera into rows of 0xAARRGGBB pixels, with no window involved. Some
 * scenes are written out here to isolate one rule; others come from the exporters, so that the two
 * sides are tested against each other. Most expected colours are exact, so a scene that names no
 * lights must come out in its plain colours.
 */
#include "export/scenes.h"
#include "support/reading.h"
#include "viewer/renderer.h"

#include <gtest/gtest.h>

namespace lumeno::test {
namespace {

using namespace viewer;

const std::string head = "% Graphics3D objects\n";
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;

/// A square across the x axis.
std::string wallAt(const std::string& x)
{
    // The corners go round the edge in order, as an outline needs. At 30 pixels to the unit the
    // square covers 15 pixels to each side of the centre.
    return "polygon\n" + x + " -.5 -.5\n" + x + " .5 -.5\n" + x + " .5 .5\n" + x + " -.5 .5\n";
}

/// A pixel of the 100 × 100 view from a place; 30 pixels are one unit.
std::uint32_t pixel(const std::string& scene, Vec3 eye, int x, int y)
{
    // The origin falls on pixel (50, 50), and rows count downwards: a point at z = 0.5 seen from
    // +x is in row 35.
    return render(readText(readModel, head + scene), Camera::lookingFrom(eye), 100, 100, 0.1)
        .pixels[y * 100 + x];
}

} // namespace

TEST(Viewer, ReadsTheExportedScenes)
{
    const Model model =
        readText(readModel, patternScene(sampleSphere([](Vec3) { return 1; })).viewerText);
    // Only the sum is checked, so a shape lost from one group and gained in another would pass.
    EXPECT_EQ(model.shapes.size(), 3U + 30 + 2592);
    EXPECT_EQ(model.lights.size(), 3U);
    EXPECT_EQ(model.viewpoint, (Vec3{1.8, 1.8, 1.8}));
    EXPECT_EQ(model.shapes.front().colour, (Vec3{1, 0, 0}));
}

TEST(Viewer, RefusesBadScenesWithTheirLine)
{
    const std::string misplaced = "a keyword, or three numbers under one, must stand here.";
    const std::string row = "\n1 1 1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"#VRML V2.0 utf8\n", "Line 1: a scene must begin with \"% Graphics3D objects\"."},
        {"", "Line 1: a scene must begin with \"% Graphics3D objects\"."},
        {head, "Line 1: the scene holds nothing to draw."},
        {head + "color\n1 0 0\n% a remark\n\n", "Line 5: the scene holds nothing to draw."},
        {head + "1 2 3\n", "Line 2: " + misplaced},
        {head + "line\n0 0 0\n1 1\n", "Line 4: " + misplaced},
        {head + "line\n0 0 0 1\n", "Line 3: " + misplaced},
        {head + "sphere\n0 0 0\n", "Line 2: this is neither a keyword nor three numbers."},
        {head + "line\n0 0 0\n1 1 x\n", "Line 4: \"x\" is not a finite number."},
        {head + "line\n0 0 0\n1 -1e39 1\n", "Line 4: a value is too large."},
        {head + "boundingbox" + row + "2 2 2\n-1 -1 -1\n",
         "Line 2: \"boundingbox\" needs two lines of three numbers."},
        {head + "viewpoint" + row + "2 2 2\n",
         "Line 2: \"viewpoint\" needs one line of three numbers."},
        {head + "ambientlight\n", "Line 2: \"ambientlight\" needs one line of three numbers."},
        {head + "line" + row + "0 0 0\ncolor\n",
         "Line 5: \"color\" needs one line of three numbers."},
        {head + "lightsources\n",
         "Line 2: \"lightsources\" needs pairs of lines of three numbers."},
        {head + "lightsources" + row + "1 1 1\n0 0 1\n",
         "Line 2: \"lightsources\" needs pairs of lines of three numbers."},
        {head + "line" + row, "Line 2: \"line\" needs two lines of three numbers."},
        {head + "line" + row + "0 0 0\n2 2 2\n",
         "Line 2: \"line\" needs two lines of three numbers."},
        {head + "color\n1 1 1\npolygon\n0 0 0\n1 1 1\n",
         "Line 4: \"polygon\" needs three or more lines of three numbers."},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(refusal(readModel, text), message) << text;
}

TEST(Viewer, NearerSurfacesHideFartherOnesAndLines)
{
    // Green comes last in the text, so drawing in the order of the text would show green from both
    // sides. Only a comparison of depths gives both results.
    const std::string walls = "color\n1 0 0\n" + wallAt("1") + "color\n0 1 0\n" + wallAt("-1");
    EXPECT_EQ(pixel(walls, {1, 0, 0}, 50, 50), red);
    EXPECT_EQ(pixel(walls, {-1, 0, 0}, 50, 50), green);

    // The wire stands behind the wall as seen from +x and reaches from z = 0 to 1, while the wall
    // ends at 0.5. Row 45 is z = 0.17, behind the wall; row 25 is z = 0.83, above it; row 75 is z
    // = −0.83, where there is neither.
    const std::string wire =
        "color\n1 0 0\n" + wallAt("0") + "color\n0 1 0\nline\n-1 0 0\n-1 0 1\n";
    EXPECT_EQ(pixel(wire, {1, 0, 0}, 50, 45), red);
    EXPECT_EQ(pixel(wire, {-1, 0, 0}, 50, 45), green);
    EXPECT_EQ(pixel(wire, {1, 0, 0}, 50, 25), green); // z points up
    EXPECT_EQ(pixel(wire, {1, 0, 0}, 50, 75), background);
}

TEST(Viewer, TheAxesHideNoWireFromAnySide)
{
    // The count below matches this colour exactly, so a wire drawn in another shade would count as
    // missing.
    constexpr std::uint32_t wireGrey = 0xFFE6E6E6;
    const auto wirePixels = [&](const Model& model, Vec3 eye) {
        return std::ranges::count(render(model, Camera::lookingFrom(eye), 200, 200, 0.05).pixels,
                                  wireGrey);
    };
    // Each wire lies along an axis, where both are at the same depth and the axis could win.
    const AntennaGeometry::Point wires[][2] = {{{0, 0, 0}, {0, 0, 0.7f}},
                                               {{0, 0, -0.25f}, {0, 0, 0.25f}},
                                               {{-0.5f, 0, 0}, {1.5f, 0, 0}},
                                               {{0, 1.41f, 0}, {0, 1.5f, 0}}}; // in an arrowhead
    for (const auto& [start, end] : wires) {
        const Scene scene = geometryScene({{start, end}, {{0, 1}}, 0, std::nullopt});
        const Model model = readText(readModel, scene.viewerText);
        Model alone = model;
        // Relies on the wire being the last shape of the scene. Lights and viewpoint stay the
        // same, so a difference in the count can only come from the other shapes.
        alone.shapes = {model.shapes.back()};
        for (const Vec3 eye : {Vec3{1, 1, 1}, {-2, 1, -1}, {3, 0, 1}, {2, -1, 0}, {-1, -3, 2}}) {
            // Without this, two counts of zero would pass as equal.
            EXPECT_GT(wirePixels(alone, eye), 0);
            EXPECT_EQ(wirePixels(model, eye), wirePixels(alone, eye)) << end[2] << ' ' << eye.x;
        }
        EXPECT_GT(wirePixels(model, {0, 0, -1}), 0); // two of them end on
    }
}

TEST(Viewer, APatternHidesTheAxesInsideIt)
{
    const Model model =
        readText(readModel, patternScene(sampleSphere([](Vec3) { return 1; })).viewerText);
    const auto pixels = render(model, Camera::lookingFrom({1, 0, 0.5}), 100, 100, 0.1).pixels;
    // Seen from here +y points right, so column 70 is y = 0.67, inside the sphere of radius 1, and
    // column 85 is y = 1.17, outside it. The y axis is pure green in a pattern's scene, unlike the
    // darker green of a geometry's scene further down.
    EXPECT_NE(pixels[50 * 100 + 70], green);
    EXPECT_EQ(pixels[50 * 100 + 85], green);
}

TEST(Viewer, SeenFromPlusXTheYAxisPointsRight)
{
    // The line covers columns 50 to 80. A mirrored view would draw it left of the centre and leave
    // column 70 empty.
    EXPECT_EQ(pixel("color\n0 1 0\nline\n0 0 0\n0 1 0\n", {1, 0, 0}, 70, 50), green);
}

TEST(Viewer, ASurfaceDarkensAsItTurnsFromTheLight)
{
    // A surface and a light of colours whose channels all differ: each channel of the surface is
    // lit by its own channel of the light.
    const std::string lit = "ambientlight\n0 0 0\nlightsources\n0 0 1\n0.5 1 0.8\n"
                            "color\n0.9 0.6 0.3\n" +
                            wallAt("0");
    // Returns red, green and blue as x, y and z, each from 0 to 255, so that colours can be
    // compared as vectors.
    const auto channels = [&](Vec3 eye) {
        const std::uint32_t colour = pixel(lit, eye, 50, 50);
        return Vec3{double(colour >> 16 & 0xFF), double(colour >> 8 & 0xFF), double(colour & 0xFF)};
    };
    // The light's direction is taken relative to the eye: one along the scene's own z would only
    // graze this wall. Facing it, the wall shows the product of the colours, 0.9 · 0.5 = 0.45, 0.6
    // · 1 = 0.6 and 0.3 · 0.8 = 0.24. Ratios are compared, which leaves the overall brightness
    // open.
    const Vec3 facing = channels({1, 0, 0});
    EXPECT_NEAR(facing.x / facing.y, 0.45 / 0.6, 0.02);
    EXPECT_NEAR(facing.z / facing.y, 0.24 / 0.6, 0.02);
    EXPECT_LT(norm(channels({1, std::sqrt(3), 0}) - facing * 0.5), 1.5); // cos 60°
    // The back of a surface is lit like its front.
    EXPECT_EQ(channels({-1, 0, 0}), facing);
}

TEST(Viewer, DrawsEachAxisOfAnExportedSceneInItsColourAndPlace)
{
    // A wire that points away from the eye hides no axis.
    const Scene scene =
        geometryScene({{{0, 0, 0}, {-0.1f, -0.1f, -0.1f}}, {{0, 1}}, 0, std::nullopt});
    const Model model = readText(readModel, scene.viewerText);
    const Image image = render(model, Camera::lookingFrom(model.viewpoint), 200, 200, 0.1);

    // Seen from (1, 1, 1), in a parallel view with z up, at 60 pixels to the unit.
    const Vec3 right = unit(Vec3{-1, 1, 0});
    // The order of the factors matters: this way up has a positive z, and the other way round it
    // would point down.
    const Vec3 up = cross(unit(Vec3{1, 1, 1}), right);
    // x red, y dark green, z cyan.
    const std::pair<Vec3, std::uint32_t> axes[] = {
        {{1, 0, 0}, 0xFFFF0000}, {{0, 1, 0}, 0xFF009900}, {{0, 0, 1}, 0xFF00FFFF}};
    for (const auto& [axis, colour] : axes) {
        for (const double along : {0.5, 0.9, 1.3}) {
            // For the x axis at 0.5, right gives −0.707 and up −0.408, so the pixel is (100 −
            // 21.2, 100 + 12.2), rounded to (79, 112). Rows grow downwards, hence the minus for y.
            const int x = int(std::lround(100 + 60 * along * dot(axis, right)));
            const int y = int(std::lround(100 - 60 * along * dot(axis, up)));
            EXPECT_EQ(image.pixels[y * 200 + x], colour)
                << axis.x << axis.y << axis.z << ' ' << along;
        }
    }
}

} // namespace lumeno::test
