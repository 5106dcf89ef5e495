/*
 * Builds fonts and colours that do not follow the desktop's settings. applyLook sets the defaults
 * for the whole application, and the two colour functions then change a single role of one widget.
 */
#include "platform/look.h"

#include <QApplication>
#include <QIcon>
#include <QToolTip>
#include <QWidget>

namespace lumeno {
namespace {

QFont makeFont(const QStringList& families, double points, QFont::Weight weight)
{
    QFont font(families);
    // Pixels at a fixed 96 to the inch match the layouts' 15 twips to a pixel. 10 points become
    // 13.33 and round to 13.
    font.setPixelSize(qRound(points * 96 / 72));
    font.setWeight(weight);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour)
{
    // The change is made to a copy of the widget's palette, so its other roles keep their colours.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

QFont sansFont(double points, QFont::Weight weight)
{
    return makeFont({"Liberation Sans", "Arial"}, points, weight);
}

QFont serifFont(double points, QFont::Weight weight)
{
    return makeFont({"Liberation Serif", "Times New Roman"}, points, weight);
}

void applyLook()
{
    // Qt derives the remaining roles from these button and window colours; the lines below replace
    // some of them.
    QPalette palette(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Highlight, QColor(0x2F, 0x65, 0xA8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, midGrey);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEF, 0xEF, 0xEF));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, midGrey);

    QApplication::setStyle("Fusion");
    QApplication::setPalette(palette);
    // Tool tips have a palette of their own.
    QToolTip::setPalette(palette);
    QApplication::setFont(sansFont(9.75));
    QApplication::setWindowIcon(QIcon(":/art/icon.svg"));
}

void setBackColour(QWidget* widget, QColor colour)
{
    setColour(widget, widget->backgroundRole(), colour);
    // A child widget normally lets its parent show through, and the new colour would not be seen.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, QColor colour)
{
    setColour(widget, widget->foregroundRole(), colour);
}

} // namespace lumeno
