/*
 * Reads the inputs of calculations, reporting the missing ones, and supplies the steps for walking
 * the network in both directions. Towards the source, TraceFeeders works on the numbers of the
 * pass's memo and stores what it finds, handing over to TraceWithSeen when a loop does not contain
 * the start. Away from the source, TFedCursor gives the fed primitives one by one and TWalkPath
 * holds those a walk is inside of, so that a repeat can be noticed and reported through LoopError.
 */
#include "core/calc/CalcInputs.h"

#include "core/text/Translation.h"

#include "core/calc/CalcPass.h"
#include "core/model/Elem.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"

#include <algorithm>
#include <unordered_set>

namespace velmora {

namespace {

int SlotOf(const TPrimitive &prim, int position)
{
    return prim.Kind().SlotOfParam(position);
}

void NotInitialised(const TPrimitive &prim, int position)
{
    // The message names the slot within the primitive's kind, whereas RequiredReal names the
    // catalogue position, as a kind without the parameter has no slot to name.
    CalcError(prim,
        WithValues(Tr("Calc", "Примитив [%1]: параметр N%2 не инициализирован"),
            {prim.Name(), std::to_string(SlotOf(prim, position))}));
}

int PrimitiveCount(const TPrimitive &prim)
{
    // Counts the whole scheme, connected or not, which makes it an upper limit for the length of
    // any path without repeats.
    const TScheme &scheme = prim.Scheme();
    return scheme.Elems().Count() + scheme.Wires().Count();
}

// Adds prim to the path and gives its feeder, the next primitive towards the source; none
// when the path ends at prim, at a source or for want of a feeder.
const TPrimitive *StepTowardsSource(TFeedPath &path, const TPrimitive &prim, int side)
{
    ++path.length;
    path.last = &prim;
    // Tested before the feeder is looked up, so a source ends the path even if something is linked
    // to its pin 1.
    if (prim.TypeCode() == kTypeSource) {
        path.end = TFeedEnd::Source;
        return nullptr;
    }
    const TPrimitive *feeder = Feeder(prim, side);
    if (feeder == nullptr) {
        path.end = TFeedEnd::Open;
    }
    return feeder;
}

// The slow trace for a path caught in a loop that does not pass through its start: it ends
// at the first primitive met twice.
TFeedPath TraceWithSeen(const TPrimitive &start, int side)
{
    TFeedPath path;
    std::unordered_set<const TPrimitive *> seen;
    const TPrimitive *prim = &start;
    while (true) {
        seen.insert(prim);
        const TPrimitive *feeder = StepTowardsSource(path, *prim, side);
        if (feeder == nullptr) {
            return path;
        }
        // For A fed by B, B by C and C by B, the path ends at C with length 3, and loopAt is B.
        if (seen.count(feeder) != 0) {
            path.end = TFeedEnd::Loop;
            path.loopAt = feeder;
            return path;
        }
        prim = feeder;
    }
}

} // namespace

bool Carries(const TPrimitive &prim, int position)
{
    return SlotOf(prim, position) >= 1;
}

std::optional<double> InputReal(const TPrimitive &prim, int position)
{
    if (!Carries(prim, position)) {
        return std::nullopt;
    }
    const std::optional<double> value = prim.StoredReal(position);
    if (!value) {
        NotInitialised(prim, position);
    }
    return value;
}

std::optional<std::int32_t> InputInt(const TPrimitive &prim, int position)
{
    if (!Carries(prim, position)) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> value = prim.StoredInt(position);
    if (!value) {
        NotInitialised(prim, position);
    }
    return value;
}

std::optional<double> RequiredReal(const TPrimitive &prim, int position, const char *what)
{
    // At most one error arises: either the position is not carried, reported here, or its value is
    // missing, reported by InputReal.
    if (!Carries(prim, position)) {
        CalcError(prim,
            WithValues(Tr("Calc", "%1 [%2]: должен иметь параметр типа N%3"),
                {Tr("Calc", what), prim.Name(), std::to_string(position)}));
        return std::nullopt;
    }
    return InputReal(prim, position);
}

const TPrimitive *Feeder(const TPrimitive &prim, int side)
{
    if (const TWire *wire = prim.AsWire()) {
        return wire->StartElem();
    }
    const TElem *elem = prim.AsElem();
    if (elem == nullptr) {
        return nullptr;
    }
    // Side 2 matters only at a kTypeCombine element; any other element on the same walk is
    // followed through pin 1.
    return elem->PinLink(side == 2 && prim.TypeCode() == kTypeCombine ? 2 : 1);
}

TFeedPath TraceFeeders(TCalcMemo &memo, const TPrimitive &start, int side)
{
    // A path without repeats visits every primitive at most once; a longer one runs in a
    // loop that does not pass through the start.
    const size_t bound = static_cast<size_t>(PrimitiveCount(start));
    const TCalcMemo::Number first = memo.NumberOf(start);
    // The buffer belongs to the memo and is reused, hence the clear; no other trace with this memo
    // may run while chain is in use.
    std::vector<TCalcMemo::Number> &chain = memo.Scratch();
    chain.clear();
    TCalcMemo::Trace rest;
    for (TCalcMemo::Number on = first;;) {
        // A known trace already counts this primitive in its length, so it is not added to the
        // chain.
        if (const std::optional<TCalcMemo::Trace> known = memo.KnownTrace(on, side)) {
            rest = *known;
            break;
        }
        chain.push_back(on);
        if (memo.IsSource(on)) {
            // Length starts at 0 because the unwinding below adds one for each chain entry, this
            // one included.
            rest = {0, TFeedEnd::Source, on};
            break;
        }
        const TCalcMemo::Number feeder = memo.FeederOf(on, side);
        if (feeder == TCalcMemo::kNoPrimitive) {
            rest = {0, TFeedEnd::Open, on};
            break;
        }
        // Returns without storing anything, since the result holds for this start only. The test
        // must precede the bound check: a loop through every primitive of the scheme fills the
        // chain to the bound just as it closes.
        if (feeder == first) {
            return {static_cast<int>(chain.size()), TFeedEnd::Loop, &memo.PrimAt(on), &start};
        }
        // The chain already has as many entries as the scheme has primitives and another is due,
        // so some primitive must have repeated.
        if (chain.size() >= bound) {
            return TraceWithSeen(start, side);
        }
        on = feeder;
    }
    // Every primitive met on the way has the rest of the path after it.
    for (size_t i = chain.size(); i-- > 0;) {
        // Runs from the far end back to the start. For A fed by B and B by source S it stores
        // lengths 1 for S, 2 for B and 3 for A; a later trace of D, fed by A, finds the 3 and
        // returns 4.
        rest.length += 1;
        memo.StoreTrace(chain[i], side, rest);
    }
    return {rest.length, rest.end, &memo.PrimAt(rest.last), nullptr};
}

void TWalkPath::Push(const TPrimitive *prim)
{
    path_.push_back(prim);
    if (path_.size() == kIndexedFrom) {
        index_.insert(path_.begin(), path_.end());
    } else if (path_.size() > kIndexedFrom) {
        index_.insert(prim);
    }
}

// Needs a path that is not empty, so each call must answer an earlier Push.
void TWalkPath::Pop()
{
    if (path_.size() >= kIndexedFrom) {
        index_.erase(path_.back());
    }
    path_.pop_back();
}

bool TWalkPath::Contains(const TPrimitive *prim) const
{
    if (path_.size() >= kIndexedFrom) {
        return index_.count(prim) != 0;
    }
    return std::find(path_.begin(), path_.end(), prim) != path_.end();
}

// Output pins follow the inputs in the numbering from 1: an element with 2 inputs starts at pin 3.
// For a wire the counter starts at 0 and only marks whether its end has been given.
TFedCursor::TFedCursor(const TPrimitive &prim)
    : prim_(&prim), nextPin_(prim.AsElem() != nullptr ? prim.AsElem()->InputCount() + 1 : 0)
{ }

const TPrimitive *TFedCursor::Next()
{
    if (const TElem *elem = prim_->AsElem()) {
        while (nextPin_ <= elem->PinCount()) {
            // The counter moves on before the return, so the next call resumes at the following
            // pin; unlinked pins are passed over.
            if (const TPrimitive *fed = elem->PinLink(nextPin_++)) {
                return fed;
            }
        }
        return nullptr;
    }
    const TWire *wire = prim_->AsWire();
    // The first call sees 0 and leaves 1, so later calls give none. An unconnected end also gives
    // none at once.
    if (nextPin_++ != 0 || wire == nullptr) {
        return nullptr;
    }
    return wire->EndElem();
}

// The prefix goes in as given, so the caller supplies it already translated.
void LoopError(const std::string &prefix, const TPrimitive &at)
{
    CalcError(
        at, WithValues(Tr("Calc", "%1: Примитив [%2] в замкнутом контуре"), {prefix, at.Name()}));
}

} // namespace velmora
