#pragma once

namespace velmora {

class TCalcMemo;

// Fault modes of impedances and short-circuit currents.
inline constexpr int kFaultThreePhase = 3; // maximum current
inline constexpr int kFaultTwoPhase = 2; // minimum current

// What one request for a computed value is about. The value text of a computed slot sets it
// just before it asks the calculations and restores the defaults afterwards.
//
// The protection and voltage-loss checks compute with the variant flag off: they judge the
// installed loads, without load coefficients, which is the conservative choice.
struct TCalcContext
{
    // Which input of a "Комбайн" element the request follows: 1 or 2.
    int side = 1;
    // Load coefficients on (computed parameters 13 and 15).
    bool variant = false;
    int faultMode = kFaultThreePhase;
    // The program-wide "AnaliticCableCalc" setting: cable factors from the formula only, never
    // from the table. Whoever owns the scheme copies it from the settings.
    bool analyticCable = false;
    // Set while a calculation pass (TCalcPass) runs over an unchanging scheme: values computed
    // once are served again from it.
    TCalcMemo *memo = nullptr;
};

} // namespace velmora
