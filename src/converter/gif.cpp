/*
 * Encodes an image as a GIF in memory through giflib. The image is made opaque, reduced to a
 * palette of its commonest colours and written line by line, while a callback collects the bytes
 * in a QByteArray. A failure at any stage gives an empty array.
 */
#include "converter/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <map>

namespace lumeno {
namespace {

/// The most frequent colours. That keeps those of a graph exact, but for some edge shades.
QList<QRgb> commonestColours(const QImage& image, int count)
{
    std::map<QRgb, int> frequency;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++frequency[image.pixel(x, y)];
    }

    QList<QRgb> colours;
    for (const auto& entry : frequency)
        colours << entry.first;
    // The map yields colours in ascending order and the sort is stable, so equally frequent
    // colours keep that order and the palette is the same on each run.
    std::ranges::stable_sort(colours, std::greater(), [&](QRgb rgb) { return frequency[rgb]; });
    return colours.mid(0, count);
}

int appendBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    // UserData is the array given to EGifOpen. giflib takes a count other than the one it asked
    // for as a failed write.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

} // namespace

QByteArray encodeGif(const QImage& image, int colours)
{
    constexpr int longestSide = 0xFFFF;
    constexpr int bitsPerPixel = 8;
    if (std::max(image.width(), image.height()) > longestSide)
        return {};

    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const QList<QRgb> palette = commonestColours(opaque, colours);
    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, palette);

    // The map has 256 entries however few colours are used; the rest stay black. More than 256
    // colours would overrun it.
    std::array<GifColorType, 1 << bitsPerPixel> entries{};
    std::ranges::transform(palette, entries.begin(), [](QRgb rgb) {
        return GifColorType{uchar(qRed(rgb)), uchar(qGreen(rgb)), uchar(qBlue(rgb))};
    });
    const ColorMapObject map{int(entries.size()), bitsPerPixel, false, entries.data()};

    QByteArray file;
    int error = 0;
    GifFileType* gif = EGifOpen(&file, appendBytes, &error);
    if (!gif)
        return {};
    bool written = EGifPutScreenDesc(gif, image.width(), image.height(), bitsPerPixel, 0, &map) &&
                   EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr);
    for (int y = 0; written && y < image.height(); ++y)
        written = EGifPutLine(gif, indexed.scanLine(y), image.width());
    // The close comes first in the condition because it must run even after a failed write: it
    // frees the encoder, and it also writes the file's end.
    return EGifCloseFile(gif, &error) && written ? file : QByteArray();
}

} // namespace lumeno
