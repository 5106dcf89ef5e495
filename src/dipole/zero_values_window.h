#pragma once

#include "shared/window_registry.h"

namespace lumeno {

/// The zero directions of the dipole in space, from its axis and on the main planes.
class ZeroValuesWindow : public ChildWindow {
public:
    explicit ZeroValuesWindow(AppContext& app);
};

} // namespace lumeno
