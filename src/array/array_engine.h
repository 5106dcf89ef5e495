#pragma once

#include "array/array_factor.h"
#include "shared/patterns.h"
#include "shared/results.h"

namespace lumeno {

/// Everything that is shown of an array of equal dipoles. The total pattern is the pattern of one
/// of them, the generator, times the array factor.
ArrayResult computeArray(const LinearArray& array, const Dipole& generator);

} // namespace lumeno
