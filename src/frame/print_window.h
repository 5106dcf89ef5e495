#pragma once

#include "shared/window_registry.h"

#include <QButtonGroup>

namespace lumeno {

/// Prints the window named last, in colour or in monochrome.
class PrintWindow : public ChildWindow {
public:
    explicit PrintWindow(AppContext& app);

    /// Each print needs a fresh click.
    void clearOptions();

private:
    enum class Ink { Monochrome, Colour };

    void addInk(const QString& name, Place place, const QString& caption, Ink ink);
    void print(Ink ink);

    AppContext& app_;
    QButtonGroup options_;
};

} // namespace lumeno
