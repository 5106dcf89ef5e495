#pragma once

// Fonts and colours.

#include <QColor>
#include <QFont>

class QWidget;

namespace lumeno {

inline constexpr QColor lightGrey{0xE0, 0xE0, 0xE0};
inline constexpr QColor midGrey{0x80, 0x80, 0x80};

/// Fonts are sized for the layouts, which are in twips, whatever the desktop's text scaling.
QFont sansFont(double points, QFont::Weight weight = QFont::Normal);
QFont serifFont(double points, QFont::Weight weight = QFont::Normal);

/// Gives the application its own light look. The windows have fixed colours, which a dark desktop
/// theme's text would vanish against.
void applyLook();

/// Makes the widget opaque, in that colour.
void setBackColour(QWidget* widget, QColor colour);
void setTextColour(QWidget* widget, QColor colour);

} // namespace lumeno
