#include "core/analysis/ProtectionCheck.h"

#include "core/analysis/CheckCalculation.h"
#include "core/calc/CalcInputs.h"
#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"
#include "core/host/ScaledInput.h"
#include "core/text/NumberText.h"
#include "core/text/Translation.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr int kTestSensitivity = 1;
constexpr int kTestBackupSensitivity = 2;
constexpr int kTestReliability = 4;

enum class TCorrection
{
    None = 0,
    ByReliability = 1,
    BySensitivity = 2,
    ByBackupSensitivity = 3,
    Ask = 4,
};

struct TDeviceCurrents
{
    double setting; // Iуст
    double fault; // Iав
    double backupFault; // Iав.рез
    double load; // Iн
};

// A ratio of two currents for the findings; "oo" when the divisor is 0.
std::string Ratio(double numerator, double denominator)
{
    return denominator == 0 ? "oo" : FormatScaled(3, numerator / denominator);
}

void AppendPart(std::string &text, const std::string &part)
{
    if (!text.empty()) {
        text += "; ";
    }
    text += part;
}

std::string Findings(const TDeviceCurrents &i, const AnalysisOptions &settings)
{
    std::string text;
    if ((settings.protectionCheck & kTestSensitivity) != 0
        && settings.sensitivityFactor * i.setting > i.fault) {
        AppendPart(
            text, WithValues(Tr("Analysis", "завышена: Kч=%1"), {Ratio(i.fault, i.setting)}));
    }
    if ((settings.protectionCheck & kTestBackupSensitivity) != 0
        && settings.reserveSensitivityFactor * i.setting > i.backupFault) {
        AppendPart(text,
            WithValues(Tr("Analysis", "завышена: Kч.рез=%1"), {Ratio(i.backupFault, i.setting)}));
    }
    if ((settings.protectionCheck & kTestReliability) != 0
        && settings.overLoadKoef * i.load > i.setting) {
        AppendPart(
            text, WithValues(Tr("Analysis", "перегружена: Kнад=%1"), {Ratio(i.setting, i.load)}));
    }
    return text;
}

// The integer part, towards zero; kept a real, since a zero impedance gives currents far
// beyond any integer type.
double IntPart(double v)
{
    return std::trunc(v);
}

