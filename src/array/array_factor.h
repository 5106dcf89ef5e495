#pragma once

#include "shared/planes.h"

namespace lumeno {

/// A uniform linear array of isotropic sources.
///
/// At the angle γ from its axis, successive sources differ in phase by ψ = 2πd cos γ + α.
struct LinearArray {
    int sources = 2;      ///< N, 2 to 30
    double spacing = 0.5; ///< d, in wavelengths
    double phase = 0;     ///< α, between successive sources, in radians
    Vec3 axis{0, 0, 1};   ///< unit vector
};

/// |sin(Nψ/2) / sin(ψ/2)|, which reaches N at a main maximum.
double arrayFactor(const LinearArray& array, Vec3 direction);
double arrayFactorAtCosine(const LinearArray& array, double cosGamma);

/// The directivity of the array factor alone, by the closed relation.
double arrayFactorDirectivity(const LinearArray& array);

/// Angles from the array's axis.
struct ArrayDirections {
    AngleList zeros;
    AngleList mainMaxima;
};

/// The directions in which ψ = 2πm/N: main maxima where N divides m, and zeros elsewhere.
ArrayDirections zerosAndMaxima(const LinearArray& array);

} // namespace lumeno
