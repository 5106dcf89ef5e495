/*
 * Chooses at run time which instantiation of the shared kernel sums the currents, and hands it out
 * as a function pointer.
 */
#include "shortdipoles/current_sum_kernel.h"

namespace lumeno {
namespace {

#if XSIMD_WITH_SSE2
using PortableBatch = xsimd::batch<double, xsimd::sse2>;
#elif XSIMD_WITH_NEON64
using PortableBatch = xsimd::batch<double, xsimd::neon64>;
#else
/// A batch of one, for processors whose vectors xsimd does not know.
struct PortableBatch {
    static constexpr std::size_t size = 1;
    static PortableBatch load_aligned(const double* source) { return *source; }

    PortableBatch(double number) : value(number) {}
    // Lets the kernel's operators, fma and nearbyint work on plain doubles, whose results convert
    // back through the constructor.
    operator double() const { return value; }
    friend double hadd(PortableBatch batch) { return batch; }
    friend auto sincos(PortableBatch x) { return std::pair(std::sin(x), std::cos(x)); }

    double value;
};
#endif

} // namespace

CurrentSum sumCurrentsPortably(const DipoleBlock* blocks, std::size_t count, Vec3 direction)
{
    return sumCurrents<PortableBatch>(blocks, count, direction);
}

CurrentSummer fastestCurrentSummer()
{
#ifdef LUMENO_AVX2
    // Both are needed: the kernel's batch type there uses AVX2 and FMA instructions.
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        return sumCurrentsWithAvx2;
#endif
    return sumCurrentsPortably;
}

} // namespace lumeno
