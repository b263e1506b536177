/*
 * Computes short-circuit currents by two calculation methods from positive- and zero-sequence
 * impedances summed along the feeding path up to the source. A requested current goes to
 * CurrentOf, which takes the path sums from StandardPathImpedances; these are built from what
 * OwnSequencesOf gives for the primitives on the way. The method is settled per primitive by
 * EffectiveMethod, because the Russian one holds only up to 1000 V. Path sums and currents are
 * kept in the calculation pass's memo, so method, extreme, side and kind of current must all take
 * part in the keys.
 */
#include "core/calc/StandardFaults.h"

#include "core/text/Translation.h"

#include "core/calc/CableData.h"
#include "core/calc/CalcInputs.h"
#include "core/calc/CalcPass.h"
#include "core/calc/Impedances.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

namespace {

constexpr double kLowVoltageLimit = 1000;
// Amperes, the answer for a path without impedance, where the formulas would divide by zero.
constexpr double kInfiniteCurrent = 1e38;
// Voltage factors of the international method: low-voltage networks with a tolerance of +6 %,
// and the networks above 1 kV.
constexpr double kMaxVoltageFactorLow = 1.05;
constexpr double kMaxVoltageFactorHigh = 1.10;
constexpr double kMinVoltageFactorLow = 0.95;
constexpr double kMinVoltageFactorHigh = 1.00;
// The feeding network's voltage factor for the maximum and the minimum currents.
constexpr double kSystemFactorMax = 1.10;
constexpr double kSystemFactorMin = 1.00;
// R/X of a feeding network whose ratio is not given.
constexpr double kDefaultSystemRx = 0.1;
// Reactance of a cable's phase conductor, ohm/km, when not given.
constexpr double kCableReactanceLow = 0.08;
constexpr double kCableReactanceHigh = 0.1;
// Temperature coefficient of the resistance of copper and aluminium, 1/°C.
constexpr double kResistanceTemperatureFactor = 0.004;
// Contact resistance of a cable's two ends together, ohms (0.1 mΩ each), by the Russian method.
constexpr double kCableContactResistance = 0.0002;
// Milliohms. Above it ArcFactor stays at its value for 250, about 0.959.
constexpr double kArcFormulaLimit = 250;

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at every position and
// the loop would not end.
std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// The limit itself counts as low voltage, and so does an unknown voltage of 0.
bool IsLowVoltage(double u)
{
    return u <= kLowVoltageLimit;
}

const TCalcContext &Context(const TPrimitive &prim)
{
    return prim.Scheme().Calc();
}

// What one element adds to the path sums. A transformer ends the zero-sequence sum.
struct OwnSequences
{
    // Ohms at the element's own voltage; the path sums refer them to the start.
    TComplex z1;
    TComplex z0;
    bool endsZeroSequence = false;
    // Read only together with endsZeroSequence, as only a transformer can leave its zero-sequence
    // impedance unknown.
    bool z0Known = true;
};

// The system and the generator: a reactance (and, by the international method, a resistance
// from R/X) from the short-circuit power, at the source's own voltage.
OwnSequences SourceSequences(const TPrimitive &prim, FaultMethod method, FaultExtreme extreme)
{
    OwnSequences own;
    const std::optional<double> u = InputReal(prim, pos::kSourceVoltage);
    const std::optional<double> sk = InputReal(prim, pos::kShortCircuitPower);
    if (!u || !sk) {
        // A source without a voltage or a short-circuit power adds no impedance, as if the network
        // were infinitely strong.
        return own;
    }
    double power = *sk;
    if (extreme == FaultExtreme::Minimum) {
        power = GivenReal(prim, "Sкмин").value_or(power);
    }
    if (power <= 0) {
        return own;
    }
    // Volts squared over volt-amperes, the power being entered in MVA: 6000 V and 100 MVA give
    // 36e6 / 100e6 = 0.36 ohm.
    const double base = *u * *u / (power * 1e6);
    if (method == FaultMethod::Gost) {
        own.z1 = {0, base};
        return own;
    }
    const double factor = extreme == FaultExtreme::Maximum ? kSystemFactorMax : kSystemFactorMin;
    const double rx = GivenReal(prim, "RXс").value_or(kDefaultSystemRx);
    // Splits the modulus factor * base so that R/X equals rx and the modulus is kept. With 0.36
    // ohm, factor 1.10 and rx 0.1, x is 0.396 / √1.01 = 0.394 and the resistance 0.0394 ohm.
    const double x = factor * base / std::sqrt(1 + rx * rx);
    own.z1 = {rx * x, x};
    return own;
}

// The international method's correction of a transformer's impedances for the maximum
// currents; 1 when its rating or output voltage is not known.
double TransformerCorrection(const TPrimitive &prim, double reactance)
{
    const std::optional<double> rating = InputReal(prim, pos::kRatedPower);
    const double u = OutputVoltage(prim);
    if (!rating || *rating <= 0 || u <= 0) {
        return 1;
    }
    // The reactance as a share of the transformer's base impedance, the rating being in kVA. For
    // 400 V and 400 kVA the base is 0.4 ohm; a reactance of 0.016 ohm gives 0.04, and the
    // correction is 0.95 * 1.05 / 1.024 = 0.974.
    const double relativeX = reactance / (u * u / (*rating * 1000));
    const double cMax = IsLowVoltage(u) ? kMaxVoltageFactorLow : kMaxVoltageFactorHigh;
    return 0.95 * cMax / (1 + 0.6 * relativeX);
}

OwnSequences TransformerSequences(const TPrimitive &prim, FaultMethod method, FaultExtreme extreme)
{
    OwnSequences own;
    own.endsZeroSequence = true;
    own.z1 = {InputReal(prim, pos::kResistance).value_or(0),
        InputReal(prim, pos::kReactance).value_or(0)};
    const std::optional<double> r0 = GivenReal(prim, "R0");
    const std::optional<double> x0 = GivenReal(prim, "X0");
    // Entered zero-sequence values win over the vector group. One of the two is enough; the other
    // then counts as 0.
    if (r0 || x0) {
        own.z0 = {r0.value_or(0), x0.value_or(0)};
    } else if (ZeroSequenceFollowsPositive(GivenText(prim, "СХЕМА"))) {
        own.z0 = own.z1;
    } else {
        // Zero would pass for a real impedance and inflate the single-phase current, so the lack
        // is flagged and CurrentOf reports a state instead.
        own.z0Known = false;
    }
    if (method == FaultMethod::Iec && extreme == FaultExtreme::Maximum) {
        // The factor is taken from the reactance before scaling, then applied to both sequences
        // alike.
        const double kt = TransformerCorrection(prim, own.z1.imag());
        own.z1 *= kt;
        own.z0 *= kt;
    }
    return own;
}

OwnSequences CableSequences(const TPrimitive &prim, FaultMethod method, FaultExtreme extreme)
{
    OwnSequences own;
    const std::optional<double> length = InputReal(prim, pos::kCableLength);
    const std::optional<double> section = InputReal(prim, pos::kCrossSection);
    if (!length || !section || *section <= 0) {
        // Without a length or a positive cross-section the cable adds no impedance; the check also
        // keeps a zero section out of the resistance calculation.
        return own;
    }
    const Conductor material = CableConductor(prim);
    double r1 = GivenReal(prim, "r1").value_or(0);
    // An entered resistance of 0 counts as not given and is worked out from material and section.
    if (r1 == 0) {
        r1 = ConductorResistance(material, *section);
    }
    const std::optional<double> neutral = GivenReal(prim, "Fn");
    // Without a neutral section the neutral is taken to be like the phase conductor. This must
    // come before the warming below, which scales both values; afterwards r1 would be warmed twice
    // in rN.
    double rN = neutral && *neutral > 0 ? ConductorResistance(material, *neutral) : r1;
    const double x1 = GivenReal(prim, "x1")
                          .value_or(IsLowVoltage(OutputVoltage(prim)) ? kCableReactanceLow
                                                                      : kCableReactanceHigh);
    if (extreme == FaultExtreme::Minimum) {
        // The resistances hold for 20 °C. A hot conductor raises them and so lowers the minimum
        // current: at 70 °C the factor is 1 + 0.004 * 50 = 1.2.
        const double warming
            = 1 + kResistanceTemperatureFactor * (Context(prim).hotConductorTemperature - 20);
        r1 *= warming;
        rN *= warming;
    }
    const double km = *length / 1000;
    // A missing number of parallel cables, or one below 1, counts as one cable, so the division
    // below never meets zero.
    const double parallel
        = std::max(1.0, static_cast<double>(InputInt(prim, pos::kParallelCables).value_or(1)));
    own.z1 = TComplex(r1 * km, x1 * km) / parallel;
    // The neutral carries the zero-sequence current of all three phases, hence three times its
    // resistance. With 0.5 ohm/km for phase and neutral, 200 m and two parallel cables, the
    // resistance is (0.5 + 1.5) * 0.2 / 2 = 0.2 ohm, against 0.05 ohm in z1.
    own.z0 = TComplex((r1 + 3 * rN) * km, 4 * x1 * km) / parallel;
    if (method == FaultMethod::Gost) {
        own.z1 += kCableContactResistance;
        own.z0 += kCableContactResistance;
    }
    return own;
}

// Kinds other than source, transformer and cable add impedance only by the Russian method; by the
// international one they count as zero.
OwnSequences OwnSequencesOf(const TPrimitive &prim, FaultMethod method, FaultExtreme extreme)
{
    switch (prim.TypeCode()) {
    case kTypeSource:
        return SourceSequences(prim, method, extreme);
    case kTypeTransformer:
        return TransformerSequences(prim, method, extreme);
    case kTypeCable:
        return CableSequences(prim, method, extreme);
    default:
        break;
    }
    OwnSequences own;
    // The coils and contacts of a protective device, given in milliohms.
    if (method == FaultMethod::Gost) {
        const TComplex device(
            GivenReal(prim, "Rкв").value_or(0) / 1000, GivenReal(prim, "Xкв").value_or(0) / 1000);
        own.z1 = device;
        own.z0 = device;
    }
    return own;
}

// Packs extreme and method into two bits, so that the four combinations get separate memo entries:
// the international minimum is 3, the Russian maximum 0.
std::uint32_t PathArgument(FaultMethod method, FaultExtreme extreme)
{
    return (extreme == FaultExtreme::Minimum ? 1U : 0U) | (method == FaultMethod::Iec ? 2U : 0U);
}

// The term-by-term sum, used for a path that runs into a loop, where no feeder's sum exists to
// build on. Each term is divided by the square of the ratios met before it: behind a ratio of 15,
// 0.36 ohm counts as 0.36 / 225 = 0.0016 ohm.
SequenceImpedances WalkPath(
    TCalcMemo &memo, const TPrimitive &prim, FaultMethod method, FaultExtreme extreme, int side)
{
    SequenceImpedances sums;
    bool zeroOpen = true;
    double ratios = 1;
    const TFeedPath path = WalkFeeders(memo, prim, side, [&](TCalcMemo::Number on) {
        const OwnSequences own = OwnSequencesOf(memo.PrimAt(on), method, extreme);
        AddReferred(sums.z1, own.z1, ratios, ratios * ratios);
        if (zeroOpen) {
            AddReferred(sums.z0, own.z0, ratios, ratios * ratios);
            if (own.endsZeroSequence) {
                zeroOpen = false;
                sums.z0Known = own.z0Known;
            }
        }
        // Applied after the element's own terms, which already stand at its output voltage; only
        // what lies above it is referred through its ratio.
        memo.ApplyRatio(on, ratios);
    });
    if (path.end == TFeedEnd::Loop) {
        LoopError("Z", *path.loopAt);
    }
    return sums;
}

std::uint32_t CurrentArgument(StandardCurrent current)
{
    return static_cast<std::uint32_t>(current);
}

// Amperes, with the single-phase state in the imaginary part.
TComplex CurrentOf(const TPrimitive &prim, StandardCurrent current)
{
    const double u = OutputVoltage(prim);
    if (u == 0) {
        return {};
    }
    const bool low = IsLowVoltage(u);
    const bool singlePhase
        = current == StandardCurrent::SinglePhase || current == StandardCurrent::SinglePhaseMinimum;
    // Settled before the impedances are asked for, so above the limit no path is summed for a
    // single-phase current.
    if (singlePhase && !low) {
        return {0, static_cast<double>(SinglePhaseState::AboveLowVoltage)};
    }
    const bool maximum
        = current == StandardCurrent::ThreePhase || current == StandardCurrent::SinglePhase;
    const SequenceImpedances z
        = StandardPathImpedances(prim, maximum ? FaultExtreme::Maximum : FaultExtreme::Minimum);
    if (singlePhase && !z.z0Known) {
        return {0, static_cast<double>(SinglePhaseState::NoZeroSequence)};
    }
    const bool gost = EffectiveMethod(prim) == FaultMethod::Gost;
    // The voltage factor belongs to the international method; the Russian one calculates with the
    // nominal voltage.
    const double c = gost ? 1
        : maximum         ? (low ? kMaxVoltageFactorLow : kMaxVoltageFactorHigh)
                          : (low ? kMinVoltageFactorLow : kMinVoltageFactorHigh);
    // A single-phase fault passes through both sequences. With z1 and z0 both 0.02 ohm the loop is
    // 0.06 ohm, and at 400 V with c = 1 the current is √3 * 400 / 0.06 = 11547 A, the same as for
    // the three-phase fault.
    const double loop = singlePhase ? CAbs(2.0 * z.z1 + z.z0) : CAbs(z.z1);
    if (loop <= 0) {
        return {kInfiniteCurrent, 0};
    }
    switch (current) {
    case StandardCurrent::ThreePhase:
        return {c * u / (std::sqrt(3.0) * loop), 0};
    case StandardCurrent::TwoPhase:
        return {c * u / (2 * loop) * (gost ? ArcFactor(loop * 1000) : 1), 0};
    case StandardCurrent::SinglePhase:
        return {std::sqrt(3.0) * c * u / loop, 0};
    case StandardCurrent::SinglePhaseMinimum:
        // The loop holds three phase impedances in series, so a third of it, in milliohms, goes
        // into the arc formula.
        return {std::sqrt(3.0) * c * u / loop * (gost ? ArcFactor(loop * 1000 / 3) : 1), 0};
    case StandardCurrent::Peak:
        // StandardFaultCurrent handles the peak before it gets here, as it is derived from the
        // three-phase current.
        break;
    }
    return {};
}

// The peak factor of the maximum three-phase current from the path's R and X.
double PeakFactor(const TPrimitive &prim)
{
    const TComplex z = StandardPathImpedances(prim, FaultExtreme::Maximum).z1;
    const double r = z.real();
    const double x = z.imag();
    // Without reactance the current has no decaying direct component, so the peak is that of the
    // plain sine wave.
    if (x <= 0) {
        return 1;
    }
    if (EffectiveMethod(prim) == FaultMethod::Iec) {
        // Runs from 2 without resistance down towards 1.02: R/X = 0.1 gives 1.02 + 0.98 * 0.741 =
        // 1.746.
        return 1.02 + 0.98 * std::exp(-3 * r / x);
    }
    // The limit of the formula below as the resistance goes to zero.
    if (r <= 0) {
        return 2;
    }
    // The impedance angle. For R = X it is π/4, and the factor is 1 + 0.707 * exp(-3π/4) = 1.067.
    const double phi = std::atan2(x, r);
    return 1 + std::sin(phi) * std::exp(-(std::numbers::pi / 2 + phi) / std::tan(phi));
}

} // namespace

