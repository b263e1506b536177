#pragma once

#include <string>

namespace velmora {

class TPrimitive;

// The texts of computed parameters 3 to 23 come from the network calculations, a floor above
// the model. The model asks through this interface; the calculations register the one source
// when the program starts.
class ComputedSlotSource
{
public:
    virtual ~ComputedSlotSource() = default;
    // The text of computed parameter k (3 to 23) of a primitive, its numbers printed with the
    // given decimals, for the calculation context the scheme holds (side, variant flag).
    virtual std::string Text(const TPrimitive &prim, int k, int digits) const = 0;
};

void RegisterComputedSlotSource(const ComputedSlotSource &source);

// The registered source's text; empty while none is registered.
std::string ComputedSlotText(const TPrimitive &prim, int k, int digits);

} // namespace velmora
