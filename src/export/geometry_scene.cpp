/*
 * Writes an antenna's wires as two scene texts, a VRML one with numbered points and another with
 * plain line commands. Each writer builds blocks of lines and lets fillTemplate put them in place
 * of the @ marks. The printed overloads end each number with a space, so that numbers can be
 * joined without running together.
 */
#include "export/scenes.h"

#include "shared/number_text.h"

namespace lumeno {
namespace {

using Point = AntennaGeometry::Point;

std::string printed(float value)
{
    return shortNumber(value) + ' ';
}

std::string printed(const Point& point, const std::string& gap = {})
{
    // The gap comes on top of the space that already follows each number.
    return printed(point[0]) + gap + printed(point[1]) + gap + printed(point[2]);
}

// Without this overload an index would be converted to float, which holds whole numbers exactly
// only up to 16,777,216.
std::string printed(int index)
{
    return shortNumber(double(index)) + ' ';
}

Lines sourceSphere(const Point& source)
{
    return {"Transform { translation " + printed(source, " "),
            "children [ Shape {   appearance ",
            "Appearance {   material  Material { ",
            "ambientIntensity 0 ",
            "ambientIntensity 0 ",
            "diffuseColor    1 0 0 ",
            "specularColor   0 0 0 ",
            "emissiveColor   0 0 0 ",
            "shininess 0 ",
            "transparency    0   } } ",
            "geometry  Sphere {   radius  0.03 } } ] },"};
}

std::string writeGeoWrl(const AntennaGeometry& geometry)
{
    Lines points;
    // The segments refer to points by position, so all points are written, in their own order.
    for (const Point& point : geometry.points)
        points.push_back(printed(point) + ',');
    Lines segments;
    // In VRML an index of -1 ends a line, so the segment from point 0 to point 1 reads "0 ,1
    // ,-1,".
    for (const AntennaGeometry::Segment& segment : geometry.segments)
        segments.push_back(printed(segment.start) + ',' + printed(segment.end) + ",-1,");

    // Without a source its block is empty, and no sphere is drawn.
    return fillTemplate(templates::geometryWrl,
                        {{"@source", geometry.source ? sourceSphere(*geometry.source) : Lines()},
                         {"@points", points},
                         {"@segments", segments},
                         {"@end", Lines{"\n\r"}}});
}

std::string writeGeoTs(const AntennaGeometry& geometry)
{
    Lines antenna;
    const auto addWires = [&](const char* colour, std::span<const AntennaGeometry::Segment> wires) {
        antenna.insert(antenna.end(), {"color", colour});
        for (const auto [start, end, zeroLength] : wires) {
            // A segment of no length is left out here, although the VRML text keeps it.
            if (!zeroLength) {
                antenna.insert(antenna.end(), {"line", printed(geometry.points[start]),
                                               printed(geometry.points[end])});
            }
        }
    };

    // The highlighted segments come first in the list. With 2 of 5 highlighted, segments 0 and 1
    // are yellow and 2 to 4 light grey. The count must not exceed the number of segments, or both
    // spans would run past the end.
    const std::span segments(geometry.segments);
    if (geometry.highlighted > 0)
        addWires("1 1 0", segments.first(geometry.highlighted));
    addWires("0.9 0.9 0.9", segments.subspan(geometry.highlighted));
    return fillTemplate(templates::geometryTs, {{"@antenna", antenna}});
}

} // namespace

Scene geometryScene(const AntennaGeometry& geometry)
{
    return {Scene::Kind::Geometry, writeGeoWrl(geometry), writeGeoTs(geometry)};
}

} // namespace lumeno
