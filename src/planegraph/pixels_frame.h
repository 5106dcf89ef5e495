#pragma once

#include "platform/controls.h"

#include <QButtonGroup>

#include <array>
#include <vector>

namespace lumeno {

/// The " Pixels " frame: chooses the width of the graphs' lines.
class PixelsFrame : public Frame {
public:
    struct Names {
        const char* frame = "Frame2";
        std::array<const char*, 4> options{"Option7", "Option6", "Option5", "Option4"}; ///< 1 to 4
    };

    static constexpr char toolTip[] = "Draw curves and lines with 1,2,3,4 pixels.";

    /// Only the position of `place` counts.
    PixelsFrame(QWidget* parent, Place place, const Names& names);

    /// Selects the first width. The handler is given that one and every later one.
    void start(int pixels, std::function<void(int)> handler);

    int pixels() const { return options_.checkedId(); }
    std::vector<QWidget*> options() const;

private:
    QButtonGroup options_;
};

} // namespace lumeno
