#pragma once

// The text of the 3D scenes. Other programs read these files: every byte counts.

#include "export/scene_template.h"
#include "shared/antenna_geometry.h"
#include "shared/planes.h"

namespace lumeno {

/// One scene in both of its languages.
struct Scene {
    enum class Kind { Pattern, Geometry };

    Kind kind;
    std::string vrml;       ///< VRML 2.0, for a browser
    std::string viewerText; ///< for mathview3d
};

/// A pattern's surface, from one line "x y z" or "x y z," for each point of the sphere grid.
Scene patternScene(const Lines& pointLines);

/// The same from the pattern's values, with the coordinates rounded to three decimals.
Scene patternScene(const SphereGrid& grid);

/// An antenna's wires.
Scene geometryScene(const AntennaGeometry& geometry);

/// The HTML page that shows the scene file of that name, in UTF-8, lying beside it.
std::string scenePage(std::string_view sceneName);

/// The data in the gzip format.
std::string gzip(std::string_view data);

} // namespace lumeno
