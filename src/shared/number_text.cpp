/*
 * Reads numbers from text and writes them as text. For reading, scanNumber() splits off the
 * mantissa and exponent, and std::from_chars finds the value; parseNumber() takes only a text that
 * is one finite number, while leadingNumber() ignores what follows it. For writing, the magnitude
 * becomes a Decimal of 15 or 7 digits, whose characters are then rounded and padded, and the sign
 * is added apart.
 */
#include "shared/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumeno {
namespace {

// Fifteen digits hide the binary remainder of a sum: 0.1 + 0.2 is written as 0.3, not as
// 0.30000000000000004.
constexpr int doubleDigits = 15;
constexpr int singleDigits = 7;
constexpr auto npos = std::string_view::npos;

/// The parts of the number that starts a text.
struct Numeral {
    std::string_view mantissa; ///< with its sign; empty if there is no number
    std::string_view exponent; ///< with its sign, but without its letter
    std::size_t length = 0;    ///< of all of it
};

Numeral scanNumber(std::string_view text, Notation notation)
{
    std::size_t end = 0;
    const auto skipOneOf = [&](std::string_view characters) {
        const bool found = end < text.size() && characters.find(text[end]) != npos;
        end += found;
        return found;
    };
    const auto skipDigits = [&] {
        const std::size_t start = end;
        end = std::min(text.find_first_not_of("0123456789", end), text.size());
        return end - start;
    };

    skipOneOf("+-");
    const bool whole = skipDigits() > 0;
    const bool point = skipOneOf(".");
    const bool fraction = point && skipDigits() > 0;
    if (!whole && !fraction)
        return {};
    const std::string_view mantissa = text.substr(0, end);

    // Fortran may leave out the exponent's letter: "1.5+100" means 1.5E+100. Here that takes a
    // point in the mantissa and exactly three digits, so "1.5+10" yields 1.5 and leaves "+10"
    // unread. A letter without digits, as in "1.5e", stays unread too.
    const bool fortran = notation == Notation::Fortran;
    const bool letter = skipOneOf(fortran ? "eEdD" : "eE");
    const std::size_t start = end;
    skipOneOf("+-");
    const std::size_t digits = skipDigits();
    // Before a point, the digits would be the next number of a row without gaps.
    if (letter ? digits > 0 : fortran && point && digits == 3 && !skipOneOf("."))
        return {mantissa, text.substr(start, end - start), end};
    return {mantissa, {}, mantissa.size()};
}

/// Tells overflow from underflow for a number that no double can hold.
bool isHuge(std::string_view number)
{
    // Adds the exponent to the distance from the first nonzero digit to the point: "1e400" gives 1
    // - 0 + 400, so huge, and "0.001e-400" gives 1 - 4 - 400, so tiny.
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    const double point = double(std::min(number.find('.'), e));
    const double exponent = e < number.size() ? valueOf(number.substr(e + 1)) : 0;
    return point - double(number.find_first_of("123456789")) + exponent > 0;
}

double convert(std::string_view number)
{
    // std::from_chars accepts no leading plus. On a range error it leaves the value alone, so an
    // underflow returns 0.
    if (number.starts_with('+'))
        number.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range && isHuge(number))
        return number.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    return value;
}

double convert(const Numeral& numeral)
{
    if (numeral.exponent.empty())
        return convert(numeral.mantissa);
    // std::from_chars knows neither a "D" nor an exponent without its letter, so "1.5D+10" is
    // joined anew as "1.5e+10".
    return convert(std::string(numeral.mantissa).append(1, 'e').append(numeral.exponent));
}

/// A magnitude as 0.digits × 10^point. Zero has no digits.
struct Decimal {
    std::string digits;
    int point = 0;

    Decimal(double value, int significantDigits)
    {
        if (value == 0)
            return;
        // The last byte stays zero and ends the text. For 12.5 the digits become "125" and the
        // point 2. The value must be finite, since "inf" has no exponent to find.
        std::array<char, 32> buffer{};
        std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, std::abs(value),
                      std::chars_format::scientific, significantDigits - 1);
        const std::string_view text = buffer.data(); // d.ddde±xx
        const std::size_t e = text.find('e');
        digits.assign(1, text.front()).append(text.substr(2, e - 2));
        point = int(convert(text.substr(e + 1))) + 1;
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    /// Keeps that many digits, rounding halves up.
    void round(int kept)
    {
        if (kept >= std::ssize(digits))
            return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        digits.resize(std::max(kept, 0));
        // Trailing nines would carry, so they go before the digit ahead of them is raised: "1296"
        // kept to three becomes "129", "12" and then "13". If none is left, as for "96" kept to
        // one, the number becomes a "1" one place higher.
        digits.erase(digits.find_last_not_of(up ? '9' : '0') + 1);
        if (up && digits.empty()) {
            digits.push_back('1');
            ++point;
        } else if (up) {
            ++digits.back();
        }
    }

    /// The digits before the point, without leading zeros.
    std::string whole() const
    {
        std::string text = digits;
        text.resize(digits.empty() ? 0 : std::max(point, 0), '0');
        return text;
    }

    /// The digits after the point, without trailing zeros.
    std::string fraction() const
    {
        if (digits.empty() || point >= std::ssize(digits))
            return {};
        return point >= 0 ? digits.substr(point) : std::string(-point, '0') + digits;
    }
};

