#include "datafiles/geometry_file.h"

#include "shared/number_text.h"
#include "shared/text_reader.h"

#include <algorithm>
#include <cmath>

namespace lumeno {
namespace {

using Point = AntennaGeometry::Point;

constexpr std::size_t identifierLength = 6;

bool isNumber(std::string_view word)
{
    return parseNumber(word, Notation::Fortran).has_value();
}

/// Passes over an item whose text is not used. It may hold blanks, unless what follows them can
/// only be the next numbers: all of the item is numbers, or a whole element is there.
void skipLabel(ItemReader& items)
{
    const std::vector<std::string_view> words = wordsOf(items.peekText());
    const bool startsElement =
        words.size() >= 7 && std::all_of(words.begin() + 1, words.begin() + 7, isNumber);
    if (startsElement || std::ranges::all_of(words, isNumber))
        items.word();
    else
        items.text();
}

Point readPoint(ItemReader& items)
{
    return {items.single(), items.single(), items.single()}; // braces fix the order
}

int checkedCount(const ItemReader& items, int count, const std::string& things)
{
    if (count < 1)
        items.fail("the number of " + things + " must be at least 1.");
    return count;
}

/// Reads a number from 1 to `count`, and gives it as an index from 0.
int readIndex(ItemReader& items, int count, const std::string& thing)
{
    const int number = items.integer();
    if (number < 1 || number > count) {
        items.fail(thing + ' ' + std::to_string(number) + " is outside the range 1 to " +
                   std::to_string(count) + '.');
    }
    return number - 1;
}

void scaleToUnit(std::vector<Point>& points, const ItemReader& items)
{
    float largest = 0;
    for (const Point& point : points)
        largest = std::max({largest, std::abs(point[0]), std::abs(point[1]), std::abs(point[2])});
    if (!std::isnormal(largest))
        items.fail("all nodes lie at the origin.");

    const float geoScale = 1 / largest;
    for (Point& point : points) {
        for (float& coordinate : point)
            coordinate *= geoScale;
    }
}

AntennaGeometry readWires(ItemReader& items, int nodes)
{
    AntennaGeometry geometry;
    for (int j = 0; j < nodes; ++j) {
        items.integer(); // records count by their order, whatever number they bear
        geometry.points.push_back(readPoint(items));
    }
    scaleToUnit(geometry.points, items);

    const int segments = checkedCount(items, items.integer(), "segments");
    for (int k = 0; k < segments; ++k) {
        items.integer();
        geometry.segments.push_back(
            {readIndex(items, nodes, "node"), readIndex(items, nodes, "node")});
    }

    // The source numbers run over the segments' starts, and then over their ends.
    const int source = readIndex(items, 2 * segments, "source");
    const AntennaGeometry::Segment& fed = geometry.segments[source % segments];
    geometry.source = geometry.points[source < segments ? fed.start : fed.end];
    return geometry;
}

AntennaGeometry readElements(ItemReader& items)
{
    AntennaGeometry geometry;
    geometry.highlighted = 2; // the first element
    const int elements = checkedCount(items, items.integer(), "elements");
    for (int j = 0; j < elements; ++j) {
        skipLabel(items);
        const Point centre = readPoint(items);
        const Point vector = readPoint(items);
        for (const float share : {-0.25f, 0.0f, 0.0f, 0.25f}) {
            Point& point = geometry.points.emplace_back();
            for (int i = 0; i < 3; ++i) {
                point[i] = centre[i] + share * vector[i];
                if (!std::isfinite(point[i]))
                    items.fail("a value is too large.");
            }
        }
        geometry.segments.push_back({4 * j, 4 * j + 1});
        geometry.segments.push_back({4 * j + 2, 4 * j + 3});
    }
    return geometry;
}

} // namespace

GeometryFile readGeometryFile(std::istream& stream)
{
    ItemReader items(stream);
    GeometryFile file;
    if (const std::string_view first = items.peekText();
        valueOf(first.substr(0, identifierLength)) != 0) {
        const double nodes = valueOf(first, Notation::Fortran);
        skipLabel(items);
        items.refuseBlankLines();
        file.geometry = readWires(items, checkedCount(items, items.toInteger(nodes), "nodes"));
    } else {
        file.antId = items.text();
        file.anTitle = items.text();
        if (file.antId.empty() && isNumber(file.anTitle)) // wires, which would be read as elements
            throw ReadError(1, "a blank line must not stand before the number of nodes.");
        items.refuseBlankLines();
        file.geometry = readElements(items);
    }
    return file;
}

} // namespace lumeno
