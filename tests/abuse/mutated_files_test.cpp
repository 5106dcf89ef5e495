// Damaged files must be read whole or refused. LUMENO_FILES sets how many of each kind are tried,
// and LUMENO_SEED which.

#include "abuse/effort.h"
#include "datafiles/geometry_file.h"
#include "datafiles/pattern_files.h"
#include "export/scenes.h"
#include "shortdipoles/structure_field.h"
#include "support/reading.h"
#include "viewer/renderer.h"

#include <gtest/gtest.h>

#include <random>

namespace lumeno::test {
namespace {

// Makes one to three edits, all drawn from `random`, so that a seed gives the same files again.
// Half of the edits insert a token, as four of the eight cases fall to the default.
std::string mutated(std::string text, std::mt19937& random)
{
    // Pieces that split or join lines and numbers, or push a value to an extreme: e999 overflows a
    // double, and 1e-320 is below its smallest normal value.
    const std::array tokens{",",     "\n",    "\r",   " ",      "-",      ".",      "0",    "1",
                            "9",     "e",     "e38",  "e-44",   "e308",   "e999",   "nan",  "inf",
                            "32767", "32768", "\xFF", "\"] } ", "line\n", "1e-320", "D+38", "-119"};
    for (auto edits = 1 + random() % 3; edits > 0; --edits) {
        // May equal the size, which every edit below accepts as the end of the text. The added 1
        // also avoids a remainder by zero once the text is empty.
        const std::size_t at = random() % (text.size() + 1);
        switch (random() % 8) {
        case 0:
            text.resize(at);
            break;
        case 1:
            text.erase(at, 1 + random() % 12);
            break;
        case 2:
            text.replace(at, 1, 1, char(random()));
            break;
        case 3:
            text.insert(at, text.substr(random() % (text.size() + 1), random() % 30));
            break;
        default:
            text.insert(at, tokens[random() % tokens.size()]);
        }
    }
    return text;
}

/// LF, CR LF and a lone CR each end a line.
int lineEnds(std::string_view text)
{
    int ends = 0;
    // The CR of a CR LF pair is passed over and its LF counted, so "a\r\nb\rc\n" has three ends.
    for (std::size_t i = 0; i < text.size(); ++i)
        ends += text[i] == '\n' || (text[i] == '\r' && !text.substr(i + 1).starts_with('\n'));
    return ends;
}

// Splits at the same ends as lineEnds counts: "a\r\nb\n" gives "a" and "b".
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            // Steps over the LF of a pair, which would otherwise add an empty line.
            i += text.compare(i, 2, "\r\n") == 0;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    if (lines.back().empty()) // the last line has its end, or the text is empty
        lines.pop_back();
    return lines;
}

/// `use` reads a stream and checks what it got.
void abuse(const std::string& original, const std::function<void(std::istream&)>& use)
{
    std::mt19937 random(setting("LUMENO_SEED", 1));
    const int files = setting("LUMENO_FILES", 400);
    int refused = 0;
    // Stops at the first file that fails, whose index the trace shows. Each file depends on the
    // random numbers used before it, so repeating one means running from the start with the same
    // seed.
    for (int i = 0; i < files && !testing::Test::HasFailure(); ++i) {
        SCOPED_TRACE(i);
        const std::string text = mutated(original, random);
        try {
            readText(use, text);
        } catch (const ReadError& error) {
            EXPECT_GE(error.line(), 1);
            // Three line ends make at most four lines, so the bound of five also admits an error
            // reported just past the last line.
            EXPECT_LE(error.line(), lineEnds(text) + 2);
            ++refused;
        } catch (const StructureRefused&) {
            ++refused;
        }
    }
    // Damage that is never refused, or always, would leave one side of the test idle. Both bounds
    // can hold only with two or more files.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, files);
    std::cout << files << " files, " << refused << " refused\n";
}

/// What Lumeno takes, the viewer must take too, and so it holds only finite numbers.
void expectViewable(const Scene& scene)
{
    EXPECT_EQ(refusedLine(viewer::readModel, scene.viewerText), 0);
}

} // namespace

// Each accepted structure must also give a scene that the viewer reads, and every eighth one a
// finite field.
TEST(MutatedFiles, Structure)
{
    int accepted = 0;
    abuse(example("endfire_structure.txt"), [&](std::istream& stream) {
        const DipoleStructure structure = readStructure(stream, 1);
        expectViewable(geometryScene(structureGeometry(structure, sceneScale(structure))));
        if (++accepted % 8 != 0) // the field takes far longer than the rest
            return;
        const StructureResult result = evaluateStructure(structure);
        EXPECT_TRUE(std::isfinite(result.planes.eMax));
        EXPECT_TRUE(!result.directivity || std::isfinite(toDbi(result.directivity->value)));
    });
}

// An accepted table may hold no infinity or NaN, whatever was inserted.
TEST(MutatedFiles, Planes)
{
    abuse(example("example.txt"), [](std::istream& stream) {
        for (const PlaneTable& table : readPlaneFile(stream))
            EXPECT_TRUE(std::ranges::all_of(table, [](double v) { return std::isfinite(v); }));
    });
}

TEST(MutatedFiles, Points)
{
    abuse(example("cardioid_points.txt"), [](std::istream& stream) {
        const Lines points = readPointFile(stream);
        // The count is fixed however the file was damaged, so a reader that skips a bad line and
        // goes on fails here.
        EXPECT_EQ(points.size(), 2701U);
        for (const std::string& point : points)
            ASSERT_EQ(point.find_first_not_of("0123456789+-.eE, \t"), point.npos) << point;
    });
}

TEST(MutatedFiles, Geometry)
{
    for (const char* name : {"square_loop_wires.txt", "yagi_elements.txt"}) {
        abuse(example(name), [](std::istream& stream) {
            expectViewable(geometryScene(readGeometryFile(stream).geometry));
        });
    }
}

TEST(MutatedFiles, ViewerScene)
{
    const auto antenna = readText(readGeometryFile, example("yagi_elements.txt"));
    abuse(geometryScene(antenna.geometry).viewerText, [](std::istream& stream) {
        // Kept as text because it is needed twice, by readModel and for an independent count of
        // the shapes. A ReadError passes on to `abuse`, so the checks below see accepted scenes
        // only.
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        const viewer::Model model = readText(viewer::readModel, text);

        // Read whole: no shape is dropped.
        std::size_t shapes = 0;
        for (std::string line : linesOf(text)) {
            std::erase_if(line, [](char c) { return c == ' ' || c == '\t'; });
            shapes += line == "line" || line == "polygon";
        }
        EXPECT_EQ(model.shapes.size(), shapes);

        // However wild its numbers, the model is fitted into the circle in the middle of the view.
        const auto camera = viewer::Camera::lookingFrom(model.viewpoint);
        const viewer::Image image = viewer::render(model, camera, 40, 30, 0.01);
        int drawn = 0;
        for (int i = 0; i < 40 * 30; ++i) {
            if (image.pixels[i] != viewer::background) {
                // At zoom 1 the model's radius takes 0.48 × 30 = 14.4 pixels. The limit of 15.5
                // leaves room for the width of a line, and (19.5, 14.5) is the middle of the view
                // counted in pixel indices.
                ASSERT_LT(std::hypot(i % 40 - 19.5, i / 40 - 14.5), 15.5);
                ++drawn;
            }
        }
        // A line is drawn at least one pixel wide and must leave a mark, but a polygon seen edge
        // on may leave none.
        EXPECT_TRUE(drawn > 0 || std::ranges::none_of(model.shapes, &viewer::Shape::isLine));
    });
}

} // namespace lumeno::test
