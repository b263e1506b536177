#pragma once

#include "core/text/Translation.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

class TCalcMemo;

// How short-circuit currents are computed. The classic method reduces every cable to a copper
// conductor of 50 mm² and knows no zero sequence; the two standards methods compute with the
// positive- and zero-sequence impedances of every element, conductor material, arc and peak
// current (see core/calc/StandardFaults.h).
enum class FaultMethod
{
    Classic,
    Gost, // the Russian standard for networks up to 1 kV
    Iec, // the international standard
};

// The method's name as the settings dialog, the status bar and the summaries show it, in the
// interface's language.
inline std::string FaultMethodName(FaultMethod method)
{
    switch (method) {
    case FaultMethod::Gost:
        return Tr("FaultMethod", "ГОСТ 28249-93");
    case FaultMethod::Iec:
        return "IEC 60909-0";
    case FaultMethod::Classic:
        break;
    }
    return Tr("FaultMethod", "Классический");
}

// The method a command-line word names: "classic", "gost" or "iec"; none for another word.
constexpr std::optional<FaultMethod> FaultMethodOfWord(std::string_view word)
{
    if (word == "classic") {
        return FaultMethod::Classic;
    }
    if (word == "gost") {
        return FaultMethod::Gost;
    }
    if (word == "iec") {
        return FaultMethod::Iec;
    }
    return std::nullopt;
}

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
    // The program-wide fault method and what the standards methods need besides the scheme.
    FaultMethod method = FaultMethod::Classic;
    // Conductor temperature at the end of a fault, °C: the minimum currents are computed with
    // the resistance of the warmed conductors.
    double hotConductorTemperature = 80;
    // Whether the standards methods have said which of their parameters the library's
    // catalogue lacks: said once per scheme, the first time they compute.
    bool standardsCatalogueChecked = false;
    // Set while a calculation pass (TCalcPass) runs over an unchanging scheme: values computed
    // once are served again from it.
    TCalcMemo *memo = nullptr;
};

} // namespace velmora
