#pragma once

#include "shared/window_registry.h"

namespace lumeno {

class DirectionEntry;
class LengthEntry;
class ScrollEntry;

/// Takes the data of a uniform linear array of dipoles.
class ArrayDataWindow : public ChildWindow {
public:
    explicit ArrayDataWindow(AppContext& app);

protected:
    void activated() override;

private:
    void addGeneratorFrame();
    void addArrayFactorFrame();
    void setUpDirection(DirectionEntry& entry, const QString& toolTip);
    void defaults();
    void enterSources();
    void enterPhase();
    void setPhase(double degrees);
    void showValuesInForce();
    bool checkDirection(const DirectionEntry& entry, const QString& owner);
    void showGraphics();

    AppContext& app_;
    LengthEntry* length_ = nullptr;
    DirectionEntry* generatorAxis_ = nullptr;
    LengthEntry* spacing_ = nullptr;
    ScrollEntry* sources_ = nullptr;
    ScrollEntry* phase_ = nullptr;
    DirectionEntry* arrayAxis_ = nullptr;
    double alpha_ = 0; ///< in degrees: the bar's value, or a typed fraction that rounds to it
};

} // namespace lumeno
