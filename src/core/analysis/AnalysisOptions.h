#pragma once

#include "core/document/LinkCheck.h"

#include <cstdint>

namespace velmora {

// The preferences of the analyses: which checks the link check runs, which protection rules
// are checked and corrected, the factors and limits they compare with. The program's settings
// hold them; the settings file's reading and writing stays with the settings.
struct AnalysisOptions
{
    // How the reduction factor of cables is found: by the analytic formula, else by the table.
    bool analyticCableFactor = false;
    // The short-circuit method, as the number of FaultMethod: 0 classic, 1 the Russian
    // standard, 2 the international one; another number reads as classic.
    std::uint8_t faultMethod = 0;
    // Conductor temperature for the minimum currents of the standards methods, °C.
    double hotConductorTemperature = 80;
    // The time a fault lasts until it is cleared, s: the cables' thermal withstand.
    double faultClearingTime = 0.1;
    bool beginOnShow = true;

    // The link check; the reactions are stored as the codes of ElemLinkReaction and
    // WireLinkReaction.
    bool freeElemPins = true;
    bool testElems = true;
    bool testWires = true;
    std::uint8_t elemWireTest = 3;
    std::uint8_t elemElemTest = 3;
    std::uint8_t wireWireTest = 1;
    std::uint8_t wireElemTest = 2;

    // The protection check: 1 sensitivity, 2 sensitivity in reserve, 4 reliability.
    std::uint8_t protectionCheck = 7;
    std::uint8_t safeCorr = 0;
    // The least ratio of the fault current at the end of a device's zone to its setting.
    double sensitivityFactor = 1.5;
    // The same at the end of its reserve zone.
    double reserveSensitivityFactor = 1.25;
    double overLoadKoef = 1.1;

    // The voltage-loss check; the limit is a fraction of the nominal voltage.
    std::uint8_t voltLossTest = 0;
    double voltLoss = 0.1;

    friend bool operator==(const AnalysisOptions &, const AnalysisOptions &) = default;
};

// What the link check of an analysis run takes from the options.
TLinkCheckOptions LinkCheckOptionsOf(const AnalysisOptions &options);

} // namespace velmora
