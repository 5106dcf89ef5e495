#pragma once

// A pattern's directivity by brute force: a fine grid over the whole sphere for the mean and the
// hills, and finer grids about the highest hills for the peak, moved along until they rise no more.

#include "support/textbook.h"

#include <algorithm>
#include <vector>

namespace lumeno::test {

struct TrueDirectivity {
    double value = 0;
    double field = 0;       ///< |E| at the peak
    std::vector<Vec3> tops; ///< where the highest hills reach it, or within a part in 10⁷ of it
    double alongZ = 0;      ///< the directivity towards +z and towards −z, added
    double nearZ = 0;       ///< the largest directivity within 3° of +z or of −z
};

/// The top of a hill, zoomed into again and again, so that a narrow crest is followed to its end.
inline std::pair<double, Vec3> crestTop(const Pattern& field, Vec3 start, double step)
{
    auto top = hillTop(field, start, step);
    for (auto next = top; (next = hillTop(field, top.second, step)).first > top.first;)
        top = next;
    return top;
}

/// With a grid of `step` degrees, which must be fine enough for every hill.
inline TrueDirectivity trueDirectivity(const Pattern& field, double step)
{
    const int rows = int(std::lround(180 / step));
    const int columns = 2 * rows;
    const double cell = toRadians(step);
    const auto at = [&](int row, int column) {
        return directionAt((row + 0.5) * cell, column * cell); // no row on a pole
    };

    std::vector<double> grid(std::size_t(rows) * columns);
    double integral = 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            grid[i * columns + j] = std::pow(field(at(i, j)), 2);
            integral += grid[i * columns + j] * std::sin((i + 0.5) * cell) * cell * cell;
        }
    }

    std::vector<std::pair<double, Vec3>> hills;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            bool top = true;
            for (int row = std::max(i - 1, 0); row <= std::min(i + 1, rows - 1); ++row) {
                for (int dj = -1; dj <= 1; ++dj)
                    top = top && grid[row * columns + (j + dj + columns) % columns] <=
                                     grid[i * columns + j];
            }
            if (top)
                hills.emplace_back(grid[i * columns + j], at(i, j));
        }
    }
    std::ranges::sort(hills, std::greater{}, [](const auto& hill) { return hill.first; });
    hills.resize(std::min<std::size_t>(hills.size(), 12));

    std::vector<std::pair<double, Vec3>> tops;
    for (const auto& [value, direction] : hills)
        tops.push_back(crestTop(field, direction, step));
    TrueDirectivity result;
    result.field = std::ranges::max(tops, {}, [](const auto& top) { return top.first; }).first;
    for (const auto& [top, direction] : tops) {
        if (top > result.field * (1 - 1e-7))
            result.tops.push_back(direction);
    }
    result.value = 4 * pi * result.field * result.field / integral;
    result.alongZ =
        4 * pi * (std::pow(field({0, 0, 1}), 2) + std::pow(field({0, 0, -1}), 2)) / integral;
    for (int i = 0; i < rows; ++i) {
        if (const double theta = (i + 0.5) * step; theta <= 3 || theta >= 177) {
            for (int j = 0; j < columns; ++j)
                result.nearZ = std::max(result.nearZ, 4 * pi * grid[i * columns + j] / integral);
        }
    }
    return result;
}

} // namespace lumeno::test
