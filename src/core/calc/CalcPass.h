#pragma once

#include "library/Complex.h"
#include "model/CalcContext.h"

#include <cstdint>
#include <memory>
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
};

// Values computed during one pass over a scheme that does not change meanwhile, with the
// status errors their computation gave. A value served again gives its errors again, in the
// same order, so that every request of a pass reports exactly what it would report alone.
class TCalcMemo
{
public:
    struct Key
    {
        const TPrimitive *prim;
        std::uint32_t what;
    };
    struct Entry
    {
        std::uint32_t what;
        // Index of the value's errors; 0 for none.
        std::uint32_t errors;
        TComplex value;
    };

    TCalcMemo();

    static Key MakeKey(const TPrimitive &prim, TCalcQuantity quantity, int argument, int side,
        const TCalcContext &context);

    // Room for the values of that many primitives.
    void Reserve(size_t primitives) { byPrim_.reserve(primitives); }
    // The entry stays valid until the next Store.
    const Entry *Find(const Key &key) const;
    void Store(const Key &key, TComplex value, std::vector<std::string> errors);

    // Errors given while values are being computed belong to every computation still open.
    void BeginRecording() { open_.emplace_back(); }
    std::vector<std::string> EndRecording();
    void Record(const std::string &error);
    // Gives the errors of a value served again.
    void Replay(const TPrimitive &prim, const Entry &entry);
    // How many errors the pass has given so far: a computation that saw none depends on
    // nothing but the scheme.
    std::uint64_t ErrorCount() const { return errorCount_; }

private:
    // A primitive's few values sit together: one look-up finds them all.
    std::unordered_map<const TPrimitive *, std::vector<Entry>> byPrim_;
    std::vector<std::vector<std::string>> errorLists_;
    std::vector<std::vector<std::string>> open_;
    std::uint64_t errorCount_ = 0;
};

// A calculation pass over a scheme that does not change while it lasts (a field refresh, a
// summary, a check, a command-line run): computed values are kept and served again, so that
// a whole-scheme pass costs about one walk per primitive instead of one per request. Passes
// nest; the outermost one owns the values. Outside a pass every request computes afresh.
class TCalcPass
{
public:
    explicit TCalcPass(const TScheme &scheme);
    ~TCalcPass();
    TCalcPass(const TCalcPass &) = delete;
    TCalcPass &operator=(const TCalcPass &) = delete;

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
    const TCalcMemo::Key key = TCalcMemo::MakeKey(prim, quantity, argument, side, context);
    if (const TCalcMemo::Entry *entry = memo->Find(key)) {
        memo->Replay(prim, *entry);
        return entry->value;
    }
    memo->BeginRecording();
    const TComplex value = compute();
    memo->Store(key, value, memo->EndRecording());
    return value;
}

} // namespace velmora
