#pragma once

#include "core/calc/CalcPass.h"
#include "core/library/Complex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace velmora {

class TPrimitive;

// Catalogue positions of the stored inputs the calculations read.
namespace pos {
inline constexpr int kSourceVoltage = 24; // U, V
inline constexpr int kShortCircuitPower = 25; // Sк, MVA
inline constexpr int kRatio = 26; // K = input voltage / output voltage
inline constexpr int kResistance = 27; // transformer R, ohm
inline constexpr int kReactance = 28; // transformer X, ohm
inline constexpr int kProtectionSetting = 29; // carried by protective devices
inline constexpr int kActivePower = 30; // P, kW
inline constexpr int kPowerFactor = 31; // cos φ
inline constexpr int kCableLength = 32; // m
inline constexpr int kCrossSection = 33; // mm²
inline constexpr int kRatedCurrent = 34; // Iном, A
inline constexpr int kRatedPower = 35; // Sном, kVA
inline constexpr int kBreakingCapacity = 48; // Iотк, kA
inline constexpr int kLoadCoefficient = 41;
inline constexpr int kSideActivePower = 41; // + side: P1, P2 of a "Комбайн"
inline constexpr int kSidePowerFactor = 43; // + side: cos φ1, cos φ2
inline constexpr int kSideLoadCoefficient = 45; // + side: load coefficients of the sides
inline constexpr int kReactivePower = 49; // Q, kvar
inline constexpr int kParallelCables = 51;
} // namespace pos

// Whether the primitive's kind carries the catalogue position.
bool Carries(const TPrimitive &prim, int position);

// The value at a catalogue position: none when the kind does not carry it. A carried position
// without a value holder is reported and reads as none.
std::optional<double> InputReal(const TPrimitive &prim, int position);
std::optional<std::int32_t> InputInt(const TPrimitive &prim, int position);

// An input the calculation cannot do without: a kind that does not carry it is reported as
// "<what> [name]: должен иметь параметр типа N<position>"; `what`, the sort of primitive, is
// marked with TrNoop("Calc", ...) where it is written and translated here.
std::optional<double> RequiredReal(const TPrimitive &prim, int position, const char *what);

// The next primitive towards the source: the start element of a wire, the primitive at pin 1
// of an element. Walks that follow a side take pin 2 of a "Комбайн" for side 2.
const TPrimitive *Feeder(const TPrimitive &prim, int side = 1);

struct TFeedPath
{
    // Primitives on the path, the start and (at a source) the source included.
    int length = 0;
    TFeedEnd end = TFeedEnd::Open;
    const TPrimitive *last = nullptr;
    // The start when the path comes back to it; otherwise the first primitive met twice.
    const TPrimitive *loopAt = nullptr;
};

// Follows the feeders from start until a source, a primitive without feeder or a loop. A path
// that ends without a loop is kept in the pass for every primitive on it, so the path of a
// primitive whose feeder was traced before costs one step.
TFeedPath TraceFeeders(TCalcMemo &memo, const TPrimitive &start, int side);

// Visits the numbered primitives of the feeding path in order, start first, each once, and
// tells how the path ended. Tracing first keeps the visits free of repeats on any graph.
template<class Visit>
TFeedPath WalkFeeders(TCalcMemo &memo, const TPrimitive &start, int side, Visit visit)
{
    const TFeedPath path = TraceFeeders(memo, start, side);
    TCalcMemo::Number on = memo.NumberOf(start);
    for (int i = 0; i < path.length; ++i) {
        visit(on);
        on = memo.FeederOf(on, side);
    }
    return path;
}

// Adds a term of a path sum referred to the start: divided by what the ratios met before it
// give, unless they multiply to 0. A term of exactly 0 that the division leaves 0 changes
// nothing and is skipped (most primitives on a path have no impedance of their own), and so is
// a division by exactly 1 (no ratio met yet): the sum stays what it would be bit for bit.
inline void AddReferred(TComplex &sum, TComplex term, double ratios, double divisor)
{
    if (term == TComplex() && (ratios == 0 || (divisor == divisor && divisor != 0))) {
        return;
    }
    if (ratios != 0 && divisor != 1) {
        term /= divisor;
    }
    sum += term;
}

// The primitives a walk through the fed primitives is inside of, from the start down: one
// met again is a loop. Walks are mostly shallow, so a short path is searched in place and
// only a deep one is indexed.
class TWalkPath
{
public:
    void Push(const TPrimitive *prim);
    void Pop();
    bool Contains(const TPrimitive *prim) const;

private:
    static constexpr size_t kIndexedFrom = 64;
    std::vector<const TPrimitive *> path_;
    std::unordered_set<const TPrimitive *> index_;
};

// The primitives one primitive feeds, given one at a time: the primitives linked at an
// element's output pins in pin order, the end element of a wire. A walk down the network keeps
// one for each primitive it is inside of.
class TFedCursor
{
public:
    explicit TFedCursor(const TPrimitive &prim);
    // The next fed primitive, or none once all have been given.
    const TPrimitive *Next();

private:
    const TPrimitive *prim_;
    int nextPin_;
};

// "<prefix>: Примитив [name] в замкнутом контуре": the report of a walk caught in a loop.
void LoopError(const std::string &prefix, const TPrimitive &at);

} // namespace velmora
