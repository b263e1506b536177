/*
 * Does complex arithmetic by written-out formulas and converts values to and from the "j"
 * notation. Both readers split the text at the first "+" and add up what the two sides give;
 * StrToC lets a bad part count as 0, while ParseComplex rejects the whole text. CToStr writes the
 * same notation and drops negligible parts.
 */
#include "core/library/Complex.h"

#include "core/text/NumberText.h"
#include "core/text/Strings.h"

#include <cmath>
#include <string_view>

namespace velmora {

namespace {

// Parts smaller than this are rounding noise of the calculations and are not printed.
constexpr double kNegligiblePart = 1e-8;

// NaN is not negligible, so a failed calculation shows as such instead of as 0.
bool IsNegligible(double part)
{
    return std::fabs(part) < kNegligiblePart;
}

bool IsJ(char c)
{
    return c == 'j' || c == 'J';
}

TComplex ReadPart(std::string_view part)
{
    if (part.empty())
        return {};
    if (!IsJ(part.front()) && !IsJ(part.back()))
        return {ParseTypedReal(part).value_or(0.0), 0.0};
    // CToStr writes an imaginary part of 1 as a bare "j", so a lone "j" has to read back as 1.
    if (part.size() == 1)
        return {0.0, 1.0};
    const std::string_view number
        = IsJ(part.front()) ? part.substr(1) : part.substr(0, part.size() - 1);
    return {0.0, ParseTypedReal(number).value_or(0.0)};
}

std::optional<TComplex> ParsePart(std::string_view part)
{
    if (part.empty())
        return std::nullopt;
    if (!IsJ(part.front()) && !IsJ(part.back())) {
        const auto real = ParseTypedReal(part);
        return real ? std::optional<TComplex>(TComplex {*real, 0.0}) : std::nullopt;
    }
    if (part.size() == 1)
        return TComplex {0.0, 1.0};
    const auto imag
        = ParseTypedReal(IsJ(part.front()) ? part.substr(1) : part.substr(0, part.size() - 1));
    return imag ? std::optional<TComplex>(TComplex {0.0, *imag}) : std::nullopt;
}

} // namespace

TComplex CMake(double re, double im)
{
    return {re, im};
}

double CAbs(TComplex z)
{
    return std::abs(z);
}

TComplex CAdd(TComplex a, TComplex b)
{
    return {a.real() + b.real(), a.imag() + b.imag()};
}

// Written out rather than std::complex's operators, which add special handling of infinities
// and scale the division differently; the calculations are checked against these formulas.
TComplex CMul(TComplex a, TComplex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + b.real() * a.imag()};
}

TComplex CDiv(TComplex a, TComplex b)
{
    // For (3+j4) / j2, norm is 4 and p is (8, -6), which gives 2 and -1.5.
    const double norm = b.real() * b.real() + b.imag() * b.imag();
    const TComplex p = CMul(a, std::conj(b));
    return {p.real() / norm, p.imag() / norm};
}

std::string CToStr(TComplex z, int decimals)
{
    std::string text;
    if (!IsNegligible(z.real()))
        text = FormatScaled(decimals, z.real());
    // With both parts negligible the text is "0", so the result is never empty.
    if (IsNegligible(z.imag()))
        return text.empty() ? "0" : text;
    if (!text.empty())
        text += "+";
    text += "j";
    if (z.imag() != 1.0)
        text += FormatScaled(decimals, z.imag());
    return text;
}

TComplex StrToC(const std::string &text)
{
    const size_t plus = text.find('+');
    if (plus == std::string::npos)
        return ReadPart(text);
    const std::string_view all(text);
    // Adding the two sides makes their order irrelevant: "j4+3" and "3+j4" both give (3, 4).
    return CAdd(ReadPart(all.substr(0, plus)), ReadPart(all.substr(plus + 1)));
}

std::optional<TComplex> ParseComplex(std::string_view text)
{
    const size_t plus = text.find('+');
    // Without a "+", plus is npos and substr takes the whole text.
    const auto first = ParsePart(text.substr(0, plus));
    if (!first || plus == std::string_view::npos)
        return first;
    // A trailing "+" leaves an empty second part, which ParsePart refuses.
    const auto second = ParsePart(text.substr(plus + 1));
    return second ? std::optional<TComplex>(CAdd(*first, *second)) : std::nullopt;
}

} // namespace velmora
