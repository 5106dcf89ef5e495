#pragma once

// What the work windows hand to the windows that show their results.

#include "shared/planes.h"

#include <string>

namespace lumeno {

/// The figures of a dipole on z.
struct DipoleFigures {
    double lwl = 0;
    AngleList zeros;   ///< θ
    double eMax = 0;   ///< the pattern's largest value at a whole degree
    int thetaMax = 0;  ///< where that is, up to 90°; it recurs at 180° − thetaMax
    double dValue = 0; ///< the directivity
};

/// The zeros of a pattern on one half of yOz or zOx.
struct HalfPlaneZeros {
    AngleList angles;        ///< θ
    bool everywhere = false; ///< the pattern vanishes on the whole half-plane
};

/// The zero directions of a dipole in space.
struct SpaceZeros {
    double lwl = 0;
    AngleList zeroAngles; ///< from the dipole's axis
    AngleList xOy;        ///< φ, below 360
    HalfPlaneZeros ph90;
    HalfPlaneZeros ph270;
    HalfPlaneZeros ph0;
    HalfPlaneZeros ph180;
};

/// One of an array's three patterns.
struct ArrayPattern {
    PerPlane<Curve> curves; ///< normalised by max2d
    SphereGrid grid{};      ///< normalised by max3d
    double max2d = 0;       ///< the largest value on the main planes
    double max3d = 0;       ///< the largest value on the sphere grid
    double directivity = 0;
};

struct ArrayResult {
    double lwl = 0; ///< the generator's length, in wavelengths
    double dwl = 0; ///< the spacing, in wavelengths
    ArrayPattern factor;
    ArrayPattern generator;
    ArrayPattern total;
    AngleList afZeros;  ///< of the array factor, from the array's axis
    AngleList afMaxima; ///< its main maxima, likewise
};

/// What the three-plane image shows.
struct PlaneImage {
    PerPlane<PlaneTable> tables;
    int pixels = 2;      ///< the line width
    std::string antId;   ///< the antenna's identifier, in the encoding of its file
    std::string anTitle; ///< its title, likewise
};

} // namespace lumeno
