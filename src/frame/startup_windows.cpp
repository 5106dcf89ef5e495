/*
 * Takes the user from the greeting to a chosen working directory. The About window tests the
 * decimal symbol, and a comma leads to the Exit window, whose OK button ends the program. The
 * About window opens the working directory window when it loses the front to anything but the Exit
 * window, or when it unloads while the patterns menu is disabled. OK in that window enables the
 * menu, and the chosen folder is kept in the shared state.
 */
#include "frame/startup_windows.h"

#include "platform/controls.h"
#include "platform/folder_lists.h"
#include "platform/look.h"

#include <QCoreApplication>

namespace lumeno {

// Makes exec() in main return, after which the main window is destroyed there.
void endProgram()
{
    QCoreApplication::exit(); // quit() would close the windows first
}

AboutWindow::AboutWindow(AppContext& app, QWidget& patternsMenu)
    : ChildWindow(app.workspace, "Form5", "About", Border::Dialog), app_(app)
{
    setSize(9630, 4260);
    setBackdrop(artwork("about"));
    setBackColour(surface(), Qt::black);

    QLineEdit* sample = addTextBox(surface(), "Text1", {8400, 120, 975, 315}, 8);
    sample->hide();
    // The number is below a thousand and so has no grouping symbol: a comma in "1,25" can only be
    // the decimal symbol.
    sample->setText(QLocale().toString(1.25, 'f', 2));
    decimalComma_ = sample->text().contains(',');
    if (decimalComma_)
        patternsMenu.setEnabled(false);

    const auto addLine = [this](const QString& name, Place place, const QString& text) {
        QLabel* label = addLabel(surface(), name, place, text, serifFont(12));
        label->setAlignment(Qt::AlignCenter);
        setBackColour(label, Qt::black);
        setTextColour(label, Qt::cyan);
    };
    addLine("Label1", {2400, 2740, 4700, 350}, "Lumeno, version " LUMENO_VERSION);
    addLine("Label2", {3820, 3100, 1860, 350}, "Made for learning");
    addLine("Label3", {750, 3460, 8000, 300},
            "Far-field radiation patterns of dipoles, arrays and wire antennas");

    auto* ok = addButton(surface(), "Command1", {8520, 2760, 615, 495}, "OK", [this] { close(); });
    ok->setFont(serifFont(12, QFont::Bold));
    ok->setFocus();

    // However the window is closed, the way to the work windows must stay open.
    connect(this, &ChildWindow::unloading, [&app, &patternsMenu] {
        if (!patternsMenu.isEnabled())
            app.windows.open(FormCode::WorkingDirectory);
    });
}

// The constructor just notes the comma; the message waits until this window is loaded.
void AboutWindow::loaded()
{
    if (decimalComma_)
        app_.windows.show(FormCode::Exit);
}

// Showing the Exit window takes the front from this one too, and the working directory window must
// not open over that message.
void AboutWindow::deactivated()
{
    if (!app_.workspace.isInFront(app_.windows.find(FormCode::Exit)))
        app_.windows.open(FormCode::WorkingDirectory);
}

ExitWindow::ExitWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form12", "Exit Program", Border::Dialog)
{
    // The position is converted because move() gets pixels, while setSize takes the unconverted
    // units.
    move(toPixels(1710), toPixels(1545));
    setSize(4500, 2670);

    addLabel(surface(), "Label2", {0, 0, 4695, 375}, "StartUp Message", serifFont(12, QFont::Bold))
        ->setAlignment(Qt::AlignCenter);
    addLabel(surface(), "Label1", {120, 480},
             "The Lumeno program will terminate.\n"
             "Change the Decimal Symbol from , to . \n"
             "and the Digit Grouping Symbol from . to , \n"
             " in Control Panel->Regional Settings->Number",
             serifFont(12));
    addLabel(surface(), "Label3", {0, 1680, 4695, 495}, "!!!", serifFont(24, QFont::Bold))
        ->setAlignment(Qt::AlignCenter);

    auto* ok = addButton(surface(), "Command1", {2040, 2280, 615, 375}, "OK", endProgram);
    ok->setFont(serifFont(9.75, QFont::Bold));
    ok->setFocus();
}

WorkDirWindow::WorkDirWindow(AppContext& app, QWidget& patternsMenu)
    : ChildWindow(app.workspace, "Form18", "Select Working Directory", Border::None)
{
    setSize(5520, 3495);
    setBackdrop(artwork("working_directory"));
    surface()->setFont(sansFont(9.75));

    addLabel(surface(), "Label1", {1650, 240}, "Select Working Directory")
        ->setAutoFillBackground(false);
    auto* drives = new DriveList(surface(), "Drive1", {360, 570, 4800, 345});
    auto* folders = new FolderList(surface(), "Dir1", {360, 960, 4800, 1665});
    // The folder needs no storing here, since the folderChanged handler below has already written
    // it to workDir.
    auto* ok =
        addButton(surface(), "Command1", {2325, 2760, 855, 495}, "OK", [this, &patternsMenu] {
            patternsMenu.setEnabled(true);
            close();
        });
    ok->setFont(sansFont(12, QFont::Bold));
    ok->setFocus();

    addToolTip({drives}, "Select a Drive from List.");
    addToolTip({folders}, "Select Directory : Double Click on It and Press OK.");

    connect(drives, &DriveList::currentTextChanged, this, [=](const QString& drive) {
        folders->setFolder(drive);
        drives->showDriveOf(folders->folder()); // back to the old drive, if that one is unreadable
    });
    // A change of drive arrives here as well, by way of the folder list, so workDir is written in
    // one place.
    connect(folders, &FolderList::folderChanged, this, [&app, drives](const QString& folder) {
        app.state.workDir = folder;
        drives->showDriveOf(folder);
    });
    // Set after the connections, so that a folderChanged sent from here reaches the handler above.
    // If no folder results, the selected drive is tried instead.
    folders->setFolder(app.state.workDir);
    if (folders->folder().isEmpty())
        folders->setFolder(drives->currentText());
}

} // namespace lumeno
