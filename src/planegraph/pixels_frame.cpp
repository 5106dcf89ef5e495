/*
 * Lays out radio buttons in two columns, with the line width as each button's group id.
 */
#include "planegraph/pixels_frame.h"

namespace lumeno {

PixelsFrame::PixelsFrame(QWidget* parent, Place place, const Names& names)
    : Frame(parent, names.frame, {place.left, place.top, 1260, 1000}, " Pixels ")
{
    for (int i = 0; i < std::ssize(names.options); ++i) {
        // The third button, i = 2, starts the second row at 105, 615.
        const Place optionPlace{105 + 600 * (i % 2), 285 + 330 * (i / 2), 480, 285};
        options_.addButton(addOption(this, names.options[i], optionPlace, QString::number(i + 1)),
                           i + 1);
    }
}

void PixelsFrame::start(int pixels, std::function<void(int)> handler)
{
    for (QAbstractButton* option : options_.buttons())
        onSelected(option, [handler, width = options_.id(option)] { handler(width); });
    // Checked after connecting, so that the handler receives the first width too. The width must
    // be an id from 1 to 4.
    options_.button(pixels)->setChecked(true);
}

std::vector<QWidget*> PixelsFrame::options() const
{
    const QList<QAbstractButton*> buttons = options_.buttons();
    return {buttons.begin(), buttons.end()};
}

} // namespace lumeno
