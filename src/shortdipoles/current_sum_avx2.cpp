// This file alone is compiled for AVX2. Keep other code out of it: the linker could take an inline
// function from here for use on processors that lack those instructions.

#include "shortdipoles/current_sum_kernel.h"

namespace lumeno {

[[gnu::flatten]] CurrentSum sumCurrentsWithAvx2(const DipoleBlock* blocks, std::size_t count,
                                                Vec3 direction)
{
    return sumCurrents<xsimd::batch<double, xsimd::fma3<xsimd::avx2>>>(blocks, count, direction);
}

} // namespace lumeno
