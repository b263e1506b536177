#include "core/model/ComputedSlots.h"

namespace velmora {

namespace {

// Constant-initialised, so it is null before any registration runs.
const ComputedSlotSource *registeredSource = nullptr;

} // namespace

void RegisterComputedSlotSource(const ComputedSlotSource &source)
{
    registeredSource = &source;
}

std::string ComputedSlotText(const TPrimitive &prim, ComputedSlot slot, int digits)
{
    return registeredSource != nullptr ? registeredSource->Text(prim, slot, digits) : std::string();
}

} // namespace velmora
