#pragma once

#include "platform/grid.h"
#include "shared/planes.h"

namespace lumeno {

/// A numbered list of directions. The head of the angle column is left to the caller.
/// An empty list shows `noneText` instead.
Grid* addAngleGrid(QWidget* parent, const QString& name, Place place, const QString& heading,
                   const AngleList& angles, const QString& noneText = {});

/// The height in twips of a window that lists that many zeros. From 19 on it is `tallest`.
int heightForZeros(std::size_t count, int tallest);

} // namespace lumeno
