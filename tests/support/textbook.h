#pragma once

// The textbook's formulas in their plainest form, sharing no code with the program's.

#include "array/array_factor.h"

#include <complex>

namespace lumeno::test {

/// The field of a centre-fed dipole at the angle from its wire that has that cosine.
inline double dipoleField(double lwl, double cosine)
{
    const double sineSquared = 1 - cosine * cosine;
    if (sineSquared < 1e-9)
        return 0;
    return std::abs(std::cos(pi * lwl * cosine) - std::cos(pi * lwl)) / std::sqrt(sineSquared);
}

inline Pattern dipoleAlong(Vec3 axis, double lwl)
{
    return [=](Vec3 direction) { return dipoleField(lwl, dot(direction, axis)); };
}

/// The array factor as the sum that defines it.
inline double phasorSum(const LinearArray& array, double cosine)
{
    const auto step = std::polar(1.0, 2 * pi * array.spacing * cosine + array.phase);
    std::complex<double> sum;
    for (int n = 0; n < array.sources; ++n)
        sum = sum * step + 1.0;
    return std::abs(sum);
}

} // namespace lumeno::test
