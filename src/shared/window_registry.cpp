/*
 * Builds child windows on demand from registered factories and tracks the loaded ones by form
 * code. Showing and opening both go through load(), which reuses a loaded window. An entry goes
 * when its window signals unloading, so unload() only has to close the window. A factory must be
 * added before its code is loaded, or at() throws.
 */
#include "shared/window_registry.h"

#include <optional>

namespace lumeno {

WindowRegistry::WindowRegistry(Workspace& workspace, SharedState& state)
    : workspace_(workspace), state_(state)
{
}

void WindowRegistry::add(FormCode code, Factory factory)
{
    factories_[code] = std::move(factory);
}

ChildWindow* WindowRegistry::find(FormCode code) const
{
    const auto entry = loaded_.find(code);
    return entry == loaded_.end() ? nullptr : entry->second;
}

ChildWindow& WindowRegistry::load(FormCode code)
{
    if (ChildWindow* window = find(code))
        return *window;

    const Workspace::Batch batch(workspace_);
    // Set before the factory runs, so that anything it calls already sees the new code. None
    // leaves the earlier code in place.
    if (code > FormCode::None)
        state_.formCode = code;
    ChildWindow* window = factories_.at(code)();
    loaded_[code] = window;
    QObject::connect(window, &ChildWindow::unloading, [this, code] { loaded_.erase(code); });
    workspace_.add(*window);
    return *window;
}

ChildWindow& WindowRegistry::show(FormCode code)
{
    ChildWindow& window = load(code);
    workspace_.bringForward(window);
    return window;
}

ChildWindow& WindowRegistry::open(FormCode code)
{
    const Workspace::Batch batch(workspace_);
    // A new window is in front already, unless it has put another there itself.
    ChildWindow& window = find(code) ? show(code) : load(code);
    if (!window.isMaximized())
        window.centerForm();
    return window;
}

void WindowRegistry::nameAndOpen(FormCode code)
{
    state_.formCode = code;
    open(code);
}

void WindowRegistry::openResults(FormCode code, const ChildWindow& opener)
{
    const Workspace::Batch batch(workspace_);
    ChildWindow* stale = find(code);
    // Read before unload(), since the pointer may not outlive the close. Without an old window
    // there is no place to restore.
    const std::optional<QPoint> place = stale ? std::optional(stale->pos()) : std::nullopt;
    unload(code);

    ChildWindow& window = load(code);
    if (!opener.isMaximized())
        window.centerForm();
    else if (place)
        workspace_.moveInView(window, *place);
}

void WindowRegistry::unload(FormCode code)
{
    if (ChildWindow* window = find(code))
        window->close();
}

} // namespace lumeno
