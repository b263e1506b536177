#pragma once

#include "core/analysis/AnalysisOptions.h"
#include "core/host/UiHost.h"

#include <array>
#include <string>
#include <vector>

namespace velmora {

// The settings dialogs of the analysis as values: filled from the settings, edited by the
// dialog's controls, stored back on OK. The list choices are the settings' values by index;
// a dialog shows each through the translation of the "Analysis" texts.

// Element links: 0 ignore, 1 clear, 2 delete the pin, 3 repair, 4 ask.
const std::vector<std::string> &ElemLinkReactions();
// A wire's link to a wire: 0 ignore, 1 clear.
const std::vector<std::string> &WireWireReactions();
// A wire's link to an element: 0 ignore, 1 clear, 2 repair, 3 ask.
const std::vector<std::string> &WireElemReactions();
// How a weak protection setting is corrected: 0 not, 1 by reliability, 2 by sensitivity, 3 by
// backup sensitivity, 4 the user is asked.
const std::vector<std::string> &SafeCorrections();
// Which elements the voltage-loss check takes: 0 consumers, 1 end elements, 2 all.
const std::vector<std::string> &VoltLossElements();

// "Анализ взаимосвязей". A choice outside its list is stored as the list's last choice.
struct TLinkAnalysisForm
{
    bool testElems = true;
    bool freeElemPins = true;
    int elemWire = 3;
    int elemElem = 3;
    bool testWires = true;
    int wireWire = 1;
    int wireElem = 2;

    static TLinkAnalysisForm Of(const AnalysisOptions &settings);
    // The group of a kind of primitive is greyed out while its kind is not checked; its
    // values are stored all the same.
    void ApplyTo(AnalysisOptions &settings) const;
};

// "Анализ уставок защиты": the three tests with their coefficients as the user edits them.
struct TSafeCurAnalysisForm
{
    enum Test
    {
        Sensitivity,
        BackupSensitivity,
        Reliability,
    };
    std::array<bool, 3> tests {};
    std::array<std::string, 3> coefficients;
    int correction = 0;

    static TSafeCurAnalysisForm Of(const AnalysisOptions &settings);
    // A coefficient can be edited only while its test is checked, and OK needs one test.
    bool CoefficientEnabled(Test test) const { return tests[test]; }
    bool OkEnabled() const { return tests[0] || tests[1] || tests[2]; }
    // A coefficient the number reader cannot read is reported with its warning and leaves the
    // setting as it was, rather than turning a mistyped Kч into 0, which every device passes.
    void ApplyTo(AnalysisOptions &settings, UiHost &host) const;
};

// "Анализ потерь напряжения".
struct TVoltLossAnalysisForm
{
    std::string voltLoss;
    int elements = 0;

    static TVoltLossAnalysisForm Of(const AnalysisOptions &settings);
    // An unreadable fraction is reported and leaves the setting as it was.
    void ApplyTo(AnalysisOptions &settings, UiHost &host) const;
};

// "Анализатор": whether the single checks start at once, and whether the reduction factor of
// cables comes from the table (checked) or from the formula.
struct TAnalyzerForm
{
    bool beginOnShow = true;
    bool cableByTable = true;
    // "Метод расчета токов КЗ": the number of its FaultMethod.
    std::uint8_t faultMethod = 0;
    // "Температура жил для Iкз мин, °C" and "Время отключения КЗ, с".
    double hotConductorTemperature = 80;
    double faultClearingTime = 0.1;

    static TAnalyzerForm Of(const AnalysisOptions &settings);
    // Returns whether the computed values may have changed (the way cable factors are
    // computed, the fault method, the conductor temperature): every open scheme then has to
    // show its values anew.
    bool ApplyTo(AnalysisOptions &settings) const;
};

} // namespace velmora
