#include "core/calc/Impedances.h"

#include "core/text/Translation.h"

#include "core/calc/CalcInputs.h"
#include "core/calc/CalcPass.h"
#include "core/calc/PathSums.h"
#include "core/calc/StandardFaults.h"
#include "core/model/Elem.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// Resistance per metre of a 50 mm² conductor: the two-phase minimum current is computed with
// the conductor warmed by the fault, hence the higher value.
constexpr double kCableResistance3 = 0.000364;
constexpr double kCableResistance2 = 0.000423;
constexpr double kCableReactance = 0.000075;
// A transformer's resistance grows the same way during a long two-phase fault.
constexpr double kTransformerResistanceFactor2 = 1.5;
// Low-voltage networks: the voltage may be 5 % above nominal (maximum current) or below it
// (minimum current); from 5500 V on the nominal voltage is used.
constexpr double kVoltageFactorLimit = 5500;
constexpr double kVoltageFactor3 = 1.05;
constexpr double kVoltageFactor2 = 0.95;
constexpr double kInfiniteCurrent = 1e38;

// Reduction coefficients of cables by cross-section (1 at 50 mm²).
constexpr std::array<double, 11> kSections = {4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150};
constexpr std::array<double, 11> kFactors
    = {12.3, 8.22, 4.92, 3.06, 1.97, 1.41, 1.0, 0.72, 0.54, 0.43, 0.35};

double AnalyticFactor(double section)
{
    return 47.397 * std::pow(section, -0.9838);
}

// Tangent term of table point j: the difference of its neighbours, one-sided at the ends.
double Tangent(size_t j)
{
    const auto &k = kFactors;
    if (j == 0) {
        return 4 * k[1] - k[2] - 3 * k[0];
    }
    if (j == k.size() - 1) {
        return 3 * k[10] + k[8] - 4 * k[9];
    }
    return k[j + 1] - k[j - 1];
}

// A cubic Hermite curve through the table points, for a section within the table. At an inner
// table point the interval ending there is taken; either way the result is the table value.
double TableFactor(double section)
{
    size_t i = 0;
    while (i + 2 < kSections.size() && section > kSections[i + 1]) {
        ++i;
    }
    const double h = kSections[i + 1] - kSections[i];
    const double a = section - kSections[i];
    const double b = kSections[i + 1] - section;
    return (kFactors[i] * b * b * (h + 2 * a) + kFactors[i + 1] * a * a * (h + 2 * b)
               + (b * b * a * Tangent(i) - a * a * b * Tangent(i + 1)) / 2)
        / (h * h * h);
}

const TCalcContext &Context(const TPrimitive &prim)
{
    return prim.Scheme().Calc();
}

bool ByStandard(const TPrimitive &prim)
{
    return Context(prim).method != FaultMethod::Classic;
}

FaultExtreme ExtremeOf(int mode)
{
    return mode == kFaultTwoPhase ? FaultExtreme::Minimum : FaultExtreme::Maximum;
}

// The least current at a primitive that a device protecting it must see: the two-phase one,
// and by the standards methods the single-phase minimum too where it is known.
double LeastFaultCurrent(const TPrimitive &prim)
{
    const double twoPhase = FaultCurrent(prim, kFaultTwoPhase);
    if (!ByStandard(prim) || SinglePhaseStateOf(prim) != SinglePhaseState::Known) {
        return twoPhase;
    }
    return std::min(twoPhase, StandardFaultCurrent(prim, StandardCurrent::SinglePhaseMinimum));
}

TComplex SourceImpedance(const TPrimitive &prim)
{
    const std::optional<double> power
        = RequiredReal(prim, pos::kShortCircuitPower, TrNoop("Calc", "Источник"));
    if (!power) {
        return {};
    }
    double reactance = *power * 1000000;
    if (reactance != 0) {
        if (const std::optional<double> u
            = RequiredReal(prim, pos::kSourceVoltage, TrNoop("Calc", "Источник"))) {
            reactance = *u * *u / reactance;
        }
    }
    return {0, reactance};
}

