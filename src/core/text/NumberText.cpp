#include "core/text/NumberText.h"

#include "core/text/Translation.h"

#include "core/text/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

struct Multiplier
{
    std::string_view suffix;
    double factor;
};

// Suffixes are case-sensitive: "m" would be milli, which the program does not read.
constexpr std::array<Multiplier, 2> kMultipliers {{{"k", 1000.0}, {"M", 1000000.0}}};

// Only the first characters of a suffix are looked up, so a longer run of letters is never
// taken for a known one.
constexpr size_t kSuffixLookupChars = 5;

std::optional<double> FactorOf(std::string_view suffix)
{
    for (const auto &m : kMultipliers)
        if (m.suffix == suffix)
            return m.factor;
    return std::nullopt;
}

// The suffix is the run at the end of the text of characters beyond "9": letters of any
// alphabet (every byte of a multi-byte UTF-8 character is beyond "9" too), but neither digits
// nor ".", "+", "-" or a space.
size_t SuffixStart(std::string_view text)
{
    size_t start = text.size();
    while (start > 0 && static_cast<unsigned char>(text[start - 1]) > '9')
        --start;
    return start;
}

// The 15 significant digits of a finite, non-zero |x| and the decimal exponent of the first
// one: |x| = 0.d1d2...d15 * 10^(exponent + 1). Fifteen digits are what a double holds for
// certain, so the decimal form rounds the way the user reads the number (2.675 is 2.68),
// not the way its binary neighbour would.
struct DecimalDigits
{
    std::string digits;
    int exponent = 0;
};

DecimalDigits SignificantDigits(double magnitude)
{
    std::array<char, 32> buffer {};
    const auto result = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, 14);
    const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
    const size_t e = text.find('e');
    DecimalDigits d;
    d.digits.push_back(text[0]);
    d.digits.append(text.substr(2, e - 2));
    std::from_chars(
        text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), d.exponent);
    return d;
}

} // namespace

std::optional<double> ParseTypedReal(std::string_view text)
{
    std::string typed(text);
    // The minus sign of word processors and symbol tables, pasted in place of the hyphen.
    constexpr std::string_view kMinusSign = "\u2212";
    if (typed.starts_with(kMinusSign))
        typed.replace(0, kMinusSign.size(), "-");
    const size_t comma = typed.find(',');
    if (comma == std::string::npos)
        return ParseReal(typed);
    // A number holds one decimal separator at most, and never a comma beside a point.
    if (typed.find_first_of(",.", comma + 1) != std::string::npos
        || typed.find('.') != std::string::npos)
        return std::nullopt;
    typed[comma] = '.';
    return ParseReal(typed);
}

ScaledNumber ParseScaled(const std::string &text)
{
    std::string number = text;
    std::string suffix;
    double factor = 1.0;
    if (const size_t start = SuffixStart(text); start < text.size()) {
        suffix = LeftChars(std::string_view(text).substr(start), kSuffixLookupChars);
        if (const auto f = FactorOf(suffix)) {
            factor = *f;
            number.erase(start);
        } else {
            factor = 0.0;
        }
    }
    if (factor != 0.0) {
        if (const auto value = ParseTypedReal(number)) {
            return {*value * factor, std::nullopt};
        }
    }
    ScaledParseError error {number, std::nullopt};
    if (factor == 0.0)
        error.unknownSuffix = suffix;
    return {0.0, std::move(error)};
}

std::string NotANumberMessage(std::string_view named, const ScaledParseError &error, bool whole)
{
    std::string message = whole
        ? WithValues(
            Tr("NumberText", "%1: ожидается целое число, например 1"), {std::string(named)})
        : WithValues(
            Tr("NumberText", "%1: ожидается число, например 630 или 0,63k"), {std::string(named)});
    // A multiplier is named only after a number: "abc" is no number, not one with "abc".
    const std::string_view number = error.number;
    if (error.unknownSuffix && ParseTypedReal(number.substr(0, SuffixStart(number))))
        return WithValues(
            Tr("NumberText", "%1 (неизвестный множитель «%2»)"), {message, *error.unknownSuffix});
    return message;
}

std::string FormatScaled(int decimals, double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    decimals = std::clamp(decimals, 0, 18);
    if (x == 0.0)
        return "0";

    DecimalDigits d = SignificantDigits(std::fabs(x));
    // Digits kept: those before the point and `decimals` after it.
    const int kept = d.exponent + 1 + decimals;
    if (kept < 0)
        return "0";
    if (kept < static_cast<int>(d.digits.size())) {
        const bool roundUp = d.digits[static_cast<size_t>(kept)] >= '5';
        d.digits.resize(static_cast<size_t>(kept));
        if (roundUp) {
            int i = kept - 1;
            for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i)
                d.digits[static_cast<size_t>(i)] = '0';
            if (i >= 0) {
                ++d.digits[static_cast<size_t>(i)];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.exponent;
            }
        }
    }
    if (d.digits.find_first_not_of('0') == std::string::npos)
        return "0";

    // Lay the digits out around the point: pad with zeros up to the units and the decimals.
    const int integerDigits = d.exponent + 1;
    std::string intPart;
    std::string fraction;
    if (integerDigits <= 0) {
        intPart = "0";
        fraction = std::string(static_cast<size_t>(-integerDigits), '0') + d.digits;
    } else if (integerDigits >= static_cast<int>(d.digits.size())) {
        intPart = d.digits + std::string(static_cast<size_t>(integerDigits) - d.digits.size(), '0');
    } else {
        intPart = d.digits.substr(0, static_cast<size_t>(integerDigits));
        fraction = d.digits.substr(static_cast<size_t>(integerDigits));
    }
    fraction.resize(std::min(fraction.size(), static_cast<size_t>(decimals)));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    std::string text = x < 0 ? "-" : "";
    text += intPart;
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

} // namespace velmora
