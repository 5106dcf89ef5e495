/*
 * Lets the user pick solver files and shows or exports what they hold. Plane tables go through
 * setTables() into the shared PlaneImage, the table and the three graphs, and are then saved as
 * bitmaps for the converter. A geometry is kept in the window until it is exported as a scene,
 * whereas the points of a 3D pattern go straight from the file to the scene handoff. After a
 * successful read of planes or geometry its button stays disabled until clear().
 */
#include "datafiles/data_files_window.h"

#include "datafiles/geometry_file.h"
#include "datafiles/pattern_files.h"
#include "export/scene_handoff.h"
#include "planegraph/pixels_frame.h"
#include "planegraph/plane_table_frame.h"
#include "planegraph/three_plane_panel.h"
#include "planegraph/zoom_view.h"
#include "platform/look.h"
#include "platform/programs.h"

namespace lumeno {

DataFilesWindow::DataFilesWindow(AppContext& app, SceneHandoff& handoff)
    : ChildWindow(app.workspace, "Form13", "Radiation Pattern By Data", Border::Sizable), app_(app),
      handoff_(handoff), file_(*this, app.state), image_(app.state.planeImage)
{
    app.windows.unload(FormCode::About);
    setSize(9100, 6700);

    addFileFrame();
    new PictureBox(surface(), "Picture2", {3120, 120, 1530, 1530}, artwork("wire_antenna"));
    auto* pixels = new PixelsFrame(surface(), {3255, 1895}, {});
    table_ = new PlaneTableFrame(surface(), {4800, 0});
    panel_ = new ThreePlanePanel(surface(), {120, 3180}, ThreePlanePanel::Size::Compact);
    panel_->addPlaneNames();

    zoom_ = new ZoomView(*this, app.state, {"Picture3", "temp1.wmf", 5005});
    zoom_->toggleOnClick(panel_->graph(Plane::XOY), ZoomView::Maximise::MainWindow);
    zoom_->toggleOnClick(panel_->graph(Plane::YOZ), ZoomView::Maximise::MainWindow);
    zoom_->toggleOnClick(panel_->graph(Plane::ZOX), ZoomView::Maximise::BothWindows);
    zoom_->hideOnAnyClick();

    // The shared tables may still hold an earlier window's patterns, so they are emptied here.
    // This has to follow addFileFrame() and the making of the table and panel, since setTables()
    // and plot() use their widgets.
    setTables({});
    // The width is also stored in the shared image state, and the curves are plotted again with
    // it.
    pixels->start(2, [this](int width) {
        image_.pixels = width;
        panel_->setLineWidth(width);
        plot();
    });
}

void DataFilesWindow::activated()
{
    app_.windows.unload(FormCode::PlaneImage);
    app_.workspace.setBackground(midGrey);
    restore();
    centerForm();
}

void DataFilesWindow::addFileFrame()
{
    auto* frame = new Frame(surface(), "Frame3", {120, 0, 2850, 2895});
    // The inner lambda copies `action`, a pointer to a member function, because the click comes
    // long after this function has returned.
    const auto add = [&](const char* name, int top, const char* caption, auto action) {
        return addButton(frame, name, {120, top, 1545, 375}, caption,
                         [this, action] { (this->*action)(); });
    };
    antennaButton_ = add("Command5", 240, "Antenna", &DataFilesWindow::readGeometry);
    addLabel(frame, "Label1", {1785, 315}, "DAINP");
    geometryButton_ = add("Command6", 660, "geo.wrl", &DataFilesWindow::exportGeometry);
    source_ = addCheckBox(frame, "Check1", {1785, 735}, {});
    addLabel(frame, "Label6", {2070, 735}, "Source")->setBuddy(source_);
    patternButton_ = add("Command3", 1140, "da.wrl", &DataFilesWindow::exportPattern);
    addLabel(frame, "Label2", {1785, 1215}, "E3DOUT");
    planesButton_ = add("Command1", 1620, "3 Main Planes", &DataFilesWindow::readPlanes);
    addLabel(frame, "Label4", {1785, 1695}, "E2DOUT");
    measured_ = addCheckBox(frame, "Check2", {1785, 1995}, "Meas");

    addButton(frame, "Command4", {120, 2400, 1260, 375}, "Clear", [this] { clear(); });
    addButton(frame, "Command2", {1470, 2400, 1260, 375}, "Help",
              [this] { app_.windows.nameAndOpen(FormCode::DataFilesHelp); });
}

// Brings back the state before any file was read, but leaves the Meas box as it is; the empty
// tables are plotted by its setting.
void DataFilesWindow::clear()
{
    for (QPushButton* button : {antennaButton_, geometryButton_, patternButton_, planesButton_})
        button->setEnabled(true);
    source_->setEnabled(true);
    source_->setChecked(false);
    geometry_.reset();
    image_.antId.clear();
    image_.anTitle.clear();
    setTables({});
}

void DataFilesWindow::readPlanes()
{
    // Without a chosen file, or without tables from it, the patterns shown stay as they are.
    const auto tables = file_.choose() ? file_.read(readPlaneFile) : std::nullopt;
    if (!tables)
        return;
    setTables(*tables);
    planesButton_->setEnabled(false);
    if (attempt(this, [this] { savePlaneImages(); }))
        app_.windows.open(FormCode::PlaneImage);
}

// Tables change only through here, which keeps the shared image, the table and the graphs in step.
void DataFilesWindow::setTables(const PerPlane<PlaneTable>& tables)
{
    image_.tables = tables;
    table_->setTables(tables);
    plot();
}

void DataFilesWindow::plot()
{
    // The box is read at each plot. When ticked, only the first 40 values of each plane are drawn,
    // with markers; otherwise 360 are drawn without.
    const bool measured = measured_->isChecked();
    panel_->plot(tableCurves(image_.tables, measured), {.markers = measured});
}

void DataFilesWindow::savePlaneImages()
{
    const Hourglass hourglass;
    const QStringList options{"-out", "gif", "-quiet", "-D", "-colors", "256"};
    // Both files of a plane are checked against the files that were read, so that neither the
    // bitmap nor its GIF replaces one of the user's inputs.
    const auto spares = [this](const QString& output) {
        return attempt(this, [&] { app_.state.readFiles.checkSpares(output); });
    };
    QStringList bitmaps;
    for (const Plane plane : mainPlanes) {
        const QString bitmap = QString(planeName(plane)).toLower() + ".bmp";
        const QString path = app_.state.workPath + bitmap;
        // Only this plane is passed over; the others are still saved.
        if (!spares(path))
            continue;
        panel_->graph(plane).saveBitmap(path, Links::Replace);
        // Dropping four characters takes off ".bmp". If the GIF is refused, the bitmap stays on
        // disk but is not handed to the converter.
        if (spares(path.chopped(4) + ".gif")) // which the converter writes
            bitmaps << bitmap;
    }
    // The converter treats a call without any image as a usage error, so it is not started for an
    // empty list.
    if (!bitmaps.isEmpty())
        startConverter(this, app_.state.appPath, options + bitmaps, app_.state.workPath);
}

void DataFilesWindow::readGeometry()
{
    auto file = file_.choose() ? file_.read(readGeometryFile) : std::nullopt;
    if (!file)
        return;
    geometry_ = std::move(file->geometry);
    image_.antId = std::move(file->antId);
    image_.anTitle = std::move(file->anTitle);
    // Only a wire file brings a source, so for an element file the box has nothing to switch.
    source_->setEnabled(geometry_->source.has_value());
    antennaButton_->setEnabled(false);
}

void DataFilesWindow::exportGeometry()
{
    if (!geometry_) {
        showMessage(this, QMessageBox::Warning, "No Antenna data", "Read a DAINP file first");
        return;
    }
    if (!handoff_.checkReady())
        return;

    // The source is removed from a copy. The geometry kept here still has it, so ticking the box
    // later brings it back in the next export.
    AntennaGeometry shown = *geometry_;
    if (!source_->isChecked())
        shown.source.reset();
    handoff_.run({.scene = geometryScene(shown),
                  .path = app_.state.workPath + "geo.wrl",
                  .jpegName = "geo.jpg",
                  .button = geometryButton_});
}

void DataFilesWindow::exportPattern()
{
    // The order matters: no file is asked for unless the handoff is ready. The points are not
    // kept, so each export asks for a file again.
    const auto points =
        handoff_.checkReady() && file_.choose() ? file_.read(readPointFile) : std::nullopt;
    if (!points)
        return;
    handoff_.run({.scene = patternScene(*points),
                  .path = app_.state.workPath + "da.wrl",
                  .jpegName = "da.jpg",
                  .button = patternButton_});
}

} // namespace lumeno