// Decided by the primitive's own output voltage, so one scheme can use both methods at once. The
// path above a low-voltage primitive is still summed wholly by that primitive's method, even
// beyond a transformer. Memo keys must use this result, not the context's setting.
FaultMethod EffectiveMethod(const TPrimitive &prim)
{
    const FaultMethod method = Context(prim).method;
    if (method == FaultMethod::Gost && !IsLowVoltage(OutputVoltage(prim))) {
        return FaultMethod::Iec;
    }
    return method;
}

bool ZeroSequenceFollowsPositive(const std::string &vectorGroup)
{
    // Cyrillic letters as their Latin look-alikes; spaces and separators dropped.
    std::string group = ToUpper(vectorGroup);
    const std::pair<const char *, const char *> latin[]
        = {{"У", "Y"}, {"Д", "D"}, {"З", "Z"}, {"Н", "N"}, {" ", ""}, {"/", ""}, {"-", ""}};
    for (const auto &[from, to] : latin) {
        group = Replaced(group, from, to);
    }
    // Only these two groups match, clock number included: "Д/УН-11" becomes DYN11 and matches,
    // "У/УН-0" becomes YYN0 and does not.
    return group == "DYN11" || group == "YZN11";
}

// The share of the current left when an arc burns at the fault, from the impedance in milliohms:
// 0.6 at 0 and about 0.887 at 100. The argument must not be negative because of the square root.
double ArcFactor(double milliohms)
{
    const double z = std::min(milliohms, kArcFormulaLimit);
    return 0.6 - 0.0025 * z + 0.114 * std::sqrt(z) - 0.13 * std::cbrt(z);
}

