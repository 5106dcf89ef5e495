#pragma once

// The windows that lead from the start to an enabled "Radiation Patterns" menu.

#include "shared/window_registry.h"

namespace lumeno {

/// Ends the program at once, without closing its windows.
void endProgram();

/// Greets the user and checks that the decimal symbol is a point.
class AboutWindow : public ChildWindow {
public:
    AboutWindow(AppContext& app, QWidget& patternsMenu);

protected:
    void loaded() override;
    void deactivated() override;

private:
    AppContext& app_;
    bool decimalComma_;
};

/// Tells a user whose decimal symbol is a comma what to change.
class ExitWindow : public ChildWindow {
public:
    explicit ExitWindow(AppContext& app);
};

/// Chooses the working directory.
class WorkDirWindow : public ChildWindow {
public:
    WorkDirWindow(AppContext& app, QWidget& patternsMenu);
};

} // namespace lumeno
