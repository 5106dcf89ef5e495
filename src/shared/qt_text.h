#pragma once

// The number text of number_text.h, for code that works with Qt's strings.

#include "shared/number_text.h"

#include <QString>

namespace lumeno {

inline QString formatted(double value, std::string_view pattern)
{
    return QString::fromStdString(format(value, pattern));
}

inline QString plain(double value)
{
    return QString::fromStdString(plainText(value));
}

inline double numberIn(const QString& text)
{
    return valueOf(text.toStdString());
}

} // namespace lumeno
