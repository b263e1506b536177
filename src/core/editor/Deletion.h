#pragma once

#include "core/model/PointerMap.h"
#include "core/model/Scheme.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class TSchemeEditor;

// The objects of a deletion, kept alive from the moment they leave the scheme so that undoing
// the deletion puts the very same objects back instead of reading them from text. Taken when
// the deletion is recorded, before anything goes: every object's links, so that the links
// among the objects are made again to the same objects and those to the rest of the scheme
// to whatever bears the linked name then, as text read back would be linked.
//
// From its making until Seal it keeps each of its objects the scheme lets go of; the others
// are destroyed as usual.
class DeletedObjects final : public RemovalKeeper
{
public:
    // places gives each object's first position among the objects.
    DeletedObjects(TScheme &scheme, const std::vector<TSchemeObject *> &objects,
        PointerMap<TSchemeObject, int> places);
    ~DeletedObjects() override;
    DeletedObjects(const DeletedObjects &) = delete;
    DeletedObjects &operator=(const DeletedObjects &) = delete;

    void Keep(std::unique_ptr<TSchemeObject> &object) override;
    // Takes no more objects.
    void Seal();
    // Puts the kept objects back at the end of their lists in their order (a primitive under
    // its old name where that is free, a decoration with a new serial, all unselected) and
    // links them as they were; appends them to restored in that order and keeps nothing more.
    void Restore(std::vector<TSchemeObject *> &restored);

private:
    // What a link led to: one of the objects (by its place), another primitive (by its sort
    // and name), a kept record of the scheme's file (by its name), or nothing. A pin's link
    // also holds the pin's position.
    struct Link
    {
        Point pos;
        int place = -1;
        bool wire = false;
        bool keptRecord = false;
        std::string name;
    };
    // An object's links are a run of links_: an element's pins in their order, a wire's start,
    // end and short-circuit point.
    struct Entry
    {
        TSchemeObject *object = nullptr;
        std::unique_ptr<TSchemeObject> kept;
        std::uint32_t firstLink = 0;
        std::uint32_t linkCount = 0;
        // Put back by Restore.
        bool back = false;
    };

    Link LinkOf(const TPrimitive &owner, int index, const TPrimitive *target) const;
    TPrimitive *Target(const Link &link) const;
    void Relink(TPrimitive &prim, int index, const Link &link);

    TScheme &scheme_;
    std::vector<Entry> entries_;
    std::vector<Link> links_;
    PointerMap<TSchemeObject, int> places_;
    // Set by Seal for the objects the scheme did not let go of, by place: what links to them
    // find then.
    std::vector<std::pair<int, Link>> stayed_;
    bool sealed_ = false;
};

// The Delete command: destroys the selection, with the wires and short-circuit points at the
// pins of its elements when the settings say so, after recording all of it for undo.
void DeleteSelected(TSchemeEditor &editor);

// Destroys the objects the way the Delete command destroys its selection: the last one first,
// each element with the wires and short-circuit points at its pins when withWires is set;
// objects already gone with an earlier one are passed over. When a wire goes, the elements at
// its ends may drop the pins it was linked at, and whether they do depends on the order, so
// redoing a deletion destroys its objects through here in the same order.
void DestroyAsDeleted(TScheme &scheme, const std::vector<TSchemeObject *> &objects, bool withWires);

} // namespace velmora
