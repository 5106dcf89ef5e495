/*
 * Builds a grid with a heading row and a numbered row per angle, or one merged row for an empty
 * list, and raises a window's height in steps with a count.
 */
#include "shared/angle_grid.h"

#include "shared/qt_text.h"

namespace lumeno {

Grid* addAngleGrid(QWidget* parent, const QString& name, Place place, const QString& heading,
                   const AngleList& angles, const QString& noneText)
{
    const int count = int(angles.size());
    auto* grid = new Grid(parent, name, place, {.rows = std::max(count, 1) + 1, .columns = 2});
    grid->setHeading(0, 0, heading);
    for (int row = 1; row <= count; ++row) {
        grid->setText(row, 0, plain(row));
        grid->setText(row, 1, formatted(angles[row - 1], "0.00;#.#0"));
    }
    if (angles.empty()) {
        grid->setText(1, 0, noneText);
        grid->setText(1, 1, noneText);
        grid->mergePair(1, 0);
    }
    return grid;
}

int heightForZeros(std::size_t count, int tallest)
{
    const std::array heights{3600, 4150, 4800, 5350, 5900, tallest}; // for each two beyond ten
    // Up to ten stays at step 0, which also keeps the unsigned subtraction from wrapping; 13 gives
    // step 2 and 4800.
    const std::size_t step = count <= 10 ? 0 : (count - 9) / 2;
    return heights[std::min(step, heights.size() - 1)];
}

} // namespace lumeno
