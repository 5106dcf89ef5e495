#pragma once

#include "shared/window_registry.h"

namespace lumeno {

/// The zeros and main maxima of the array factor, and the values by which the array's patterns
/// were normalised.
class ArrayMaximaWindow : public ChildWindow {
public:
    explicit ArrayMaximaWindow(AppContext& app);

private:
    void addDirections(const ArrayResult& result);
    void addPatternMaxima(const ArrayResult& result);
};

} // namespace lumeno
