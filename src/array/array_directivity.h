#pragma once

#include "array/array_factor.h"
#include "shared/patterns.h"

namespace lumeno {

/// The directivity of the total pattern: the generator's times the array factor.
double arrayDirectivity(const LinearArray& array, const Dipole& generator);

} // namespace lumeno
