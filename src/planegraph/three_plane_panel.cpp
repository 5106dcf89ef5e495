/*
 * Lays out three polar graphs in one panel, one for each main plane, at fixed twip positions for
 * the chosen size. The constructor fills graphs_, which the other methods read, so nothing can be
 * plotted before its loop has run. Curves and line widths are handed on to the graphs, and a right
 * click on a graph can lead to saveGraph.
 */
#include "planegraph/three_plane_panel.h"

#include "platform/dialogs.h"
#include "platform/look.h"

namespace lumeno {

ThreePlanePanel::ThreePlanePanel(QWidget* parent, Place place, Size size)
    : PictureBox(parent, "Picture1", place)
{
    constexpr PerPlane<const char*> names{"Graph1", "Graph2", "Graph3"};
    constexpr PerPlane<Place> largePlaces{
        {{{3960, 360, 3120, 3120}, {7560, 360, 3120, 3120}, {360, 360, 3120, 3120}}}};
    constexpr PerPlane<Place> compactPlaces{
        {{{2925, 15, 2925, 2925}, {5850, 15, 2925, 2925}, {0, 15, 2925, 2925}}}};

    const bool large = size == Size::Large;
    // Overrides the width and height taken from `place`. The compact width is exactly three
    // graphs: the last starts at 5850, and 5850 + 2925 = 8775.
    resize(toPixels(large ? 11055 : 8775), toPixels(large ? 3855 : 2970));
    for (const Plane plane : {Plane::ZOX, Plane::XOY, Plane::YOZ}) {
        graphs_[plane] =
            new PolarGraph(this, names[plane], (large ? largePlaces : compactPlaces)[plane]);
    }
    plot({});

    setBackColour(this, large ? lightGrey : QColor(Qt::white));
    if (large) {
        setFrameShape(StyledPanel);
        graph(Plane::XOY).addAxisLabels("Label2", "Label1");
        graph(Plane::YOZ).addAxisLabels("Label6", "Label7");
        graph(Plane::ZOX).addAxisLabels("Label8", "Label5");
    }
}

void ThreePlanePanel::addPlaneNames()
{
    constexpr PerPlane<const char*> names{"Label3", "Label9", "Label10"};
    for (const Plane plane : mainPlanes) {
        QLabel* label = addLabel(parentWidget(), names[plane], {}, planeName(plane));
        // The label is a sibling of the panel, so the panel's own position is added, and moving
        // the panel later would leave the label behind.
        label->move(x() + graph(plane).geometry().center().x() - label->width() / 2,
                    y() - label->height() - 1);
    }
}

void ThreePlanePanel::plot(const PerPlane<Curve>& curves, PlotStyle style)
{
    for (const Plane plane : mainPlanes)
        graph(plane).plotPlane(plane, curves[plane], style);
}

void ThreePlanePanel::setLineWidth(int pixels)
{
    for (PolarGraph* graph : graphs_)
        graph->setLineWidth(pixels);
}

void ThreePlanePanel::saveGraph(std::optional<Plane> savePlane, const SharedState& state)
{
    const std::optional<QString> path =
        askSaveName(this, state.workDir, ".bmp", Extension::AsTyped);
    if (path && savePlane) {
        attempt(this, [&] {
            // Checked before the write, so that a file already read is refused before saveBitmap
            // can replace it.
            state.readFiles.checkSpares(*path);
            graph(*savePlane).saveBitmap(*path, Links::Follow);
        });
    }
}

void ThreePlanePanel::saveOnRightClick(const SharedState& state)
{
    for (const Plane plane : mainPlanes) {
        // The state is captured by reference and must outlive these connections, which end with
        // the panel.
        connect(graphs_[plane], &PolarGraph::rightClicked, this,
                [this, plane, &state] { saveGraph(plane, state); });
    }
}

} // namespace lumeno
