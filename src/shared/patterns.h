#pragma once

// The far fields of single dipoles. Lengths called `lwl` are in wavelengths.

#include "shared/vec3.h"

#include <complex>

namespace lumeno {

/// A thin, centre-fed dipole with a sinusoidal current, centred on the origin.
struct Dipole {
    double lwl = 0.5;   ///< 0.001 to 10
    Vec3 axis{0, 0, 1}; ///< unit vector
};

/// |cos(πL cos θ) − cos(πL)| / sin θ for a dipole on z, with θ in radians. It is 0 on the axis.
double dipolePattern(double theta, double lwl);

/// The same pattern for a dipole along any axis, seen from a unit direction.
double spacePattern(const Dipole& dipole, Vec3 direction);

struct DipolePeak {
    double value = 0;
    int theta = 0; ///< in degrees, up to 90
};

/// The largest value that dipolePattern() takes at a whole degree.
DipolePeak dipolePeak(double lwl);

/// The directivity of a dipole, by the trapezoidal rule over θ in steps of 0.1°.
double directivity(double lwl);

/// A directivity in decibels over an isotropic source.
double toDbi(double directivity);

/// A directivity in decibels over a half-wave dipole.
double toDbd(double directivity);

/// A dipole so short that its current is uniform.
struct ShortDipole {
    double length = 0;  ///< in metres
    double current = 0; ///< magnitude
    double phase = 0;   ///< of the current, in degrees
    Vec3 centre;        ///< in metres
    Vec3 axis;          ///< unit vector
};

struct FarField {
    std::complex<double> eTheta;
    std::complex<double> ePhi;
};

/// The field of one short dipole, less its weight current × length / wavelength.
/// Angles are in radians, the wavelength in metres.
FarField shortDipoleField(double theta, double phi, double wavelength, const ShortDipole& dipole);

} // namespace lumeno
