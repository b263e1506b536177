/*
 * Keeps the values computed during one pass over a scheme and gives them out again with their
 * errors. A primitive gets a number on first meeting; that number picks its node, and with the
 * context code its cell in a table. Errors reach the status line through CalcError, which also
 * copies them into the recordings still open, so a stored value carries the errors of the values
 * it was built from. The outermost TCalcPass hangs the memo on the scheme's context, where nested
 * passes and CalcError find it.
 */
#include "core/calc/CalcPass.h"

#include "core/calc/CalcInputs.h"
#include "core/model/Primitive.h"
#include "core/model/Scheme.h"

#include <algorithm>

namespace velmora {

namespace {

// Every pass has its own identity, so a number a primitive kept from an earlier pass is never
// taken for one of the running pass.
std::uint64_t NextPassId()
{
    static std::uint64_t last = 0;
    return ++last;
}

// The context part of a key: the quantity, then five bits, two for the fault mode (0, 2 or 3)
// and one each for side 2, the variant flag and the cable rule.
constexpr std::uint32_t kWhatCount = (static_cast<std::uint32_t>(TCalcQuantity::ZoneCurrent) + 1)
    << 5;

} // namespace

// The error lists start with one empty list, so that index 0 can mean "no errors".
TCalcMemo::TCalcMemo(size_t primitives)
    : id_(NextPassId()), primitives_(primitives), byWhat_(kWhatCount), errorLists_(1)
{ }

template<class Item>
void TCalcMemo::Grow(std::vector<Item> &items, size_t count) const
{
    if (count > items.capacity()) {
        // Capacity doubles but stops at the primitive count unless more is needed: with capacity
        // 8, 9 items wanted and 10 primitives, it reserves 10, not 16.
        items.reserve(std::max(count, std::min(2 * items.capacity(), primitives_)));
    }
    items.resize(std::max(items.size(), count));
}

TCalcMemo::~TCalcMemo() = default;

TCalcMemo::Number TCalcMemo::NumberOf(const TPrimitive &prim)
{
    TPrimitive::TPassNumber &tag = prim.PassNumber();
    // A tag left by another pass counts as no number; the primitive then takes the next free index
    // in nodes_.
    if (tag.pass != id_) {
        tag = {id_, static_cast<Number>(nodes_.size())};
        Grow(nodes_, nodes_.size() + 1);
        Node &node = nodes_.back();
        node.prim = &prim;
        node.source = prim.TypeCode() == kTypeSource;
        node.combine = prim.TypeCode() == kTypeCombine;
    }
    return tag.number;
}

// The result indexes byWhat_. FaultCurrent (3) with argument 2, side 1 and both flags off gives 3
// * 32 + 2 * 8 = 112; side 2 adds 4.
std::uint32_t TCalcMemo::What(
    TCalcQuantity quantity, int argument, int side, const TCalcContext &context)
{
    std::uint32_t what = static_cast<std::uint32_t>(quantity);
    what = what << 2 | static_cast<std::uint32_t>(argument & 0x3);
    what = what << 1 | (side == 2 ? 1U : 0U);
    what = what << 1 | (context.variant ? 1U : 0U);
    what = what << 1 | (context.analyticCable ? 1U : 0U);
    return what;
}

std::uint32_t TCalcMemo::KeepErrors(std::vector<std::string> errors)
{
    if (errors.empty()) {
        return 0;
    }
    errorLists_.push_back(std::move(errors));
    return static_cast<std::uint32_t>(errorLists_.size() - 1);
}

void TCalcMemo::Store(const Key &key, TComplex value, std::vector<std::string> errors)
{
    Table &table = byWhat_[key.what];
    if (key.number >= table.states.size()) {
        // Sized for all primitives numbered so far, so that storing them one after another does
        // not grow the table each time.
        const size_t count = std::max<size_t>(nodes_.size(), key.number + 1);
        Grow(table.values, count);
        Grow(table.states, count);
    }
    table.values[key.number] = value;
    SetState(key, KeepErrors(std::move(errors)));
}

void TCalcMemo::SetState(const Key &key, std::uint32_t errors)
{
    std::uint8_t &state = byWhat_[key.what].states[key.number];
    // The old entry goes first, so that errorsOf_ holds only values whose state is
    // kKnownWithErrors.
    if (state == kKnownWithErrors) {
        errorsOf_.erase(ErrorsKey(key));
    }
    state = errors != 0 ? kKnownWithErrors : kKnown;
    if (errors != 0) {
        errorsOf_[ErrorsKey(key)] = errors;
    }
}

void TCalcMemo::StoreAs(const Key &key, const Key &known)
{
    // The known key must already have a value. The entry is copied because both keys may share a
    // table, which growing can move. The error list itself is shared by index.
    const Entry entry = *Find(known);
    Table &table = byWhat_[key.what];
    if (key.number >= table.states.size()) {
        const size_t count = std::max<size_t>(nodes_.size(), key.number + 1);
        Grow(table.values, count);
        Grow(table.states, count);
    }
    table.values[key.number] = entry.value;
    SetState(key, entry.errors);
}

std::vector<std::string> TCalcMemo::EndRecording()
{
    // Closes the innermost recording; each call needs its own BeginRecording before it.
    std::vector<std::string> errors = std::move(open_.back());
    open_.pop_back();
    return errors;
}

void TCalcMemo::Record(const std::string &error)
{
    ++errorCount_;
    // Enclosing computations hear the error too, down to the floor a Quiet sets.
    for (size_t i = recordFloor_; i < open_.size(); ++i) {
        open_[i].push_back(error);
    }
}

void TCalcMemo::ReplayErrors(const TPrimitive &prim, std::uint32_t errors)
{
    for (const std::string &error : errorLists_[errors]) {
        // Going through CalcError counts the error again and passes it to the open recordings, as
        // if it had just arisen.
        CalcError(prim, error);
    }
}

TCalcMemo::Number TCalcMemo::FindFeeder(Number number, int side)
{
    const TPrimitive *feeder = Feeder(*nodes_[number].prim, side);
    // Numbering the feeder may move the nodes.
    const Number found = feeder != nullptr ? NumberOf(*feeder) : kNoPrimitive;
    // "No feeder" is stored as well, and differs from kNotAsked, so the search is not repeated.
    nodes_[number].feeder[side == 2 ? 1 : 0] = found;
    return found;
}

void TCalcMemo::FindRatio(Number number)
{
    // ApplyRatio comes here for a ratio already known only when it has errors to repeat.
    if (nodes_[number].ratioState != 0) {
        ReplayErrors(*nodes_[number].prim, nodes_[number].ratioErrors);
        return;
    }
    BeginRecording();
    const std::optional<double> ratio = InputReal(*nodes_[number].prim, pos::kRatio);
    Node &node = nodes_[number];
    node.ratioErrors = KeepErrors(EndRecording());
    node.ratioState = ratio ? 2 : 1;
    node.ratio = ratio.value_or(0);
}

std::optional<TCalcMemo::Trace> TCalcMemo::KnownTrace(Number number, int side) const
{
    const Node &node = nodes_[number];
    const size_t s = side == 2 ? 1 : 0;
    if (node.traceLength[s] == 0) {
        return std::nullopt;
    }
    return Trace {node.traceLength[s], node.traceAtSource[s] ? TFeedEnd::Source : TFeedEnd::Open,
        node.traceLast[s]};
}

void TCalcMemo::StoreTrace(Number number, int side, const Trace &trace)
{
    // The trace must not end in a loop: only the source flag is kept, so a loop would read back as
    // Open.
    Node &node = nodes_[number];
    const size_t s = side == 2 ? 1 : 0;
    node.traceLength[s] = trace.length;
    node.traceLast[s] = trace.last;
    node.traceAtSource[s] = trace.end == TFeedEnd::Source;
}

TCalcPass::TCalcPass(const TScheme &scheme) : context_(&scheme.Calc())
{
    // A nested pass finds the memo in place and leaves memo_ null, which tells the destructor that
    // it owns nothing.
    if (context_->memo == nullptr) {
        memo_ = std::make_unique<TCalcMemo>(
            static_cast<size_t>(scheme.Elems().Count() + scheme.Wires().Count()));
        context_->memo = memo_.get();
    }
}

TCalcPass::~TCalcPass()
{
    if (memo_ != nullptr) {
        context_->memo = nullptr;
    }
}

void CalcError(const TPrimitive &prim, const std::string &text)
{
    TCalcMemo *memo = prim.Scheme().Calc().memo;
    // Under a Quiet the text is still recorded and counted, just not shown.
    if (memo == nullptr || !memo->IsQuiet()) {
        prim.Host().ShowStatusError(text);
    }
    if (memo != nullptr) {
        memo->Record(text);
    }
}

} // namespace velmora
