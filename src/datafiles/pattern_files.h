#pragma once

// Another solver's pattern results. Both readers throw a ReadError, and ignore further lines.

#include "shared/planes.h"

#include <istream>
#include <string>

namespace lumeno {

/// "E2DOUT": 3 × 361 lines for xOy, yOz and zOx, each starting with a value or counting as 0.
/// A file with no values at all is refused, and so is one that is not text.
PerPlane<PlaneTable> readPlaneFile(std::istream& stream);

/// "E3DOUT": one line "x y z," for each point of the sphere grid. The lines are checked but kept as
/// text; those at φ = 360° are replaced by those at φ = 0.
std::vector<std::string> readPointFile(std::istream& stream);

/// In plot order, either all 360 degrees of each table, or its first 40 values taken as
/// measurements 9° apart.
PerPlane<Curve> tableCurves(const PerPlane<PlaneTable>& tables, bool measured);

} // namespace lumeno
