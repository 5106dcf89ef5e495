#pragma once

#include <cmath>
#include <numbers>

namespace lumeno {

using std::numbers::pi;

constexpr double toRadians(double degrees)
{
    return degrees * pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / pi;
}

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator/(Vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
};

constexpr double dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double norm(Vec3 v)
{
    return std::sqrt(dot(v, v));
}

/// The vector scaled to length 1. The zero vector stays as it is.
inline Vec3 unit(Vec3 v)
{
    const double length = norm(v);
    return length > 0 ? v / length : v;
}

/// The unit vector at the polar angle θ from +z and the azimuth φ from +x towards +y, in radians.
inline Vec3 directionAt(double theta, double phi)
{
    return {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
}

} // namespace lumeno
