/*
 * Runs three checks over a scheme and writes findings and summary lines to the log. The
 * disconnection and breaking capacity checks hand a lambda to ForEachProtectiveDevice, while the
 * cable check loops over the wires itself. SinglePhaseZoneMinimum walks the feed down from a
 * device to the next ones, and FeedingDevice walks it up from a cable to the nearest one. The
 * counters live in the log and are reset at the start of a check, so a summary has to be written
 * before the next check begins.
 */
#include "core/analysis/DesignChecks.h"

#include "core/analysis/CheckCalculation.h"
#include "core/analysis/FindingText.h"
#include "core/calc/CableData.h"
#include "core/calc/CalcInputs.h"
#include "core/calc/Impedances.h"
#include "core/calc/Loads.h"
#include "core/calc/StandardFaults.h"
#include "core/model/Wire.h"
#include "core/text/NumberText.h"
#include "core/text/Translation.h"

#include <cmath>
#include <vector>

namespace velmora {

namespace {

bool IsProtective(const TPrimitive &prim)
{
    return Carries(prim, pos::kProtectionSetting);
}

// The least minimum single-phase current in a device's zone (everything it feeds down to, not
// including, the next protective devices), referred to its output by the ratios met, and
// where it is; whether some primitive of the zone has no single-phase value.
struct ZoneMinimum
{
    // Meaningful only once at is set; until then the 0 is a placeholder, not a current.
    double current = 0;
    const TPrimitive *at = nullptr;
    bool missing = false;
};

// Walks the zone depth first with its own stack instead of recursion. A frame holds a primitive,
// the product of the ratios down to it and a cursor over what it feeds, so the walk resumes where
// it left off after a branch ends.
ZoneMinimum SinglePhaseZoneMinimum(const TPrimitive &device)
{
    ZoneMinimum result;
    struct Frame
    {
        const TPrimitive *prim;
        double ratios;
        TFedCursor fed;
    };
    std::vector<Frame> stack;
    TWalkPath path;
    const auto visit = [&](const TPrimitive &prim, double ratios) {
        if (SinglePhaseStateOf(prim) != SinglePhaseState::Known) {
            result.missing = true;
        } else {
            // Dividing by the ratios makes currents from different levels comparable: 1000 A
            // behind a ratio of 25 counts as 40 A at the device.
            const double current
                = StandardFaultCurrent(prim, StandardCurrent::SinglePhaseMinimum) / ratios;
            if (result.at == nullptr || current < result.current) {
                result.current = current;
                result.at = &prim;
            }
        }
        // The stack and the path grow together here and shrink together below, so the path holds
        // exactly the primitives of the open branch.
        stack.push_back({&prim, ratios, TFedCursor(prim)});
        path.Push(&prim);
    };
    visit(device, 1);
    while (!stack.empty()) {
        Frame &frame = stack.back();
        const TPrimitive *fed = frame.fed.Next();
        if (fed == nullptr) {
            stack.pop_back();
            path.Pop();
            continue;
        }
        // The path test ends a loop in the feed, which would otherwise be walked forever. It looks
        // at the open branch only, so a primitive fed by two branches is judged through both, with
        // the ratios of each.
        if (fed == &device || path.Contains(fed) || IsProtective(*fed)) {
            continue;
        }
        double ratios = frame.ratios;
        // An absent or zero ratio leaves the product as it is, which also keeps the division in
        // visit away from zero.
        if (const std::optional<double> k = InputReal(*fed, pos::kRatio); k && *k != 0) {
            ratios *= *k;
        }
        // The push inside visit can move the stack's frames, so the frame reference must not be
        // used after this call.
        visit(*fed, ratios);
    }
    return result;
}

// The multiple of the setting a device must see: with its instantaneous release's multiple
// 1.4 · Кмгн up to a 100 A frame (an unknown frame counts as small, the stricter case),
// 1.25 · Кмгн above; 3 for a fuse or a breaker without one.
double DisconnectionFactor(const TPrimitive &device, std::string &text)
{
    const std::optional<double> instantaneous = GivenReal(device, "Кмгн");
    if (!instantaneous) {
        text = Tr("Analysis", "3·Iуст");
        return 3;
    }
    const double frame = InputReal(device, pos::kRatedCurrent).value_or(0);
    // A frame of exactly 100 A still takes 1.4. With Кмгн = 10 the result is 14 at 100 A and 12.5
    // at 160 A.
    const double factor = frame > 100 ? 1.25 : 1.4;
    // The text names the multiple of Iмгн alone, while the number returned already includes Кмгн
    // and is applied to the setting.
    text = WithValues(Tr("Analysis", "%1·Iмгн"), {DecimalText(factor, 2)});
    return factor * *instantaneous;
}

// The nearest protective device up the feed path of a primitive (the primitive excluded).
const TPrimitive *FeedingDevice(const TPrimitive &prim)
{
    std::vector<const TPrimitive *> seen;
    for (const TPrimitive *on = Feeder(prim); on != nullptr; on = Feeder(*on)) {
        // Meeting a primitive again means the feed runs in a circle without a protective device on
        // it, so the search ends with null.
        for (const TPrimitive *earlier : seen) {
            if (earlier == on) {
                return nullptr;
            }
        }
        seen.push_back(on);
        if (IsProtective(*on)) {
            return on;
        }
    }
    return nullptr;
}

// Visits every protective device of the scheme with the gauge running over all elements and
// the calculation held for the whole pass; each device visited counts as checked.
template<class Visit>
void ForEachProtectiveDevice(const TScheme &scheme, TAnalysisLog &log, Visit visit)
{
    const TElems &elems = scheme.Elems();
    TCheckGauge gauge(log.Host(), elems.Count());
    // Has to live until the loop ends: it keeps the calculation pass open and restores the
    // scheme's context when destroyed.
    const TCheckCalculation calculation(scheme);
    for (int n = 0; n < elems.Count(); ++n) {
        const TElem &elem = elems.Elem(n);
        // Stepped before the filter, so the gauge also advances over elements that are not
        // protective.
        gauge.Step(n + 1);
        if (!IsProtective(elem)) {
            continue;
        }
        log.CountChecked();
        visit(elem);
    }
}

} // namespace

void DisconnectionCheck(const TScheme &scheme, const AnalysisOptions &, TAnalysisLog &log)
{
    log.ResetCounters();
    log.AddLine(Tr("Analysis", "===Проверка условий отключения==="));
    const FaultMethod method = scheme.Calc().method;
    if (method == FaultMethod::Classic) {
        log.AddLine(Tr("Analysis",
            "Условия отключения проверяются по однофазным токам КЗ: выберите метод "
            "расчета токов КЗ ГОСТ 28249-93 или IEC 60909-0 в настройках анализатора"));
        return;
    }
    int unchecked = 0;
    ForEachProtectiveDevice(scheme, log, [&](const TElem &elem) {
        const ZoneMinimum zone = SinglePhaseZoneMinimum(elem);
        // One primitive without a single-phase value leaves the whole device unjudged, even if
        // others gave a current, because the true minimum could lie at that primitive.
        if (zone.missing || zone.at == nullptr) {
            log.AddFinding(elem,
                WithValues(Tr("Analysis", "%1 - нет Z0: условие отключения не проверено"),
                    {elem.DisplayLabel()}));
            ++unchecked;
            return;
        }
        std::string factorText;
        const double factor = DisconnectionFactor(elem, factorText);
        // For a setting of 100 A, Кмгн = 10 and a 100 A frame the zone must reach 14 · 100 = 1400
        // A; 1200 A is a finding, exactly 1400 A passes.
        const double required = factor * InputReal(elem, pos::kProtectionSetting).value_or(0);
        if (zone.current < required) {
            //: %1 the device, %2 the least single-phase fault current of its zone, %3 where
            //: it is, %4 the multiple of the setting it must reach, %5 that current.
            log.AddFinding(elem,
                WithValues(Tr("Analysis", "%1 - не обеспечено отключение: Iкз1мин=%2 (%3) < %4=%5"),
                    {elem.DisplayLabel(), AmperesText(zone.current), zone.at->DisplayLabel(),
                        factorText, AmperesText(required)}));
            log.CountError();
        }
    });
    // The total includes the devices left unchecked, so those that passed are the total less the
    // errors and the unchecked.
    const TCheckCounters &c = log.Counters();
    log.AddLine(WithValues(Tr("Analysis", "Проверено аппаратов: %1"), {std::to_string(c.total)}));
    log.AddLine(
        WithValues(Tr("Analysis", "Не обеспечено отключение: %1"), {std::to_string(c.errors)}));
    log.AddLine(
        WithValues(Tr("Analysis", "Не проверено (нет Z0): %1"), {std::to_string(unchecked)}));
}

void BreakingCapacityCheck(const TScheme &scheme, TAnalysisLog &log)
{
    log.ResetCounters();
    log.AddLine(Tr("Analysis", "===Проверка отключающей способности==="));
    int unknown = 0;
    ForEachProtectiveDevice(scheme, log, [&](const TElem &elem) {
        const double capacity = InputReal(elem, pos::kBreakingCapacity).value_or(0);
        // A capacity that is absent, zero or negative counts as not given: the device is listed
        // and counted apart, not as an error.
        if (capacity <= 0) {
            log.AddFinding(
                elem, WithValues(Tr("Analysis", "%1 - Iотк не задан"), {elem.DisplayLabel()}));
            ++unknown;
            return;
        }
        const double current = FaultCurrent(elem, kFaultThreePhase);
        // The capacity is in kA and the current in A: 6 kA allows up to and including 6000 A.
        if (current > capacity * 1000) {
            log.AddFinding(elem,
                WithValues(Tr("Analysis", "%1 - отключающая способность: Iкз3=%2 > Iотк=%3"),
                    {elem.DisplayLabel(), AmperesText(current), AmperesText(capacity * 1000)}));
            log.CountError();
        }
    });
    const TCheckCounters &c = log.Counters();
    log.AddLine(WithValues(Tr("Analysis", "Проверено аппаратов: %1"), {std::to_string(c.total)}));
    log.AddLine(WithValues(
        Tr("Analysis", "Недостаточна отключающая способность: %1"), {std::to_string(c.errors)}));
    log.AddLine(WithValues(Tr("Analysis", "Iотк не задан: %1"), {std::to_string(unknown)}));
}

void CableCheck(const TScheme &scheme, const AnalysisOptions &settings, TAnalysisLog &log)
{
    log.ResetCounters();
    log.AddLine(Tr("Analysis", "===Проверка кабелей==="));
    const TWires &wires = scheme.Wires();
    TCheckGauge gauge(log.Host(), wires.Count());
    TCheckCalculation calculation(scheme);
    const double time = settings.faultClearingTime;
    int withoutPermissible = 0;
    for (int n = 0; n < wires.Count(); ++n) {
        const TWire &cable = wires.Wire(n);
        gauge.Step(n + 1);
        if (cable.TypeCode() != kTypeCable) {
            continue;
        }
        log.CountChecked();
        bool faulty = false;
        const std::string label = cable.DisplayLabel();
        if (const std::optional<double> permissible = GivenReal(cable, "Iдоп")) {
            // The flag is on just for the load current, which is to include the load coefficients;
            // the fault current further down is computed with it off again.
            calculation.SetVariant(true);
            const double design = CAbs(LoadCurrent(cable));
            calculation.SetVariant(false);
            if (design > *permissible) {
                log.AddFinding(cable,
                    WithValues(Tr("Analysis", "%1 - перегрузка: Iрасч=%2 > Iдоп=%3"),
                        {label, WithValues(Tr("Analysis", "%1 А"), {DecimalText(design, 1)}),
                            AmperesText(*permissible)}));
                faulty = true;
            }
            const TPrimitive *device = FeedingDevice(cable);
            const double setting
                = device ? InputReal(*device, pos::kProtectionSetting).value_or(0) : 0;
            if (setting > *permissible) {
                log.AddFinding(cable,
                    WithValues(Tr("Analysis", "%1 - защита от перегрузки: Iуст(%2)=%3 > Iдоп=%4"),
                        {label, device->DisplayLabel(), AmperesText(setting),
                            AmperesText(*permissible)}));
                faulty = true;
            }
        } else {
            ++withoutPermissible;
        }
        const double section = InputReal(cable, pos::kCrossSection).value_or(0);
        const TPrimitive *start = cable.StartElem();
        // This part also runs for cables without Iдоп. It needs a section, a start element and a
        // positive clearing time, so a time of 0 in the settings switches it off.
        if (section > 0 && start != nullptr && time > 0) {
            // An absent count, or one below 1, is taken as one cable, which keeps the divisor at 1
            // or more; the fault current is shared equally among parallel cables.
            const double parallel = std::max(
                1.0, static_cast<double>(InputInt(cable, pos::kParallelCables).value_or(1)));
            const double current = FaultCurrent(*start, kFaultThreePhase) / parallel;
            const double k = ThermalFactor(CableConductor(cable), CableInsulation(cable));
            // The time the cable withstands the current, from I² · t = k² · F². With k = 100, a
            // section of 10 and 2000 A per cable it is (1000 / 2000)² = 0.25 s, enough for 0.1 s;
            // at 4000 A it is 0.0625 s and a finding.
            const double admissible = current > 0 ? std::pow(k * section / current, 2) : 0;
            if (current > 0 && admissible < time) {
                log.AddFinding(cable,
                    WithValues(Tr("Analysis", "%1 - термическая стойкость: tдоп=%2 с < t=%3 с"),
                        {label, DecimalText(admissible, 3), DecimalText(time, 3)}));
                faulty = true;
            }
        }
        // A cable counts as one error however many of the three findings it has, so the summary
        // gives cables, not findings.
        if (faulty) {
            log.CountError();
        }
    }
    const TCheckCounters &c = log.Counters();
    log.AddLine(WithValues(Tr("Analysis", "Проверено кабелей: %1"), {std::to_string(c.total)}));
    log.AddLine(
        WithValues(Tr("Analysis", "Кабелей с нарушениями: %1"), {std::to_string(c.errors)}));
    log.AddLine(WithValues(Tr("Analysis", "Без Iдоп (нагрузка и защита не проверены): %1"),
        {std::to_string(withoutPermissible)}));
}

} // namespace velmora
