#include "array/array_engine.h"

namespace lumeno {
namespace {

enum class Seam { Smoothed, AsSampled };

ArrayPattern sample(const Pattern& pattern, Seam seam)
{
    ArrayPattern result;
    PerPlane<PlaneSamples> samples = samplePlanes(pattern);
    result.max2d = normalise(samples);
    result.curves = seam == Seam::Smoothed ? smoothSeams(plotOrder(samples)) : plotOrder(samples);
    result.grid = sampleSphere(pattern);
    result.max3d = normalise(result.grid);
    return result;
}

/// The mean and the peak of a radiation intensity over the sphere.
struct Intensity {
    double uMax = 0;
    double uAvg = 0;

    void add(double field, double shareOfSphere)
    {
        uMax = std::max(uMax, field * field);
        uAvg += field * field * shareOfSphere;
    }

    /// The integration grid has no row at θ = 90° and can miss a narrow beam, so the peaks of the
    /// sampled pattern count too.
    double directivity(const ArrayPattern& sampled) const
    {
        const double peak = std::max(sampled.max2d, sampled.max3d);
        return uAvg > 0 ? std::max(uMax, peak * peak) / uAvg : 0;
    }
};

/// The trapezoidal rule on 181 × 361 intervals. The poles weigh nothing in it, and the two ends
/// in φ are one direction.
void arrayDirectivity(const LinearArray& array, const Dipole& generator, ArrayResult& result)
{
    constexpr int thetaSteps = 181;
    constexpr int phiSteps = 361;
    constexpr double dTheta = pi / thetaSteps;
    constexpr double dPhi = 2 * pi / phiSteps;

    std::array<Vec3, phiSteps> equator;
    for (int i = 0; i < phiSteps; ++i)
        equator[i] = directionAt(pi / 2, i * dPhi);

    Intensity ofGenerator;
    Intensity ofTotal;
    for (int j = 1; j < thetaSteps; ++j) {
        const double sine = std::sin(j * dTheta);
        const Vec3 height{0, 0, std::cos(j * dTheta)};
        const double share = sine * dTheta * dPhi / (4 * pi);
        for (const Vec3 radial : equator) {
            const Vec3 direction = radial * sine + height;
            const double field = spacePattern(generator, direction);
            ofGenerator.add(field, share);
            ofTotal.add(field * arrayFactor(array, direction), share);
        }
    }

    result.generator.directivity = ofGenerator.directivity(result.generator);
    result.total.directivity = ofTotal.directivity(result.total);
    result.factor.directivity = arrayFactorDirectivity(array);
}

} // namespace

ArrayResult computeArray(const LinearArray& array, const Dipole& generator)
{
    const auto factor = [&](Vec3 direction) { return arrayFactor(array, direction); };
    const auto element = [&](Vec3 direction) { return spacePattern(generator, direction); };
    const auto total = [&](Vec3 direction) { return factor(direction) * element(direction); };

    auto [zeros, mainMaxima] = zerosAndMaxima(array);
    ArrayResult result{.lwl = generator.lwl,
                       .dwl = array.spacing,
                       .factor = sample(factor, Seam::Smoothed),
                       .generator = sample(element, Seam::Smoothed),
                       .total = sample(total, Seam::AsSampled),
                       .afZeros = std::move(zeros),
                       .afMaxima = std::move(mainMaxima)};
    arrayDirectivity(array, generator, result);
    return result;
}

} // namespace lumeno
