/*
 * Builds the main window: its menus, the first working folder and the table of factories from
 * which app_.windows makes the child windows. Menu handlers leave their choice in app_.state,
 * where resultKind and formCode tell later commands what the user is working on; Save As and Print
 * depend on them. The windows that show 3D scenes share the one handoff_. The constructor sets all
 * this up, start() then shows the window and opens the About window, and on closing the child
 * windows go first.
 */
#include "frame/main_window.h"

#include "array/array_data_window.h"
#include "array/array_graphics_window.h"
#include "array/array_maxima_window.h"
#include "datafiles/data_files_window.h"
#include "datafiles/plane_image_window.h"
#include "dipole/dipole_in_space_window.h"
#include "dipole/dipole_on_z_window.h"
#include "dipole/dipole_results_window.h"
#include "dipole/zero_values_window.h"
#include "frame/help_window.h"
#include "frame/print_window.h"
#include "frame/startup_windows.h"
#include "planegraph/three_plane_panel.h"
#include "platform/dialogs.h"
#include "platform/help_viewer.h"
#include "shared/qt_text.h"
#include "shortdipoles/short_dipoles_window.h"

#include <QMenuBar>
#include <QScreen>

namespace lumeno {
namespace {

// Parent is the menu bar or another menu. The name goes to the menu and to its action, so either
// can be found by it.
template <class Parent>
QMenu* addMenu(Parent* parent, const QString& name, const QString& caption)
{
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The action is also the context of the connection, so the handler goes when the action does. The
// action is returned for callers that want to change it, such as to disable it.
QAction* addItem(QMenu* menu, const QString& name, const QString& caption,
                 std::function<void()> handler)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, action, std::move(handler));
    return action;
}

// TEMP is tried before TMP. A variable that is unset or names no existing directory is passed
// over, and Qt's own temporary path is the last resort.
QString initialWorkDir()
{
    for (const char* variable : {"TEMP", "TMP"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (QFileInfo(folder).isDir())
            return QDir::toNativeSeparators(QDir(folder).absolutePath());
    }
    return QDir::toNativeSeparators(QDir::tempPath());
}

} // namespace

// handoff_ keeps a reference to app_.state.readFiles and uses it again in its destructor, so app_
// has to be constructed before it and destroyed after it.
MainWindow::MainWindow(const QString& appPath)
    : app_(*new Workspace(this)), handoff_(this, appPath, app_.state.readFiles),
      help_(new HelpViewer(this, QDir(appPath).filePath("lumeno.hlp")))
{
    setObjectName("MDIForm1");
    setWindowTitle("Radiation Patterns");
    setCentralWidget(&app_.workspace);
    app_.state.appPath = appPath;
    app_.state.workDir = initialWorkDir();

    addFileMenu();
    addPatternsMenu();
    addPreferencesMenu();
    addWindowMenu();
    addHelpMenu();
    registerWindows();
}

MainWindow::~MainWindow()
{
    // Left to QMainWindow, the central widget would be deleted only after the members. Deleting it
    // here also takes it off its parent's list, so it is not deleted twice.
    delete &app_.workspace; // its windows refer to the members, so they must go first
}

void MainWindow::start()
{
    setGeometry(screen()->availableGeometry()); // for desktops that maximise late, or not at all
    showMaximized();
    app_.windows.open(FormCode::About);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    app_.workspace.closeAll();
    help_->close();
    QMainWindow::closeEvent(event);
}

void MainWindow::addFileMenu()
{
    QMenu* menu = addMenu(menuBar(), "file", "&File");
    addItem(menu, "mnsave", "Sa&ve As...", [this] { saveAs(); });
    addItem(menu, "print", "&Print...", [this] { print(); });
    addItem(menu, "exit", "E&xit", endProgram);
}

void MainWindow::addPatternsMenu()
{
    // The returned handler holds copies of code and kind, since opener itself is gone by the time
    // of a click.
    const auto opener = [this](FormCode code, std::optional<ResultKind> kind = std::nullopt) {
        return [this, code, kind] {
            // Without a kind, the current one is kept, and it is looked up at the click. "In
            // Space", for example, leaves resultKind at DipoleOnZ if that was chosen before.
            app_.state.resultKind = kind.value_or(app_.state.resultKind);
            app_.windows.nameAndOpen(code);
        };
    };

    patternsMenu_ = addMenu(menuBar(), "lumeno", "&Radiation Patterns");
    QMenu* one = addMenu(patternsMenu_, "one", "One Dipole");
    addItem(one, "zaxis", "On z axis", opener(FormCode::DipoleOnZ, ResultKind::DipoleOnZ));
    addItem(one, "inspace", "In Space", opener(FormCode::DipoleInSpace));
    addItem(patternsMenu_, "array", "Array", opener(FormCode::ArrayData));
    addItem(patternsMenu_, "function", "By Function", [] {})->setEnabled(false);
    addItem(patternsMenu_, "bydata", "By Data", opener(FormCode::DataFiles));
    addItem(patternsMenu_, "shortdip", "Short Dipole Structures",
            opener(FormCode::ShortDipoles, ResultKind::ShortDipoles));
    patternsMenu_->setEnabled(false); // until a working directory is confirmed
}

void MainWindow::addPreferencesMenu()
{
    QAction* toolTips = addMenu(menuBar(), "prefer", "&Preferences")->addAction("ShowToolTips");
    toolTips->setObjectName("tooltip");
    toolTips->setCheckable(true);
    // Checked before the connection is made, so the workspace is not told of this first state and
    // has to start with its tool tips on.
    toolTips->setChecked(true);
    connect(toolTips, &QAction::toggled, &app_.workspace, &Workspace::setShowsToolTips);
}

void MainWindow::addWindowMenu()
{
    using enum Workspace::Arrangement;
    const auto arranger = [this](Workspace::Arrangement arrangement) {
        return [this, arrangement] { app_.workspace.arrange(arrangement); };
    };

    QMenu* menu = addMenu(menuBar(), "window", "&Window");
    addItem(menu, "cascade", "Cascade", arranger(Cascade));
    addItem(menu, "vertical", "Tile Vertical", arranger(TileVertical));
    addItem(menu, "Horizontal", "Tile Horizontal", arranger(TileHorizontal));
    addItem(menu, "arranei", "Arrange Icons", arranger(Icons));
    menu->addSeparator();

    // Gives each new child window an entry in this menu. The entry belongs to the window and is
    // deleted with it, but leaves the menu as soon as the window is unloading. Its text is the
    // title at the time of adding.
    connect(&app_.workspace, &Workspace::windowAdded, menu, [this, menu](ChildWindow* window) {
        auto* entry = new QAction(window->windowTitle(), window);
        entry->setCheckable(true);
        menu->addAction(entry);
        connect(entry, &QAction::triggered, window,
                [this, window] { app_.workspace.bringForward(*window); });
        // A click toggles a checkable entry, whichever window is in front. Setting the marks anew
        // each time the menu opens keeps them true.
        connect(menu, &QMenu::aboutToShow, entry,
                [this, window, entry] { entry->setChecked(app_.workspace.isInFront(window)); });
        connect(window, &ChildWindow::unloading, menu, [=] { menu->removeAction(entry); });
    });
}

void MainWindow::addHelpMenu()
{
    // Some topics also name their help window for printing, without opening it.
    const auto topic = [this](int context, std::optional<FormCode> code = std::nullopt) {
        return [this, context, code] {
            // A topic without a code leaves formCode alone: topic(1011) changes nothing there,
            // while topic(1010, FormCode::DipoleHelp) makes the dipole help the form to print.
            app_.state.formCode = code.value_or(app_.state.formCode);
            help_->showTopic(context);
        };
    };

    QMenu* menu = addMenu(menuBar(), "help", "&Help");
    addItem(menu, "whatis", "What is Lumeno?", topic(1020));
    addItem(menu, "running", "Running Lumeno", topic(1023));
    addItem(menu, "nc", "Notational Conventions", topic(1021));
    addItem(menu, "ht", "Help Topics", [this] { help_->showFinder(); });
    menu->addSeparator()->setObjectName("aaa");
    addItem(menu, "general", "General",
            [this] { app_.windows.nameAndOpen(FormCode::GeneralHelp); });
    QMenu* one = addMenu(menu, "od", "One Dipole");
    addItem(one, "onedi", "One Dipole on z Axis", topic(1010, FormCode::DipoleHelp));
    addItem(one, "onein", "One Dipole in Space", topic(1011));
    addItem(menu, "arraydi", "Array", topic(1012, FormCode::ArrayDataHelp));
    addItem(menu, "bf", "By Function", topic(1014));
    addItem(menu, "rd", "By Data", topic(1015, FormCode::DataFilesHelp));
    menu->addSeparator()->setObjectName("aa");
    addItem(menu, "about", "About", [this] { app_.windows.open(FormCode::About); });
}

void MainWindow::registerWindows()
{
    using enum FormCode;
    WindowRegistry& windows = app_.windows;
    // The factories read patternsMenu_ when they run, so addPatternsMenu() must have set it before
    // the About window is first opened.
    windows.add(About, [this] { return new AboutWindow(app_, *patternsMenu_); });
    windows.add(WorkingDirectory, [this] { return new WorkDirWindow(app_, *patternsMenu_); });
    windows.add(Exit, [this] { return new ExitWindow(app_); });
    windows.add(Print, [this] { return new PrintWindow(app_); });
    windows.add(DipoleOnZ, [this] { return new DipoleOnZWindow(app_); });
    windows.add(DipoleResults, [this] { return new DipoleResultsWindow(app_); });
    windows.add(DipoleInSpace, [this] { return new DipoleInSpaceWindow(app_); });
    windows.add(ZeroValues, [this] { return new ZeroValuesWindow(app_); });
    windows.add(ArrayData, [this] { return new ArrayDataWindow(app_); });
    windows.add(ArrayGraphics, [this] { return new ArrayGraphicsWindow(app_, handoff_); });
    windows.add(ArrayMaxima, [this] { return new ArrayMaximaWindow(app_); });
    windows.add(ShortDipoles, [this] { return new ShortDipolesWindow(app_, handoff_); });
    windows.add(DataFiles, [this] { return new DataFilesWindow(app_, handoff_); });
    windows.add(PlaneImage, [this] { return new PlaneImageWindow(app_); });
    // The reference stays valid after the loop, as it refers to a page in the static array behind
    // helpPages().
    for (const HelpPage& page : helpPages())
        windows.add(page.code, [this, &page] { return new HelpWindow(app_, page); });
}

// Asks for a plane and has the three-plane panel of the current form save it. Nothing is asked
// while there is no result, and nothing is saved without an answer or for a form other than the
// two named below.
void MainWindow::saveAs()
{
    if (app_.state.resultKind == ResultKind::None)
        return;
    const std::optional<QString> answer =
        askText(this, "Save the image of Radiation Pattern",
                "Radiation Pattern in which Plane?\n\nxOy=1\nyOz=2\nzOx=3");
    const FormCode code = app_.state.formCode;
    if (!answer || answer->isEmpty() ||
        (code != FormCode::DipoleOnZ && code != FormCode::ShortDipoles))
        return;

    std::optional<Plane> savePlane;
    // The answers count from 1 and the array from 0, so "2" takes mainPlanes[1]. A number such as
    // 4 leaves savePlane empty, and saveGraph is still called with that.
    if (const int number = roundToEven(numberIn(*answer)); number >= 1 && number <= 3)
        savePlane = mainPlanes[number - 1];
    // The result of findChild is used unchecked, so a form code may be let through above only if
    // its window contains a ThreePlanePanel.
    app_.windows.load(code).findChild<ThreePlanePanel*>()->saveGraph(savePlane, app_.state);
}

void MainWindow::print()
{
    // The cast relies on registerWindows(), which files a PrintWindow under FormCode::Print. The
    // options are cleared at each print command, even if the window was open already.
    if (app_.state.formCode != FormCode::None)
        static_cast<PrintWindow&>(app_.windows.open(FormCode::Print)).clearOptions();
}

} // namespace lumeno