TComplex TransformerImpedance(const TPrimitive &prim, int mode)
{
    TComplex z;
    if (const std::optional<double> r
        = RequiredReal(prim, pos::kResistance, TrNoop("Calc", "Трансформатор"))) {
        z.real(mode == kFaultTwoPhase ? *r * kTransformerResistanceFactor2 : *r);
    }
    if (const std::optional<double> x
        = RequiredReal(prim, pos::kReactance, TrNoop("Calc", "Трансформатор"))) {
        z.imag(*x);
    }
    return z;
}

TComplex CableImpedance(const TPrimitive &prim, int mode)
{
    const double length = ReducedLength(prim);
    TComplex z(length * (mode == kFaultTwoPhase ? kCableResistance2 : kCableResistance3),
        length * kCableReactance);
    if (const std::optional<std::int32_t> parallel = InputInt(prim, pos::kParallelCables)) {
        if (*parallel >= 1) {
            z /= static_cast<double>(*parallel);
        } else {
            // A line is at least one cable: the count is corrected where it is stored, the
            // way the user would have to.
            auto &stored = const_cast<TPrimitive &>(prim);
            stored.SetParam(prim.Kind().SlotOfParam(pos::kParallelCables), "1");
        }
    }
    return z;
}

// The ratio by which a primitive divides what lies above it, when it has one.
std::optional<double> Ratio(const TPrimitive &prim)
{
    return InputReal(prim, pos::kRatio);
}

// The walk of the protected zone. Each primitive's zone value is the smallest two-phase
// current of itself and of the zones below it, referred to its input by its own ratio (the
// start's value stays at its output). Fed primitives are entered with an explicit stack, so
// that a chain of any length is walked without deep recursion.
//
// Within a calculation pass the zone value of a fed primitive whose walk gave no error is
// kept, before its ratio: it cannot depend on where the walk came from, so a pass over a long
// chain without protective devices walks each zone below a primitive once.
class TZoneWalk
{
public:
    explicit TZoneWalk(const TPrimitive &start) : start_(start), memo_(Context(start).memo) { }

    double Run(int depth)
    {
        Enter(start_, depth, false);
        double result = 0;
        while (!stack_.empty()) {
            Frame &frame = stack_.back();
            if (const TPrimitive *fed = frame.fed.Next()) {
                EnterFed(frame, *fed);
                continue;
            }
            double value = frame.value;
            if (frame.prim != &start_) {
                if (memo_ != nullptr && memo_->ErrorCount() == frame.errors) {
                    memo_->Store(Key(*frame.prim, frame.depth), TComplex(value), {});
                }
                value = Referred(*frame.prim, value);
            }
            const bool replaces = frame.replacesParent;
            path_.Pop();
            stack_.pop_back();
            if (stack_.empty()) {
                result = value;
            } else {
                Combine(value, replaces);
            }
        }
        return result;
    }

private:
    struct Frame
    {
        const TPrimitive *prim;
        int depth;
        double value;
        TFedCursor fed;
        // A wire's value is the zone value of its end element; an element takes the smallest.
        bool replacesParent;
        // The pass's error count when the primitive was entered.
        std::uint64_t errors;
    };

    TCalcMemo::Key Key(const TPrimitive &prim, int depth) const
    {
        const TCalcContext &context = Context(prim);
        return memo_->MakeKey(prim, TCalcQuantity::ZoneCurrent, depth, context.side, context);
    }

    // A fed primitive's zone value, referred to its input by its own ratio.
    static double Referred(const TPrimitive &prim, double value)
    {
        if (const std::optional<double> k = Ratio(prim); k && *k != 0) {
            return value / *k;
        }
        return value;
    }

    void Combine(double value, bool replaces)
    {
        if (replaces) {
            stack_.back().value = value;
        } else {
            stack_.back().value = std::min(stack_.back().value, value);
        }
    }

    // The fed primitive's kept zone value, or else a walk into it.
    void Enter(const TPrimitive &prim, int depth, bool replacesParent)
    {
        if (memo_ != nullptr && &prim != &start_) {
            const std::optional<TCalcMemo::Entry> entry = memo_->Find(Key(prim, depth));
            if (entry && entry->errors == 0) {
                Combine(Referred(prim, entry->value.real()), replacesParent);
                return;
            }
        }
        const std::uint64_t errors = memo_ != nullptr ? memo_->ErrorCount() : 0;
        stack_.push_back(
            {&prim, depth, LeastFaultCurrent(prim), TFedCursor(prim), replacesParent, errors});
        path_.Push(&prim);
    }

