#pragma once

#include "core/host/UiHost.h"

#include <string>

namespace velmora {

// Reads a number the user typed as ParseScaled does. On success errorCode is 0. On failure
// errorCode is non-zero, the user gets a warning naming the unreadable text and the context
// (which value was being read) and the result is 0.
double ReadScaled(
    const std::string &text, const std::string &context, int &errorCode, UiHost &host);

} // namespace velmora
