/*
 * Carries analysis settings into editable form values and back. Of copies the settings into a
 * form, and ApplyTo writes the edited form over the settings, leaving fields the form does not
 * hold untouched. List choices travel as indexes, limited to their list when stored, so the order
 * of a list defines the meaning of the stored number. Coefficients travel as text, and the old
 * number is needed as the fallback when a text cannot be read.
 */
#include "core/analysis/AnalysisSettingsForms.h"

#include "core/host/ScaledInput.h"
#include "core/text/NumberText.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

const std::vector<std::string> &ElemLinkReactions()
{
    // The position of an entry is the number kept in the settings, so a new entry belongs at the
    // end; inserted earlier, it would change what stored numbers mean.
    static const std::vector<std::string> items {TrNoop("Analysis", "Игнорировать"),
        TrNoop("Analysis", "Обнулять"), TrNoop("Analysis", "Удалять"),
        TrNoop("Analysis", "Исправлять"), TrNoop("Analysis", "Спрашивать")};
    return items;
}

const std::vector<std::string> &WireWireReactions()
{
    static const std::vector<std::string> items {
        TrNoop("Analysis", "Игнорировать"), TrNoop("Analysis", "Обнулять")};
    return items;
}

const std::vector<std::string> &WireElemReactions()
{
    // Numbered differently from the element links: there is no delete entry, so repair is 2 and
    // ask is 3 here, against 3 and 4 there.
    static const std::vector<std::string> items {TrNoop("Analysis", "Игнорировать"),
        TrNoop("Analysis", "Обнулять"), TrNoop("Analysis", "Исправлять"),
        TrNoop("Analysis", "Спрашивать")};
    return items;
}

const std::vector<std::string> &SafeCorrections()
{
    static const std::vector<std::string> items {TrNoop("Analysis", "Нет"),
        TrNoop("Analysis", "По надежности"), TrNoop("Analysis", "По чувствительности"),
        TrNoop("Analysis", "По чувствительности в резерве"), TrNoop("Analysis", "Спросить")};
    return items;
}

const std::vector<std::string> &VoltLossElements()
{
    static const std::vector<std::string> items {TrNoop("Analysis", "Потребители"),
        TrNoop("Analysis", "Конечные"), TrNoop("Analysis", "Все")};
    return items;
}

namespace {

constexpr int kCoefficientDecimals = 6;

std::uint8_t ChoiceOf(int value, const std::vector<std::string> &items)
{
    // Clamped before the narrowing: with five entries 7 becomes 4 and -1 becomes 0, while a cast
    // alone would turn -1 into 255. The list must not be empty, or the upper bound would fall
    // below the lower.
    return static_cast<std::uint8_t>(std::clamp(value, 0, static_cast<int>(items.size()) - 1));
}

// The value read from the text, or the setting as it was when the text is not a number.
double ReadCoefficient(const std::string &text, const std::string &named, double old, UiHost &host)
{
    int error = 0;
    const double value = ReadScaled(text, named, error, host);
    return error == 0 ? value : old;
}

} // namespace

TLinkAnalysisForm TLinkAnalysisForm::Of(const AnalysisOptions &settings)
{
    // Filled by position, so the order must follow the member declarations; two swapped choices
    // would still compile.
    return {settings.testElems, settings.freeElemPins, settings.elemWireTest, settings.elemElemTest,
        settings.testWires, settings.wireWireTest, settings.wireElemTest};
}

void TLinkAnalysisForm::ApplyTo(AnalysisOptions &settings) const
{
    settings.testElems = testElems;
    settings.freeElemPins = freeElemPins;
    settings.elemWireTest = ChoiceOf(elemWire, ElemLinkReactions());
    settings.elemElemTest = ChoiceOf(elemElem, ElemLinkReactions());
    settings.testWires = testWires;
    settings.wireWireTest = ChoiceOf(wireWire, WireWireReactions());
    settings.wireElemTest = ChoiceOf(wireElem, WireElemReactions());
}

TSafeCurAnalysisForm TSafeCurAnalysisForm::Of(const AnalysisOptions &settings)
{
    TSafeCurAnalysisForm form;
    // Bit n of the mask is test n of the Test enum: a mask of 5 checks Sensitivity and Reliability
    // and leaves BackupSensitivity off.
    for (int bit = 0; bit < 3; ++bit)
        form.tests[static_cast<size_t>(bit)] = (settings.protectionCheck & (1 << bit)) != 0;
    form.coefficients = {FormatScaled(kCoefficientDecimals, settings.sensitivityFactor),
        FormatScaled(kCoefficientDecimals, settings.reserveSensitivityFactor),
        FormatScaled(kCoefficientDecimals, settings.overLoadKoef)};
    form.correction = settings.safeCorr;
    return form;
}

void TSafeCurAnalysisForm::ApplyTo(AnalysisOptions &settings, UiHost &host) const
{
    int bits = 0;
    for (int bit = 0; bit < 3; ++bit)
        if (tests[static_cast<size_t>(bit)])
            bits |= 1 << bit;
    settings.protectionCheck = static_cast<std::uint8_t>(bits);
    // The coefficients are read whether or not their tests are checked, so an unreadable text is
    // reported even for a test that is off.
    settings.sensitivityFactor = ReadCoefficient(coefficients[Sensitivity],
        Tr("Analysis", "Kч (Коэффициент чувствительности)"), settings.sensitivityFactor, host);
    settings.reserveSensitivityFactor = ReadCoefficient(coefficients[BackupSensitivity],
        Tr("Analysis", "Kч.рез (Коэффициент чувствительности в резерве)"),
        settings.reserveSensitivityFactor, host);
    settings.overLoadKoef = ReadCoefficient(coefficients[Reliability],
        Tr("Analysis", "Kнад (Коэффициент надежности)"), settings.overLoadKoef, host);
    settings.safeCorr = ChoiceOf(correction, SafeCorrections());
}

TVoltLossAnalysisForm TVoltLossAnalysisForm::Of(const AnalysisOptions &settings)
{
    return {FormatScaled(kCoefficientDecimals, settings.voltLoss), settings.voltLossTest};
}

void TVoltLossAnalysisForm::ApplyTo(AnalysisOptions &settings, UiHost &host) const
{
    settings.voltLoss = ReadCoefficient(
        voltLoss, Tr("Analysis", "dU (Относительная потеря напряжения)"), settings.voltLoss, host);
    settings.voltLossTest = ChoiceOf(elements, VoltLossElements());
}

TAnalyzerForm TAnalyzerForm::Of(const AnalysisOptions &settings)
{
    return {settings.beginOnShow, !settings.analyticCableFactor, settings.faultMethod,
        settings.hotConductorTemperature, settings.faultClearingTime};
}

bool TAnalyzerForm::ApplyTo(AnalysisOptions &settings) const
{
    settings.beginOnShow = beginOnShow;
    const bool analytic = !cableByTable;
    // Compared before the assignments below, which would make both sides equal. A new clearing
    // time or start option is stored but does not count as a change.
    const bool changed = settings.analyticCableFactor != analytic
        || settings.faultMethod != faultMethod
        || settings.hotConductorTemperature != hotConductorTemperature;
    settings.analyticCableFactor = analytic;
    settings.faultMethod = faultMethod;
    settings.hotConductorTemperature = hotConductorTemperature;
    settings.faultClearingTime = faultClearingTime;
    return changed;
}

} // namespace velmora
