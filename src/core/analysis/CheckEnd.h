#pragma once

namespace velmora {

// How a check ended: through all its primitives, or at once on the user's abort answer (then
// without its summary lines).
enum class TCheckEnd
{
    Completed,
    Aborted,
};

} // namespace velmora
