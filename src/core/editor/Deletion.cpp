/*
 * Deletes the selected objects so that the deletion can be undone and redone. DeleteSelected lists
 * what will go, records it while everything is still linked, and then destroys it through
 * DestroyAsDeleted. A DeletedObjects notes the links when it is made and registers with the scheme
 * as a keeper, so the objects that leave pass into its ownership. Restore first puts them all back
 * and then links them, since a link may lead to an object later in the list.
 */
#include "core/editor/Deletion.h"

#include "core/text/Translation.h"

#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/PointerMap.h"

#include <algorithm>
#include <span>

namespace velmora {

namespace {

// A wire or a short-circuit point: what goes with an element when wires are deleted with it.
bool GoesWithElem(const TPrimitive *link)
{
    // A pin that links to nothing gives null and takes nothing along.
    return link != nullptr && (link->AsWire() != nullptr || link->TypeCode() == kTypeShortCircuit);
}

bool TakesAttached(bool withWires, const TSchemeObject *object)
{
    // A selected short-circuit point goes alone, leaving what is linked at its pins.
    const TElem *elem = object->AsElem();
    return withWires && elem != nullptr && elem->TypeCode() != kTypeShortCircuit;
}

// The object may be gone already, so it is only compared, never looked into.
bool Holds(const TScheme &scheme, const TSchemeObject *object)
{
    return scheme.Elems().Holds(object) || scheme.Wires().Holds(object)
        || std::any_of(
            scheme.Decorations().begin(), scheme.Decorations().end(), [object](const auto &item) {
                return static_cast<const TSchemeObject *>(item.get()) == object;
            });
}

// The selection in its order, each element followed by what goes with it.
std::vector<TSchemeObject *> DeletionList(const TSchemeEditor &editor)
{
    std::vector<TSchemeObject *> list;
    PointerSet<TSchemeObject> listed;
    listed.Reserve(editor.Selection().Items().size());
    auto add = [&list, &listed](TSchemeObject *object) {
        // Keeps the first place of an object that is reached more than once, such as a wire
        // between two selected elements.
        if (listed.Insert(object)) {
            list.push_back(object);
        }
    };
    for (TSchemeObject *object : editor.Selection().Items()) {
        add(object);
        if (!TakesAttached(editor.Options().delWithWire, object)) {
            continue;
        }
        const TElem &elem = *object->AsElem();
        // Pins are taken from the last to the first, as DestroyAsDeleted does.
        for (int n = elem.PinCount(); n >= 1; --n) {
            if (GoesWithElem(elem.PinLink(n))) {
                add(elem.PinLink(n));
            }
        }
    }
    return list;
}

void Destroy(TScheme &scheme, TSchemeObject *object)
{
    if (TPrimitive *prim = object->AsPrimitive()) {
        prim->Owner().Delete(prim);
    } else if (TDecoration *decoration = object->AsDecoration()) {
        scheme.DeleteDecoration(decoration);
    }
}

} // namespace

// Must run while all the objects are still alive and linked, since it reads their pins, ends and
// names. places has to match the order of objects, because its numbers are used as indexes into
// entries_.
DeletedObjects::DeletedObjects(TScheme &scheme, const std::vector<TSchemeObject *> &objects,
    PointerMap<TSchemeObject, int> places)
    : scheme_(scheme), places_(std::move(places))
{
    // An object listed twice is kept, restored and linked at its first place only.
    entries_.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        Entry &entry = entries_[i];
        entry.object = objects[i];
        // The links of all objects share one array. If an element with 3 pins comes first and a
        // wire second, the wire's run starts at 3 and holds 3 links.
        entry.firstLink = static_cast<std::uint32_t>(links_.size());
        if (const TElem *elem = entry.object->AsElem()) {
            for (int n = 1; n <= elem->PinCount(); ++n) {
                links_.push_back(LinkOf(*elem, n, elem->PinLink(n)));
                links_.back().pos = elem->PinPos(n);
            }
        } else if (const TWire *wire = entry.object->AsWire()) {
            links_.push_back(LinkOf(*wire, 1, wire->StartElem()));
            links_.push_back(LinkOf(*wire, 2, wire->EndElem()));
            links_.push_back(LinkOf(*wire, 3, wire->ShortPoint()));
        }
        entry.linkCount = static_cast<std::uint32_t>(links_.size()) - entry.firstLink;
    }
    // Registered last, when every link has been noted.
    scheme_.AddKeeper(this);
}

