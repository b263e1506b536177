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

std::string ComputedSlotText(const TPrimitive &prim, int k, int digits)
{
    return registeredSource != nullptr ? registeredSource->Text(prim, k, digits) : std::string();
}

} // namespace velmora
