#pragma once

#include "core/model/ComputedSlots.h"

namespace velmora {

// Whether the calculations give a computed value a meaning for primitives of the type (a
// library type code). A cable's reduction to the 50 mm2 section (Lпр, Кпр) is computed for
// cables only, and a source has no input voltage: for the others the value shown is a fixed
// placeholder (0, 1, "--") that a user could take for a result. Every other value is defined
// for every type.
bool ComputedSlotDefinedFor(ComputedSlot slot, int typeCode);

} // namespace velmora
