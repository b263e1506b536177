#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Number texts of parameter values, computed values and settings. A user types a real number
// that may end in a metric multiplier ("1.5k" is 1500, "2M" is 2000000); the program prints
// reals in fixed point with "." as the decimal point, whatever the system's locale.

// Why a number text could not be read: its number part and, when the suffix is not a known
// multiplier, the suffix.
struct ScaledParseError
{
    std::string number;
    std::optional<std::string> unknownSuffix;
};

struct ScaledNumber
{
    double value = 0.0; // 0 when the text could not be read
    std::optional<ScaledParseError> error;
};

// A real the user typed, with a decimal point or, as Russian users write it, a decimal comma:
// one comma in a text without a point is taken for the point, and a leading minus sign (U+2212)
// for the hyphen. Otherwise as ParseReal.
std::optional<double> ParseTypedReal(std::string_view text);

// Reads text as a real with an optional multiplier suffix; the decimal separator may be a point
// or a comma ("1,5k" is 1500).
ScaledNumber ParseScaled(const std::string &text);

// Why a text the user typed is no number, in the one wording every dialog and reader uses: the
// value as the user knows it, what is expected and, after a number, a multiplier the reader
// does not know: "Sном (Номинальная мощность): ожидается число, например 630 или 0,63k
// (неизвестный множитель «m»)". A whole value expects an integer.
std::string NotANumberMessage(
    std::string_view named, const ScaledParseError &error, bool whole = false);

// x in fixed point with the given number of decimals (taken into 0..18), rounded half away
// from zero, trailing zeros and a trailing "." removed; never "-0". Infinite and undefined
// values print as "INF", "-INF" and "NAN".
std::string FormatScaled(int decimals, double x);

} // namespace velmora
