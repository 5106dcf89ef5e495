#pragma once

// A single dipole on the three main planes.

#include "shared/patterns.h"
#include "shared/results.h"

namespace lumeno {

/// A dipole on z. Its curves have one point a degree.
PlanePatterns computePlanesOnZ(double lwl);

DipoleFigures dipoleFigures(double lwl);

/// Where the zoom graph of a dipole on z marks the zeros on yOz and zOx: whole degrees,
/// counter-clockwise from the right.
std::vector<int> zeroLineAngles(double lwl);

/// A dipole along any unit axis. Its curves have one point every 0.3°.
PlanePatterns computePlanes(const Dipole& dipole);

} // namespace lumeno
