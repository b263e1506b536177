#pragma once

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
// "<what> [name]: должен иметь параметр типа N<position>".
std::optional<double> RequiredReal(const TPrimitive &prim, int position, const std::string &what);

// The next primitive towards the source: the start element of a wire, the primitive at pin 1
// of an element. Walks that follow a side take pin 2 of a "Комбайн" for side 2.
const TPrimitive *Feeder(const TPrimitive &prim, int side = 1);

// How a walk towards the source ended.
enum class TFeedEnd
{
    Source, // at a source, the last primitive of the path
    Open, // at a primitive without a feeder
    Loop, // at a primitive met again
};

struct TFeedPath
{
    // Primitives on the path, the start and (at a source) the source included.
    int length = 0;
    TFeedEnd end = TFeedEnd::Open;
    const TPrimitive *last = nullptr;
    // The start when the path comes back to it; otherwise the first primitive met twice.
    const TPrimitive *loopAt = nullptr;
};

// Follows the feeders from start until a source, a primitive without feeder or a loop.
TFeedPath TraceFeeders(const TPrimitive &start, int side);

// Visits the primitives of the feeding path in order, start first, each once, and tells how
// the path ended. Tracing first keeps the visits free of repeats on any graph.
template<class Visit>
TFeedPath WalkFeeders(const TPrimitive &start, int side, Visit visit)
{
    const TFeedPath path = TraceFeeders(start, side);
    const TPrimitive *prim = &start;
    for (int i = 0; i < path.length; ++i) {
        visit(*prim);
        prim = Feeder(*prim, side);
    }
    return path;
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
