/*
 * Makes pictures as functions that carry their own data, so they can be copied, stored and drawn
 * long after the call that made them. Symbols are measured when drawn, not when made. Drawing
 * leaves the painter's pen, font and hints changed, so a caller that goes on using the painter
 * must save and restore it.
 */
#include "platform/picture.h"

#include "platform/look.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <memory>

namespace lumeno {
namespace {

QFont symbolFont(double points)
{
    QFont font = serifFont(points, QFont::Bold);
    font.setItalic(true);
    return font;
}

} // namespace

Picture svgPicture(const QByteArray& document)
{
    // A std::function must be copyable and a renderer is not, so all copies of the picture share
    // one.
    const auto renderer = std::make_shared<QSvgRenderer>(document);
    if (!renderer->isValid())
        return {};
    return [renderer](QPainter& painter, const QRectF& box) { renderer->render(&painter, box); };
}

Picture artwork(const QString& name)
{
    QFile file(":/art/" + name + ".svg");
    return file.open(QIODevice::ReadOnly) ? svgPicture(file.readAll()) : Picture();
}

Picture subscriptSymbol(const QString& letter, const QString& subscript)
{
    return [=](QPainter& painter, const QRectF& box) {
        const QFont large = symbolFont(13.5);
        const QFont small = symbolFont(9);
        const double letterWidth = QFontMetricsF(large).horizontalAdvance(letter) + 1;
        const double width = letterWidth + QFontMetricsF(small).horizontalAdvance(subscript);
        // drawText takes the baseline, here 5 below the centre. A letter of 12 and a subscript of
        // 6 start 9 to the left of it.
        const QPointF start = box.center() + QPointF(-width / 2, 5);

        painter.setPen(Qt::black);
        painter.setFont(large);
        painter.drawText(start, letter);
        painter.setFont(small);
        painter.drawText(start + QPointF(letterWidth, 3), subscript);
    };
}

Picture vectorSymbol(const QString& text)
{
    // The arrow belongs over the first letter: index 0 in "d =", 1 in "−x". The text must contain
    // one, as the index is used unchecked.
    const qsizetype letter = text.indexOf(QRegularExpression("\\p{L}"));
    return [=](QPainter& painter, const QRectF& box) {
        const QFont font = symbolFont(12);
        const QFontMetricsF metrics(font);
        const QPointF start = box.center() + QPointF(-metrics.horizontalAdvance(text) / 2, 6);
        // This is measured from the baseline, so the top of the glyph is negative.
        const QRectF glyph = metrics.boundingRect(text[letter]);
        const double middle = metrics.horizontalAdvance(text.left(letter)) + glyph.center().x();
        // The shaft is 10 long, so it runs from 4 left of the letter's middle to 6 right of it.
        const QPointF tip = start + QPointF(middle + 6, glyph.top() - 3);

        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap));
        painter.setFont(font);
        painter.drawText(start, text);
        for (const QPointF tail : {QPointF(-10, 0), QPointF(-3, -2), QPointF(-3, 2)})
            painter.drawLine(tip, tip + tail);
    };
}

} // namespace lumeno
