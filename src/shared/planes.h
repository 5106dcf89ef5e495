#pragma once

// Patterns sampled on the three main planes and on the sphere.
//
// A cut runs once around its plane: on xOy from +x towards +y, on yOz from +z towards +y and on
// zOx from +z towards +x.

#include "shared/vec3.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

namespace lumeno {

enum class Plane { XOY, YOZ, ZOX };

inline constexpr std::array mainPlanes{Plane::XOY, Plane::YOZ, Plane::ZOX};

/// "xOy", "yOz" or "zOx".
const char* planeName(Plane plane);

/// One value for each main plane, in the order xOy, yOz, zOx.
template <class T>
struct PerPlane {
    std::array<T, 3> values{};

    constexpr T& operator[](Plane plane) { return values[std::size_t(plane)]; }
    constexpr const T& operator[](Plane plane) const { return values[std::size_t(plane)]; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};

/// A cut at whole degrees, from 0 to 360.
using PlaneTable = std::array<double, 361>;

/// A cut every 0.3°, from 0 to 359.7°.
using PlaneSamples = std::array<double, 1200>;
inline constexpr double planeSampleStep = 0.3; ///< in degrees

/// A cut in plot order: evenly spaced on the screen, counter-clockwise from the right.
using Curve = std::vector<double>;

inline constexpr int sphereGridRows = 37;
inline constexpr int sphereGridColumns = 73;

/// A pattern every 5°: element [i][j] lies at θ = 5i and φ = 5j degrees, up to 180 and 360.
using SphereGrid = std::array<std::array<double, sphereGridColumns>, sphereGridRows>;

Vec3 sphereGridDirection(int row, int column);

/// Directions in degrees, ascending.
using AngleList = std::vector<float>;

/// The field's magnitude in a unit direction.
using Pattern = std::function<double(Vec3)>;

/// The direction on a plane at an angle in degrees along its cut.
Vec3 cutDirection(Plane plane, double degrees);

PerPlane<PlaneTable> tabulatePlanes(const Pattern& pattern);
PerPlane<PlaneSamples> samplePlanes(const Pattern& pattern);
SphereGrid sampleSphere(const Pattern& pattern);

/// Divides the rows of a sampled pattern by their largest value, and returns that value.
/// A pattern that nowhere exceeds `noise` has no shape: it becomes zero.
template <class Rows>
double normalise(Rows& rows, double noise = 0)
{
    double peak = 0;
    for (const auto& row : rows)
        peak = std::max(peak, std::ranges::max(row));

    const bool vanishes = peak <= noise;
    for (auto& row : rows) {
        for (double& value : row)
            value = vanishes ? 0 : value / peak;
    }
    return vanishes ? 0 : peak;
}

/// Turns the distinct samples of a cut so that the three graphs read as one oblique view of the
/// axes: +x down-left on xOy and left on zOx, +y down-right on xOy and right on yOz, +z up.
Curve plotOrder(Plane plane, std::span<const double> samples);
PerPlane<Curve> plotOrder(const PerPlane<PlaneSamples>& samples);

/// Raises the lower of each curve's two end points to their mean.
PerPlane<Curve> smoothSeams(PerPlane<Curve> curves);

/// What a window shows of a pattern on the main planes. Tables and curves each peak at 1.
struct PlanePatterns {
    PerPlane<PlaneTable> tables;
    PerPlane<Curve> curves;
    double eMax = 0; ///< the curves' largest value before they were normalised
};

} // namespace lumeno
