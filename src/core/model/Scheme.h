#pragma once

#include "core/host/UiHost.h"
#include "core/library/Library.h"
#include "core/model/CalcContext.h"
#include "core/model/Decoration.h"
#include "core/model/KeptRecords.h"
#include "core/model/Primitives.h"
#include "core/model/Selection.h"

#include <memory>
#include <vector>

namespace velmora {

// A scheme document: everything of a scheme window that is not a window. It owns the
// elements, the wires and the decorations (in creation order), and keeps the selection, the
// calculation context of computed values, and counters the window reads to refresh its
// element and wire counts. All positions are scheme coordinates.
// A view of the scheme that keeps something about its objects up to date: it is told of every
// object that comes, goes or changes its place, size or look, and when the order of the
// objects changes.
class TSchemeWatcher
{
public:
    virtual ~TSchemeWatcher() = default;
    virtual void ObjectAdded(TSchemeObject &object) = 0;
    virtual void ObjectChanged(const TSchemeObject &object) = 0;
    virtual void ObjectRemoved(const TSchemeObject &object) = 0;
    virtual void OrderChanged() = 0;
};

// Takes objects as the scheme lets go of them, instead of their being destroyed: undo keeps
// deleted objects so that it can put the same objects back.
class RemovalKeeper
{
public:
    virtual ~RemovalKeeper() = default;
    // Takes the object (leaving the pointer empty) or leaves it to be destroyed.
    virtual void Keep(std::unique_ptr<TSchemeObject> &object) = 0;
};

class TScheme
{
public:
    TScheme(UiHost &host, const TLibrary &library);
    ~TScheme();
    TScheme(const TScheme &) = delete;
    TScheme &operator=(const TScheme &) = delete;

    UiHost &Host() const { return *host_; }
    const TLibrary &Library() const { return *library_; }

    TElems &Elems() { return elems_; }
    const TElems &Elems() const { return elems_; }
    TWires &Wires() { return wires_; }
    const TWires &Wires() const { return wires_; }
    velmora::Selection &Selection() { return selection_; }
    const velmora::Selection &Selection() const { return selection_; }

    // Read and set by computed values; mutable because reading a value sets it.
    TCalcContext &Calc() const { return calc_; }

    // Decorations in creation order. Each added one gets the next serial of the scheme.
    TDecoration *AddDecoration(std::unique_ptr<TDecoration> decoration);
    // Destroys a decoration of this scheme after taking it out of the selection (or hands it
    // to a removal keeper).
    void DeleteDecoration(TDecoration *decoration);
    // Puts a decoration at the index (clamped), keeping the order of the others.
    void MoveDecorationToIndex(TDecoration *decoration, int index);
    const std::vector<std::unique_ptr<TDecoration>> &Decorations() const { return decorations_; }

    // Nothing is in it: no primitive, no decoration.
    bool IsEmpty() const;

    // What its file held that the library cannot read, written back with the scheme.
    KeptRecords &Kept() { return kept_; }
    const KeptRecords &Kept() const { return kept_; }

    // Watchers are told of every change of the objects until they stop watching.
    void Watch(TSchemeWatcher *watcher) { watchers_.push_back(watcher); }
    void StopWatching(TSchemeWatcher *watcher);
    // The objects' own reports, passed on to the watchers.
    void ObjectAdded(TSchemeObject &object) const;
    void ObjectChanged(const TSchemeObject &object) const;
    // Also lets go of what the kept records placed after the object.
    void ObjectRemoved(const TSchemeObject &object);
    void OrderChanged() const;

    // While added, a keeper is offered every object the scheme lets go of (a deleted primitive
    // or decoration, also one that goes along with another).
    void AddKeeper(RemovalKeeper *keeper) { keepers_.push_back(keeper); }
    void RemoveKeeper(RemovalKeeper *keeper);
    // An object that has left the scheme: offered to the keepers, destroyed if none takes it.
    void Release(std::unique_ptr<TSchemeObject> object);

    // Called whenever elements or wires are created or destroyed; the window compares the
    // counters with the ones it last showed.
    void RefreshElemCount() { ++elemCountChanges_; }
    void RefreshWireCount() { ++wireCountChanges_; }
    int ElemCountChanges() const { return elemCountChanges_; }
    int WireCountChanges() const { return wireCountChanges_; }

private:
    UiHost *host_;
    const TLibrary *library_;
    // Declared before the objects: watchers are told while the objects are destroyed.
    std::vector<TSchemeWatcher *> watchers_;
    mutable TCalcContext calc_;
    // Declared before the primitives so that it outlives them: a primitive leaves the
    // selection when it is destroyed.
    velmora::Selection selection_;
    TElems elems_;
    TWires wires_;
    std::vector<std::unique_ptr<TDecoration>> decorations_;
    KeptRecords kept_;
    std::vector<RemovalKeeper *> keepers_;
    int lastDecorationSerial_ = 0;
    int elemCountChanges_ = 0;
    int wireCountChanges_ = 0;
};

} // namespace velmora
