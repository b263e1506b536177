#include "model/ComputedSlots.h"

namespace velmora {

// The network calculations are not connected yet: every computed quantity reads as zero.
std::string ComputedSlotText(const TPrimitive &, int, int)
{
    return "0";
}

} // namespace velmora