// The new setting of a correction rule and the remark it makes, or none when the rule cannot
// be applied ("пропущено"). Each rule makes the new setting pass its own test: by reliability
// Kнад × Iн rounded half up, by sensitivity the largest whole number at least 0.5 below
// Iав / Kч.
std::optional<double> Corrected(
    TCorrection rule, const TDeviceCurrents &i, const AnalysisOptions &s)
{
    switch (rule) {
    case TCorrection::ByReliability:
        if (i.load > 0) {
            return IntPart(i.load * s.overLoadKoef + 0.5);
        }
        break;
    case TCorrection::BySensitivity:
        if (s.sensitivityFactor > 0) {
            return IntPart(i.fault / s.sensitivityFactor - 0.5);
        }
        break;
    case TCorrection::ByBackupSensitivity:
        if (s.reserveSensitivityFactor > 0) {
            return IntPart(i.backupFault / s.reserveSensitivityFactor - 0.5);
        }
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::string CorrectionRemark(TCorrection rule)
{
    switch (rule) {
    case TCorrection::ByReliability:
        return Tr("Analysis", "установлено по надежности");
    case TCorrection::BySensitivity:
        return Tr("Analysis", "установлено по Iав");
    default:
        return Tr("Analysis", "установлено по Iав.рез");
    }
}

struct TCorrectionOutcome
{
    std::string remark;
    std::optional<double> setting; // the new Iуст, when there is one
    bool aborted = false;
};

// Asks the user for the setting of a weak device: accepted, skipped or the end of the check.
TCorrectionOutcome AskCorrection(
    TElem &device, const TDeviceCurrents &i, TAnalysisHost &window, UiHost &host)
{
    const TSettingAnswer answer
        = window.AskSetting({&device, device.DisplayLabel(), FormatScaled(0, i.fault),
            FormatScaled(0, i.backupFault), FormatScaled(1, i.load), FormatScaled(6, i.setting)});
    switch (answer.action) {
    case TSettingAnswer::Action::Abort:
        return {{}, std::nullopt, true};
    case TSettingAnswer::Action::Accept: {
        int errorCode = 0;
        const double value
            = ReadScaled(answer.setting, Tr("Analysis", "Iуст (Уставка защиты)"), errorCode, host);
        if (errorCode != 0) {
            return {Tr("Analysis", "игнорировано"), std::nullopt};
        }
        return {Tr("Analysis", "переопределено"), value};
    }
    default:
        return {Tr("Analysis", "пропущено"), std::nullopt};
    }
}

TCorrectionOutcome Correct(TCorrection rule, TElem &device, const TDeviceCurrents &i,
    const AnalysisOptions &settings, TAnalysisHost &window, UiHost &host)
{
    switch (rule) {
    case TCorrection::ByReliability:
    case TCorrection::BySensitivity:
    case TCorrection::ByBackupSensitivity:
        if (const std::optional<double> setting = Corrected(rule, i, settings)) {
            return {CorrectionRemark(rule), setting};
        }
        return {Tr("Analysis", "пропущено"), std::nullopt};
    case TCorrection::Ask:
        return AskCorrection(device, i, window, host);
    default:
        // No correction, also for a value the settings dialog never offers.
        return {Tr("Analysis", "игнорировано"), std::nullopt};
    }
}

// Whether the element is a protective device the check visits: one that carries a setting.
bool HasSetting(const TElem &elem)
{
    return elem.StoredReal(pos::kProtectionSetting).has_value();
}

int DeviceCount(const TElems &elems)
{
    int count = 0;
    for (int n = 0; n < elems.Count(); ++n) {
        count += HasSetting(elems.Elem(n)) ? 1 : 0;
    }
    return count;
}

} // namespace

TCheckEnd ProtectionCheck(TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log)
{
    log.ResetCounters();
    log.AddLine(Tr("Analysis", "===Проверка уставок защиты==="));
    const TElems &elems = scheme.Elems();
    TCheckGauge gauge(log.Host(), elems.Count());
    // New settings are stored while the pass runs: no value the pass keeps depends on a
    // setting, only on whether a kind carries one.
    TCheckCalculation calculation(scheme);
    const auto rule = static_cast<TCorrection>(settings.safeCorr);
    const int devices = DeviceCount(elems);

    for (int n = 0; n < elems.Count(); ++n) {
        TElem &device = elems.Elem(n);
        const std::optional<double> setting = device.StoredReal(pos::kProtectionSetting);
        if (setting) {
            TDeviceCurrents i {*setting, 0, 0, 0};
            i.fault = ZoneFaultCurrent(device, 1);
            i.backupFault = ZoneFaultCurrent(device, 2);
            i.load = std::abs(LoadCurrent(device));

            std::string text = Findings(i, settings);
            if (!text.empty()) {
                log.CountError();
                text += "... ";
                if (i.fault <= i.load) {
                    text += Tr("Analysis", "защита невозможна") + "... ";
                }
                if (i.backupFault <= i.load) {
                    text += Tr("Analysis", "резервная защита невозможна") + "... ";
                }
                const TCorrectionOutcome outcome
                    = Correct(rule, device, i, settings, log.Host(), scheme.Host());
                if (outcome.aborted) {
                    log.AddLine(WithValues(
                        Tr("Analysis", "Проверка прервана на %1: проверено защит %2 из %3"),
                        {device.DisplayLabel(), std::to_string(log.Counters().total),
                            std::to_string(devices)}));
                    return TCheckEnd::Aborted;
                }
                // Only a setting that differs is a correction: one the user accepted as it
                // was, or one a rule gives back unchanged, is neither stored nor counted.
                if (outcome.setting && *outcome.setting != *setting) {
                    text += outcome.remark;
                    device.SetStoredReal(pos::kProtectionSetting, *outcome.setting);
                    log.CountFixed();
                } else if (outcome.setting) {
                    text += Tr("Analysis", "оставлено без изменений");
                } else {
                    text += outcome.remark;
                }
                log.AddFinding(device, device.DisplayLabel() + " - " + text);
            }
            log.CountChecked();
        }
        gauge.Step(n + 1);
    }

    const TCheckCounters &c = log.Counters();
    log.AddLine(WithValues(Tr("Analysis", "Всего защит: %1"), {std::to_string(c.total)}));
    log.AddLine(WithValues(Tr("Analysis", "Слабых защит: %1"), {std::to_string(c.errors)}));
    log.AddLine(WithValues(Tr("Analysis", "Исправлено защит: %1"), {std::to_string(c.fixed)}));
    return TCheckEnd::Completed;
}

} // namespace velmora
