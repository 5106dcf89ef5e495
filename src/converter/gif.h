#pragma once

#include <QImage>

namespace lumeno {

/// The image as a GIF file with at most that many colours, from 2 to 256.
/// Empty if it can't be one.
QByteArray encodeGif(const QImage& image, int colours);

} // namespace lumeno
