#include "dipole/dipole_zeros.h"

namespace lumeno {
namespace {

/// Cosines, or angles in degrees, that differ by no more than rounding.
constexpr double sameCosine = 1e-10;
constexpr double sameAngle = 1e-6;

/// cos(πL cos ψ) equals cos(πL) where cos ψ = ±(1 − 2k/L). For a whole L each occurs twice.
std::vector<double> zeroCosines(double lwl)
{
    std::vector<double> cosines;
    for (int k = 0; k <= int(lwl); ++k) {
        cosines.push_back(1 - 2 * k / lwl);
        cosines.push_back(2 * k / lwl - 1);
    }
    return cosines;
}

AngleList distinct(std::vector<double> angles)
{
    std::ranges::sort(angles);
    const auto same = [](double a, double b) { return b - a < sameAngle; };
    return {angles.begin(), std::unique(angles.begin(), angles.end(), same)};
}

/// The angles x in [0, 360) at which p sin x + q cos x is a zero cosine.
std::vector<double> circleZeros(double lwl, double p, double q)
{
    // The sum is amplitude × cos(x − crest). Where it takes two typed components to make the
    // amplitude, a cone within 0.001 of it counts as touching the circle, in one direction.
    const double amplitude = std::hypot(p, q);
    const double crest = toDegrees(std::atan2(p, q));
    const double touching = p != 0 && q != 0 ? 0.001 : sameCosine;

    std::vector<double> angles;
    for (const double cosine : zeroCosines(lwl)) {
        double ratio = cosine / amplitude;
        if (std::abs(std::abs(ratio) - 1) < touching)
            ratio = std::copysign(1, ratio);
        if (std::abs(ratio) > 1)
            continue;
        const double spread = toDegrees(std::acos(ratio));
        for (const double angle : {crest + spread, crest - spread}) {
            const double turned = std::fmod(angle + 720, 360);
            angles.push_back(turned < sameAngle || turned > 360 - sameAngle ? 0 : turned);
        }
    }
    return angles;
}

AngleList azimuthZeros(double lwl, Vec3 axis)
{
    std::vector<double> angles = circleZeros(lwl, axis.y, axis.x);
    std::ranges::replace_if(
        angles, [](double phi) { return phi >= 359.995; }, 0.0); // it would read 360.00
    return distinct(angles);
}

/// The pattern is constant on the plane square to the dipole. It vanishes there if the plane
/// table shows it as 0.000.
bool vanishesBroadside(double lwl)
{
    return dipolePattern(pi / 2, lwl) < 0.0005 * dipolePeak(lwl).value;
}

/// `across` is the component of the dipole's axis along the half-plane's θ = 90° direction.
HalfPlaneZeros halfPlaneZeros(double lwl, double across, double z)
{
    if (across == 0 && z == 0)
        return {.angles = {}, .everywhere = vanishesBroadside(lwl)};

    std::vector<double> angles = circleZeros(lwl, across, z);
    std::erase_if(angles, [](double theta) { return theta > 180 + sameAngle; });
    return {.angles = distinct(angles)};
}

} // namespace

AngleList axisZeros(double lwl)
{
    std::vector<double> angles = zeroCosines(lwl);
    for (double& angle : angles)
        angle = toDegrees(std::acos(angle));
    return distinct(angles);
}

SpaceZeros spaceZeros(const Dipole& dipole)
{
    const auto [lwl, axis] = dipole;
    return {.lwl = lwl,
            .zeroAngles = axisZeros(lwl),
            .xOy = azimuthZeros(lwl, axis),
            .ph90 = halfPlaneZeros(lwl, axis.y, axis.z),
            .ph270 = halfPlaneZeros(lwl, -axis.y, axis.z),
            .ph0 = halfPlaneZeros(lwl, axis.x, axis.z),
            .ph180 = halfPlaneZeros(lwl, -axis.x, axis.z)};
}

} // namespace lumeno
