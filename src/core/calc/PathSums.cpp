#include "core/calc/PathSums.h"

#include "core/calc/CalcInputs.h"
#include "core/model/Scheme.h"

#include <cmath>
#include <vector>

namespace velmora {

namespace {

class PathSummer
{
public:
    PathSummer(TCalcMemo &memo, const TCalcContext &context, const PathSumRule &rule)
        : memo_(memo), rule_(rule),
          sumWhat_(TCalcMemo::What(rule.quantity, rule.argument, rule.side, context)),
          regularWhat_(
              TCalcMemo::What(TCalcQuantity::PathRatiosRegular, rule.power, rule.side, context))
    { }

    TComplex Sum(const TPrimitive &prim)
    {
        const TCalcMemo::Number start = memo_.NumberOf(prim);
        if (const std::optional<TCalcMemo::Entry> entry = memo_.Find({start, sumWhat_})) {
            memo_.Replay(prim, *entry);
            return entry->value;
        }
        const TFeedPath path = TraceFeeders(memo_, prim, rule_.side);
        if (path.end == TFeedEnd::Loop) {
            return memo_.Serve({start, sumWhat_}, [&] { return LoopingSum(prim); });
        }
        // The sums above the start not yet known, nearest first; they are computed from the
        // top down, each from the one above it. Computed ahead for the start, they give their
        // faults to nothing open and show none: the start's own sum gives them all.
        std::vector<TCalcMemo::Number> above;
        for (TCalcMemo::Number on = FeederOf(start); on != TCalcMemo::kNoPrimitive;
             on = FeederOf(on)) {
            if (memo_.Find({on, sumWhat_})) {
                break;
            }
            above.push_back(on);
        }
        {
            const TCalcMemo::Quiet quiet(memo_);
            for (auto at = above.rbegin(); at != above.rend(); ++at) {
                memo_.Serve({*at, sumWhat_}, [&] { return Step(*at); });
            }
        }
        return memo_.Serve({start, sumWhat_}, [&] { return Step(start); });
    }

private:
    TCalcMemo::Number FeederOf(TCalcMemo::Number on) const
    {
        return memo_.IsSource(on) ? TCalcMemo::kNoPrimitive : memo_.FeederOf(on, rule_.side);
    }

    double Divisor(double ratios) const { return rule_.power == 2 ? ratios * ratios : ratios; }

    // The own term, the own ratio, then the feeder's sum with its faults.
    TComplex Step(TCalcMemo::Number at)
    {
        TComplex sum;
        AddReferred(sum, rule_.own(at), 1, 1);
        double ratios = 1;
        memo_.ApplyRatio(at, ratios);
        const TCalcMemo::Number feeder = FeederOf(at);
        if (feeder == TCalcMemo::kNoPrimitive) {
            MarkRegular(at, true);
            return sum;
        }
        const std::optional<TCalcMemo::Entry> above = memo_.Find({feeder, sumWhat_});
        const std::optional<TCalcMemo::Entry> regular = memo_.Find({feeder, regularWhat_});
        const double divisor = Divisor(ratios);
        if (above && regular && regular->value.real() != 0 && std::isfinite(divisor)
            && divisor != 0) {
            memo_.Replay(memo_.PrimAt(feeder), *above);
            AddReferred(sum, above->value, ratios, divisor);
            MarkRegular(at, true);
            return sum;
        }
        for (TCalcMemo::Number on = feeder; on != TCalcMemo::kNoPrimitive; on = FeederOf(on)) {
            AddReferred(sum, rule_.own(on), ratios, Divisor(ratios));
            memo_.ApplyRatio(on, ratios);
        }
        MarkRegular(at, false);
        return sum;
    }

    // Whether every ratio from the primitive up, its source's aside, divides finitely: only
    // then may the sums below be taken from its sum.
    void MarkRegular(TCalcMemo::Number at, bool regular)
    {
        memo_.Store({at, regularWhat_}, TComplex(regular ? 1 : 0), {});
    }

    // A path that runs into a loop, summed as far as the walk goes.
    TComplex LoopingSum(const TPrimitive &prim)
    {
        TComplex sum;
        double ratios = 1;
        const TFeedPath path = WalkFeeders(memo_, prim, rule_.side, [&](TCalcMemo::Number on) {
            AddReferred(sum, rule_.own(on), ratios, Divisor(ratios));
            memo_.ApplyRatio(on, ratios);
        });
        LoopError(rule_.loopPrefix, *path.loopAt);
        return sum;
    }

    TCalcMemo &memo_;
    const PathSumRule &rule_;
    std::uint32_t sumWhat_;
    std::uint32_t regularWhat_;
};

} // namespace

TComplex PathSum(const TPrimitive &prim, const PathSumRule &rule)
{
    const TCalcPass pass(prim.Scheme());
    return PathSummer(pass.Memo(), prim.Scheme().Calc(), rule).Sum(prim);
}

} // namespace velmora
