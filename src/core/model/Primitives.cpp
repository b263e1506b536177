/*
 * Keeps a scheme's elements and wires as two owning lists with the same bookkeeping. The order and
 * ownership live in items_, the membership in members_ and the names in nameCounts_; adding,
 * readmitting and deleting change all three, while the moves reorder items_ alone. The two
 * subclasses only decide which kinds they accept and which counter of the scheme a change bumps.
 * Additions, removals and reorderings are reported through the scheme, which passes them on to its
 * watchers.
 */
#include "core/model/Primitives.h"

#include "core/model/Scheme.h"

#include <algorithm>

namespace velmora {

TPrimitives::~TPrimitives() = default;

TPrimitive *TPrimitives::AddPrimitive(const TKind *kind, Point point, std::string_view storedName)
{
    if (kind == nullptr) {
        return nullptr;
    }
    // Create refuses a kind of the other collection by returning null, before anything has been
    // recorded.
    std::unique_ptr<TPrimitive> created = Create(*kind, storedName);
    if (!created) {
        return nullptr;
    }
    TPrimitive *prim = created.get();
    items_.push_back(std::move(created));
    members_.Insert(prim);
    Enlist(*prim);
    prim->StorePos(point);
    prim->PlaceLabels(point);
    prim->MoveTo(point);
    // Reported only once the primitive is listed, enlisted by name and placed, so a watcher can
    // look it up and read its position.
    Scheme().ObjectAdded(*prim);
    CountChanged();
    return prim;
}

TPrimitive *TPrimitives::PrimOfName(std::string_view name) const
{
    const TNameCounts::Bearers named = nameCounts_.BearersOf(name);
    // An unused or unrepeated name is answered without touching items_. Only a repeated one needs
    // the walk, because creation order is known to items_ alone.
    if (named.first == nullptr || named.Single()) {
        return named.first;
    }
    for (const auto &item : items_) {
        if (named.Contains(item.get())) {
            return item.get();
        }
    }
    return nullptr;
}

bool TPrimitives::NameTaken(std::string_view name, const TPrimitive *except) const
{
    int count = nameCounts_.Count(name);
    // The count includes except itself only while it is enlisted under this very name. With one
    // bearer that is except, 1 drops to 0 and the name counts as free.
    if (except != nullptr && except->enlisted_ && except->Name() == name) {
        --count;
    }
    return count > 0;
}

void TPrimitives::Enlist(TPrimitive &prim)
{
    if (!prim.enlisted_) {
        prim.enlisted_ = true;
        nameCounts_.Add(prim.Name(), &prim);
    }
}

void TPrimitives::Withdraw(TPrimitive &prim)
{
    if (!prim.enlisted_) {
        return;
    }
    prim.enlisted_ = false;
    const std::string &name = prim.Name();
    // The count is removed under the current name, so a primitive must be withdrawn before its
    // name changes, not after.
    nameCounts_.Remove(name, &prim);
    // A released generated name "identifier + number" may now be the lowest free one.
    for (size_t digits = 1; digits < name.size() && digits <= 9; ++digits) {
        const size_t split = name.size() - digits;
        const std::string_view suffix = std::string_view(name).substr(split);
        // A number starting with 0 is passed over, so "R05" yields 5 for "R0" but nothing for "R".
        if (suffix[0] < '1' || suffix[0] > '9'
            || !std::all_of(
                suffix.begin(), suffix.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            continue;
        }
        const auto hint = firstCandidate_.find(std::string_view(name).substr(0, split));
        // An identifier without an entry already starts at 1, so there is nothing to lower.
        if (hint != firstCandidate_.end()) {
            hint->second = std::min(hint->second, std::stoi(std::string(suffix)));
        }
    }
}

int TPrimitives::FirstCandidate(const std::string &id) const
{
    const auto found = firstCandidate_.find(id);
    return found != firstCandidate_.end() ? found->second : 1;
}

std::vector<std::unique_ptr<TPrimitive>>::iterator TPrimitives::Find(const TPrimitive *prim)
{
    const auto found = std::find_if(
        items_.rbegin(), items_.rend(), [prim](const auto &item) { return item.get() == prim; });
    // The base of a reverse iterator points one past its element, hence the step back.
    return found == items_.rend() ? items_.end() : std::prev(found.base());
}

void TPrimitives::MoveToIndex(TPrimitive *prim, int index)
{
    auto found = Find(prim);
    if (found == items_.end()) {
        return;
    }
    std::unique_ptr<TPrimitive> item = std::move(*found);
    items_.erase(found);
    // Clamped after the erase, so the limit is the number of the others: in a list of four, index
    // 9 becomes 3, the end, and a negative index becomes 0.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    Scheme().OrderChanged();
}

void TPrimitives::MoveToIndices(const std::vector<std::pair<TPrimitive *, int>> &placed)
{
    // The moved ones by index, merged into the ones that stay: each lands at its index, the
    // others keep their order around them, and where the others run out the rest follow.
    std::vector<std::pair<TPrimitive *, int>> moved;
    PointerSet<TPrimitive> moving;
    moving.Reserve(placed.size());
    for (const auto &entry : placed) {
        // Pointers this collection does not hold are dropped here, which lets the later lookups in
        // taken count on finding every entry.
        if (Holds(entry.first) && moving.Insert(entry.first)) {
            moved.push_back(entry);
        }
    }
    if (moved.empty()) {
        return;
    }
    std::stable_sort(moved.begin(), moved.end(),
        [](const auto &a, const auto &b) { return a.second < b.second; });
    // Of equal indices the one moved later is inserted in front of the earlier one.
    for (auto run = moved.begin(); run != moved.end();) {
        const auto end = std::find_if(
            run, moved.end(), [run](const auto &entry) { return entry.second != run->second; });
        std::reverse(run, end);
        run = end;
    }
    // Re-created primitives stand after the others in the order they go back in, and when
    // each one's index lies past the others (everything came back) nothing moves.
    const size_t others = items_.size() - moved.size();
    bool inPlace = true;
    for (size_t k = 0; k < moved.size() && inPlace; ++k) {
        inPlace = items_[others + k].get() == moved[k].first
            && moved[k].second >= static_cast<int>(others + k);
    }
    if (inPlace) {
        return;
    }
    std::vector<std::unique_ptr<TPrimitive>> staying;
    PointerMap<TPrimitive, std::unique_ptr<TPrimitive>> taken;
    taken.Reserve(moved.size());
    for (auto &item : items_) {
        if (const TPrimitive *prim = item.get(); moving.Contains(prim)) {
            taken.Insert(prim, std::move(item));
        } else {
            staying.push_back(std::move(item));
        }
    }
    // Every pointer has been moved out by now, so clearing destroys no primitive.
    items_.clear();
    auto next = moved.begin();
    for (auto &item : staying) {
        // The size of the rebuilt list is the index of the next slot. With A, B, C staying, X for
        // 1 and Y for 3, the result is A, X, B, Y, C.
        while (next != moved.end() && next->second <= static_cast<int>(items_.size())) {
            items_.push_back(std::move(*taken.Find(next->first)));
            ++next;
        }
        items_.push_back(std::move(item));
    }
    for (; next != moved.end(); ++next) {
        items_.push_back(std::move(*taken.Find(next->first)));
    }
    Scheme().OrderChanged();
}

void TPrimitives::Delete(TPrimitive *prim)
{
    // The pointer is only compared here, so null or a primitive of another collection ends the
    // call before it is dereferenced.
    if (!Contains(prim)) {
        return;
    }
    prim->Unlink();
    Withdraw(*prim);
    // Watchers hear of it while the object is still alive and still in items_.
    Scheme().ObjectRemoved(*prim);
    // Unlinking may destroy other primitives (a wire takes its short-circuit point along),
    // so the primitive is looked up again.
    members_.Erase(prim);
    auto found = Find(prim);
    std::unique_ptr<TSchemeObject> removed;
    if (found != items_.end()) {
        removed = std::move(*found);
        items_.erase(found);
    }
    CountChanged();
    // Comes last, when the collection no longer lists the primitive and the counter has moved on.
    // If nobody takes the object, it is destroyed here.
    Scheme().Release(std::move(removed));
}

void TPrimitives::Readmit(std::unique_ptr<TPrimitive> prim)
{
    TPrimitive *readmitted = prim.get();
    items_.push_back(std::move(prim));
    // Delete erased the membership and cleared the enlisted flag, so both are set up anew.
    members_.Insert(readmitted);
    // As a primitive read back from its text: its name if still free, else a generated one.
    if (readmitted->Name().empty() || readmitted->NameTaken(readmitted->Name())) {
        readmitted->MakeUniqueName();
    }
    // Enlisted only after the name is settled, since nameCounts_ files the primitive under the
    // name it bears at this moment.
    Enlist(*readmitted);
    Scheme().ObjectAdded(*readmitted);
    CountChanged();
}

void TPrimitives::DestroyAll()
{
    // All removals are reported before the first primitive is destroyed. Release is not called, so
    // keepers are not offered these objects.
    for (const auto &item : items_) {
        Scheme().ObjectRemoved(*item);
    }
    items_.clear();
    members_.Clear();
    nameCounts_.Clear();
    firstCandidate_.clear();
    CountChanged();
}

void TPrimitives::Clear()
{
    // The newest one is read afresh each round, because a deletion may take other primitives
    // along.
    while (!items_.empty()) {
        Delete(items_.back().get());
    }
}

TElems::~TElems()
{
    // Has to happen here and not in the base destructor: Delete calls CountChanged, which is pure
    // virtual once the derived part is gone. After DestroyAll there is nothing left to delete.
    Clear();
}

TElem *TElems::AddElem(const TKind *kind, Point point)
{
    TPrimitive *prim = AddPrimitive(kind, point);
    return prim != nullptr ? prim->AsElem() : nullptr;
}

std::unique_ptr<TPrimitive> TElems::Create(const TKind &kind, std::string_view storedName)
{
    if (kind.AsElemKind() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TPrimitive>(new TElem(*this, kind, storedName));
}

void TElems::CountChanged()
{
    Scheme().RefreshElemCount();
}

TWires::~TWires()
{
    // Emptied at this level for the same reason as in TElems.
    Clear();
}

TWire *TWires::AddWire(const TKind *kind, Point point)
{
    TPrimitive *prim = AddPrimitive(kind, point);
    return prim != nullptr ? prim->AsWire() : nullptr;
}

std::unique_ptr<TPrimitive> TWires::Create(const TKind &kind, std::string_view storedName)
{
    // Any kind that is not an element kind is accepted as a wire kind.
    if (kind.AsElemKind() != nullptr) {
        return nullptr;
    }
    return std::unique_ptr<TPrimitive>(new TWire(*this, kind, storedName));
}

void TWires::CountChanged()
{
    Scheme().RefreshWireCount();
}

} // namespace velmora
