#pragma once

// The textbook's formulas in their plainest form, sharing no code with the program's.

#include "array/array_factor.h"
#include "shared/patterns.h"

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

inline Pattern factorOf(const LinearArray& array)
{
    return [=](Vec3 direction) { return phasorSum(array, dot(direction, array.axis)); };
}

inline Pattern product(const Pattern& a, const Pattern& b)
{
    return [=](Vec3 direction) { return a(direction) * b(direction); };
}

/// Of the sum of the currents, each with the phase of its path, the part square to the direction.
inline Pattern fieldOf(const std::vector<ShortDipole>& dipoles, double wavelength)
{
    return [=](Vec3 r) {
        Vec3 real;
        Vec3 imaginary;
        for (const auto& [length, current, phase, centre, axis] : dipoles) {
            const Vec3 across = (axis - r * dot(axis, r)) * (current * length / wavelength);
            const double angle = toRadians(phase + 360 * dot(centre, r) / wavelength);
            real = real + across * std::cos(angle);
            imaginary = imaginary + across * std::sin(angle);
        }
        return std::hypot(norm(real), norm(imaginary));
    };
}

struct Beam {
    double field = 0;
    double theta = 0; ///< in degrees
    double phi = 0;
    double directivity = 0;
};

/// A pattern's strongest direction on a grid of that step in degrees, and D by its definition.
inline Beam beamOf(const Pattern& pattern, double step)
{
    Beam beam;
    double integral = 0;
    for (double theta = 0; theta <= 180; theta += step) {
        for (double phi = 0; phi < 360; phi += step) {
            const double field = pattern(directionAt(toRadians(theta), toRadians(phi)));
            integral += std::pow(field * toRadians(step), 2) * std::sin(toRadians(theta));
            if (field > beam.field)
                beam = {field, theta, phi};
        }
    }
    beam.directivity = 4 * pi * beam.field * beam.field / integral;
    return beam;
}

/// The top of the hill of a pattern about a direction, on ever finer grids of 21 by 21 that start
/// `span` degrees to each side. Returns |E| there and the direction.
inline std::pair<double, Vec3> hillTop(const Pattern& pattern, Vec3 centre, double span)
{
    double top = pattern(centre);
    for (double reach = toRadians(span); reach > toRadians(span) * 1e-4; reach /= 10) {
        const Vec3 across =
            unit(cross(std::abs(centre.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0}, centre));
        const Vec3 along = cross(centre, across);
        Vec3 best = centre;
        for (int a = -10; a <= 10; ++a) {
            for (int b = -10; b <= 10; ++b) {
                const Vec3 v = unit(centre + across * (a * reach / 10) + along * (b * reach / 10));
                if (const double here = pattern(v); here > top)
                    std::tie(top, best) = std::pair{here, v};
            }
        }
        centre = best;
    }
    return {top, centre};
}

/// θ and φ of a direction, in degrees; φ from 0 to below 360.
inline std::pair<double, double> anglesOf(Vec3 v)
{
    return {toDegrees(std::acos(std::clamp(v.z, -1.0, 1.0))),
            std::fmod(toDegrees(std::atan2(v.y, v.x)) + 360, 360)};
}

} // namespace lumeno::test
