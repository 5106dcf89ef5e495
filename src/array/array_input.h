#pragma once

// The rules for the array's typed whole numbers.

#include <optional>
#include <string_view>

namespace lumeno {

inline constexpr int minSources = 2;
inline constexpr int maxSources = 30;

/// The number that the digits of a text of one or two characters form, if it is from 2 to 30.
/// Any other text gives 2.
int typedSources(std::u16string_view text);

/// Whether a phase in degrees lies in (-180, 180].
bool isPhaseInRange(double degrees);

/// The phase in degrees for a text of that value and length. A text that is longer than its value
/// needs as whole degrees gives 0; one of five characters gives nothing, and is ignored.
std::optional<double> typedPhase(double value, std::size_t length);

} // namespace lumeno
