#pragma once

// The largest intensity of a field that is known at whole degrees, and can be computed anywhere.

#include "shared/vec3.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace lumeno {

/// |E|² at whole degrees: [θ][φ], for θ from 0 to 180 and φ from 0 to 359.
using DegreeGrid = std::vector<std::array<double, 360>>;

/// |E|² in a unit direction.
using Intensity = std::function<double(Vec3)>;

/// |E|² in a direction where it is known.
struct Sample {
    Vec3 direction;
    double intensity = 0;
};

struct FieldPeak {
    double intensity = 0;
    double theta = 0; ///< in degrees
    double phi = 0;   ///< in degrees, from 0 to below 360; 0 at the poles
};

/// The largest intensity, which may lie between the grid directions, and is never below the grid's
/// nor below an intensity `sampled` elsewhere.
///
/// `bandwidth` is how fast the field can turn with direction: the most radians of phase that it
/// gains per radian, along any great circle. A lobe then falls away from its peak no faster than a
/// cosine of that rate, so a direction near the peak bounds how high it can be. Every grid maximum
/// whose bound reaches the best peak found is climbed, as is every sample above it. Then, while a
/// grid direction bounds the peak at all, the sphere is searched in cells that are halved until the
/// intensities at their corners rule out a peak a part in 10⁴ above the best; only half a circle
/// from `axis` is, for a field that is the same all round it. Of equal peaks, the first in the
/// grid's order by its nearest grid direction wins: the poles, then the rows from the top.
FieldPeak findPeak(const DegreeGrid& grid, std::span<const Sample> sampled,
                   const Intensity& intensity, double bandwidth,
                   std::optional<Vec3> axis = std::nullopt);

} // namespace lumeno
