#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace lumeno {

/// Something that draws itself into a rectangle, sharp at any size.
using Picture = std::function<void(QPainter&, const QRectF&)>;

/// An SVG document. The picture is empty if the document is not valid.
Picture svgPicture(const QByteArray& document);

/// One of the drawings in resources/art, by its name without the extension.
Picture artwork(const QString& name);

/// An italic letter with a subscript, such as the D of a directivity.
Picture subscriptSymbol(const QString& letter, const QString& subscript);

/// A vector's name, such as "−x" or "d =", with an arrow over its letter.
Picture vectorSymbol(const QString& text);

} // namespace lumeno
