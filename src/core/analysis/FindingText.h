#pragma once

#include <string>

namespace velmora {

// A decimal in a finding of the design checks, written with the decimal mark of the language
// the findings are read in: a comma in Russian, "120,5", as the texts of a design write it; at
// most `digits` decimals, trailing zeros dropped.
std::string DecimalText(double x, int digits);

// A current in amperes with its unit, no decimals: "120 А".
std::string AmperesText(double x);

} // namespace velmora
