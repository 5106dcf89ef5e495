#pragma once

// The rules for typed lengths and direction components.

#include "shared/vec3.h"

#include <optional>
#include <string>

namespace lumeno {

/// Brings a typed direction component into the form 0.ddd, .ddd, +0.ddd or -0.ddd. Any other form
/// counts as zero, and an empty text stays empty. Gives nothing for a value outside [-1, 1].
std::optional<std::string> checkCosine(std::string text);

struct CheckedLength {
    std::string value;   ///< the length to take, at most 10
    std::string boxText; ///< what the box shows from now on
    int maxLength;       ///< how many characters the box takes from now on
};

/// Normalises a typed length. A zero, or a text without a decimal point, becomes "0.500".
CheckedLength checkLength(const std::string& text);

/// The largest |y| that leaves room in a unit vector with that x.
double yLimit(double x);

/// Whether |y| is within yLimit(x), allowing for rounding.
bool fitsUnitVector(double x, double y);

/// The |z| that completes a unit vector. One whose square is below 0.001 counts as zero.
double deriveZ(double x, double y);

/// Whether a direction is complete: of unit length, within the margin that deriveZ() leaves.
bool isUnitVector(Vec3 direction);

} // namespace lumeno
