#pragma once

#include "shared/window_registry.h"

namespace lumeno {

/// The three main planes of a pattern file with the antenna's name, as one picture to print.
class PlaneImageWindow : public ChildWindow {
public:
    explicit PlaneImageWindow(AppContext& app);
};

} // namespace lumeno
