#pragma once

// The directions in which a centre-fed dipole's pattern vanishes.

#include "shared/patterns.h"
#include "shared/results.h"

namespace lumeno {

/// The zeros as angles from the dipole's own axis.
AngleList axisZeros(double lwl);

/// Those, and the places where their cones cross the main planes.
SpaceZeros spaceZeros(const Dipole& dipole);

} // namespace lumeno
