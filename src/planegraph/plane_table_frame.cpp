/*
 * Lists the values of one plane at a time, with a row for each angle. Selecting an option runs
 * showPlane, which empties the value columns, rewrites the angles and fills that plane's column
 * from tables_. setTables stores new values and clears the selection, so the grid is filled again
 * by the next select() or click.
 */
#include "planegraph/plane_table_frame.h"

#include "shared/qt_text.h"

namespace lumeno {
namespace {

// Row 0 holds the headings, so row r shows element r - 1 and the last row equals the table's size.
constexpr int lastRow = std::tuple_size_v<PlaneTable>;

// Column 0 belongs to the angles, which moves each plane one column to the right.
int columnOf(Plane plane)
{
    return int(plane) + 1;
}

QString valueText(Plane plane, double value)
{
    if (value <= 1)
        return formatted(value, "0.##0;;0.000");

    // Only a data file, whose values are single precision, can exceed full scale.
    return plane == Plane::XOY ? formatted(value, "#.##")
                               : QString::fromStdString(plainText(float(value)));
}

} // namespace

PlaneTableFrame::PlaneTableFrame(QWidget* parent, Place place)
    : Frame(parent, "Frame1", {place.left, place.top, 4095, 2895}, "Plane")
{
    for (const Plane plane : mainPlanes) {
        const int column = columnOf(plane);
        auto* option = addOption(this, "Option" + plain(column), {465 + 900 * column, 225});
        option->setAccessibleName(planeName(plane));
        options_.addButton(option, int(plane));
        onSelected(option, [this, plane] { showPlane(plane); });
    }

    grid_ = new Grid(this, "MSFlexGrid1", {120, 480, 3855, 2310},
                     {.rows = lastRow + 1, .columns = 4, .fixedColumns = 1, .columnWidth = 900});
    for (const Plane plane : mainPlanes)
        grid_->setHeading(0, columnOf(plane), planeName(plane));
    tableAngles(Plane::XOY);
}

void PlaneTableFrame::setTables(const PerPlane<PlaneTable>& tables)
{
    tables_ = tables;
    // Without a selected plane the value columns are already empty.
    if (options_.checkedButton())
        emptyValues();
    // With nothing selected, choosing the same plane again counts as a change and shows the new
    // values.
    clearSelection(options_);
}

void PlaneTableFrame::select(Plane plane)
{
    options_.button(int(plane))->setChecked(true);
}

std::vector<QWidget*> PlaneTableFrame::controls()
{
    return {this, grid_, options_.button(0), options_.button(1), options_.button(2)};
}

void PlaneTableFrame::showPlane(Plane plane)
{
    emptyValues();
    grid_->setHeading(0, 0, plane == Plane::XOY ? "phi" : "theta");
    tableAngles(plane);
    for (int row = 1; row <= lastRow; ++row)
        grid_->setText(row, columnOf(plane), valueText(plane, tables_[plane][row - 1]));
}

void PlaneTableFrame::tableAngles(Plane plane)
{
    for (int row = 1; row <= lastRow; ++row) {
        // Theta rises to 180 and falls again on the other side: row 271 is 270 degrees around and
        // reads 90. Phi runs on and reads 270.
        const int around = row - 1;
        grid_->setText(row, 0,
                       plain(plane == Plane::XOY ? around : std::min(around, 360 - around)));
    }
}

void PlaneTableFrame::emptyValues()
{
    for (const Plane plane : mainPlanes) {
        for (int row = 1; row <= lastRow; ++row)
            grid_->setText(row, columnOf(plane), {});
    }
}

} // namespace lumeno
