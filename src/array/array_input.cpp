/*
 * Reads the array's typed source count and phase, putting the smallest count or 0 in place of
 * unusable input.
 */
#include "array/array_input.h"

namespace lumeno {

int typedSources(std::u16string_view text)
{
    if (text.size() > 2)
        return minSources;
    int number = 0;
    for (const char16_t c : text) {
        if (c >= u'0' && c <= u'9')
            number = 10 * number + (c - u'0');
    }
    return number >= minSources && number <= maxSources ? number : minSources;
}

bool isPhaseInRange(double degrees)
{
    return degrees > -180 && degrees <= 180;
}

std::optional<double> typedPhase(double value, std::size_t length)
{
    if (!isPhaseInRange(value))
        return 0;
    if (length >= 5)
        return std::nullopt;
    // Four characters count only below -99: -120 stays, but 12.5 gives 0.
    return length < 4 || value < -99 ? value : 0;
}

} // namespace lumeno
