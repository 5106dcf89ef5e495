#pragma once

// Every conversion between numbers and text. None of it depends on the locale.

#include <optional>
#include <string>
#include <string_view>

namespace lumeno {

enum class Notation {
    Plain,   ///< an exponent is written "1.5E-3"
    Fortran, ///< also "1.5D-3", and "1.5-119", where a third digit has pushed out the letter
};

/// The number at the start of a text, after any blanks: 1.2 for "1.2.3", 0 for "abc".
/// A number too large for a double is infinite.
double valueOf(std::string_view text, Notation notation = Notation::Plain);

/// The same, but nothing if the text does not start with a number.
std::optional<double> leadingNumber(std::string_view text, Notation notation);

/// The value of a text that is one finite number and nothing else.
std::optional<double> parseNumber(std::string_view text, Notation notation = Notation::Plain);

/// The nearest whole number, halves going to the even one. Saturates at the limits of int.
int roundToEven(double value);

/// Whether a value survives being stored in single precision.
bool fitsSingle(double value);

/// At most 15 significant digits (7 for a float) and no trailing zeros: "2", "-1", "0.5".
std::string plainText(double value);
std::string plainText(float value);

/// Plain text with a blank in place of the plus sign and no zero before the point: " .5", "-.25".
std::string shortNumber(double value);
std::string shortNumber(float value);

/// Writes a value by a pattern such as "0.##0;;0.000", rounding halves away from zero.
///
/// A pattern has up to three sections, for positive values, negative values and zero. An empty or
/// missing section falls back to the first, with a minus sign if needed; a negative section writes
/// its own. In a section "0" is a digit that is always written, "#" one that is dropped when it
/// is a leading or trailing zero, and "E-" asks for an exponent. Other characters stand as they
/// are.
std::string format(double value, std::string_view pattern);

} // namespace lumeno
