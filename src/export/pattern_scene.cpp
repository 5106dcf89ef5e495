#include "export/scenes.h"

#include "shared/number_text.h"

namespace lumeno {
namespace {

constexpr int columns = sphereGridColumns;
constexpr int strips = sphereGridRows - 1;

/// The coordinates stand in zones of 14 characters, each followed by a blank.
std::string scenePointLine(Vec3 point)
{
    constexpr std::size_t zoneWidth = 14;
    std::string line;
    for (std::size_t zone = 0; const double coordinate : {point.x, point.y, point.z}) {
        line.resize(zoneWidth * zone++, ' ');
        line += shortNumber(valueOf(format(coordinate, "0.##0;;0.000"))) + ' ';
    }
    return line;
}

/// The surface as VRML indices. The last face of each strip joins φ = 360° to φ = 5°, over its
/// first. There are four faces to a line, except for five on the second.
Lines faceLines()
{
    Lines lines{"coordIndex  ["};
    for (int face = 0; face < strips * columns; ++face) {
        if (face == 4 || (face >= 9 && face % 4 == 1))
            lines.emplace_back();
        const int next = face % columns == columns - 1 ? face + 2 - columns : face + 1;
        for (const int vertex : {face, face + columns, next + columns, next})
            lines.back() += std::to_string(vertex) + ", ";
        lines.back() += "-1,";
    }
    lines.back().pop_back();
    lines.back() += "   ]    } } ]   } ] }";
    return lines;
}

std::string writePatternWrl(const Lines& points)
{
    return fillTemplate(templates::patternWrl, {{"@points", points}, {"@faces", faceLines()}});
}

std::string writePatternTs(Lines points)
{
    for (std::string& point : points)
        std::erase(point, ',');

    Lines surface;
    for (int k = 0; k < strips * columns; ++k) {
        if (k % columns != columns - 1) {
            surface.insert(surface.end(), {"polygon", points[k], points[k + columns],
                                           points[k + columns + 1], points[k + 1]});
        }
    }
    return fillTemplate(templates::patternTs, {{"@surface", surface}});
}

} // namespace

Scene patternScene(const Lines& pointLines)
{
    return {Scene::Kind::Pattern, writePatternWrl(pointLines), writePatternTs(pointLines)};
}

Scene patternScene(const SphereGrid& grid)
{
    Lines scenePoints;
    for (int i = 0; i < sphereGridRows; ++i) {
        for (int j = 0; j < columns; ++j)
            scenePoints.push_back(scenePointLine(sphereGridDirection(i, j) * grid[i][j]));
    }
    return patternScene(scenePoints);
}

} // namespace lumeno