/// The magnitude alone, with no zero before the point.
std::string magnitudeText(double value, int significantDigits)
{
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? "0" : std::to_string(std::abs(value));

    Decimal decimal(value, significantDigits);
    std::string exponent;
    // With 15 digits, 1E+15 has its point at 16 and 1E-16 at -15, so both take the exponent form,
    // while 1E-15 is still written out.
    if (decimal.point > significantDigits || decimal.point <= -significantDigits) {
        exponent = format(decimal.point - 1, "+00;-00").insert(0, 1, 'E');
        decimal.point = 1;
    }
    const std::string fraction = decimal.fraction();
    return decimal.whole() + (fraction.empty() ? "" : ".") + fraction + exponent;
}

std::string plainText(double value, int significantDigits)
{
    const std::string magnitude = magnitudeText(value, significantDigits);
    return std::string(value < 0 ? "-" : "") + (magnitude.starts_with('.') ? "0" : "") + magnitude;
}

std::string shortNumber(double value, int significantDigits)
{
    return std::string(value < 0 ? "-" : " ").append(magnitudeText(value, significantDigits));
}

std::string_view section(std::string_view pattern, int index)
{
    for (; index > 0; --index) {
        const std::size_t semicolon = pattern.find(';');
        pattern = semicolon == npos ? "" : pattern.substr(semicolon + 1);
    }
    return pattern.substr(0, pattern.find(';'));
}

std::string formatMagnitude(double value, std::string_view pattern)
{
    // The places run from the first to the last of these characters. A pattern without any of them
    // makes substr() throw std::out_of_range.
    const std::size_t first = pattern.find_first_of("0#.");
    const std::size_t end = pattern.find_last_of("0#.") + 1;
    const std::string_view places = pattern.substr(first, end - first);
    const std::size_t point = places.find('.');
    const std::string_view wholePlaces = places.substr(0, point);
    const std::string_view fractionPlaces = point == npos ? "" : places.substr(point + 1);
    std::string suffix(pattern.substr(end));

    Decimal decimal(value, doubleDigits);
    if (const std::size_t e = suffix.find("E-"); e != npos) {
        // Rounds before taking the exponent, since a carry moves the point: 9.996 with "0.00E-"
        // becomes "1.00E1".
        decimal.round(int(wholePlaces.size() + fractionPlaces.size()));
        const int exponent = value == 0 ? 0 : decimal.point - int(wholePlaces.size());
        suffix.replace(e + 1, 1, std::to_string(exponent));
        decimal.point -= exponent;
    } else {
        // Rounds the decimal digits, not the binary value: 1.005 to two places gives 1.01, though
        // the double lies just below 1.005.
        decimal.round(decimal.point + int(fractionPlaces.size()));
    }

    std::string whole = decimal.whole();
    const std::size_t fewestWhole = std::ranges::count(wholePlaces, '0');
    whole.insert(0, fewestWhole - std::min(fewestWhole, whole.size()), '0');
    std::string fraction = decimal.fraction();
    // Places up to the last "0" are filled, so "0.##0" has three decimals. Before the point only a
    // "0" forces a digit, so "#.#0" writes 0.5 as ".50".
    fraction.resize(std::max(fraction.size(), fractionPlaces.rfind('0') + 1), '0');
    return std::string(pattern.substr(0, first)) + whole + (point == npos ? "" : ".") + fraction +
           suffix;
}

} // namespace

double valueOf(std::string_view text, Notation notation)
{
    return leadingNumber(text, notation).value_or(0);
}

std::optional<double> leadingNumber(std::string_view text, Notation notation)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const Numeral numeral = scanNumber(text, notation);
    return numeral.length > 0 ? std::optional(convert(numeral)) : std::nullopt;
}

std::optional<double> parseNumber(std::string_view text, Notation notation)
{
    const Numeral numeral = scanNumber(text, notation);
    // An empty text needs its own test, as its size equals the length 0 of a missing number.
    if (text.empty() || numeral.length != text.size())
        return std::nullopt;
    const double value = convert(numeral);
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

int roundToEven(double value)
{
    using Limits = std::numeric_limits<int>;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // Clamping comes before the cast, which is undefined outside the range of int.
    return int(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool fitsSingle(double value)
{
    return std::abs(value) <= std::numeric_limits<float>::max();
}

std::string plainText(double value)
{
    return plainText(value, doubleDigits);
}

std::string plainText(float value)
{
    return plainText(value, singleDigits);
}

std::string shortNumber(double value)
{
    return shortNumber(value, doubleDigits);
}

std::string shortNumber(float value)
{
    return shortNumber(value, singleDigits);
}

std::string format(double value, std::string_view pattern)
{
    if (!std::isfinite(value))
        return plainText(value);

    // A section for negative numbers gets the magnitude and must bring its own minus: -5 with
    // "+00;-00" gives "-05".
    const std::string_view own = section(pattern, value > 0 ? 0 : value < 0 ? 1 : 2);
    if (!own.empty())
        return formatMagnitude(value, own);

    std::string text = formatMagnitude(value, section(pattern, 0));
    // A number that rounds to zero gets no minus: -0.001 with "0.00" gives "0.00".
    if (value < 0 && text.find_first_of("123456789") != npos)
        text.insert(0, 1, '-');
    return text;
}

} // namespace lumeno
