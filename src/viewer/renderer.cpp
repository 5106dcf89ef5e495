#include "viewer/renderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

namespace lumeno::viewer {
namespace {

constexpr double axisLength = 1.6;

/// A scene begins with its axes, each a line and the facets of an arrowhead that meet at its tip.
/// This is how many shapes they are, if wires follow them.
std::size_t axesBeforeWires(const Model& model)
{
    const auto isFacet = [](const Shape& shape) {
        return shape.vertices.size() == 3 && norm(shape.vertices.back()) == axisLength;
    };
    const auto last = std::find_if(model.shapes.rbegin(), model.shapes.rend(), isFacet);
    const bool wiresFollow =
        std::any_of(last.base(), model.shapes.end(), std::mem_fn(&Shape::isLine));
    return wiresFollow ? std::size_t(last.base() - model.shapes.begin()) : 0;
}

/// How far behind its true place a part of an axis is drawn, so that it hides no antenna: a line
/// goes behind everything, and an arrowhead by its own length, behind a wire that runs through it.
double setBack(const Model& model, const Shape& axisPart)
{
    constexpr double arrowheadLength = 0.21;
    return axisPart.isLine() ? 2 * model.radius : arrowheadLength;
}

std::uint32_t packed(Colour colour)
{
    const auto channel = [](double value) {
        return std::uint32_t(std::lround(255 * std::clamp(value, 0.0, 1.0)));
    };
    return 0xFF000000 | channel(colour.x) << 16 | channel(colour.y) << 8 | channel(colour.z);
}

/// Both sides of a surface are lit as the one that faces the eye.
Colour lit(const Model& model, Colour surface, Vec3 normal)
{
    constexpr double diffuse = 0.7; // so that three lights together do not bleach a surface
    normal = unit(normal.z < 0 ? normal * -1 : normal);
    Colour light = model.ambient;
    for (const Light& source : model.lights)
        light =
            light + source.colour * diffuse * std::max(0.0, dot(normal, unit(source.direction)));
    return {surface.x * light.x, surface.y * light.y, surface.z * light.z};
}

/// Takes points in pixels from its centre: x to the right, y up, and z towards the eye.
class Canvas {
public:
    Canvas(int width, int height)
        : image{width, height, std::vector(std::size_t(width) * height, background)},
          depths_(image.pixels.size(), std::numeric_limits<float>::lowest())
    {
    }

    void fillTriangle(std::array<Vec3, 3> corners, std::uint32_t colour)
    {
        for (Vec3& corner : corners)
            corner = {image.width / 2.0 + corner.x, image.height / 2.0 - corner.y, corner.z};
        std::ranges::sort(corners, {}, &Vec3::y);
        const auto [top, middle, bottom] = corners;

        for (int row = pixelAfter(top.y, image.height); row < pixelAfter(bottom.y, image.height);
             ++row) {
            const double y = row + 0.5;
            const auto onEdge = [y](Vec3 a, Vec3 b) {
                return a + (b - a) * ((y - a.y) / (b.y - a.y));
            };
            fillSpan(row, onEdge(top, bottom),
                     y < middle.y ? onEdge(top, middle) : onEdge(middle, bottom), colour);
        }
    }

    void drawLine(Vec3 from, Vec3 to, double width, std::uint32_t colour)
    {
        if (std::hypot(to.x - from.x, to.y - from.y) < width) { // seen end on, it is still a dot
            const Vec3 nearer = from.z > to.z ? from : to;
            from = nearer - Vec3{width / 2, 0, 0};
            to = nearer + Vec3{width / 2, 0, 0};
        }
        const Vec3 side = unit({to.y - from.y, from.x - to.x, 0}) * (width / 2);
        fillTriangle({from - side, from + side, to + side}, colour);
        fillTriangle({from - side, to - side, to + side}, colour);
    }

    Image image;

private:
    static constexpr float sameDepth = 0.01f;

    /// The first pixel whose centre lies at or after a coordinate, from 0 to `limit`.
    static int pixelAfter(double coordinate, int limit)
    {
        return int(std::ceil(std::clamp<double>(coordinate - 0.5, 0, limit)));
    }

    void fillSpan(int row, Vec3 left, Vec3 right, std::uint32_t colour)
    {
        if (left.x > right.x)
            std::swap(left, right);
        const int end = pixelAfter(right.x, image.width);
        for (int column = pixelAfter(left.x, image.width); column < end; ++column) {
            const double along = (column + 0.5 - left.x) / (right.x - left.x);
            const auto depth = float(left.z + (right.z - left.z) * along);
            const std::size_t index = std::size_t(row) * image.width + column;
            if (depth > depths_[index] - sameDepth) { // of two that coincide, the later is seen
                depths_[index] = depth;
                image.pixels[index] = colour;
            }
        }
    }

    std::vector<float> depths_;
};

} // namespace

Camera Camera::lookingFrom(Vec3 viewpoint)
{
    return {.azimuth = std::atan2(viewpoint.y, viewpoint.x),
            .elevation = std::atan2(viewpoint.z, std::hypot(viewpoint.x, viewpoint.y))};
}

Image render(const Model& model, const Camera& camera, int width, int height, double lineWidth)
{
    const Vec3 towardsEye = directionAt(pi / 2 - camera.elevation, camera.azimuth);
    const Vec3 right{-std::sin(camera.azimuth), std::cos(camera.azimuth), 0};
    const Vec3 up = cross(towardsEye, right);
    const double viewRadius = 0.48 * std::min(width, height);
    const double scale = camera.zoom * viewRadius / std::max(model.radius, axisLength);
    const double linePixels = std::max(1.0, lineWidth * viewRadius / axisLength);

    Canvas canvas(width, height);
    const std::size_t axisParts = axesBeforeWires(model);
    std::vector<Vec3> points;
    for (std::size_t n = 0; const Shape& shape : model.shapes) {
        const double back = n++ < axisParts ? setBack(model, shape) : 0;
        points.clear();
        for (const Vec3 v : shape.vertices)
            points.push_back(Vec3{dot(v, right), dot(v, up), dot(v, towardsEye) - back} * scale);
        if (shape.isLine()) {
            canvas.drawLine(points[0], points[1], linePixels, packed(shape.colour));
            continue;
        }

        Vec3 normal;
        for (std::size_t i = 2; i < points.size(); ++i)
            normal = normal + cross(points[i - 1] - points[0], points[i] - points[0]);
        const std::uint32_t colour = packed(lit(model, shape.colour, normal));
        for (std::size_t i = 2; i < points.size(); ++i)
            canvas.fillTriangle({points[0], points[i - 1], points[i]}, colour);
    }
    return std::move(canvas.image);
}

} // namespace lumeno::viewer
