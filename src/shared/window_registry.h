#pragma once

#include "platform/child_window.h"
#include "platform/workspace.h"
#include "shared/shared_state.h"

#include <functional>
#include <map>

namespace lumeno {

/// Lets windows open and close each other by form code. There is at most one of each.
class WindowRegistry {
public:
    using Factory = std::function<ChildWindow*()>;

    WindowRegistry(Workspace& workspace, SharedState& state);

    void add(FormCode code, Factory factory);

    /// The window if it is loaded, else null.
    ChildWindow* find(FormCode code) const;

    /// Creates and shows the window, which makes it the one named last. Leaves a loaded one alone.
    ChildWindow& load(FormCode code);

    /// Loads the window and brings it to the front.
    ChildWindow& show(FormCode code);

    /// Shows the window, and centres it unless it is maximised.
    ChildWindow& open(FormCode code);

    /// Makes the window the one named last even if it is loaded already, and opens it.
    void nameAndOpen(FormCode code);

    /// Loads a result window afresh, and centres it unless its opener is maximised.
    void openResults(FormCode code, const ChildWindow& opener);

    void unload(FormCode code);

private:
    Workspace& workspace_;
    SharedState& state_;
    std::map<FormCode, Factory> factories_;
    std::map<FormCode, ChildWindow*> loaded_;
};

/// What every window is given: the shared state, and its way to the other windows.
struct AppContext {
    explicit AppContext(Workspace& area) : workspace(area) {}

    Workspace& workspace;
    SharedState state;
    WindowRegistry windows{workspace, state};
};

} // namespace lumeno
