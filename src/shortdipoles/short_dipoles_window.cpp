/*
 * Holds one dipole structure and the field computed from it, and drives both from buttons. The
 * constructor evaluates a built-in dipole at once; clear() empties both and unlocks the frequency,
 * after which readAntenna() or allInOne() can load a file. A structure keeps the wavelength it was
 * made with, so the frequency stays locked while one is held. evaluate() fills result_, from which
 * showResult() writes the tables, graphs and figures and exportPattern() builds its scene, while
 * exportGeometry() needs only the structure.
 */
#include "shortdipoles/short_dipoles_window.h"

#include "export/scene_handoff.h"
#include "planegraph/pixels_frame.h"
#include "planegraph/plane_table_frame.h"
#include "planegraph/three_plane_panel.h"
#include "planegraph/zoom_view.h"
#include "platform/look.h"
#include "platform/programs.h"
#include "shared/qt_text.h"
#include "shared/scroll_entry.h"
#include "shortdipoles/frequency_frame.h"

namespace lumeno {
namespace {

// At the 300 MHz that the frequency frame starts with, the wavelength is 1 m, so this length is
// just the tenth of it that still counts as short.
constexpr ShortDipole builtInDipole{
    .length = 0.1, .current = 1, .phase = 0, .centre = {}, .axis = {0, 0, 1}};
constexpr double builtInScale = 5;

using Column = std::array<QString, 3>;

Grid* addFigureGrid(QWidget* parent, const QString& name, int left, const Column& headings)
{
    auto* grid =
        new Grid(parent, name, {left, 280},
                 {.rows = 3, .columns = 2, .fixedRows = 0, .fixedColumns = 1, .columnWidth = 930});
    for (int row = 0; const QString& heading : headings)
        grid->setHeading(row++, 0, heading);
    grid->fitToCells();
    return grid;
}

// Fills the column beside the headings. An empty Column holds three empty strings, so passing {}
// blanks the figures.
void setFigures(Grid& grid, const Column& figures)
{
    for (int row = 0; const QString& figure : figures)
        grid.setText(row++, 1, figure);
}

/// An angle of the beam's direction, to the tenth of a degree; φ of 359.96° is that of 0°.
QString beamAngle(double degrees)
{
    // Rounding has to come before the remainder: 359.96 becomes 3600 tenths, then 360, then 0,
    // whereas the remainder alone would leave 359.96 to be printed as 360.0. Zero has a pattern of
    // its own, since # holds no place for a leading zero.
    const double tenths = std::fmod(std::round(degrees * 10) / 10, 360);
    return formatted(tenths, tenths == 0 ? "0.0" : "###.0");
}

void showNotice(QWidget* parent, QMessageBox::Icon icon, const Notice& notice)
{
    showMessage(parent, icon, QString::fromStdString(notice.title),
                QString::fromStdString(notice.text));
}

} // namespace

ShortDipolesWindow::ShortDipolesWindow(AppContext& app, SceneHandoff& handoff)
    : ChildWindow(app.workspace, "Form19", "Short Dipole Structures", Border::Sizable), app_(app),
      handoff_(handoff), file_(*this, app.state)
{
    app.windows.unload(FormCode::About);
    setSize(11700, 8500);

    addLabel(surface(), "Label12", {240, 120}, "Working Directory is :");
    path_ = addLabel(surface(), "Label20", {2400, 120, 8895, 240}, {}, sansFont(9.75));
    showPath(app.state.workDir);
    frequency_ = new FrequencyFrame(surface(), {240, 480, 4215, 1455});
    addToolTip({frequency_->entry().box()},
               "Type in the Frequency in [MHz] or use the Scroll Bar.");
    // The controls must all exist before evaluate() below, which writes to the grids, table and
    // graphs and disables a button. The frequency frame comes first because addGraphs() connects
    // to its entry.
    addButtons();
    addFigureGrids();
    addGraphs();

    structure_ = DipoleStructure{{builtInDipole}, frequency_->wavelength()};
    // structure_ has copied the wavelength, so a later change of frequency would not reach it.
    frequency_->setLocked(true);
    antennaButton_->setEnabled(false);
    allInOneButton_->setEnabled(false);
    evaluate();
}

void ShortDipolesWindow::addButtons()
{
    // std::invoke lets an action be either a member function or a lambda that takes the window.
    // Whatever an action returns, such as the page of an export, is dropped here; only allInOne()
    // uses the pages.
    const auto add = [this](const char* name, int left, int top, const char* caption, auto action) {
        return addButton(surface(), name, {left, top, 1380, 360}, caption,
                         [this, action] { std::invoke(action, this); });
    };
    using Self = ShortDipolesWindow;
    antennaButton_ = add("Command1", 240, 2145, "Antenna", &Self::readAntenna);
    evaluateButton_ = add("Command2", 1650, 2145, "Evaluate E", &Self::evaluate);
    geometryButton_ = add("Command4", 240, 2535, "geo.wrl", &Self::exportGeometry);
    patternButton_ = add("Command5", 1650, 2535, "da.wrl", &Self::exportPattern);
    add("Command3", 240, 3015, "Help", [](Self* window) {
        window->app_.state.formCode = FormCode::ShortDipoles;
        window->app_.windows.open(FormCode::ShortDipolesHelp);
    });
    auto* clearButton = add("Command6", 1650, 3015, "Clear", &Self::clear);
    clearButton->setFocus();
    allInOneButton_ = addButton(surface(), "Command7", {5280, 1530, 1260, 510},
                                "All in One - beta -", [this] { allInOne(); });

    addToolTip({antennaButton_},
               "Read Antenna Geometry: #n Ln In Iphn Rkxn Rkyn Rkzn luxn luyn luzn.");
    addToolTip({evaluateButton_},
               "Evaluate 2D and 3D Radiation Pattern and Directivity per 1 degree.");
    addToolTip({geometryButton_},
               "The representation of antenna geometry needs further development.");
    addToolTip({clearButton}, "Clears all data and enables all buttons for a new antenna.");
}

void ShortDipolesWindow::addFigureGrids()
{
    auto* frame = new Frame(surface(), "Frame4", {3120, 2040, 4000, 1335});
    directivityGrid_ = addFigureGrid(frame, "MSFlexGrid3", 75, {"D", "dBi", "dBd"});
    maximumGrid_ = addFigureGrid(frame, "MSFlexGrid2", 2040, {"Emax2D", "theta", "phi"});
    addToolTip({directivityGrid_}, "Simple Numerical Integration with step 0.1 degree.");
    addToolTip({maximumGrid_}, "Emax2D in (thmax, phmax) direction.");
}

void ShortDipolesWindow::addGraphs()
{
    auto* pixels = new PixelsFrame(surface(), {5280, 480}, {});
    table_ = new PlaneTableFrame(surface(), {7200, 480});
    panel_ = new ThreePlanePanel(surface(), {240, 3840}, ThreePlanePanel::Size::Large);
    panel_->addPlaneNames();
    panel_->saveOnRightClick(app_.state);
    // Started once panel_ exists, since the callback uses it.
    pixels->start(1, [this](int width) { panel_->setLineWidth(width); });

    zoom_ = new ZoomView(*this, app_.state, {"Picture3", "temp4.wmf", 5000});
    for (const Plane plane : mainPlanes)
        zoom_->toggleOnClick(panel_->graph(plane));
    zoom_->hideOnAnyClick();
    connect(&frequency_->entry(), &ScrollEntry::changed, zoom_, &QWidget::hide);

    addToolTip({pixels}, PixelsFrame::toolTip);
    addToolTip({table_}, PlaneTableFrame::toolTip);
    addToolTip({panel_}, ThreePlanePanel::toolTip);
    addToolTip(panel_->graphs(), ZoomView::saveToolTip);
    addToolTip({zoom_}, ZoomView::saveToolTip);
}

void ShortDipolesWindow::clear()
{
    for (QPushButton* button :
         {antennaButton_, evaluateButton_, geometryButton_, patternButton_, allInOneButton_})
        button->setEnabled(true);
    frequency_->setLocked(false);
    frequency_->reset();
    showPath(app_.state.workPath);

    // Both go before showResult(), which finds no result and so blanks the tables, graphs and
    // figures.
    structure_.reset();
    result_.reset();
    // Nothing sets this again, so from the first clear on, exports take their scale from the
    // structure and leave the shared work path as it is.
    defaultAntenna_ = false;
    showResult();
    if (allInOne_)
        handoff_.discardLeftScenes();
}

void ShortDipolesWindow::readAntenna()
{
    if (file_.choose())
        readChosenFile();
}

bool ShortDipolesWindow::readChosenFile()
{
    // The box may still show what was typed, such as 300.4, while the wavelength comes from the
    // whole MHz of the bar. This makes the two agree before the file is read at that wavelength.
    frequency_->entry().refill();
    try {
        auto structure = file_.read([this](std::istream& stream) {
            if (!structure_) // with nothing else to name, the window names even a refused file
                showPath(file_.path());
            return readStructure(stream, frequency_->wavelength());
        });
        if (!structure)
            return false;
        // Reached only when the reading succeeded, so a refused file leaves the earlier structure,
        // its path and the state of the controls in place.
        structure_ = std::move(structure);
    } catch (const StructureRefused& refusal) {
        showNotice(this, QMessageBox::Critical, refusal);
        return false;
    }

    showPath(file_.path());
    for (const Notice& warning : structureWarnings(*structure_))
        showNotice(this, QMessageBox::Warning, warning);
    frequency_->setLocked(true);
    antennaButton_->setEnabled(false);
    return true;
}

void ShortDipolesWindow::evaluate()
{
    if (!structure_) {
        showMessage(this, QMessageBox::Critical, "No Antenna Input", "Read Antenna data first");
        return;
    }

    {
        // The inner block ends the hourglass before the results are shown and before a message box
        // can wait for an answer.
        const Hourglass hourglass;
        result_ = evaluateStructure(*structure_);
    }
    showResult();
    evaluateButton_->setEnabled(false);
    if (defaultAntenna_)
        table_->select(Plane::ZOX);
    // Directivity is missing when the field is no stronger than rounding noise or its integral is
    // not positive. result_ is kept even so, and exportPattern() will still accept it.
    if (!result_->directivity) {
        showMessage(this, QMessageBox::Critical, "Wrong Integration",
                    "W R O N G  Value of Integral");
    }
}

void ShortDipolesWindow::showResult()
{
    // Without a directivity the planes are left out as well, so an empty PlanePatterns clears
    // whatever was shown before.
    const bool radiates = result_ && result_->directivity;
    const PlanePatterns planes = radiates ? result_->planes : PlanePatterns{};
    table_->setTables(planes.tables);
    panel_->plot(planes.curves);
    if (!radiates) {
        setFigures(*directivityGrid_, {});
        setFigures(*maximumGrid_, {});
        return;
    }

    const auto [d, thMax, phMax] = *result_->directivity;
    // d is a plain ratio and is turned into decibels only for display: 1.5, the value for a single
    // short dipole, is about 1.76 dBi.
    setFigures(*directivityGrid_, {formatted(d, "#.##0;#.###;##.##"), formatted(toDbi(d), "0.##0"),
                                   formatted(toDbd(d), "0.##0")});
    setFigures(*maximumGrid_,
               {formatted(planes.eMax, "0.##0;#.##0"), beamAngle(thMax), beamAngle(phMax)});
}

void ShortDipolesWindow::showPath(const QString& path)
{
    // A path too long for the window loses its start rather than its file name.
    path_->setText(QDir::toNativeSeparators(path));
    const bool fits = path_->sizeHint().width() <= path_->width();
    path_->setAlignment((fits ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

void ShortDipolesWindow::allInOne()
{
    // Asked before anything changes, so that a refusal here leaves the structure, allInOne_ and
    // the button untouched.
    if (!handoff_.checkReady())
        return;

    // If choose() returns false, nothing counts as refused, and the run goes on with the structure
    // already held, if there is one. A refused file with no earlier structure also goes on, and
    // each step then reports what it lacks.
    const bool refused = file_.choose() && !readChosenFile();
    if (refused && structure_) // the earlier structure is not the one that was asked for
        return;

    // Each step runs whatever became of the one before, and stops at its own guard.
    allInOne_ = true;
    evaluate();
    // A braced list is evaluated from left to right, so the geometry is exported before the
    // pattern. Both are finished before the first page is opened.
    const std::array pages{exportGeometry(), exportPattern()};
    table_->select(Plane::YOZ);
    attempt(this, [&] {
        for (const std::optional<QString>& page : pages) {
            if (page)
                openInBrowser(this, *page);
        }
    });
    // Stays disabled until clear(); the early returns above leave it enabled for another try.
    allInOneButton_->setEnabled(false);
}

std::optional<QString> ShortDipolesWindow::exportGeometry()
{
    if (!checkStructureForScene())
        return std::nullopt;
    const double scale = defaultAntenna_ ? builtInScale : sceneScale(*structure_);
    return exportScene(geometryScene(structureGeometry(*structure_, scale)), "geo",
                       *geometryButton_);
}

std::optional<QString> ShortDipolesWindow::exportPattern()
{
    if (!checkStructureForScene())
        return std::nullopt;
    // Only the presence of a result is tested, not its directivity.
    if (!result_) {
        showMessage(this, QMessageBox::Warning, "No Radiation Pattern data",
                    "Evaluate Radiation Pattern first");
        return std::nullopt;
    }
    return exportScene(patternScene(result_->pattern3d), "da", *patternButton_);
}

std::optional<QString> ShortDipolesWindow::exportScene(const Scene& scene, const QString& name,
                                                       QPushButton& button)
{
    if (!handoff_.checkReady())
        return std::nullopt;

    // A reference, so the new work path is shared state: clear() shows it later. It must be set
    // before the scene's path is put together from it below. The name is appended without a
    // separator, so workPath has to end in one.
    SharedState& state = app_.state;
    if (defaultAntenna_)
        state.workPath = folderOf(QDir(state.workDir).filePath(name));
    return handoff_.run({.scene = scene,
                         .path = state.workPath + name + ".wrl",
                         .jpegName = name + ".jpg",
                         .viewerOnly = allInOne_,
                         .button = &button});
}

bool ShortDipolesWindow::checkStructureForScene()
{
    if (!structure_) {
        showMessage(this, QMessageBox::Warning, "No Antenna data",
                    "Read an Antenna geometry file first");
    }
    // The message is shown here, so callers only have to return when this is false.
    return structure_.has_value();
}

} // namespace lumeno
