#include "core/calc/Loads.h"

#include "core/calc/CalcInputs.h"
#include "core/calc/CalcPass.h"
#include "core/calc/Impedances.h"
#include "core/calc/PathSums.h"
#include "core/model/Elem.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"

#include <cmath>
#include <vector>

namespace velmora {

namespace {

const double kSqrt3 = std::sqrt(3.0);

const TCalcContext &Context(const TPrimitive &prim)
{
    return prim.Scheme().Calc();
}

bool IsCombine(const TPrimitive &prim)
{
    return prim.TypeCode() == kTypeCombine;
}

// Only a "Комбайн" has sides; for everything else both sides give the same values.
int SideOf(const TPrimitive &prim, int side)
{
    return IsCombine(prim) ? side : 1;
}

// P + jQ from an active power in kW and either a cos φ or the reactive power already set.
void AddActivePower(const TPrimitive &prim, int powerPosition, int cosPosition, TComplex &load)
{
    const std::optional<double> p = InputReal(prim, powerPosition);
    if (!p) {
        return;
    }
    load.real(*p * 1000);
    // A carried cos φ overrides the reactive power; a cos φ of 0 means none.
    if (const std::optional<double> cos = InputReal(prim, cosPosition)) {
        load.imag(*cos);
        if (*cos != 0) {
            load.imag(*p * 1000 * std::sqrt(1 / (*cos * *cos) - 1));
        }
    }
}

TComplex OwnLoadOn(const TPrimitive &prim, int side, bool variant)
{
    TComplex load;
    if (const std::optional<double> q = InputReal(prim, pos::kReactivePower)) {
        load.imag(*q * 1000);
    }
    if (Carries(prim, pos::kActivePower)) {
        AddActivePower(prim, pos::kActivePower, pos::kPowerFactor, load);
    } else if (IsCombine(prim)) {
        AddActivePower(prim, pos::kSideActivePower + side, pos::kSidePowerFactor + side, load);
    }
    if (variant) {
        const int coefficient
            = IsCombine(prim) ? pos::kSideLoadCoefficient + side : pos::kLoadCoefficient;
        if (const std::optional<double> k = InputReal(prim, coefficient)) {
            load *= *k;
        }
    }
    return load;
}

// The walk through everything a primitive feeds, with an explicit stack so that a chain of
// any length is summed without deep recursion. Each primitive's total is its own load plus the
// totals of its fed primitives in pin order. A fed primitive that is already being summed
// (the start, or one met again in a loop below it) is reported and left out.
//
// Within a calculation pass the total of a fed primitive whose walk gave no error is kept:
// it cannot depend on where the walk came from, so it equals that primitive's own total.
class TLoadWalk
{
public:
    TLoadWalk(const TPrimitive &start, bool variant) : start_(start), variant_(variant)
    {
        memo_ = Context(start).memo;
    }

    TComplex Run(int side)
    {
        Enter(start_, SideOf(start_, side));
        TComplex result;
        while (!stack_.empty()) {
            Frame &frame = stack_.back();
            if (const TPrimitive *fed = NextFed(frame)) {
                EnterFed(*frame.prim, *fed);
                continue;
            }
            const Frame done = frame;
            if (done.expands) {
                path_.Pop();
            }
            stack_.pop_back();
            if (memo_ != nullptr && done.prim != &start_ && memo_->ErrorCount() == done.errors) {
                memo_->Store(Key(*done.prim, done.side), done.total, {});
            }
            if (stack_.empty()) {
                result = done.total;
            } else {
                stack_.back().total += done.total;
            }
        }
        return result;
    }

private:
    struct Frame
    {
        const TPrimitive *prim;
        int side;
        TComplex total;
        TFedCursor fed;
        // Whether the primitive feeds anything in this walk: a "Комбайн" on its second side
        // does not, its outputs count under side 1.
        bool expands;
        std::uint64_t errors;
    };

    TCalcMemo::Key Key(const TPrimitive &prim, int side) const
    {
        return memo_->MakeKey(prim, TCalcQuantity::TotalLoad, 0, side, Context(prim));
    }

    void Enter(const TPrimitive &prim, int side)
    {
        const std::uint64_t errors = memo_ != nullptr ? memo_->ErrorCount() : 0;
        const bool expands = !(IsCombine(prim) && side == 2);
        stack_.push_back(
            {&prim, side, OwnLoadOn(prim, side, variant_), TFedCursor(prim), expands, errors});
        if (expands) {
            path_.Push(&prim);
        }
    }

    static const TPrimitive *NextFed(Frame &frame)
    {
        return frame.expands ? frame.fed.Next() : nullptr;
    }

