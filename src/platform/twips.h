#pragma once

// Windows are laid out in twips, 15 to a logical pixel.

#include <QRect>

namespace lumeno {

constexpr int toPixels(double twips)
{
    return qRound(twips / 15);
}

/// The place of a control in its container, in twips. Without a size it is as large as its text.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr QRect pixels() const
    {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
};

} // namespace lumeno
