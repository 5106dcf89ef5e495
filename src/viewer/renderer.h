#pragma once

#include "viewer/scene_file.h"

#include <cstdint>

namespace lumeno::viewer {

/// A parallel view of the origin, with z pointing up.
struct Camera {
    double azimuth = 0;   ///< of the eye, from +x towards +y, in radians
    double elevation = 0; ///< of the eye above xOy, in radians
    double zoom = 1;      ///< at 1 the whole model is in view

    static Camera lookingFrom(Vec3 viewpoint);
};

struct Image {
    int width;
    int height;
    std::vector<std::uint32_t> pixels; ///< 0xAARRGGBB, row by row from the top
};

inline constexpr std::uint32_t background = 0xFF10141C;

/// Draws the model lit, through a z-buffer, with its wires in front of its axes. `lineWidth` is in
/// the model's units at zoom 1, for a model no larger than its axes.
Image render(const Model& model, const Camera& camera, int width, int height, double lineWidth);

} // namespace lumeno::viewer
