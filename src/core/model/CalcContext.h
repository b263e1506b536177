#pragma once

namespace velmora {

// Fault modes of impedances and short-circuit currents.
inline constexpr int kFaultThreePhase = 3; // maximum current
inline constexpr int kFaultTwoPhase = 2; // minimum current

// What one request for a computed value is about. The value text of a computed slot sets it
// just before it asks the calculations and restores the defaults afterwards.
struct TCalcContext
{
    // Which input of a "Комбайн" element the request follows: 1 or 2.
    int side = 1;
    // Load coefficients on (computed parameters 13 and 15).
    bool variant = false;
    int faultMode = kFaultThreePhase;
};

} // namespace velmora
