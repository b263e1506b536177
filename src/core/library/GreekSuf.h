#pragma once

#include "core/host/UiHost.h"

#include <string>

namespace velmora {

// Number texts of parameter values, computed values and settings. A user types a real number
// that may end in a metric multiplier ("1.5k" is 1500, "2M" is 2000000); the program prints
// reals in fixed point with "." as the decimal point, whatever the system's locale.

// Reads text as a real with an optional multiplier suffix. On success errorCode is 0. On
// failure errorCode is non-zero, the user gets a warning naming the unreadable text and the
// context (which value was being read) and the result is 0.
double StrToEng(const std::string &text, const std::string &context, int &errorCode, UiHost &host);

// x in fixed point with the given number of decimals (taken into 0..18), rounded half away
// from zero, trailing zeros and a trailing "." removed; never "-0". Infinite and undefined
// values print as "INF", "-INF" and "NAN".
std::string EngToStr(int decimals, double x);

} // namespace velmora
