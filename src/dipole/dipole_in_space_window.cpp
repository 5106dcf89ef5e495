/*
 * Turns a length and a direction into the plane tables, graphs and zeros of one dipole. Both
 * entries report to recompute, which shows the patterns and leaves the matching zeros in
 * app.state.spaceZeros, where the zero window picks them up. Nothing is computed on opening, so
 * the graphs have no pattern until a direction is complete. While a direction is unfinished the
 * last patterns stay, and showZeros has to bring inputs, graphs and stored zeros back into step
 * before it opens the results.
 */
#include "dipole/dipole_in_space_window.h"

#include "dipole/dipole_planes.h"
#include "dipole/dipole_zeros.h"
#include "planegraph/pixels_frame.h"
#include "planegraph/plane_table_frame.h"
#include "planegraph/three_plane_panel.h"
#include "planegraph/zoom_view.h"
#include "platform/look.h"
#include "shared/direction_entry.h"
#include "shared/qt_text.h"
#include "shared/scroll_entry.h"

namespace lumeno {
namespace {

DirectionEntry::Layout directionLayout()
{
    return {.frame = "Frame3",
            .place = {1800, 240, 2535, 2235},
            .axes = {{"Option7", "Picture5", {1, 0, 0}, {120, 640}},
                     {"Option6", "Picture6", {0, 1, 0}, {120, 1020}}},
            .other = "Option4",
            .namePicture = "Picture2",
            .vectorName = "l",
            .boxColumn = 1300,
            .boxes = {"Text2", "Text3", "Text4"},
            .unitPictures = {"Picture9", "Picture10", "Picture11"},
            .plus = "Check1",
            .minus = "Check2"};
}

} // namespace

DipoleInSpaceWindow::DipoleInSpaceWindow(AppContext& app)
    : ChildWindow(app.workspace, "Form14", "One Dipole in Space", Border::Sizable), app_(app)
{
    app.windows.unload(FormCode::About);
    setSize(11700, 8500);

    // This connects handlers that use zoom_, table_ and panel_, which are created further down.
    // Neither entry may therefore report a change before the constructor has set them.
    QWidget* inputs = addInputs();
    auto* zeros = addButton(surface(), "Command1", {3360, 3045, 1095, 375}, "Z e r o",
                            [this] { showZeros(); });
    new PictureBox(surface(), "Picture4", {4920, 300, 1665, 1665}, artwork("dipole_in_space"));
    auto* pixels = new PixelsFrame(surface(), {5160, 2040},
                                   {"Frame4", {"Option10", "Option9", "Option8", "Option5"}});
    table_ = new PlaneTableFrame(surface(), {6840, 240});
    panel_ = new ThreePlanePanel(surface(), {240, 3720}, ThreePlanePanel::Size::Large);
    panel_->addPlaneNames();

    zoom_ = new ZoomView(*this, app.state, {"Picture3", "temp2.wmf", 5005});
    for (const Plane plane : mainPlanes)
        zoom_->toggleOnClick(panel_->graph(plane));
    hideOnClick(zoom_, {surface(), inputs, direction_, panel_, length_->box()});
    hideOnClick(zoom_, table_->controls());
    hideOnClick(zoom_, pixels->options());
    // A click on a control inside the frame goes to that control first, so each one is registered
    // beside the frame itself. The list is taken once, and a control added later would not hide
    // the zoom.
    const QList<QWidget*> directionControls = direction_->findChildren<QWidget*>();
    hideOnClick(zoom_, {directionControls.begin(), directionControls.end()});
    // Return closes the zoom even if the length stays the same and recompute is not called.
    connect(length_->box(), &QLineEdit::returnPressed, zoom_, &QWidget::hide);

    addToolTip({length_->box()}, LengthEntry::toolTip);
    addToolTip({direction_}, "Select the direction of the dipole.");
    addToolTip({pixels}, PixelsFrame::toolTip);
    addToolTip({table_}, PlaneTableFrame::toolTip);
    addToolTip({panel_}, ThreePlanePanel::toolTip);
    addToolTip(panel_->graphs(), ZoomView::stepsToolTip);
    addToolTip({zoom_}, ZoomView::stepsToolTip);
    zeros->setToolTip("Zero values of E Radiation Pattern.");
    direction_->otherOption()->setToolTip(DirectionEntry::otherToolTip);

    pixels->start(1, [this](int width) { panel_->setLineWidth(width); });
}

void DipoleInSpaceWindow::activated()
{
    // The zero window fills its grids only in its constructor. Left open, it would go on showing
    // the old zeros after an edit here.
    app_.windows.unload(FormCode::ZeroValues);
}

QWidget* DipoleInSpaceWindow::addInputs()
{
    auto* frame = new Frame(surface(), "Frame2", {240, 240, 4455, 2655}, "Dipole in Space");
    addLabel(frame, "Label4", {90, 885}, "L/wl", sansFont(12, QFont::Bold));
    length_ = new LengthEntry(frame, {.box = {"Text1", {600, 840, 915, 380}},
                                      .bar = {"HScroll1", {120, 1560, 1395, 330}},
                                      .preview = {"Label11", {590, 1260}}});
    direction_ =
        new DirectionEntry(*this, frame, directionLayout(), DirectionEntry::SignRule::MayBeUnset);

    connect(length_, &LengthEntry::changed, this, &DipoleInSpaceWindow::recompute);
    connect(direction_, &DirectionEntry::changed, this, &DipoleInSpaceWindow::recompute);
    // Empty patterns clear both the table and the graphs.
    connect(direction_, &DirectionEntry::cleared, this, [this] { showPatterns({}); });
    connect(direction_, &DirectionEntry::yRefused, this, [this](double limit) {
        wrongValue(this, QString("Valid Range is: (%1, %2)")
                             .arg(formatted(-limit, "0.##0"), formatted(limit, "0.##0")));
    });
    return frame;
}

// There are three outcomes. Without a usable direction the old patterns and zeros stay; with one
// whose boxes are not all filled in, the display is emptied but the stored zeros stay; otherwise
// patterns and zeros are both renewed.
void DipoleInSpaceWindow::recompute()
{
    zoom_->hide();
    const std::optional<Vec3> axis = direction_->direction();
    if (!axis)
        return;
    if (!direction_->isFilledIn())
        return showPatterns({});

    showValuesInForce();
    const Dipole dipole{length_->ratio(), *axis};
    showPatterns(computePlanes(dipole));
    // Stored from the same dipole as the graphs, so that the two agree whenever a pattern is on
    // show.
    app_.state.spaceZeros = spaceZeros(dipole);
}

void DipoleInSpaceWindow::showValuesInForce()
{
    length_->showValueInForce();
    direction_->showValueInForce();
}

void DipoleInSpaceWindow::showPatterns(const PlanePatterns& patterns)
{
    table_->setTables(patterns.tables);
    panel_->plot(patterns.curves, {.longAntenna = isLongAntenna(length_->ratio())});
}

void DipoleInSpaceWindow::showZeros()
{
    // The zeros are those of the graphs, which an unfinished direction has not replaced.
    const bool takenBack = direction_->takeBackUnfinished();
    // Without a direction there is no dipole, and so no zeros to list.
    if (!direction_->direction())
        return;
    zoom_->hide();
    // This has to come before recompute, which would only empty the graphs again if it still found
    // a box not filled in.
    showValuesInForce();
    // A length changed during an unfinished direction never reached the graphs, because recompute
    // returned early. Taking the direction back therefore calls for a new computation, as does an
    // empty curve.
    if (takenBack || panel_->graph(Plane::XOY).plot().curve.empty()) // or a box was emptied
        recompute();                                                 // with the length in force
    app_.windows.openResults(FormCode::ZeroValues, *this);
}

} // namespace lumeno