DeletedObjects::~DeletedObjects()
{
    // Takes this keeper off the scheme's list, which would otherwise go on pointing to a destroyed
    // object. The scheme must therefore outlive an unsealed keeper.
    Seal();
}

DeletedObjects::Link DeletedObjects::LinkOf(
    const TPrimitive &owner, int index, const TPrimitive *target) const
{
    Link link;
    if (target == nullptr) {
        // An empty link may still have a name in the kept records; it is copied now, so that
        // Relink can put it back.
        if (const std::string *kept = scheme_.Kept().LinkName(owner, index)) {
            link.keptRecord = true;
            link.name = *kept;
        }
        return link;
    }
    // An object of the same deletion is noted by its place rather than its name, so the link finds
    // it even if it comes back under another name.
    if (const int *place = places_.Find(target)) {
        link.place = *place;
        return link;
    }
    link.name = target->Name();
    link.wire = target->AsWire() != nullptr;
    return link;
}

void DeletedObjects::Keep(std::unique_ptr<TSchemeObject> &object)
{
    // Returning without moving from object leaves it with the caller; ownership passes only at the
    // last line.
    if (sealed_) {
        return;
    }
    const int *place = places_.Find(object.get());
    if (place == nullptr || entries_[static_cast<size_t>(*place)].kept) {
        return;
    }
    // Out of the scheme nothing is selected; a decoration keeps its flag when it goes.
    object->SetSelected(false);
    entries_[static_cast<size_t>(*place)].kept = std::move(object);
}

void DeletedObjects::Seal()
{
    if (sealed_) {
        return;
    }
    // Set before anything else, so that a second call does nothing and Keep turns down whatever
    // comes later. Restore and the destructor can both call Seal for this reason.
    sealed_ = true;
    scheme_.RemoveKeeper(this);
    // An object that stayed is still there now, but may be gone by the time of a restore.
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry &entry = entries_[i];
        // The names are read here, so objects that were not kept must still be alive at this
        // moment. Decorations are passed over because no link leads to them.
        if (const TPrimitive *prim = entry.kept ? nullptr : entry.object->AsPrimitive()) {
            Link named;
            named.name = prim->Name();
            named.wire = prim->AsWire() != nullptr;
            stayed_.emplace_back(static_cast<int>(i), std::move(named));
        }
    }
}

// Finds what a link leads to now: an object put back by Restore is taken directly, while one that
// stayed or was never part of the deletion is looked up by name. Gives null when there is nothing
// to link to.
TPrimitive *DeletedObjects::Target(const Link &link) const
{
    const Link *named = &link;
    if (link.place >= 0) {
        const Entry &entry = entries_[static_cast<size_t>(link.place)];
        if (entry.back) {
            // The pointer is still good after Restore has released kept, because the same object
            // now belongs to the scheme.
            return entry.object->AsPrimitive();
        }
        const auto stayed = std::find_if(stayed_.begin(), stayed_.end(),
            [&link](const auto &item) { return item.first == link.place; });
        if (stayed == stayed_.end()) {
            return nullptr;
        }
        named = &stayed->second;
    }
    // A kept record has a name but no primitive behind it, so Relink deals with it.
    if (named->name.empty() || named->keptRecord) {
        return nullptr;
    }
    // Elements and wires are held in separate lists, so the noted sort decides where the name is
    // sought.
    const TPrimitives &sort = named->wire ? static_cast<const TPrimitives &>(scheme_.Wires())
                                          : static_cast<const TPrimitives &>(scheme_.Elems());
    return sort.PrimOfName(named->name);
}

void DeletedObjects::Relink(TPrimitive &prim, int index, const Link &link)
{
    TPrimitive *target = Target(link);
    if (TElem *elem = prim.AsElem()) {
        elem->SetPinLink(index, target);
    } else if (TWire *wire = prim.AsWire()) {
        // A wire's ends and short-circuit point can hold nothing but an element, so any other
        // target becomes null.
        TElem *end = target != nullptr ? target->AsElem() : nullptr;
        if (index == 1) {
            wire->SetStartElem(end);
        } else if (index == 2) {
            wire->SetEndElem(end);
        } else {
            wire->SetShortPoint(end);
        }
        target = end;
    }
    // A link to a primitive of a kind the library lacks is the kept records' to hold.
    if (target == nullptr && link.keptRecord && scheme_.Kept().HoldsName(link.name)) {
        scheme_.Kept().AddLink(prim, index, link.name);
    }
}

