#pragma once

#include <string>

namespace velmora {

// A decimal in a finding of the design checks, written as the Russian texts of a design write
// it: with a comma, "120,5"; at most `digits` decimals, trailing zeros dropped.
std::string DecimalText(double x, int digits);

} // namespace velmora