TComplex StandardOwnImpedance(const TPrimitive &prim, FaultExtreme extreme)
{
    return OwnSequencesOf(prim, EffectiveMethod(prim), extreme).z1;
}

namespace {

// An older library without the standards methods' catalogue lines still computes, with the
// defaults; the status line says once which lines are missing.
void SayMissingCatalogueLines(const TPrimitive &prim)
{
    TCalcContext &context = prim.Scheme().Calc();
    if (context.standardsCatalogueChecked) {
        return;
    }
    // Set before the lookup, so the catalogue is searched once per context whatever the result.
    context.standardsCatalogueChecked = true;
    std::string missing;
    for (const std::string_view id : kStandardsParamIds) {
        if (prim.Kind().Catalogue().IndexOfId(id) < 1) {
            missing += (missing.empty() ? "" : ", ") + std::string(id);
        }
    }
    if (!missing.empty()) {
        prim.Scheme().Host().ShowStatus(WithValues(
            Tr("Calc",
                "В библиотеке нет параметров расчета токов КЗ по стандартам (%1): приняты значения "
                "по умолчанию"),
            {missing}));
    }
}

} // namespace

// Serves the sums from the pass or builds them for each primitive on the path that lacks them, so
// later requests further down start from a known feeder.
SequenceImpedances StandardPathImpedances(const TPrimitive &prim, FaultExtreme extreme)
{
    SayMissingCatalogueLines(prim);
    const TCalcPass pass(prim.Scheme());
    TCalcMemo &memo = pass.Memo();
    const TCalcContext &context = Context(prim);
    const int side = context.side;
    const FaultMethod method = EffectiveMethod(prim);
    const int argument = static_cast<int>(PathArgument(method, extreme));
    // A memo entry holds one complex value, so the two sequences need an entry each.
    const auto keys = [&](const TPrimitive &on) {
        return std::pair {
            memo.MakeKey(on, TCalcQuantity::StandardPathPositive, argument, side, context),
            memo.MakeKey(on, TCalcQuantity::StandardPathZero, argument, side, context)};
    };
    const auto known = [&](const TPrimitive &on) -> std::optional<SequenceImpedances> {
        const auto [positive, zero] = keys(on);
        const std::optional<TCalcMemo::Entry> entry = memo.Find(positive);
        if (!entry) {
            return std::nullopt;
        }
        // A served sum must report the faults found when it was first computed, just as a fresh
        // one would.
        memo.Replay(on, *entry);
        // Read without a check because store always writes this entry along with the positive one.
        const TComplex z0 = memo.Find(zero)->value;
        return SequenceImpedances {entry->value, z0, !std::isnan(z0.real())};
    };
    const auto store = [&](const TPrimitive &on, const SequenceImpedances &sums,
                           std::vector<std::string> errors) {
        const auto [positive, zero] = keys(on);
        // The faults go with the positive entry alone; kept in both, they would be recorded twice
        // for one sum.
        memo.Store(positive, sums.z1, std::move(errors));
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        // NaN marks an unknown zero-sequence sum, and known turns it back into the flag.
        memo.Store(zero, sums.z0Known ? sums.z0 : TComplex(unknown, unknown), {});
    };
    if (const std::optional<SequenceImpedances> sums = known(prim)) {
        return *sums;
    }
    const TFeedPath path = TraceFeeders(memo, prim, side);
    // Must be settled before the climb below, which has no loop check of its own and would not
    // end.
    if (path.end == TFeedEnd::Loop) {
        memo.BeginRecording();
        const SequenceImpedances sums = WalkPath(memo, prim, method, extreme, side);
        store(prim, sums, memo.EndRecording());
        return sums;
    }
    // Up the path to the first primitive whose sums are known (or to its end), then down
    // again: each sum is its primitive's own impedance and its feeder's sum referred through
    // the primitive's ratio, so a whole pass costs one step per primitive.
    std::vector<TCalcMemo::Number> chain;
    SequenceImpedances above;
    for (TCalcMemo::Number on = memo.NumberOf(prim);;) {
        // The start itself was already looked up above and is not asked for again.
        if (!chain.empty()) {
            if (const std::optional<SequenceImpedances> sums = known(memo.PrimAt(on))) {
                above = *sums;
                break;
            }
        }
        chain.push_back(on);
        const TCalcMemo::Number feeder
            = memo.IsSource(on) ? TCalcMemo::kNoPrimitive : memo.FeederOf(on, side);
        if (feeder == TCalcMemo::kNoPrimitive) {
            break;
        }
        on = feeder;
    }
    // From the source end down, since each step needs the finished sums of its feeder in above.
    // Faults are recorded per primitive so that each entry keeps its own.
    for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        const TPrimitive &on = memo.PrimAt(*at);
        memo.BeginRecording();
        const OwnSequences own = OwnSequencesOf(on, method, extreme);
        double ratio = 1;
        memo.ApplyRatio(*at, ratio);
        // A ratio of 0 leaves the impedance as it is instead of dividing by zero.
        const auto referred = [ratio](TComplex z) { return ratio != 0 ? z / (ratio * ratio) : z; };
        SequenceImpedances sums;
        sums.z1 = own.z1 + referred(above.z1);
        // Zero-sequence current does not pass the transformer, so whatever was summed above it is
        // dropped here.
        if (own.endsZeroSequence) {
            sums.z0 = own.z0;
            sums.z0Known = own.z0Known;
        } else {
            sums.z0 = own.z0 + (above.z0Known ? referred(above.z0) : TComplex());
            sums.z0Known = above.z0Known;
        }
        store(on, sums, memo.EndRecording());
        above = sums;
    }
    return above;
}

