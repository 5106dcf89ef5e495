/*
 * Brings typed numbers into a fixed form and tests whether components make a unit vector.
 * deriveZ() and isUnitVector() share one margin, so that a z dropped as zero still leaves a
 * complete direction.
 */
#include "shared/input_checks.h"

#include "shared/number_text.h"

namespace lumeno {
namespace {

constexpr double unitMargin = 0.001; // of the squared length
constexpr double roundingSlack = 1e-12;

std::string digitsOf(std::string text)
{
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return text;
}

} // namespace

std::optional<std::string> checkCosine(std::string text)
{
    const double value = valueOf(text);
    if (std::abs(value) > 1)
        return std::nullopt;
    if (text.empty())
        return text;
    // Rounds "-0.1234" to "-0.123"; the empty second section makes format() put the minus in
    // front.
    if ((value > 0 && text.size() == 6) || (value < 0 && text.size() == 7))
        text = format(value, "0.##0;;0.000");

    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        return "0.";
    const std::string head = text.substr(0, point);
    if (head.empty() || head == "0" || head == "+0" || head == "-0")
        return head + '.' + digitsOf(text.substr(point + 1));

    const bool keepsSign = head.size() == 2 && (head[0] == '+' || head[0] == '-');
    return head.substr(0, keepsSign ? 1 : 0) + "0.";
}

CheckedLength checkLength(const std::string& text)
{
    const std::size_t point = text.find('.');
    // The call with "0.500" passes this test itself, so the recursion ends there.
    if (valueOf(text) == 0 || point == std::string::npos || point >= 3)
        return checkLength("0.500");

    const std::string head = text.substr(0, point);
    const int maxLength = valueOf(head) >= 1 ? 7 : 6;
    const std::string digits = digitsOf(head) + '.' + digitsOf(text.substr(point + 1));
    // For "12.5" the length taken is 10, while the box keeps "12.5".
    if (valueOf(digits) > 10)
        return {"10.", text, maxLength};
    return {digits, digits, maxLength};
}

double yLimit(double x)
{
    return std::sqrt(1 - x * x);
}

bool fitsUnitVector(double x, double y)
{
    return x * x + y * y <= 1 + roundingSlack;
}

double deriveZ(double x, double y)
{
    const double zSquared = 1 - x * x - y * y;
    // For 0.707 twice the rest is 0.000302, which counts as 0. The test also keeps a slightly
    // negative rest, left by rounding, away from sqrt().
    return zSquared < unitMargin ? 0 : std::sqrt(zSquared);
}

bool isUnitVector(Vec3 direction)
{
    return std::abs(dot(direction, direction) - 1) <= unitMargin + roundingSlack;
}

} // namespace lumeno
