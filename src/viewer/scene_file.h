#pragma once

// The viewer's scene language. After the line "% Graphics3D objects" come keywords, each followed
// by lines of three numbers:
//
//     boundingbox   two corners          color     the colour of what follows
//     viewpoint     a position           line      two ends
//     ambientlight  a colour             polygon   three or more vertices
//     lightsources  pairs of a direction, as seen on the screen, and a colour

#include "shared/vec3.h"

#include <istream>
#include <vector>

namespace lumeno::viewer {

/// Red, green and blue, from 0 to 1.
using Colour = Vec3;

struct Light {
    Vec3 direction; ///< towards the light: x to the right, y up, z out of the screen
    Colour colour;
};

/// A line if it has two vertices, and a polygon if it has more.
struct Shape {
    std::vector<Vec3> vertices;
    Colour colour;

    bool isLine() const { return vertices.size() == 2; }
};

struct Model {
    double radius = 0; ///< of a sphere about the origin that holds it all
    Vec3 viewpoint{1, 1, 1};
    Colour ambient{1, 1, 1};
    std::vector<Light> lights;
    std::vector<Shape> shapes;
};

/// Throws a ReadError.
Model readModel(std::istream& stream);

} // namespace lumeno::viewer
