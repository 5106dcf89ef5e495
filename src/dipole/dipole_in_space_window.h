/*
 * Declares the window for a freely directed dipole, whose inputs drive one shared recomputation.
 */
#pragma once

#include "shared/window_registry.h"

namespace lumeno {

class DirectionEntry;
class LengthEntry;
class PlaneTableFrame;
class ThreePlanePanel;
class ZoomView;

/// A dipole of variable length along any direction.
class DipoleInSpaceWindow : public ChildWindow {
public:
    explicit DipoleInSpaceWindow(AppContext& app);

protected:
    void activated() override;

private:
    QWidget* addInputs();
    void recompute();
    void showValuesInForce();
    void showPatterns(const PlanePatterns& patterns);
    void showZeros();

    AppContext& app_;
    LengthEntry* length_ = nullptr;
    DirectionEntry* direction_ = nullptr;
    // The constructor sets this and the next two only after addInputs has connected the handlers
    // that use them, hence no signal may arrive earlier.
    PlaneTableFrame* table_;
    ThreePlanePanel* panel_;
    ZoomView* zoom_;
};

} // namespace lumeno
