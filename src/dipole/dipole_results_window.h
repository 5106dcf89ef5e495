#pragma once

#include "shared/window_registry.h"

namespace lumeno {

/// The zeros, the main maxima and the directivity of the dipole on z.
class DipoleResultsWindow : public ChildWindow {
public:
    explicit DipoleResultsWindow(AppContext& app);

private:
    void addZeros(const DipoleFigures& figures);
    void addMaxima(const DipoleFigures& figures);
    void addDirectivity(const DipoleFigures& figures);
};

} // namespace lumeno
