#pragma once

#include "core/host/UiHost.h"

#include <string>

namespace velmora {

// Reads a number the user typed as ParseScaled does. On success errorCode is 0. On failure
// errorCode is non-zero, the user gets the warning NotANumberMessage words for the value being
// read, which `named` gives as the user knows it ("Kч (Коэффициент чувствительности)"), and
// the result is 0.
double ReadScaled(const std::string &text, const std::string &named, int &errorCode, UiHost &host);

} // namespace velmora
