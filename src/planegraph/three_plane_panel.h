#pragma once

#include "planegraph/polar_graph.h"
#include "platform/controls.h"
#include "shared/shared_state.h"

#include <optional>

namespace lumeno {

/// "Picture1": the graphs of zOx, xOy and yOz side by side.
class ThreePlanePanel : public PictureBox {
    Q_OBJECT

public:
    enum class Size {
        Large,   ///< 11055 × 3855 twips, the axes named by label controls
        Compact, ///< 8775 × 2970 twips
    };

    static constexpr char toolTip[] = "Radiation Patterns on three main planes.";

    /// Only the position of `place` counts.
    ThreePlanePanel(QWidget* parent, Place place, Size size);

    PolarGraph& graph(Plane plane) const { return *graphs_[plane]; }
    std::vector<QWidget*> graphs() const { return {graphs_.begin(), graphs_.end()}; }

    /// Names the planes above their graphs, by labels in the panel's container.
    void addPlaneNames();

    void plot(const PerPlane<Curve>& curves, PlotStyle style = {});
    void setLineWidth(int pixels);

    /// Asks for a name in the working directory and saves that plane's graph as a bitmap, unless
    /// the name is that of a file read. Without a plane it only asks.
    void saveGraph(std::optional<Plane> savePlane, const SharedState& state);

    /// Lets a right click save a graph.
    void saveOnRightClick(const SharedState& state);

private:
    PerPlane<PolarGraph*> graphs_;
};

} // namespace lumeno
