/*
 * Works out how strong and how directive an array factor is, and where its zeros and main maxima
 * lie. visibleRange() turns the real directions into an interval of m, and both the listing of
 * angles and the search for the peak stay within it.
 */
#include "array/array_factor.h"

#include "array/peak_search.h"

namespace lumeno {
namespace {

/// Far more than rounding, and far less than the smallest step of the spacing or the phase.
constexpr double slack = 1e-9;

double factorAt(int sources, double psi)
{
    constexpr double threshold = 1e-7;
    const double numerator = std::abs(std::sin(sources * psi / 2));
    const double denominator = std::abs(std::sin(psi / 2));
    // Tested first: where ψ is a multiple of 2π both sines vanish, and the limit of their quotient
    // is N.
    if (denominator < threshold)
        return sources;
    return numerator < threshold ? 0 : numerator / denominator;
}

/// The values of m = Nψ/2π that real directions reach.
struct VisibleRange {
    double lo;
    double hi;
};

VisibleRange visibleRange(const LinearArray& array)
{
    const double turns = array.phase / (2 * pi);
    return {array.sources * (turns - array.spacing), array.sources * (turns + array.spacing)};
}

double largestVisibleValue(const LinearArray& array)
{
    if (!zerosAndMaxima(array).mainMaxima.empty())
        return array.sources;

    const auto [lo, hi] = visibleRange(array);
    const auto factor = [n = array.sources](double m) { return factorAt(n, 2 * pi * m / n); };
    double peak = 0;
    // Whole values of m bound the lobes, and the visible range cuts them. With lo = 0.8 and hi =
    // 1.2 the pieces are 0.8 to 1 and 1 to 1.2.
    for (double m = std::floor(lo); m < hi; ++m) // lobe by lobe
        peak = std::max(peak, peakBetween(factor, std::max(m, lo), std::min(m + 1, hi)).value);
    return peak;
}

} // namespace

double arrayFactorAtCosine(const LinearArray& array, double cosGamma)
{
    return factorAt(array.sources, 2 * pi * array.spacing * cosGamma + array.phase);
}

double arrayFactor(const LinearArray& array, Vec3 direction)
{
    return arrayFactorAtCosine(array, dot(direction, array.axis));
}

double arrayFactorDirectivity(const LinearArray& array)
{
    const int n = array.sources;
    double sum = 0;
    for (int m = 1; m < n; ++m)
        sum += double(n - m) / m * std::sin(2 * m * pi * array.spacing) * std::cos(m * array.phase);

    const double meanSquare = n + sum / (pi * array.spacing);
    return std::pow(largestVisibleValue(array), 2) / meanSquare;
}

ArrayDirections zerosAndMaxima(const LinearArray& array)
{
    const auto [lo, hi] = visibleRange(array);
    ArrayDirections directions;
    for (int m = int(std::floor(hi + slack)); m >= lo - slack; --m) { // so the angles ascend
        // With N = 2, d = 0.5 and α = 0, m runs through 1, 0, -1 and r is the same, which gives a
        // zero at 0°, a main maximum at 90° and a zero at 180°. The ends are set outright, so that
        // rounding can't take r outside the domain of acos().
        const double r = m > hi - slack ? 1 : m < lo + slack ? -1 : 2 * (m - lo) / (hi - lo) - 1;
        AngleList& list = m % array.sources == 0 ? directions.mainMaxima : directions.zeros;
        list.push_back(float(toDegrees(std::acos(r))));
    }
    return directions;
}

} // namespace lumeno