SinglePhaseState SinglePhaseStateOf(const TPrimitive &prim)
{
    // Uses the same key as StandardFaultCurrent for this current, so state and amperes come from
    // one computation. The method is told apart by the quantity, as the argument holds only the
    // kind of current.
    const TComplex value = Memoised(prim,
        EffectiveMethod(prim) == FaultMethod::Iec ? TCalcQuantity::StandardCurrentIec
                                                  : TCalcQuantity::StandardCurrentGost,
        static_cast<int>(CurrentArgument(StandardCurrent::SinglePhase)), Context(prim).side,
        Context(prim), [&] { return CurrentOf(prim, StandardCurrent::SinglePhase); });
    return static_cast<SinglePhaseState>(static_cast<int>(value.imag()));
}

double StandardFaultCurrent(const TPrimitive &prim, StandardCurrent current)
{
    // The peak is not kept itself; it is rebuilt from the memoised three-phase current. With 10 kA
    // and a factor of 1.746 it is 1.414 * 1.746 * 10 = 24.7 kA.
    if (current == StandardCurrent::Peak) {
        return std::sqrt(2.0) * PeakFactor(prim)
            * StandardFaultCurrent(prim, StandardCurrent::ThreePhase);
    }
    const TCalcContext &context = Context(prim);
    // Only the real part is the current, so a 0 for a single-phase fault may also mean that it
    // could not be calculated; SinglePhaseStateOf tells which.
    return Memoised(prim,
        EffectiveMethod(prim) == FaultMethod::Iec ? TCalcQuantity::StandardCurrentIec
                                                  : TCalcQuantity::StandardCurrentGost,
        static_cast<int>(CurrentArgument(current)), context.side, context,
        [&] { return CurrentOf(prim, current); })
        .real();
}

} // namespace velmora
