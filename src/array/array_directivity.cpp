// Everything here is measured about the array's own axis. The array factor then depends on the
// polar angle γ alone, and only that angle needs fine steps. The generator leans from that axis by
// the angle β, towards the azimuth 0.

#include "array/array_directivity.h"

#include "array/peak_search.h"

#include <utility>

namespace lumeno {
namespace {

/// The top of every lobe of a function of an angle from 0 to π. A lobe must span a few steps.
template <class Function>
std::vector<Peak> lobePeaks(const Function& function, int steps)
{
    const auto angle = [steps](int i) { return std::clamp(i, 0, steps) * pi / steps; };

    std::vector<Peak> peaks;
    double before = -1;
    double here = function(0.0);
    for (int i = 0; i <= steps; ++i) {
        const double after = function(angle(i + 1));
        if (here > before && here >= after)
            peaks.push_back(peakBetween(function, angle(i - 1), angle(i + 1)));
        before = std::exchange(here, after);
    }
    return peaks;
}

/// The largest total field in any direction.
double peakField(const LinearArray& array, double lwl, double beta)
{
    constexpr int generatorSteps = 360; // its narrowest high lobe, at L = 10, spans 11°
    constexpr int totalSteps = 7200;    // that of the longest array spans 0.19°

    const auto generator = [lwl](double xi) { return dipolePattern(xi, lwl); };
    const std::vector<Peak> generatorLobes = lobePeaks(generator, generatorSteps);

    // Around the cone at γ, the angle from the generator runs from `nearest` to `farthest`.
    const auto largestOnCone = [&](double gamma) {
        const double nearest = std::abs(gamma - beta);
        const double farthest = std::min(gamma + beta, 2 * pi - gamma - beta);
        double field = std::max(generator(nearest), generator(farthest));
        for (const Peak& lobe : generatorLobes) {
            if (lobe.place > nearest && lobe.place < farthest)
                field = std::max(field, lobe.value);
        }
        return field * arrayFactorAtCosine(array, std::cos(gamma));
    };
    return std::ranges::max(lobePeaks(largestOnCone, totalSteps), {}, &Peak::value).value;
}

/// The mean of the squared total field over the sphere. The steps in each angle are shorter than
/// the pattern's fastest ripple, which makes the trapezoidal rule all but exact.
double meanIntensity(const LinearArray& array, double lwl, double beta)
{
    constexpr int gammaSteps = 1800;
    constexpr int azimuthSteps = 48; // over half a turn, which the other half mirrors
    constexpr double step = pi / gammaSteps;

    std::array<Vec3, azimuthSteps> equator;
    for (int j = 0; j < azimuthSteps; ++j)
        equator[j] = directionAt(pi / 2, (j + 0.5) * pi / azimuthSteps);
    const Dipole generator{lwl, directionAt(beta, 0)};

    double sum = 0;
    for (int i = 0; i <= gammaSteps; ++i) {
        const double sine = std::sin(i * step);
        const Vec3 height{0, 0, std::cos(i * step)};
        double ring = 0;
        for (const Vec3 radial : equator)
            ring += std::pow(spacePattern(generator, radial * sine + height), 2);

        const double weight = i % gammaSteps == 0 ? step / 12 : sine; // the rule's end correction
        sum += weight * ring * std::pow(arrayFactorAtCosine(array, height.z), 2);
    }
    return sum * step / (2 * azimuthSteps);
}

} // namespace

double arrayDirectivity(const LinearArray& array, const Dipole& generator)
{
    const double beta =
        std::atan2(norm(cross(array.axis, generator.axis)), dot(array.axis, generator.axis));
    return std::pow(peakField(array, generator.lwl, beta), 2) /
           meanIntensity(array, generator.lwl, beta);
}

} // namespace lumeno
