/*
 * Prints the window whose form code stands in the shared state. A click on one of the two ink
 * options leads to print(), which finds or opens that window, asks for a printer, checks an output
 * file against the files already read, and then prints the window's surface. A monochrome print
 * first turns listed controls white and sets the graphs to monochrome. The graphs get their
 * colours back afterwards, but the controls stay white.
 */
#include "frame/print_window.h"

#include "planegraph/polar_graph.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/printing.h"

#include <QPrinter>

namespace lumeno {
namespace {

/// The controls of one kind with the numbers from `first` to `last`.
struct Controls {
    const char* kind;
    int first;
    // May be left out for a single control: {"Label", 20} covers number 20 alone.
    int last = first;
};

/// The controls that turn white for a monochrome print, besides the window itself.
std::vector<Controls> whitenedControls(FormCode code)
{
    switch (code) {
    case FormCode::DipoleOnZ:
        return {{"Frame", 1, 2}, {"Option", 1, 7}, {"Label", 1, 11}, {"Picture", 1}};
    case FormCode::ArrayData:
        return {{"Frame", 1, 4}, {"Option", 1, 8}, {"Label", 1, 4}};
    case FormCode::ArrayGraphics:
        return {{"Picture", 1}, {"Label", 4, 12}};
    case FormCode::DipoleResults:
    case FormCode::ArrayMaxima:
    case FormCode::ZeroValues:
        return {{"MSFlexGrid", 1, 2}};
    case FormCode::DipoleHelp:
        return {{"Label", 1, 7}};
    case FormCode::GeneralHelp:
        return {{"Label", 1, 4}};
    case FormCode::ArrayDataHelp:
        return {{"Label", 1, 12}};
    case FormCode::ArrayGraphicsHelp:
        return {{"Label", 1, 3}};
    case FormCode::DataFiles:
        return {{"Frame", 1}, {"Label", 3}, {"Label", 9, 10}, {"Picture", 1, 2}};
    case FormCode::DataFilesHelp:
        return {{"Label", 1, 6}};
    case FormCode::DipoleInSpace:
        return {{"Frame", 1, 3}, {"Option", 1, 10}, {"Label", 1, 11}, {"Picture", 1}};
    case FormCode::Exit:
        return {{"Label", 1, 2}};
    case FormCode::ShortDipoles:
        return {{"Frame", 1, 4}, {"Option", 1, 7}, {"Label", 1, 12},
                {"Label", 20},   {"Picture", 1},   {"Picture", 3}};
    case FormCode::ShortDipolesHelp:
        return {{"Label", 1, 11}};
    // For a window without a list, whiten() still turns the surface itself white.
    default:
        return {};
    }
}

/// The window stays white until it is loaded again.
void whiten(ChildWindow& window, FormCode code)
{
    // Controls are found by object name, so "Option" and 7 give "Option7". The lists above must
    // therefore match the names given where each window is built.
    const auto control = [&](const char* kind, int number) {
        return window.findChild<QWidget*>(kind + QString::number(number));
    };

    setBackColour(window.surface(), Qt::white);
    for (const auto [kind, first, last] : whitenedControls(code)) {
        for (int number = first; number <= last; ++number)
            setBackColour(control(kind, number), Qt::white);
    }
    if (code == FormCode::ArrayGraphics) {
        // Pictures 2, 3 and 4 take over the images of 5, 6 and 7. The casts are unchecked, so
        // these names must belong to PictureBox controls.
        for (const int rowLetter : {2, 3, 4}) {
            const auto* blackOnWhite = static_cast<PictureBox*>(control("Picture", rowLetter + 3));
            static_cast<PictureBox*>(control("Picture", rowLetter))
                ->setPicture(blackOnWhite->picture());
        }
    }
}

void setGraphsMonochrome(ChildWindow& window, bool monochrome)
{
    for (PolarGraph* graph : window.findChildren<PolarGraph*>())
        graph->setMonochrome(monochrome);
}

} // namespace

PrintWindow::PrintWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form8", "Print...", Border::Fixed), app_(app)
{
    setSize(3000, 2000);
    addInk("Option1", {360, 240, 2445, 375}, " Print Monochrome", Ink::Monochrome);
    addInk("Option2", {360, 960, 2055, 375}, " Print Color", Ink::Colour);
}

void PrintWindow::clearOptions()
{
    clearSelection(options_);
}

// A press comes before the release that checks the button. Clearing the group on the press thus
// makes each click a change from unchecked to checked, which starts a print.
void PrintWindow::addInk(const QString& name, Place place, const QString& caption, Ink ink)
{
    QRadioButton* option = addOption(surface(), name, place, caption);
    option->setFont(serifFont(12, QFont::Bold));
    options_.addButton(option);
    onSelected(option, [this, ink] { print(ink); });

    // The selected option must answer a click too, as after a cancelled dialog.
    connect(option, &QRadioButton::pressed, this, &PrintWindow::clearOptions);
}

void PrintWindow::print(Ink ink)
{
    const FormCode code = app_.state.formCode;
    ChildWindow& window =
        app_.windows.find(code) ? *app_.windows.find(code) : app_.windows.open(code);

    QPrinter printer(QPrinter::HighResolution);
    // A cancelled dialog returns before anything in the window has changed.
    if (!askPrinter(printer, *window.surface()))
        return;
    // The name is empty unless the output goes to a file. The check comes before whitening, so a
    // refused file leaves the window as it was.
    const QString file = printer.outputFileName();
    if (!file.isEmpty() && !attempt(this, [&] { app_.state.readFiles.checkSpares(file); }))
        return;

    if (ink == Ink::Monochrome)
        whiten(window, code);
    attempt(this, [&] {
        setGraphsMonochrome(window, ink == Ink::Monochrome);
        // The guard restores the graphs even if printWindow throws. After a colour print it sets
        // what is already set.
        const auto backToColour = qScopeGuard([&] { setGraphsMonochrome(window, false); });
        printWindow(printer, *window.surface());
    });
}

} // namespace lumeno