    void EnterFed(const TPrimitive &feeder, const TPrimitive &fed)
    {
        if (&fed == &start_) {
            LoopError("S", start_);
            return;
        }
        // A "Комбайн" counts as side 1 where its first input is linked, as side 2 elsewhere.
        const int side = IsCombine(fed) && fed.AsElem()->PinLink(1) != &feeder ? 2 : 1;
        if (path_.Contains(&fed) && !(IsCombine(fed) && side == 2)) {
            LoopError("S", fed);
            return;
        }
        if (memo_ != nullptr) {
            const std::optional<TCalcMemo::Entry> entry = memo_->Find(Key(fed, side));
            if (entry && entry->errors == 0) {
                stack_.back().total += entry->value;
                return;
            }
        }
        Enter(fed, side);
    }

    const TPrimitive &start_;
    bool variant_;
    TCalcMemo *memo_;
    std::vector<Frame> stack_;
    TWalkPath path_;
};

TComplex TotalLoadOn(const TPrimitive &prim, int side)
{
    const TCalcContext &context = Context(prim);
    side = SideOf(prim, side);
    return Memoised(prim, TCalcQuantity::TotalLoad, 0, side, context,
        [&] { return TLoadWalk(prim, context.variant).Run(side); });
}

TComplex LoadCurrentOn(const TPrimitive &prim, int side)
{
    const TCalcContext &context = Context(prim);
    side = SideOf(prim, side);
    return Memoised(prim, TCalcQuantity::LoadCurrent, 0, side, context, [&] {
        const bool atInput = prim.TypeCode() == kTypeConsumer || IsCombine(prim);
        const double u = atInput ? InputVoltage(prim) : OutputVoltage(prim);
        const double d = kSqrt3 * u;
        if (d == 0) {
            return TComplex();
        }
        return TotalLoadOn(prim, side) / d;
    });
}

// The own drop on the side the primitive's values follow.
TComplex OwnVoltageDropOf(const TPrimitive &prim, int side)
{
    const TComplex drop = CMul(OwnImpedance(prim, kFaultThreePhase), LoadCurrentOn(prim, side));
    return TComplex(drop.real() * kSqrt3, drop.imag() * kSqrt3);
}

TComplex OwnVoltageDropOn(const TPrimitive &prim, int side)
{
    const TCalcContext &context = Context(prim);
    side = SideOf(prim, side);
    return Memoised(prim, TCalcQuantity::OwnVoltageDrop, 0, side, context,
        [&] { return OwnVoltageDropOf(prim, side); });
}

} // namespace

TComplex OwnLoad(const TPrimitive &prim)
{
    const TCalcContext &context = Context(prim);
    return OwnLoadOn(prim, context.side, context.variant);
}

TComplex TotalLoad(const TPrimitive &prim)
{
    return TotalLoadOn(prim, Context(prim).side);
}

double PowerFactor(const TPrimitive &prim)
{
    const TComplex load = TotalLoad(prim);
    const double modulus = CAbs(load);
    if (modulus == 0) {
        return 0;
    }
    return load.imag() < 0 ? -load.real() / modulus : load.real() / modulus;
}

TComplex LoadCurrent(const TPrimitive &prim)
{
    return LoadCurrentOn(prim, Context(prim).side);
}

TComplex OwnVoltageDrop(const TPrimitive &prim)
{
    return OwnVoltageDropOn(prim, Context(prim).side);
}

TComplex PathVoltageDrop(const TPrimitive &prim)
{
    const TCalcContext &context = Context(prim);
    const int side = context.side;
    const TCalcPass pass(prim.Scheme());
    TCalcMemo &memo = pass.Memo();
    // The own drop of a primitive on the path, as OwnVoltageDropOn keeps it.
    const std::uint32_t ownWhat[2] = {TCalcMemo::What(TCalcQuantity::OwnVoltageDrop, 0, 1, context),
        TCalcMemo::What(TCalcQuantity::OwnVoltageDrop, 0, 2, context)};
    return PathSum(
        prim, {TCalcQuantity::PathVoltageDrop, 0, side, 1, "dU", [&](TCalcMemo::Number on) {
                   const bool second = side == 2 && memo.IsCombine(on);
                   return memo.Serve({on, ownWhat[second ? 1 : 0]},
                       [&] { return OwnVoltageDropOf(memo.PrimAt(on), second ? 2 : 1); });
               }});
}

double LoadedVoltage(const TPrimitive &prim)
{
    return OutputVoltage(prim) - CAbs(PathVoltageDrop(prim));
}

} // namespace velmora