    void EnterFed(const Frame &frame, const TPrimitive &fed)
    {
        if (&fed == &start_ || path_.Contains(&fed)) {
            LoopError("DC", fed);
            return;
        }
        const bool fromWire = frame.prim->AsWire() != nullptr;
        // A "Комбайн" belongs to the zone of the wire at its first input only.
        if (fromWire && fed.TypeCode() == kTypeCombine && fed.AsElem()->PinLink(1) != frame.prim) {
            return;
        }
        const int depth = frame.depth;
        if (!Carries(fed, pos::kProtectionSetting)) {
            Enter(fed, depth, fromWire);
        } else if (depth == 2) {
            Enter(fed, 1, fromWire);
        }
    }

    const TPrimitive &start_;
    TCalcMemo *memo_;
    std::vector<Frame> stack_;
    TWalkPath path_;
};

// The short-circuit current as computed afresh; FaultCurrent keeps it within a pass.
double FaultCurrentOf(const TPrimitive &prim, int mode);

} // namespace

double CableFactor(const TPrimitive &prim)
{
    if (prim.TypeCode() != kTypeCable) {
        return 1;
    }
    const std::optional<double> section
        = RequiredReal(prim, pos::kCrossSection, TrNoop("Calc", "Кабель"));
    if (!section) {
        return 0;
    }
    if (*section <= 0) {
        return 0;
    }
    const bool inTable = *section >= kSections.front() && *section <= kSections.back();
    if (!Context(prim).analyticCable && inTable) {
        return TableFactor(*section);
    }
    return AnalyticFactor(*section);
}

double ReducedLength(const TPrimitive &prim)
{
    if (prim.TypeCode() != kTypeCable) {
        return 0;
    }
    const std::optional<double> length
        = RequiredReal(prim, pos::kCableLength, TrNoop("Calc", "Кабель"));
    if (!length) {
        return 0;
    }
    return CableFactor(prim) * *length;
}

namespace {

TComplex OwnImpedanceOf(const TPrimitive &prim, int mode)
{
    switch (prim.TypeCode()) {
    case kTypeSource:
        return SourceImpedance(prim);
    case kTypeTransformer:
        return TransformerImpedance(prim, mode);
    case kTypeCable:
        return CableImpedance(prim, mode);
    default:
        return {};
    }
}

std::uint32_t OwnImpedanceWhat(int mode, const TCalcContext &context)
{
    return TCalcMemo::What(TCalcQuantity::OwnImpedance, mode, 1, context);
}

// Without a ratio of its own a primitive multiplies nothing into its feeder's ratio product,
// so its output voltage is its feeder's, bit for bit, with the same faults.
bool InheritsVoltage(TCalcMemo &memo, TCalcMemo::Number on)
{
    return !memo.IsSource(on) && memo.FeederOf(on, 1) != TCalcMemo::kNoPrimitive
        && !Carries(memo.PrimAt(on), pos::kRatio);
}

} // namespace

TComplex OwnImpedance(const TPrimitive &prim, int mode)
{
    if (ByStandard(prim)) {
        return StandardOwnImpedance(prim, ExtremeOf(mode));
    }
    // Feeding paths meet the same cables again and again.
    if (prim.TypeCode() == kTypeCable) {
        return Memoised(prim, TCalcQuantity::OwnImpedance, mode, 1, Context(prim),
            [&] { return OwnImpedanceOf(prim, mode); });
    }
    return OwnImpedanceOf(prim, mode);
}

TComplex PathImpedance(const TPrimitive &prim, int mode)
{
    if (ByStandard(prim)) {
        return StandardPathImpedances(prim, ExtremeOf(mode)).z1;
    }
    const TCalcPass pass(prim.Scheme());
    TCalcMemo &memo = pass.Memo();
    const TCalcContext &context = Context(prim);
    const std::uint32_t own = OwnImpedanceWhat(mode, context);
    return PathSum(prim,
        {TCalcQuantity::PathImpedance, mode, context.side, 2, "Z", [&](TCalcMemo::Number on) {
             return memo.Serve({on, own}, [&] { return OwnImpedanceOf(memo.PrimAt(on), mode); });
         }});
}

