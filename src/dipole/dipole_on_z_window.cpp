/*
 * Computes and shows the pattern of a dipole on z each time its length changes, starting with the
 * initial length. Each computation also leaves the figures for the results window in the shared
 * state, marked with their kind. The zoom has two overlays: a click on a small graph opens
 * zoomGraph_, which adds the zero lines, and a click on that hands over to zoom_. At most one of
 * them is meant to be open, and a new length closes both.
 */
#include "dipole/dipole_on_z_window.h"

#include "dipole/dipole_planes.h"
#include "planegraph/pixels_frame.h"
#include "planegraph/plane_table_frame.h"
#include "planegraph/three_plane_panel.h"
#include "planegraph/zoom_view.h"
#include "platform/look.h"
#include "shared/scroll_entry.h"

namespace lumeno {

DipoleOnZWindow::DipoleOnZWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form1", "One Dipole on z with center on O and variable length",
                  Border::Sizable),
      app_(app)
{
    app.windows.unload(FormCode::About);
    setSize(11700, 8500);

    addLabel(surface(), "Label4", {240, 285}, "L/wl", sansFont(12, QFont::Bold));
    length_ = new LengthEntry(surface(), {.box = {"Text1", {840, 240, 915, 380}},
                                          .bar = {"HScroll1", {240, 960, 1515, 330}},
                                          .preview = {"Label11", {840, 660}}});
    auto* results = addButton(surface(), "Command2", {240, 1560, 1515, 375}, "MaxZero-D",
                              [this] { showResults(); });
    auto* help = addButton(surface(), "Command3", {240, 2160, 1515, 375}, "Help",
                           [this] { app_.windows.nameAndOpen(FormCode::DipoleHelp); });
    auto* drawing =
        new PictureBox(surface(), "Picture2", {2280, 120, 2655, 2625}, artwork("dipole_on_z"));
    pixels_ = new PixelsFrame(surface(), {5400, 120}, {});
    table_ = new PlaneTableFrame(surface(), {7080, 120});
    panel_ = new ThreePlanePanel(surface(), {240, 3720}, ThreePlanePanel::Size::Large);
    panel_->addPlaneNames();
    panel_->saveOnRightClick(app.state);

    // Needs the panel, whose graphs it connects, and must come before the code below, which uses
    // both overlays.
    addZoom();
    // These two buttons close only zoom_, whereas the widgets in the loop close either overlay.
    hideOnClick(zoom_, {results, help});
    for (QWidget* overlay : std::initializer_list<QWidget*>{zoom_, zoomGraph_}) {
        hideOnClick(overlay, {surface(), panel_, drawing, length_->box()});
        hideOnClick(overlay, table_->controls());
        hideOnClick(overlay, pixels_->options());
        // Qt calls slots in the order of connection, so the overlays are hidden before
        // computePlanes, connected further down, replaces the curves they were made from.
        connect(length_, &LengthEntry::changed, overlay, &QWidget::hide);
    }

    addToolTip({length_->box()}, LengthEntry::toolTip);
    addToolTip({pixels_}, PixelsFrame::toolTip);
    addToolTip({results}, "Main Max-Zero values of E Radiation pattern, Directivity.");
    addToolTip({drawing}, "The Antenna and the Coordinate Sytem.");
    addToolTip({table_}, PlaneTableFrame::toolTip);
    addToolTip({panel_}, ThreePlanePanel::toolTip);
    addToolTip(panel_->graphs(), ZoomView::saveToolTip);
    addToolTip(
        {zoomGraph_},
        "Zero Lines with magenta color. Left-click to zoom (5 steps),  Right-click to exit.");

    pixels_->start(1, [this](int pixels) { panel_->setLineWidth(pixels); });
    connect(length_, &LengthEntry::changed, this, &DipoleOnZWindow::computePlanes);
    // The connection above reports only later changes, so the first pattern needs a call of its
    // own.
    computePlanes();
}

void DipoleOnZWindow::activated()
{
    // The results window reads the figures once, in its constructor, and would not follow a new
    // length.
    app_.windows.unload(FormCode::DipoleResults);
}

void DipoleOnZWindow::addZoom()
{
    zoomGraph_ = new PolarGraph(surface(), "Graph4", {0, 0, 5005, 5005});
    zoomGraph_->setFrameShape(QFrame::Box);
    zoomGraph_->hide();
    zoom_ = new ZoomView(*this, app_.state, {"Picture3", "temp0.wmf", 5000});

    for (const Plane plane : mainPlanes) {
        connect(&panel_->graph(plane), &PolarGraph::leftClicked, this,
                [this, plane] { toggleZoomGraph(plane); });
    }
    connect(zoomGraph_, &PolarGraph::rightClicked, zoomGraph_, &QWidget::hide);
    connect(zoomGraph_, &PolarGraph::leftClicked, this, [this] {
        // zoomGraph_ is hidden but keeps its plot, so zoom_ can still take its picture from it.
        zoomGraph_->hide();
        zoom_->open(*zoomGraph_, 2);
    });
}

void DipoleOnZWindow::computePlanes()
{
    const PlanePatterns patterns = computePlanesOnZ(length_->ratio());
    table_->setTables(patterns.tables);
    panel_->plot(patterns.curves, {.longAntenna = isLongAntenna(length_->ratio())});
    app_.state.dipoleOnZ = dipoleFigures(length_->ratio());
    // The mark tells showResults that the stored figures come from this window.
    app_.state.resultKind = ResultKind::DipoleOnZ;
}

void DipoleOnZWindow::showResults()
{
    // If the shared state has since been marked with another kind of result, the button does
    // nothing.
    if (app_.state.resultKind != ResultKind::DipoleOnZ)
        return;
    length_->showValueInForce();
    app_.windows.openResults(FormCode::DipoleResults, *this);
}

// A click while zoomGraph_ is open closes it, whichever plane was clicked. With xOy open, a click
// on yOz hides the graph, and a second click shows yOz.
void DipoleOnZWindow::toggleZoomGraph(Plane plane)
{
    zoom_->hide();
    // Filled only when about to appear, so that it takes the current curve and line width.
    if (zoomGraph_->isHidden())
        fillZoom(plane);
    zoomGraph_->setVisible(zoomGraph_->isHidden());
}

void DipoleOnZWindow::fillZoom(Plane plane)
{
    // A copy, so the changes below leave the small graph as it is.
    PolarPlot plot = panel_->graph(plane).plot();
    setLineWidth(1, plot);
    // Set after setLineWidth, so that the general width of 1 cannot replace the chosen one.
    plot.axes[0].stroke.width = pixels_->pixels();
    // On xOy the pattern of a dipole on z is the same in all directions, so there are no single
    // zero directions to mark.
    if (plane != Plane::XOY) {
        plot.stroke.colour = colours::lightMagenta;
        for (const int degrees : zeroLineAngles(length_->ratio()))
            plot.zeroLines.push_back({double(degrees), {colours::lightMagenta}, {}});
    }
    zoomGraph_->setPlot(std::move(plot));
    // Centred in the window first, then shifted as needed to lie in the part of the surface now in
    // view.
    const QRect centred(centredIn(size(), zoomGraph_->size()), zoomGraph_->size());
    zoomGraph_->move(placeWithin(surfaceInView(), centred));
}

} // namespace lumeno
