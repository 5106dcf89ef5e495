#pragma once

// The one body of the current sum. It is compiled once for each instruction set.

#include "shortdipoles/current_sum.h"

#include <xsimd/xsimd.hpp>

namespace lumeno {

template <class Batch>
CurrentSum sumCurrents(const DipoleBlock* blocks, std::size_t count, Vec3 direction)
{
    using std::fma, std::nearbyint; // a real batch brings its own

    Batch cosineSum[6]{0., 0., 0., 0., 0., 0.};
    Batch sineSum[6]{0., 0., 0., 0., 0., 0.};
    for (const DipoleBlock* block = blocks; block != blocks + count; ++block) {
        for (std::size_t n = 0; n < DipoleBlock::size; n += Batch::size) {
            const auto load = [n](const double* row) { return Batch::load_aligned(row + n); };
            const Batch turns = load(block->centre[0]) * direction.x +
                                load(block->centre[1]) * direction.y +
                                load(block->centre[2]) * direction.z;

            // Without its whole turns the angle is small, and always takes the fast path.
            const Batch angle = (turns - nearbyint(turns)) * (2 * pi);
            const auto [sine, cosine] = sincos(angle);
            for (int i = 0; i < 6; ++i) {
                cosineSum[i] = fma(load(block->moment[i]), cosine, cosineSum[i]);
                sineSum[i] = fma(load(block->moment[i]), sine, sineSum[i]);
            }
        }
    }

    CurrentSum sum;
    for (int i = 0; i < 6; ++i) {
        sum.cosine[i] = hadd(cosineSum[i]);
        sum.sine[i] = hadd(sineSum[i]);
    }
    return sum;
}

CurrentSum sumCurrentsWithAvx2(const DipoleBlock* blocks, std::size_t count, Vec3 direction);

} // namespace lumeno