double OutputVoltage(const TPrimitive &prim)
{
    const TCalcPass pass(prim.Scheme());
    TCalcMemo &memo = pass.Memo();
    const TCalcContext &context = Context(prim);
    const std::uint32_t what = TCalcMemo::What(TCalcQuantity::OutputVoltage, 0, 1, context);
    return Memoised(prim, TCalcQuantity::OutputVoltage, 0, 1, context, [&] {
        const TFeedPath path = TraceFeeders(memo, prim, 1);
        const TCalcMemo::Number self = memo.NumberOf(prim);
        if (path.end != TFeedEnd::Loop && InheritsVoltage(memo, self)) {
            // The voltage comes down unchanged to here from the first primitive up the path
            // that is known, is a source or has a ratio; the primitives between get it too.
            std::vector<TCalcMemo::Number> between;
            TCalcMemo::Number from = memo.FeederOf(self, 1);
            while (!memo.Find({from, what}) && InheritsVoltage(memo, from)) {
                between.push_back(from);
                from = memo.FeederOf(from, 1);
            }
            const TComplex u(OutputVoltage(memo.PrimAt(from)));
            for (const TCalcMemo::Number on : between) {
                memo.StoreAs({on, what}, {from, what});
            }
            return u;
        }
        double ratios = 1;
        WalkFeeders(memo, prim, 1, [&](TCalcMemo::Number on) {
            if (!memo.IsSource(on)) {
                memo.ApplyRatio(on, ratios);
            }
        });
        if (path.end == TFeedEnd::Loop) {
            LoopError("U2", *path.loopAt);
            return TComplex();
        }
        if (path.end == TFeedEnd::Open) {
            return TComplex();
        }
        const TPrimitive &source = *path.last;
        if (!Carries(source, pos::kSourceVoltage)) {
            CalcError(source,
                WithValues(Tr("Calc", "Вид [%1] должен содержать параметр [%2]"),
                    {source.Kind().Name(),
                        source.Kind().Catalogue().ParamField(pos::kSourceVoltage, 4)}));
            return TComplex();
        }
        const double u = InputReal(source, pos::kSourceVoltage).value_or(0);
        return TComplex(ratios != 0 ? u / ratios : u);
    }).real();
}

double InputVoltage(const TPrimitive &prim)
{
    if (prim.TypeCode() == kTypeSource) {
        return 0;
    }
    const TPrimitive *feeder = Feeder(prim, Context(prim).side);
    return feeder != nullptr ? OutputVoltage(*feeder) : 0;
}

double FaultCurrent(const TPrimitive &prim, int mode)
{
    if (ByStandard(prim)) {
        return StandardFaultCurrent(
            prim, mode == kFaultTwoPhase ? StandardCurrent::TwoPhase : StandardCurrent::ThreePhase);
    }
    const TCalcContext &context = Context(prim);
    return Memoised(prim, TCalcQuantity::FaultCurrent, mode, context.side, context, [&] {
        return TComplex(FaultCurrentOf(prim, mode));
    }).real();
}

namespace {

double FaultCurrentOf(const TPrimitive &prim, int mode)
{
    double u = OutputVoltage(prim);
    if (u == 0) {
        return 0;
    }
    const double z = CAbs(PathImpedance(prim, mode));
    if (z <= 0) {
        return kInfiniteCurrent;
    }
    if (mode == kFaultTwoPhase) {
        if (u < kVoltageFactorLimit) {
            u *= kVoltageFactor2;
        }
        return u / (2 * z);
    }
    if (u < kVoltageFactorLimit) {
        u *= kVoltageFactor3;
    }
    return u / (std::sqrt(3.0) * z);
}

} // namespace

double ZoneFaultCurrent(const TPrimitive &prim, int depth)
{
    return TZoneWalk(prim).Run(depth);
}

} // namespace velmora
