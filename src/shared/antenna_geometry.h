#pragma once

#include <array>
#include <optional>
#include <vector>

namespace lumeno {

/// An antenna as straight wires, in the units of a 3D scene.
struct AntennaGeometry {
    using Point = std::array<float, 3>;

    struct Segment {
        int start; ///< an index into the points
        int end;
        bool zeroLength = false; ///< a short dipole that is only a placeholder
    };

    std::vector<Point> points;
    std::vector<Segment> segments;
    int highlighted = 0;         ///< how many of the first segments the viewer sets apart
    std::optional<Point> source; ///< the feed point, if it is to be marked
};

} // namespace lumeno
