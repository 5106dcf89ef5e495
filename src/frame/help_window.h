#pragma once

#include "shared/window_registry.h"

#include <span>

namespace lumeno {

class PictureBox;

/// The content of one of the six help windows. Places are in twips.
struct HelpPage {
    struct Line {
        int label; ///< the number in the label's name
        int left;
        int top;
        const char* text;
    };

    struct Icon {
        const char* box;
        const char* artwork;
    };

    FormCode code;
    const char* name;
    const char* caption;
    ChildWindow::Border border;
    QSize size;
    Line title;
    std::vector<Line> lines;
    const char* closePicture;
    QPoint closePlace;
    std::array<Icon, 2> icons;
};

std::span<const HelpPage> helpPages();

/// Numbered instructions for a work window, closed by a click on a blinking icon.
class HelpWindow : public ChildWindow {
public:
    HelpWindow(AppContext& app, const HelpPage& page);

private:
    void blinkClose();

    PictureBox* closePicture_;
    std::array<PictureBox*, 2> icons_{};
    bool blinkState_ = false;
};

} // namespace lumeno
