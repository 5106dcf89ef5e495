/*
 * Lists the zeros, main maxima and directivity that the dipole-on-z window left in
 * app.state.dipoleOnZ. All grids are filled once, in the constructor, so the figures must be
 * stored before the window opens, and a new length needs a new window. The Back button closes this
 * window and returns to the one with the inputs.
 */
#include "dipole/dipole_results_window.h"

#include "platform/controls.h"
#include "shared/angle_grid.h"
#include "shared/patterns.h"
#include "shared/qt_text.h"

namespace lumeno {

DipoleResultsWindow::DipoleResultsWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form2", "Max And Zero values of Radiation Pattern - Directivity",
                  Border::Dialog)
{
    const DipoleFigures& figures = app.state.dipoleOnZ;
    move(toPixels(1740), toPixels(1950));
    setSize(6240, heightForZeros(figures.zeros.size(), 7500));

    auto* back = addButton(surface(), "Command1", {3240, 1920, 1455, 375}, "Back", [this, &app] {
        close();
        // Only app is used after close(), so nothing here depends on the window still being there.
        app.windows.show(FormCode::DipoleOnZ);
    });
    back->setFocus();
    addZeros(figures);
    addMaxima(figures);
    addDirectivity(figures);
}

void DipoleResultsWindow::addZeros(const DipoleFigures& figures)
{
    Grid* grid = addAngleGrid(surface(), "MSFlexGrid1", {480, 0}, "# Zero", figures.zeros);
    grid->setHeading(0, 1, "theta");
    // Comes after the heading, so that the size allows for its text.
    grid->fitToCells();
    addToolTip({grid}, "Minimum-Zero Directions of E Radiation Pattern.");
}

void DipoleResultsWindow::addMaxima(const DipoleFigures& figures)
{
    std::vector angles{figures.thetaMax};
    // The pattern is symmetrical about xOy, so a maximum at 43° has a twin at 137°. At 90° the two
    // coincide and get one row.
    if (figures.thetaMax != 90)
        angles.push_back(180 - figures.thetaMax);

    auto* grid = new Grid(surface(), "MSFlexGrid2", {3120, 0},
                          {.rows = int(angles.size()) + 1, .columns = 2});
    grid->setHeading(0, 0, "theta");
    grid->setHeading(0, 1, "Max");
    for (int row = 1; const int theta : angles) {
        grid->setText(row, 0, plain(theta));
        // Two decimals would show a peak of 0.004 as 0.00, so small values are given with an
        // exponent. The row advances only here, after both of its cells are written.
        grid->setText(row++, 1, formatted(figures.eMax, figures.eMax < 0.01 ? "0.# E-" : "0.#0"));
    }
    grid->fitToCells();
    addToolTip({grid}, "Main Max Values of pre-normalized E Radiation Pattern in 3 main planes.");
}

void DipoleResultsWindow::addDirectivity(const DipoleFigures& figures)
{
    // In decibels, a dipole up to a tenth of a wavelength counts as the ideal short one, and the
    // half-wave dipole is the reference of dBd.
    const double dValue = figures.lwl <= 0.1 ? 1.5 : figures.dValue;
    // The test for equality works because 0.5 has an exact binary form. Without it, the error of
    // the numerical integration could show as a small value other than zero.
    const double dBd = figures.lwl == 0.5 ? 0 : toDbd(dValue);

    auto* grid = new Grid(surface(), "MSFlexGrid3", {3120, 960},
                          {.rows = 3, .columns = 2, .fixedRows = 0, .fixedColumns = 1});
    grid->setColumnWidth(0, toPixels(1300));
    grid->setColumnWidth(1, toPixels(705));
    grid->setHeading(0, 0, "Directivity");
    grid->setHeading(1, 0, "dBi");
    grid->setHeading(2, 0, "dBd");
    // This row shows the integrated value itself, while the two below use the adjusted dValue. For
    // a length of 0.1 that is 1.5, or about 1.76 dBi.
    grid->setText(0, 1, formatted(figures.dValue, "#.#0"));
    grid->setText(1, 1, formatted(toDbi(dValue), "#.#0"));
    grid->setText(2, 1, formatted(dBd, "0.#0"));
    grid->fitToCells();
    addToolTip({grid}, "Simple Numerical Integration with step 0.1 degree.");
}

} // namespace lumeno
