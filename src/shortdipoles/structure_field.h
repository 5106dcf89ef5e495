#pragma once

#include "shared/planes.h"
#include "shortdipoles/current_sum.h"
#include "shortdipoles/structure_file.h"

#include <optional>

namespace lumeno {

struct StructureDirectivity {
    double value = 0;
    int thMax = 0; ///< θ of the largest field, in whole degrees; of equal maxima the first
    int phMax = 0; ///< φ, likewise
};

struct StructureResult {
    PlanePatterns planes;
    SphereGrid pattern3d{};
    std::optional<StructureDirectivity> directivity; ///< none if the field vanishes everywhere
};

/// The far field of a structure, each dipole weighted by current × length / wavelength.
StructureResult evaluateStructure(const DipoleStructure& structure,
                                  CurrentSummer summer = fastestCurrentSummer());

} // namespace lumeno
