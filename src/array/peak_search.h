#pragma once

namespace lumeno {

struct Peak {
    double place;
    double value;
};

/// The top of a function that has a single one between `lo` and `hi`, by ternary search.
template <class Function>
Peak peakBetween(const Function& function, double lo, double hi)
{
    constexpr int steps = 40; // they leave a ten-millionth of the interval
    for (int i = 0; i < steps; ++i) {
        const double third = (hi - lo) / 3;
        if (function(lo + third) < function(hi - third))
            lo += third;
        else
            hi -= third;
    }
    return {lo, function(lo)};
}

} // namespace lumeno
