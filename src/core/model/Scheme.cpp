/*
 * Holds the scheme together: it owns the decorations, tears the whole document down and
 * distributes news about its objects. Changes reported by the collections and by its own
 * decoration methods go to each watcher in the order of registration. An object that leaves singly
 * is first reported as removed, then taken from its list and finally passed to Release, where a
 * keeper may claim it.
 */
#include "core/model/Scheme.h"

#include <algorithm>

namespace velmora {

TScheme::TScheme(UiHost &host, const TLibrary &library)
    : host_(&host), library_(&library), selection_(host, *this), elems_(*this), wires_(*this)
{ }

TScheme::~TScheme()
{
    // Decorations go one by one through the selection and the keepers, unlike the primitives
    // below.
    while (!decorations_.empty()) {
        DeleteDecoration(decorations_.back().get());
    }
    // Everything goes at once: unlinking one primitive after the other would walk the
    // scheme for each of them.
    wires_.DestroyAll();
    elems_.DestroyAll();
}

TDecoration *TScheme::AddDecoration(std::unique_ptr<TDecoration> decoration)
{
    // The counter only grows, so the first decoration gets 1 and a deleted one's serial is not
    // handed out again.
    decoration->SetSerial(++lastDecorationSerial_);
    decorations_.push_back(std::move(decoration));
    ObjectAdded(*decorations_.back());
    return decorations_.back().get();
}

void TScheme::MoveDecorationToIndex(TDecoration *decoration, int index)
{
    auto found = std::find_if(decorations_.begin(), decorations_.end(),
        [decoration](const auto &item) { return item.get() == decoration; });
    if (found == decorations_.end()) {
        return;
    }
    std::unique_ptr<TDecoration> item = std::move(*found);
    decorations_.erase(found);
    // The limit is the size after the erase, so a too large index means the end.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), decorations_.size());
    decorations_.insert(decorations_.begin() + static_cast<std::ptrdiff_t>(at), std::move(item));
    OrderChanged();
}

void TScheme::DeleteDecoration(TDecoration *decoration)
{
    auto found = std::find_if(decorations_.begin(), decorations_.end(),
        [decoration](const auto &item) { return item.get() == decoration; });
    if (found == decorations_.end()) {
        return;
    }
    // Done while the object is alive, since the selection still asks it whether it is a primitive.
    selection_.RemoveControl(decoration);
    ObjectRemoved(*decoration);
    std::unique_ptr<TSchemeObject> removed = std::move(*found);
    decorations_.erase(found);
    Release(std::move(removed));
}

void TScheme::RemoveKeeper(RemovalKeeper *keeper)
{
    keepers_.erase(std::remove(keepers_.begin(), keepers_.end(), keeper), keepers_.end());
}

void TScheme::Release(std::unique_ptr<TSchemeObject> object)
{
    for (RemovalKeeper *keeper : keepers_) {
        // Once a keeper has taken the object the pointer is empty and later keepers are skipped.
        if (object) {
            keeper->Keep(object);
        }
    }
}

void TScheme::StopWatching(TSchemeWatcher *watcher)
{
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), watcher), watchers_.end());
}

void TScheme::ObjectAdded(TSchemeObject &object) const
{
    // A watcher must not start or stop watching from inside this call, as that would invalidate
    // the loop's iterators.
    for (TSchemeWatcher *watcher : watchers_) {
        watcher->ObjectAdded(object);
    }
}

void TScheme::ObjectChanged(const TSchemeObject &object) const
{
    for (TSchemeWatcher *watcher : watchers_) {
        watcher->ObjectChanged(object);
    }
}

void TScheme::ObjectRemoved(const TSchemeObject &object)
{
    // The kept records let go of the object before the watchers hear that it is leaving.
    kept_.Forget(object);
    for (TSchemeWatcher *watcher : watchers_) {
        watcher->ObjectRemoved(object);
    }
}

void TScheme::OrderChanged() const
{
    for (TSchemeWatcher *watcher : watchers_) {
        watcher->OrderChanged();
    }
}

bool TScheme::IsEmpty() const
{
    return elems_.Count() == 0 && wires_.Count() == 0 && decorations_.empty();
}

} // namespace velmora
