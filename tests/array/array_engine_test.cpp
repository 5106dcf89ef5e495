/*
 * Checks the field, the zeros and maxima, and the directivity of a dipole array against values
 * found by other routes. Some expected values are constants; others come from a sum of phasors, a
 * series for the mean intensity or a brute-force search for the peak. A directivity is the squared
 * peak field over the mean intensity, so the last two together give a reference for the engine.
 * onZ takes its phase in degrees, while LinearArray holds radians. The last test covers how typed
 * numbers are read.
 */
#include "abuse/effort.h"
#include "array/array_directivity.h"
#include "array/array_engine.h"
#include "array/array_input.h"
#include "support/textbook.h"

#include <gmock/gmock.h>

#include <random>

namespace lumeno::test {
namespace {

using testing::ElementsAre;

LinearArray onZ(int sources, double spacing, double phaseDegrees)
{
    return {sources, spacing, toRadians(phaseDegrees), {0, 0, 1}};
}

/// The mean intensity as a sum over pairs of sources, which needs no fine grid however long the
/// array is: two that lie x/2π wavelengths apart give Σ (2n + 1) iⁿ jₙ(x) Pₙ(cos β) gₙ, where gₙ
/// is the mean of G² Pₙ about the generator's axis.
double meanBySeries(const LinearArray& array, const Dipole& generator)
{
    // The squared field of a wire L wavelengths long varies like cos(2πL cos ξ), so its gₙ die out
    // beyond n ≈ 2πL. That is about 63 for L = 10, the longest generator tried below; a longer one
    // would need more orders.
    constexpr unsigned orders = 100;
    constexpr int steps = 2000; // of Simpson's rule
    std::array<double, orders> g{};
    // The ends, i = 0 and i = steps, are left out because sin ξ is 0 there.
    for (int i = 1; i < steps; ++i) {
        const double xi = i * pi / steps;
        // Simpson's weight of 4 or 2 times h/3, with h = π/steps, times the 1/2 of a mean over the
        // sphere: hence π/(6 steps).
        const double share = (i % 2 == 1 ? 4 : 2) * std::sin(xi) * pi / (6 * steps);
        const double intensity = std::pow(dipoleField(generator.lwl, std::cos(xi)), 2);
        // The intensity is the same on both sides of the wire's middle plane, so the odd orders
        // vanish and are skipped.
        for (unsigned n = 0; n < orders; n += 2)
            g[n] += share * intensity * std::legendre(n, std::cos(xi));
    }

    const double cosBeta = std::clamp(dot(array.axis, generator.axis), -1.0, 1.0);
    // A source paired with itself has x = 0, where only order 0 is left: each adds g₀.
    double mean = array.sources * g[0];
    for (int apart = 1; apart < array.sources; ++apart) {
        const double x = 2 * pi * array.spacing * apart;
        // Three sources have two pairs one spacing apart and one pair two apart. The 2 counts each
        // pair in both orders, whose opposite phases add up to the cosine.
        const double pairs = 2 * (array.sources - apart) * std::cos(apart * array.phase);
        // jₙ(x) falls off quickly once n exceeds x, so 30 orders more are enough for close
        // sources.
        for (unsigned n = 0; n < orders && n < x + 30; n += 2) {
            // For even n, iⁿ is 1 when n is a multiple of 4 and -1 otherwise.
            mean += pairs * (n % 4 == 0 ? 1 : -1) * (2 * n + 1) * std::sph_bessel(n, x) *
                    std::legendre(n, cosBeta) * g[n];
        }
    }
    return mean;
}

/// The largest field on a very fine grid, less the rings on which the array factor rules it out.
double peakByBruteForce(const LinearArray& array, const Dipole& generator)
{
    constexpr int rings = 200'000;
    constexpr int spokes = 2000;
    const double beta = std::acos(std::clamp(dot(array.axis, generator.axis), -1.0, 1.0));
    double strongest = 0;
    // No field on a ring can exceed its array factor times this value, which is what lets whole
    // rings be skipped.
    for (int j = 0; j <= spokes; ++j)
        strongest = std::max(strongest, dipoleField(generator.lwl, std::cos(j * pi / spokes)));

    double peak = 0;
    // The longer the array, the narrower its lobes and the finer the step: 30 sources 10 apart
    // give 500/310, so 1, and 2 sources 0.001 apart give 49. Sources times spacing must not exceed
    // 490, or the stride becomes 0 and the loop never ends.
    const int fine = int(500 / (array.sources * array.spacing + 10));
    for (const int stride : {500, fine}) { // a rough peak first, to rule out more
        for (int i = 0; i <= rings; i += stride) {
            const double gamma = i * pi / rings;
            const double factor = phasorSum(array, std::cos(gamma));
            // The angle to the generator follows from the spherical law of cosines: cos ξ = cos γ
            // cos β + sin γ sin β cos φ. It is even in φ, so half a turn of spokes covers the
            // ring.
            const double along = std::cos(gamma) * std::cos(beta);
            const double across = std::sin(gamma) * std::sin(beta);
            for (int j = 0; j <= spokes && factor * strongest > peak; ++j) {
                const double cosine = along + across * std::cos(j * pi / spokes);
                peak = std::max(peak, factor * dipoleField(generator.lwl, cosine));
            }
        }
    }
    return peak;
}

} // namespace

TEST(ArrayFactor, IsTheSumOfItsSources)
{
    // The last has its peak where the denominator vanishes to within the threshold.
    for (const LinearArray& array : {onZ(2, 0.5, 0), onZ(7, 1.3, -40), onZ(2, 0.566, 76)}) {
        for (int i = 0; i <= 600; ++i) {
            const Vec3 direction = directionAt(toRadians(0.3 * i), 1);
            ASSERT_NEAR(arrayFactor(array, direction), phasorSum(array, direction.z), 1e-6) << i;
        }
    }
    // This direction is so close to broadside that the denominator is tiny without being 0, and
    // the factor must still come out as the number of sources.
    EXPECT_NEAR(arrayFactor({30, 0.5, 0, {0, 0, 1}}, {1, 0, 2e-8}), 30, 1e-6);
}

TEST(ArrayFactor, DirectivityMatchesTheTextbook)
{
    // For equal sources the mean is N + 2 Σ (N - m) cos(mα) sin(2πdm)/(2πdm). In the first three
    // cases every term of the sum vanishes, which leaves N²/N = 10.
    EXPECT_NEAR(arrayFactorDirectivity(onZ(10, 0.5, 0)), 10, 1e-9);        // broadside
    EXPECT_NEAR(arrayFactorDirectivity(onZ(10, 0.25, -90)), 10, 1e-9);     // end-fire
    EXPECT_NEAR(arrayFactorDirectivity(onZ(10, 1, 0)), 10, 1e-9);          // grating lobes
    EXPECT_NEAR(arrayFactorDirectivity(onZ(10, 0.25, -108)), 17.79, 5e-3); // Hansen-Woodyard
}

TEST(ArrayFactor, DirectivityMatchesFineIntegrationWithOrWithoutAMainBeam)
{
    constexpr int steps = 10'000;
    for (const LinearArray& array : {onZ(2, 0.1, 180), onZ(30, 0.2, 150), onZ(9, 0.001, 40),
                                     onZ(5, 0.3, -170), onZ(13, 0.77, 33)}) {
        // The midpoints used below never touch the ends of the axis, where an array without a main
        // beam may have its peak.
        double peak = std::max(phasorSum(array, -1), phasorSum(array, 1));
        double mean = 0;
        for (int i = 0; i < steps; ++i) {
            // Equal steps of the cosine are equal parts of the sphere, so the plain average is the
            // mean.
            const double factor = phasorSum(array, -1 + (2 * i + 1.0) / steps);
            peak = std::max(peak, factor);
            mean += factor * factor / steps;
        }
        EXPECT_NEAR(arrayFactorDirectivity(array), peak * peak / mean, 1e-3) << array.sources;
    }
}

TEST(ArrayFactor, RoundingNeverChangesTheNumberOfZerosAndMaxima)
{
    for (int n = 2; n <= 30; n += 4) {
        for (int thousandths = 50; thousandths <= 3000; thousandths += 50) {
            for (int phase = -174; phase <= 180; phase += 6) {
                std::size_t counts[2] = {}; // by exact arithmetic: |m/N − α/360| ≤ d
                // With d up to 3 and |α/360| up to 1/2, |m/N| stays within 3.5, so 4n covers every
                // case. Multiples of n are main maxima and the rest zeros: n = 2, d = 0.5 and no
                // phase allow m = -1, 0, 1, thus two zeros and one maximum.
                for (int m = -4 * n; m <= 4 * n; ++m)
                    counts[m % n == 0] +=
                        std::abs(m * 360 - phase * n) * 1000 <= thousandths * 360 * n;

                const auto [zeros, maxima] = zerosAndMaxima(onZ(n, thousandths / 1000.0, phase));
                ASSERT_EQ(std::pair(zeros.size(), maxima.size()), std::pair(counts[0], counts[1]))
                    << n << ' ' << thousandths << ' ' << phase;
            }
        }
    }
}

TEST(ArrayFactor, ListsZerosAndMaximaAscendingWithExactEnds)
{
    // cos θ = (m/4)/0.5 = m/2, so m = ±1 gives 60 and 120, m = ±2 gives the ends, and m = 0 the
    // main maximum.
    const auto [zeros, maxima] = zerosAndMaxima(onZ(4, 0.5, 0));
    EXPECT_THAT(zeros, ElementsAre(0, 60, 120, 180));
    EXPECT_THAT(maxima, ElementsAre(90));
    EXPECT_THAT(zerosAndMaxima(onZ(4, 0.25, -90)).mainMaxima, ElementsAre(0));
    // The last maximum has cos θ = (-1 - 0.15)/1.15 = -1, where rounding could push the cosine out
    // of range and lose it.
    EXPECT_EQ(zerosAndMaxima(onZ(2, 1.15, 54)).mainMaxima.back(), 180);
}

TEST(ArrayEngine, TotalDirectivityCatchesANarrowBroadsideBeam)
{
    // Two half-wave dipoles end to end carry the current of a full-wave one.
    EXPECT_NEAR(computeArray(onZ(2, 0.5, 0), {}).total.directivity, 2.411, 1e-3);
    // The first zeros lie where cos θ = 1/(30 × 0.9), only 2.1° from broadside, so a coarse grid
    // could miss most of the beam.
    EXPECT_NEAR(computeArray(onZ(30, 0.9, 0), {}).total.directivity, 53.90, 0.01);
    EXPECT_NEAR(computeArray(onZ(30, 1.5, 0), {}).total.directivity, 47.42, 0.01);
}

TEST(ArrayEngine, TotalDirectivityResolvesGratingLobesAndLongGenerators)
{
    const auto total = [](const LinearArray& array, const Dipole& generator) {
        return computeArray(array, generator).total.directivity;
    };
    // Main maxima lie at cos θ = m/3.9, which makes seven of them; the 9.8 below makes nineteen.
    EXPECT_NEAR(total(onZ(23, 3.9, 0), {}), 37.9, 0.05);
    EXPECT_NEAR(total(onZ(18, 9.8, 0), {}), 29.5, 0.05);
    EXPECT_NEAR(total(onZ(28, 1.4, -70), {8, {1, 0, 0}}), 198.5, 0.05);
    EXPECT_NEAR(total(onZ(20, 2.4, 70), {}), 32.3, 0.05);
}

// LUMENO_ARRAYS sets how many arrays are tried, and LUMENO_SEED which.
TEST(ArrayEngine, TotalDirectivityAgreesWithAnIndependentSumOverTheWholeRange)
{
    std::mt19937 random(setting("LUMENO_SEED", 1));
    // Both ends are included: from(0, 4) gives 0 to 4.
    const auto from = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    const auto anyLength = [&] {
        // All the entries are drawn on each call before one is picked, so a call uses the same
        // number of draws whichever is taken. The last two are the ends of the range, 10 and
        // 0.001.
        return std::array{from(1, 10'000), from(1, 10'000), from(1, 500), 10'000, 1}[from(0, 4)] /
               1000.0;
    };
    const auto anyAxis = [&] {
        const Vec3 oblique = directionAt(from(0, 3141) / 1000.0, 2);
        return std::array{oblique, oblique, Vec3{0, 0, 1}, Vec3{0, 0, -1},
                          Vec3{1, 0, 0}}[from(0, 4)];
    };

    double worst = 0;
    for (int i = setting("LUMENO_ARRAYS", 30); i > 0; --i) {
        const LinearArray array{from(2, 30), anyLength(), toRadians(from(-179, 180)), anyAxis()};
        const Dipole generator{anyLength(), anyAxis()};
        const double expected =
            std::pow(peakByBruteForce(array, generator), 2) / meanBySeries(array, generator);
        const double error = std::abs(arrayDirectivity(array, generator) / expected - 1);
        EXPECT_LT(error, 1e-3) << array.sources << " sources " << array.spacing << " apart";
        worst = std::max(worst, error);
    }
    std::cout << "The worst error is " << 100 * worst << " %\n";
}

TEST(ArrayEngine, MultipliesThePatternsAndNormalisesEachByItself)
{
    // A cardioid towards +y, of full-wave dipoles along z.
    const ArrayResult result = computeArray({2, 0.25, -pi / 2, {0, 1, 0}}, {1, {0, 0, 1}});
    // Towards +y the spacing's 90° cancels the phase of -90°, and the fields add to 2. Towards -y
    // they differ by 180° and cancel.
    EXPECT_NEAR(result.factor.max2d, 2, 1e-9);
    EXPECT_NEAR(result.generator.max3d, 2, 1e-9);
    EXPECT_NEAR(result.total.max2d, 4, 1e-9);
    EXPECT_NEAR(result.generator.directivity, 2.411, 1e-3);

    // Rows and columns are 5° apart, so row 18 is at 90° and columns 18 and 54 are +y and -y. At
    // column 0 the sources are 90° out of step: √2 out of 2 is √0.5.
    const auto& equator = result.total.grid[18];
    EXPECT_NEAR(equator[0], std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(equator[18], 1, 1e-9);
    EXPECT_NEAR(equator[54], 0, 1e-9);
    EXPECT_NEAR(result.total.curves[Plane::XOY][1050], 1, 1e-9); // on the +y ray
}

TEST(ArrayInput, TakesOnlyPlainWholeNumbers)
{
    // Numbers outside 2 to 30 fall back to 2, and so does 010, although 07 is taken.
    const std::pair<const char16_t*, int> sources[] = {{u"9", 9},   {u"30", 30}, {u"a5", 5},
                                                       {u"07", 7},  {u"31", 2},  {u"1", 2},
                                                       {u"010", 2}, {u"x", 2}};
    for (const auto& [text, number] : sources)
        EXPECT_EQ(typedSources(text), number);

    // The second argument is the length of the typed text, which decides what happens to a
    // fraction: 1.5 is kept, 12.5 becomes 0, and -12.5 gives no value at all.
    EXPECT_EQ(typedPhase(180, 3), 180);
    EXPECT_EQ(typedPhase(-179, 4), -179);
    EXPECT_EQ(typedPhase(1.5, 3), 1.5);
    EXPECT_EQ(typedPhase(12.5, 4), 0);
    EXPECT_EQ(typedPhase(-180, 4), 0);
    EXPECT_EQ(typedPhase(-12.5, 5), std::nullopt);
}

} // namespace lumeno::test
