#pragma once

#include "shared/planes.h"
#include "shortdipoles/current_sum.h"
#include "shortdipoles/field_peak.h"
#include "shortdipoles/structure_file.h"

#include <optional>
#include <vector>

namespace lumeno {

struct StructureDirectivity {
    double value = 0;
    double thMax = 0; ///< θ of the largest field, in degrees; of equal maxima the first
    double phMax = 0; ///< φ, likewise
};

struct StructureResult {
    PlanePatterns planes;
    SphereGrid pattern3d{};
    std::optional<StructureDirectivity> directivity; ///< none if the field vanishes everywhere
};

/// The most radians of phase that a structure's field gains per radian of direction: its dipoles'
/// reach from their middle, and their own pattern, whose transverse part turns twice as fast.
double fieldBandwidth(const DipoleStructure& structure);

/// The line that every dipole lies on and points along, if there is one, to within 10⁻⁵ of a
/// wavelength and of a radian. The field is then the same all round it, or nearly.
std::optional<Vec3> fieldAxis(const DipoleStructure& structure);

/// |E|² at the samples of the cuts, which the peak may not lie below.
std::vector<Sample> cutIntensities(const PerPlane<PlaneSamples>& cuts);

/// The far field of a structure, each dipole weighted by current × length / wavelength.
StructureResult evaluateStructure(const DipoleStructure& structure,
                                  CurrentSummer summer = fastestCurrentSummer());

} // namespace lumeno
