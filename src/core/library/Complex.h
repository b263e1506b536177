#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Impedances, powers and currents are complex values: real part, then imaginary part,
// copied by value. Read the parts with real() and imag().
using TComplex = std::complex<double>;

TComplex CMake(double re, double im);
double CAbs(TComplex z);
TComplex CAdd(TComplex a, TComplex b);
TComplex CMul(TComplex a, TComplex b);
// a times the conjugate of b over |b|^2. A zero divisor is not guarded: callers never divide
// by a zero impedance.
TComplex CDiv(TComplex a, TComplex b);

// The engineering "j" notation with the given number of decimals: "3+j4", "j4", "3+j", "3",
// "0", "j-4". A part below 1e-8 in magnitude is left out. A negative imaginary part is still
// joined with "+" ("3+j-4") because the reader splits only at "+", and parameter values are
// stored in this text and read back.
std::string CToStr(TComplex z, int decimals);

// Reads the "j" notation: real and imaginary parts joined by the first "+", in either order,
// with the "j" before or after the number ("3+j4", "4J+3", "j-4", "j"). A part that is not a
// number counts as 0; nothing is reported.
TComplex StrToC(const std::string &text);
// The same notation, none where the text is empty or a part is not a number.
std::optional<TComplex> ParseComplex(std::string_view text);

} // namespace velmora
