#pragma once

#include "core/library/Complex.h"
#include "core/model/CalcContext.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace velmora {

class TPrimitive;
class TScheme;

// Quantities that walk the scheme and that other calculations ask for again: within a pass
// each is computed once per primitive and context.
enum class TCalcQuantity : std::uint8_t
{
    OwnImpedance,
    PathImpedance,
    OutputVoltage,
    FaultCurrent,
    TotalLoad,
    LoadCurrent,
    OwnVoltageDrop,
    PathVoltageDrop,
    // The standards methods: the path sums of the positive and zero sequences (the argument
    // tells the minimum from the maximum and the international method from the Russian one),
    // and the currents by either method.
    StandardPathPositive,
    StandardPathZero,
    StandardCurrentGost,
    StandardCurrentIec,
    // Whether a path sum may be taken from the feeder's sum (see PathSum).
    PathRatiosRegular,
    // The smallest two-phase current of a protected zone below a primitive (the argument is
    // the zone's depth), before the primitive's own ratio refers it upwards.
    ZoneCurrent,
};

// How a walk towards the source ended.
enum class TFeedEnd : std::uint8_t
{
    Source, // at a source, the last primitive of the path
    Open, // at a primitive without a feeder
    Loop, // at a primitive met again
};

// Values computed during one pass over a scheme that does not change meanwhile, with the
// status errors their computation gave. A value served again gives its errors again, in the
// same order, so that every request of a pass reports exactly what it would report alone.
//
// Primitives are numbered as the pass first meets them, so that every value of the pass sits
// in a plain array: one per quantity and context for the values, one for what a walk towards
// the source needs at each step (the feeder, the ratio, the path already traced).
class TCalcMemo
{
public:
    using Number = std::uint32_t;
    static constexpr Number kNoPrimitive = std::numeric_limits<Number>::max();

    struct Key
    {
        Number number;
        std::uint32_t what;
    };
    struct Entry
    {
        TComplex value;
        // Index of the value's errors; 0 for none.
        std::uint32_t errors = 0;
    };
    // A path towards the source that ends without a loop: how many primitives it holds, the
    // start and the last one included, how it ends and its last primitive.
    struct Trace
    {
        std::int32_t length = 0;
        TFeedEnd end = TFeedEnd::Open;
        Number last = kNoPrimitive;
    };

    // For a scheme of that many primitives: no table grows past it.
    explicit TCalcMemo(size_t primitives);
    ~TCalcMemo();
    TCalcMemo(const TCalcMemo &) = delete;
    TCalcMemo &operator=(const TCalcMemo &) = delete;

    Number NumberOf(const TPrimitive &prim);
    const TPrimitive &PrimAt(Number number) const { return *nodes_[number].prim; }
    bool IsSource(Number number) const { return nodes_[number].source; }

    // The context part of a key: which quantity, fault mode, side, variant and cable rule.
    static std::uint32_t What(
        TCalcQuantity quantity, int argument, int side, const TCalcContext &context);
    Key MakeKey(const TPrimitive &prim, TCalcQuantity quantity, int argument, int side,
        const TCalcContext &context)
    {
        return {NumberOf(prim), What(quantity, argument, side, context)};
    }

    std::optional<Entry> Find(const Key &key) const
    {
        const Table &table = byWhat_[key.what];
        if (key.number >= table.states.size() || table.states[key.number] == kUnknown) {
            return std::nullopt;
        }
        return Entry {table.values[key.number],
            table.states[key.number] == kKnown ? 0 : errorsOf_.at(ErrorsKey(key))};
    }
    void Store(const Key &key, TComplex value, std::vector<std::string> errors);
    // Keeps for the key the value of a known one, with the same errors.
    void StoreAs(const Key &key, const Key &known);
    // The value of the key: served again with its errors, or computed and kept.
    template<class Compute>
    TComplex Serve(const Key &key, Compute compute)
    {
        if (const std::optional<Entry> entry = Find(key)) {
            Replay(PrimAt(key.number), *entry);
            return entry->value;
        }
        BeginRecording();
        const TComplex value = compute();
        Store(key, value, EndRecording());
        return value;
    }

    // Errors given while values are being computed belong to every computation still open.
    void BeginRecording() { open_.emplace_back(); }
    std::vector<std::string> EndRecording();
    void Record(const std::string &error);
    // While one lives, errors go only to the computations opened since, and the status line
    // shows none: values computed ahead for a request give their errors with the request.
    class Quiet
    {
    public:
        explicit Quiet(TCalcMemo &memo) : memo_(memo), floor_(memo.recordFloor_)
        {
            memo.recordFloor_ = memo.open_.size();
            ++memo.quiet_;
        }
        ~Quiet()
        {
            memo_.recordFloor_ = floor_;
            --memo_.quiet_;
        }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        TCalcMemo &memo_;
        size_t floor_;
    };
    bool IsQuiet() const { return quiet_ != 0; }
    // Gives the errors of a value served again.
    void Replay(const TPrimitive &prim, const Entry &entry)
    {
        if (entry.errors != 0) {
            ReplayErrors(prim, entry.errors);
        }
    }
    // How many errors the pass has given so far: a computation that saw none depends on
    // nothing but the scheme.
    std::uint64_t ErrorCount() const { return errorCount_; }

