/*
 * Builds a form from the array result in the shared state, once, in the constructor. Two angle
 * grids list the zeros and main maxima of the array factor, and a frame beside them lists six
 * maxima by which patterns were normalised. The Back button closes the form and shows the array
 * graphics again.
 */
#include "array/array_maxima_window.h"

#include "platform/controls.h"
#include "platform/look.h"
#include "shared/angle_grid.h"
#include "shared/qt_text.h"

namespace lumeno {

ArrayMaximaWindow::ArrayMaximaWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form17",
                  "Max and Zero Values of Array Factor - Max Values of Patterns", Border::Dialog)
{
    const ArrayResult& result = app.state.array;
    // Without zeros the form has a fixed height; otherwise the height follows from their number.
    setSize(7785, result.afZeros.empty() ? 3195 : heightForZeros(result.afZeros.size(), 7000));

    auto* back = addButton(surface(), "Command1", {5820, 2760, 1455, 375}, "Back", [this, &app] {
        close();
        app.windows.show(FormCode::ArrayGraphics).showMaximized();
    });
    back->setFocus();
    addDirections(result);
    addPatternMaxima(result);
}

void ArrayMaximaWindow::addDirections(const ArrayResult& result)
{
    // This box is never seen. It only draws the symbol, whose picture both grids then take for
    // their cell (0, 1).
    auto* symbol =
        new PictureBox(surface(), "Picture1", {1560, 2640, 690, 360}, subscriptSymbol("ξ", "d"));
    symbol->hide();

    Grid* zeros =
        addAngleGrid(surface(), "MSFlexGrid1", {240, 0}, "# Zero", result.afZeros, "None Zero");
    Grid* maxima = addAngleGrid(surface(), "MSFlexGrid2", {2880, 0}, "# Max", result.afMaxima,
                                "None Main Max");
    for (Grid* grid : {zeros, maxima}) {
        grid->setCellPicture(0, 1, symbol->picture());
        grid->fitToCells(6090); // twenty directions; more scroll
    }
    addToolTip({zeros}, "Minimum-Zero Directions of Array Factor Relative to the Array Axis.");
    addToolTip({maxima}, "Main Max Directions of Array Factor Relative to the Array Axis.");
}

void ArrayMaximaWindow::addPatternMaxima(const ArrayResult& result)
{
    auto* frame = new Frame(surface(), "Frame1", {5520, 120, 2055, 2535}, "Max of Patterns");
    addToolTip({frame}, "Max Values from Evaluation.");

    int row = 0;
    const auto addRow = [&](const char* name, const char* caption, const char* valueName,
                            double value) {
        // Each call places one line of the frame and counts `row` up, so the order of the calls is
        // the order on screen. The third call, with `row` at 2, gets top 345 + 720 = 1065 and its
        // rule at 997.
        const int top = 345 + 360 * row;
        // The first line has no rule above it, so the rules are named Line1 to Line5.
        if (row > 0)
            addLine(frame, "Line" + plain(row), {120, top - 68, 1815, 0});
        ++row;
        // The value's label stays inside; the caption's is returned, so that the caller can give
        // it a tooltip.
        addLabel(frame, valueName, {1260, top}, formatted(value, "0.00;#.#0"));
        return addLabel(frame, name, {120, top}, caption, sansFont(9.75));
    };

    const QString ofGenerator =
        "Max value of pre-normalized E of Generator per 0.3 Degrees in 3 main planes.";
    addToolTip({addRow("Label1", "Emax 2D =", "Label2", result.total.max2d)},
               "Max value from evaluation of pre-normalized E per 0.3 Degrees in 3 main planes.");
    addToolTip({addRow("Label3", "Emax 3D =", "Label4", result.total.max3d)},
               "Max value from evaluation of pre-normalized E in space per 5 Degrees.");
    addToolTip({addRow("Label5", "Amax 2D =", "Label6", result.factor.max2d)},
               "Max value of AF from evaluation per 0.3 Degrees in 3 main planes.");
    addToolTip({addRow("Label7", "Amax 3D =", "Label8", result.factor.max3d)}, ofGenerator);
    addRow("Label9", "Gmax 2D =", "Label11", result.generator.max2d)->setToolTip(ofGenerator);
    addRow("Label10", "Gmax 3D =", "Label12", result.generator.max3d)->setToolTip(ofGenerator);
}

} // namespace lumeno
