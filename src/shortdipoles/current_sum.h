#pragma once

// The inner loop of a structure's field: the sum over its dipoles, for one direction.

#include "shared/vec3.h"

#include <cstddef>

namespace lumeno {

/// Four dipoles, laid out so that a vector instruction takes the same number of each.
struct alignas(32) DipoleBlock {
    static constexpr std::size_t size = 4;

    double centre[3][size]; ///< x, y, z, in wavelengths
    double moment[6][size]; ///< the complex current vector: its real x, y, z, then the imaginary
};

/// Σ moment × cos ψ and Σ moment × sin ψ, where ψ is the phase that a dipole's centre adds.
struct CurrentSum {
    double cosine[6];
    double sine[6];
};

using CurrentSummer = CurrentSum (*)(const DipoleBlock* blocks, std::size_t count, Vec3 direction);

/// With the instructions that every processor of this build's kind has.
CurrentSum sumCurrentsPortably(const DipoleBlock* blocks, std::size_t count, Vec3 direction);

/// The fastest form that this processor can run.
CurrentSummer fastestCurrentSummer();

} // namespace lumeno
