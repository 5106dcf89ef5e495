/*
 * Computes all the results for one array and one generator. The array factor, the generator's
 * pattern and their product are each a function of direction, which sample() turns into plane
 * curves and a grid over the sphere. The directivities are not taken from those samples but worked
 * out by functions of their own.
 */
#include "array/array_engine.h"

#include "array/array_directivity.h"

namespace lumeno {
namespace {

enum class Seam { Smoothed, AsSampled };

ArrayPattern sample(const Pattern& pattern, Seam seam)
{
    ArrayPattern result;
    PerPlane<PlaneSamples> samples = samplePlanes(pattern);
    // normalise() scales the samples in place, so plotOrder() must come after it, or the curves
    // would keep their raw size.
    result.max2d = normalise(samples);
    result.curves = seam == Seam::Smoothed ? smoothSeams(plotOrder(samples)) : plotOrder(samples);
    result.grid = sampleSphere(pattern);
    result.max3d = normalise(result.grid);
    return result;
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
    result.factor.directivity = arrayFactorDirectivity(array);
    result.generator.directivity = directivity(generator.lwl);
    result.total.directivity = arrayDirectivity(array, generator);
    return result;
}

} // namespace lumeno
