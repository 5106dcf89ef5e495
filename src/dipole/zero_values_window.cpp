/*
 * Shows the zeros stored in app.state.spaceZeros in two grids, one by angle from the dipole's axis
 * and one by main plane. The window's height is chosen from the length, and the Back button then
 * moves down if the plane grid turns out taller than expected. Everything is read once, in the
 * constructor, so the zeros must be stored before the window opens.
 */
#include "dipole/zero_values_window.h"

#include "platform/controls.h"
#include "shared/angle_grid.h"
#include "shared/qt_text.h"

namespace lumeno {
namespace {

constexpr int headRows = 2;
constexpr char noZero[] = "None Zero";

/// In twips. A whole number of wavelengths has only half the zeros of its neighbours.
int windowHeight(double lwl)
{
    constexpr std::array wholeLengths{3000, 3000, 3000, 3000, 3800, 3000,
                                      3800, 3800, 4000, 4200, 4700};
    constexpr std::array otherLengths{3000, 3000, 3000, 3800, 4100, 4650, 5300, 5850, 6320, 6900};
    // The fraction is dropped, so a length of 4 takes 3800 from the first table and 4.5 takes 4100
    // from the second. Lengths must lie between 0 and 10, because at() throws beyond the last
    // entry.
    const auto whole = std::size_t(lwl);
    return double(whole) == lwl ? wholeLengths.at(whole) : otherLengths.at(whole);
}

void fillColumn(Grid& grid, int column, std::span<const float> angles)
{
    // The third section of the format is for zero, which "#.#0" alone would print without a digit
    // before the point. An empty span leaves the column as it was.
    for (int row = headRows; const float angle : angles)
        grid.setText(row++, column, formatted(angle, "#.#0;;0.00"));
}

Grid* addPlaneGrid(QWidget* parent, const SpaceZeros& zeros)
{
    const std::array halfPlanes{&zeros.ph90, &zeros.ph270, &zeros.ph0, &zeros.ph180};
    std::size_t rows = std::max<std::size_t>(1, (zeros.xOy.size() + 1) / 2); // in two columns
    // The grid is as long as its longest column, with at least one row to hold the text for no
    // zeros.
    for (const HalfPlaneZeros* half : halfPlanes)
        rows = std::max(rows, half->angles.size());

    auto* grid = new Grid(parent, "MSFlexGrid2", {2640, 0},
                          {.rows = headRows + int(rows), .columns = 6, .fixedRows = headRows});
    for (int column = 0; const char* head : {"th90", "th90", "ph90", "ph270", "ph0", "ph180"}) {
        // Two columns belong to each plane, so column / 2 picks its name: columns 2 and 3 are both
        // mainPlanes[1].
        grid->setHeading(0, column, planeName(mainPlanes[column / 2]));
        grid->setHeading(1, column++, head);
    }
    for (const int column : {0, 2, 4})
        grid->mergePair(0, column);
    grid->mergePair(1, 0);

    const std::span xOy(zeros.xOy);
    // The first column is filled before the second. Five zeros in three rows split into three and
    // two; with six rows all five stay in the first. As rows is at least half the count, the rest
    // fits, and the minimum keeps first() within the span.
    const std::size_t firstColumn = std::min(rows, xOy.size());
    fillColumn(*grid, 0, xOy.first(firstColumn));
    fillColumn(*grid, 1, xOy.subspan(firstColumn));
    if (xOy.empty()) {
        grid->setText(headRows, 0, noZero);
        grid->setText(headRows, 1, noZero);
        grid->mergePair(headRows, 0);
    }

    for (int column = 2; const HalfPlaneZeros* half : halfPlanes) {
        // An empty list has two meanings, no zero at all or a zero in every direction of the
        // half-plane, and the flag tells them apart. The text stays, as fillColumn then writes
        // nothing.
        if (half->angles.empty())
            grid->setText(headRows, column, half->everywhere ? "Everywhere Zero" : noZero);
        fillColumn(*grid, column++, half->angles);
    }
    grid->fitToCells();
    return grid;
}

} // namespace

ZeroValuesWindow::ZeroValuesWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form15", "Zero values of Radiation Pattern", Border::Dialog)
{
    const SpaceZeros& zeros = app.state.spaceZeros;
    const int height = windowHeight(zeros.lwl);
    move(toPixels(45), toPixels(330));
    setSize(9000, height);

    auto* symbol =
        new PictureBox(surface(), "Picture1", {120, 2760, 690, 360}, subscriptSymbol("ξ", "l"));
    // The box only supplies the picture for the grid's heading and is not shown itself.
    symbol->hide();
    Grid* axisGrid = addAngleGrid(surface(), "MSFlexGrid1", {240, 0}, "# Zero", zeros.zeroAngles);
    axisGrid->setCellPicture(0, 1, symbol->picture());
    axisGrid->fitToCells();
    Grid* planeGrid = addPlaneGrid(surface(), zeros);

    auto* back =
        addButton(surface(), "Command1", {7000, height - 860, 855, 375}, "Back", [this, &app] {
            close();
            app.windows.show(FormCode::DipoleInSpace);
        });
    // The plane grid starts at the top of the surface, so its height is also its lower edge. It
    // must be filled and fitted before this, or the button could end up behind it.
    back->move(back->x(), std::max(back->y(), planeGrid->height() + 6));
    back->setFocus();

    addToolTip({axisGrid},
               "Minimum-Zero Directions of E Radiation Pattern Relative to the Dipole Axis.");
    addToolTip({planeGrid}, "Zero Directions of E Radiation Pattern in 3 Main Planes.");
}

} // namespace lumeno
