#pragma once

#include "shared/window_registry.h"

namespace lumeno {

class LengthEntry;
class PixelsFrame;
class PlaneTableFrame;
class PolarGraph;
class ThreePlanePanel;
class ZoomView;

/// A dipole of variable length on the z axis.
class DipoleOnZWindow : public ChildWindow {
public:
    explicit DipoleOnZWindow(AppContext& app);

protected:
    void activated() override;

private:
    void addZoom();
    void computePlanes();
    void showResults();
    void toggleZoomGraph(Plane plane);
    void fillZoom(Plane plane);

    AppContext& app_;
    LengthEntry* length_;
    PixelsFrame* pixels_;
    PlaneTableFrame* table_;
    ThreePlanePanel* panel_;
    PolarGraph* zoomGraph_ = nullptr; ///< the first stage of the zoom, with the zero lines
    ZoomView* zoom_ = nullptr;
};

} // namespace lumeno
