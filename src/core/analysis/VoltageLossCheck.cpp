#include "core/analysis/VoltageLossCheck.h"

#include "core/analysis/CheckCalculation.h"
#include "core/analysis/FindingText.h"
#include "core/calc/CalcInputs.h"
#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"
#include "core/text/Translation.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr int kVoltLossConsumers = 0;
constexpr int kVoltLossEndElems = 1;

bool IsChecked(const TElem &elem, int test)
{
    switch (test) {
    case kVoltLossConsumers:
        return Carries(elem, pos::kActivePower);
    case kVoltLossEndElems:
        return IsEndElem(elem);
    default:
        return true;
    }
}

// A share in per cent rounded to the decimals, as DecimalText rounds it.
double Rounded(double share, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(share * 100 * scale) / scale;
}

// The loss and its limit, shares of the nominal voltage, in per cent: the limit as the setting
// gives it (up to four decimals), the loss with one decimal, or more where one would not read
// as more than the limit ("0,013 % > 0,01 %", never "0 % > 0,01 %").
std::string LossOverLimit(double loss, double limit)
{
    constexpr int kMostDigits = 4;
    int digits = 1;
    while (digits < kMostDigits && Rounded(loss, digits) <= Rounded(limit, kMostDigits)) {
        ++digits;
    }
    return WithValues(Tr("Analysis", "потеря напряжения %1 % > %2 %"),
        {DecimalText(loss * 100, digits), DecimalText(limit * 100, kMostDigits)});
}

// The loss at an element as the list shows it, or none when it is admissible. A value that
// cannot be computed (not a number) is not admissible.
std::optional<std::string> Overload(double voltage, double drop, double admissible)
{
    if (admissible * voltage >= drop) {
        return std::nullopt;
    }
    if (std::isnan(voltage) || std::isnan(drop)) {
        return Tr("Analysis", "потеря напряжения не определена");
    }
    // A drop where there is no voltage to lose it from.
    if (voltage == 0) {
        return WithValues(
            Tr("Analysis", "потеря напряжения oo > %1 %"), {DecimalText(admissible * 100, 4)});
    }
    return LossOverLimit(drop / voltage, admissible);
}

std::optional<std::string> InputOverload(const TElem &elem, double admissible)
{
    return Overload(InputVoltage(elem), std::abs(PathVoltageDrop(elem)), admissible);
}

} // namespace

bool IsEndElem(const TElem &elem)
{
    for (int pin = elem.InputCount() + 1; pin <= elem.PinCount(); ++pin) {
        const TPrimitive *fed = elem.PinLink(pin);
        if (fed != nullptr && fed->TypeCode() != kTypeShortCircuit) {
            return false;
        }
    }
    return true;
}

void VoltageLossCheck(const TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log)
{
    log.ResetCounters();
    log.AddLine(Tr("Analysis", "===Проверка потерь напряжения==="));
    const TElems &elems = scheme.Elems();
    TCheckGauge gauge(log.Host(), elems.Count());
    TCheckCalculation calculation(scheme);
    const double admissible = settings.voltLoss;

    for (int n = 0; n < elems.Count(); ++n) {
        const TElem &elem = elems.Elem(n);
        if (elem.TypeCode() == kTypeCombine) {
            std::string text;
            calculation.SetSide(1);
            if (const auto loss = InputOverload(elem, admissible)) {
                //: The loss at one input of a two-input element: %1 the input, %2 the loss.
                text = WithValues(Tr("Analysis", "ввод %1: %2"), {"1", *loss});
            }
            calculation.SetSide(2);
            if (const auto loss = InputOverload(elem, admissible)) {
                text += (text.empty() ? "" : "; ")
                    + WithValues(Tr("Analysis", "ввод %1: %2"), {"2", *loss});
            }
            calculation.SetSide(1);
            if (!text.empty()) {
                log.AddFinding(elem, elem.DisplayLabel() + " - " + text);
                log.CountError();
            }
            log.CountChecked();
        } else if (elem.TypeCode() != kTypeShortCircuit && IsChecked(elem, settings.voltLossTest)) {
            // A source has no inputs: its own voltage is the one to keep.
            const double voltage = elem.InputCount() > 0 ? InputVoltage(elem) : OutputVoltage(elem);
            if (const auto loss = Overload(voltage, std::abs(PathVoltageDrop(elem)), admissible)) {
                log.AddFinding(elem, elem.DisplayLabel() + " - " + *loss);
                log.CountError();
            }
            // Only the elements the setting chooses are counted as checked.
            log.CountChecked();
        }
        gauge.Step(n + 1);
    }

    const TCheckCounters &c = log.Counters();
    log.AddLine(WithValues(Tr("Analysis", "Проверено элементов: %1"), {std::to_string(c.total)}));
    log.AddLine(
        WithValues(Tr("Analysis", "Неустойчивых элементов: %1"), {std::to_string(c.errors)}));
}

} // namespace velmora
