#include "shared/patterns.h"

#include <algorithm>

namespace lumeno {
namespace {

/// The dipole's pattern where the cosine of the angle from its axis is u. The difference of
/// cosines is written as a product, which keeps its digits near the axis and for short dipoles.
double patternAtCosine(double u, double lwl)
{
    const double sineSquared = (1 - u) * (1 + u);
    if (sineSquared <= 0)
        return 0;
    const double half = pi * lwl / 2;
    return std::abs(2 * std::sin(half * (1 + u)) * std::sin(half * (1 - u))) /
           std::sqrt(sineSquared);
}

} // namespace

double dipolePattern(double theta, double lwl)
{
    return patternAtCosine(std::cos(theta), lwl);
}

double spacePattern(const Dipole& dipole, Vec3 direction)
{
    return patternAtCosine(dot(direction, dipole.axis), dipole.lwl);
}

DipolePeak dipolePeak(double lwl)
{
    DipolePeak peak;
    for (int theta = 0; theta <= 90; ++theta) {
        if (const double field = dipolePattern(toRadians(theta), lwl); field > peak.value)
            peak = {field, theta};
    }
    return peak;
}

double directivity(double lwl)
{
    constexpr int steps = 1800;
    constexpr double step = pi / steps;

    double peak = 0;
    double integral = 0;
    for (int i = 1; i < steps; ++i) { // both ends of the rule are zero
        const double field = dipolePattern(i * step, lwl);
        peak = std::max(peak, field);
        integral += field * field * std::sin(i * step) * step;
    }
    return 2 * peak * peak / integral;
}

double toDbi(double directivity)
{
    return 10 * std::log10(directivity);
}

double toDbd(double directivity)
{
    constexpr double halfWaveDipoleDbi = 2.15;
    return toDbi(directivity) - halfWaveDipoleDbi;
}

FarField shortDipoleField(double theta, double phi, double wavelength, const ShortDipole& dipole)
{
    const Vec3 thetaHat{std::cos(theta) * std::cos(phi), std::cos(theta) * std::sin(phi),
                        -std::sin(theta)};
    const Vec3 phiHat{-std::sin(phi), std::cos(phi), 0};
    const double path = dot(dipole.centre, directionAt(theta, phi));
    const auto phasor = std::polar(1.0, 2 * pi / wavelength * path + toRadians(dipole.phase));
    return {dot(thetaHat, dipole.axis) * phasor, dot(phiHat, dipole.axis) * phasor};
}

} // namespace lumeno