    // Whether the primitive is a "Комбайн", whose values depend on the side.
    bool IsCombine(Number number) const { return nodes_[number].combine; }
    // The next primitive towards the source (see Feeder); kNoPrimitive for none.
    Number FeederOf(Number number, int side)
    {
        const Number feeder = nodes_[number].feeder[side == 2 ? 1 : 0];
        return feeder != kNotAsked ? feeder : FindFeeder(number, side);
    }
    // Multiplies the ratio product of a walk by the ratio the primitive carries, if it
    // carries one; its errors are given again each time.
    void ApplyRatio(Number number, double &ratios)
    {
        const Node &node = nodes_[number];
        if (node.ratioState == 0 || node.ratioErrors != 0) {
            FindRatio(number);
        }
        if (nodes_[number].ratioState == 2) {
            ratios *= nodes_[number].ratio;
        }
    }
    // The loop-free path traced from the primitive, when it is known.
    std::optional<Trace> KnownTrace(Number number, int side) const;
    void StoreTrace(Number number, int side, const Trace &trace);
    // A list the path tracing reuses, so that a trace allocates nothing.
    std::vector<Number> &Scratch() { return scratch_; }

private:
    // A feeder not yet looked for.
    static constexpr Number kNotAsked = kNoPrimitive - 1;
    // What a walk needs of a primitive, by side where it depends on the side; packed, since a
    // pass over a large scheme keeps one for each primitive.
    struct Node
    {
        const TPrimitive *prim = nullptr;
        double ratio = 0;
        Number feeder[2] = {kNotAsked, kNotAsked};
        // The known loop-free path from here: its length (0 for none yet) and last primitive.
        std::int32_t traceLength[2] = {0, 0};
        Number traceLast[2] = {kNoPrimitive, kNoPrimitive};
        std::uint32_t ratioErrors = 0;
        // 0 not yet asked, 1 none, 2 ratio.
        std::uint8_t ratioState = 0;
        bool source = false;
        bool combine = false;
        // Per side, whether the known path ends at a source (else at a primitive without a
        // feeder).
        bool traceAtSource[2] = {false, false};
    };
    // States of a value: not known, known without errors, known with errors (found in
    // errorsOf_, since few values have any).
    static constexpr std::uint8_t kUnknown = 0;
    static constexpr std::uint8_t kKnown = 1;
    static constexpr std::uint8_t kKnownWithErrors = 2;
    static std::uint64_t ErrorsKey(const Key &key)
    {
        return std::uint64_t {key.what} << 32 | key.number;
    }
    void SetState(const Key &key, std::uint32_t errors);

    void ReplayErrors(const TPrimitive &prim, std::uint32_t errors);
    Number FindFeeder(Number number, int side);
    void FindRatio(Number number);
    std::uint32_t KeepErrors(std::vector<std::string> errors);

    // Which pass the numbers of the primitives belong to.
    std::uint64_t id_;
    std::vector<Node> nodes_;
    // The values of one context part of the key, by the primitive's number; a state is 0 for
    // a value not yet known, else 1 + the index of its errors.
    struct Table
    {
        std::vector<TComplex> values;
        std::vector<std::uint8_t> states;
    };
    // Room for at least `count` items, and never much more than the scheme needs.
    template<class Item>
    void Grow(std::vector<Item> &items, size_t count) const;

    size_t primitives_;
    std::vector<Table> byWhat_;
    std::vector<std::vector<std::string>> errorLists_;
    std::unordered_map<std::uint64_t, std::uint32_t> errorsOf_;
    std::vector<std::vector<std::string>> open_;
    // Recordings below this index do not hear errors given while a Quiet lives.
    size_t recordFloor_ = 0;
    int quiet_ = 0;
    std::vector<Number> scratch_;
    std::uint64_t errorCount_ = 0;
};

// A calculation pass over a scheme that does not change while it lasts (a field refresh, a
// summary, a check, a command-line run): computed values are kept and served again, so that
// a whole-scheme pass costs about one walk per primitive instead of one per request. Passes
// nest; the outermost one owns the values. Outside a pass every request computes afresh: the
// walks open a pass of their own for their tables, which serves again only what the request
// itself would compute again.
class TCalcPass
{
public:
    explicit TCalcPass(const TScheme &scheme);
    ~TCalcPass();
    TCalcPass(const TCalcPass &) = delete;
    TCalcPass &operator=(const TCalcPass &) = delete;

    TCalcMemo &Memo() const { return *context_->memo; }

private:
    TCalcContext *context_;
    std::unique_ptr<TCalcMemo> memo_;
};

// Shows a calculation fault in the status line; the calculation goes on.
void CalcError(const TPrimitive &prim, const std::string &text);

// The value of quantity for prim, served from the running pass when there is one. side is
// the side the value depends on (1 where the side makes no difference); argument tells fault
// modes apart.
template<class Compute>
TComplex Memoised(const TPrimitive &prim, TCalcQuantity quantity, int argument, int side,
    const TCalcContext &context, Compute compute)
{
    TCalcMemo *memo = context.memo;
    if (memo == nullptr) {
        return compute();
    }
    return memo->Serve(memo->MakeKey(prim, quantity, argument, side, context), compute);
}

} // namespace velmora
