#pragma once

#include <string>

namespace velmora {

class TPrimitive;

// The text of computed parameter k (3 to 23) of a primitive, its numbers printed with the
// given decimals, for the calculation context the scheme holds (side, variant flag). This is
// the one place where value texts meet the network calculations.
std::string ComputedSlotText(const TPrimitive &prim, int k, int digits);

} // namespace velmora