void DeletedObjects::Restore(std::vector<TSchemeObject *> &restored)
{
    // Sealing first notes the names of the objects that stayed, which Target needs below.
    Seal();
    // Each object goes back before the next, so that the names are given in order.
    for (Entry &entry : entries_) {
        if (!entry.kept) {
            continue;
        }
        TSchemeObject *object = entry.kept.get();
        if (object->AsPrimitive() != nullptr) {
            TPrimitive *prim = entry.kept.release()->AsPrimitive();
            // Ownership goes from kept to the primitive's own list. Owner is asked before the
            // move, while prim is known to be alive.
            prim->Owner().Readmit(std::unique_ptr<TPrimitive>(prim));
        } else if (object->AsDecoration() != nullptr) {
            scheme_.AddDecoration(
                std::unique_ptr<TDecoration>(entry.kept.release()->AsDecoration()));
        } else {
            continue;
        }
        restored.push_back(object);
        entry.back = true;
    }
    // Only now is every object of the deletion there to be linked to.
    for (const Entry &entry : entries_) {
        if (!entry.back) {
            continue;
        }
        const auto first = links_.begin() + entry.firstLink;
        const auto links = std::span(first, first + entry.linkCount);
        if (TElem *elem = entry.object->AsElem()) {
            for (const Link &link : links) {
                // The pins are added again in their old order and positions, and each link is set
                // at the number AddPin returns.
                Relink(*elem, elem->AddPin(link.pos), link);
            }
        } else if (TWire *wire = entry.object->AsWire()) {
            for (size_t i = 0; i < links.size(); ++i) {
                Relink(*wire, static_cast<int>(i) + 1, links[i]);
            }
        }
    }
    // With the entries gone, a second Restore puts nothing back.
    entries_.clear();
    links_.clear();
    places_.Clear();
    stayed_.clear();
}

void DestroyAsDeleted(TScheme &scheme, const std::vector<TSchemeObject *> &objects, bool withWires)
{
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        TSchemeObject *object = *it;
        // Must come before any look into the object: a wire that is selected itself may have gone
        // already with a selected element.
        if (!Holds(scheme, object)) {
            continue;
        }
        if (TakesAttached(withWires, object)) {
            TElem &elem = *object->AsElem();
            // Destroying a wire may delete the pin it was linked at, so a pin is examined
            // again until what it links to stays.
            for (int n = elem.PinCount(); n >= 1; --n) {
                // The count is read again each time, as it may shrink. If destroying the wire at
                // pin 3 of 3 removes that pin, the count becomes 2 and the loop moves on to pin 2.
                while (n <= elem.PinCount() && GoesWithElem(elem.PinLink(n))) {
                    Destroy(scheme, elem.PinLink(n));
                }
            }
        }
        Destroy(scheme, object);
    }
}

void DeleteSelected(TSchemeEditor &editor)
{
    UiHost &ui = editor.Ui();
    ui.ShowMenuHint("");
    ui.ShowStatus(Tr("Deletion", "Удаление примитивов..."));
    Selection &selection = editor.Selection();
    if (selection.IsEmpty()) {
        return;
    }
    BusyCursor busy(ui);
    // A copy, so that the list stays whole while its objects are being destroyed.
    const std::vector<TSchemeObject *> selected = selection.Items();
    const bool withWires = editor.Options().delWithWire;
    Edit edit(editor.History());
    // Recorded before anything is destroyed. The first list names everything that will go,
    // attached wires included; the second is the bare selection, from which DestroyAsDeleted finds
    // the attached ones itself.
    edit.Deleting(DeletionList(editor), {selected, withWires});
    DestroyAsDeleted(editor.Scheme(), selected, withWires);
    edit.Commit();
    editor.RefreshElemCount();
    editor.RefreshWireCount();
    ui.ShowStatus(Tr("Deletion", "Примитивы удалены"));
    editor.SetSaved(false);
}

} // namespace velmora
