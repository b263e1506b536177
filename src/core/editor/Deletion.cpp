#include "core/editor/Deletion.h"

#include "core/text/Translation.h"

#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"
#include "core/model/PointerMap.h"

#include <algorithm>

namespace velmora {

namespace {

// A wire or a short-circuit point: what goes with an element when wires are deleted with it.
bool GoesWithElem(const TPrimitive *link)
{
    return link != nullptr && (link->AsWire() != nullptr || link->TypeCode() == kTypeShortCircuit);
}

bool TakesAttached(bool withWires, const TSchemeObject *object)
{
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

DeletedObjects::DeletedObjects(TScheme &scheme, const std::vector<TSchemeObject *> &objects,
    PointerMap<TSchemeObject, int> places)
    : scheme_(scheme), places_(std::move(places))
{
    // An object listed twice is kept, restored and linked at its first place only.
    entries_.resize(objects.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        entries_[i].object = objects[i];
    }
    for (Entry &entry : entries_) {
        if (const TElem *elem = entry.object->AsElem()) {
            entry.pins.reserve(static_cast<size_t>(elem->PinCount()));
            for (int n = 1; n <= elem->PinCount(); ++n) {
                entry.pins.emplace_back(elem->PinPos(n), LinkOf(*elem, n, elem->PinLink(n)));
            }
        } else if (const TWire *wire = entry.object->AsWire()) {
            entry.start = LinkOf(*wire, 1, wire->StartElem());
            entry.end = LinkOf(*wire, 2, wire->EndElem());
            entry.shortPoint = LinkOf(*wire, 3, wire->ShortPoint());
        }
    }
    scheme_.AddKeeper(this);
}

DeletedObjects::~DeletedObjects()
{
    Seal();
}

DeletedObjects::Link DeletedObjects::LinkOf(
    const TPrimitive &owner, int index, const TPrimitive *target) const
{
    Link link;
    if (target == nullptr) {
        if (const std::string *kept = scheme_.Kept().LinkName(owner, index)) {
            link.keptName = *kept;
        }
        return link;
    }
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
    sealed_ = true;
    scheme_.RemoveKeeper(this);
    // An object that stayed is still there now, but may be gone by the time of a restore.
    for (Entry &entry : entries_) {
        if (const TPrimitive *prim = entry.kept ? nullptr : entry.object->AsPrimitive()) {
            entry.name = prim->Name();
            entry.wire = prim->AsWire() != nullptr;
        }
    }
}

bool DeletedObjects::Complete() const
{
    return std::all_of(
        entries_.begin(), entries_.end(), [](const Entry &entry) { return entry.kept != nullptr; });
}

TPrimitive *DeletedObjects::Target(const std::vector<Entry> &entries, const Link &link) const
{
    const std::string *name = &link.name;
    bool wire = link.wire;
    if (link.place >= 0) {
        const Entry &entry = entries[static_cast<size_t>(link.place)];
        if (entry.back) {
            return entry.object->AsPrimitive();
        }
        name = &entry.name;
        wire = entry.wire;
    }
    if (name->empty()) {
        return nullptr;
    }
    const TPrimitives &sort = wire ? static_cast<const TPrimitives &>(scheme_.Wires())
                                   : static_cast<const TPrimitives &>(scheme_.Elems());
    return sort.PrimOfName(*name);
}

void DeletedObjects::Relink(
    const std::vector<Entry> &entries, TPrimitive &prim, int index, const Link &link)
{
    TPrimitive *target = Target(entries, link);
    if (TElem *elem = prim.AsElem()) {
        elem->SetPinLink(index, target);
    } else if (TWire *wire = prim.AsWire()) {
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
    if (target == nullptr && !link.keptName.empty() && scheme_.Kept().HoldsName(link.keptName)) {
        scheme_.Kept().AddLink(prim, index, link.keptName);
    }
}

void DeletedObjects::Restore(std::vector<TSchemeObject *> &restored)
{
    Seal();
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    places_.Clear();
    // Each object goes back before the next, so that the names are given in order.
    std::vector<Entry *> back;
    back.reserve(entries.size());
    for (Entry &entry : entries) {
        if (!entry.kept) {
            continue;
        }
        TSchemeObject *object = entry.kept.release();
        if (TPrimitive *prim = object->AsPrimitive()) {
            prim->Owner().Readmit(std::unique_ptr<TPrimitive>(prim));
        } else if (TDecoration *decoration = object->AsDecoration()) {
            scheme_.AddDecoration(std::unique_ptr<TDecoration>(decoration));
        } else {
            delete object;
            continue;
        }
        restored.push_back(object);
        entry.back = true;
        back.push_back(&entry);
    }
    // Only now is every object of the deletion there to be linked to.
    for (const Entry *entry : back) {
        if (TElem *elem = entry->object->AsElem()) {
            for (const auto &[pos, link] : entry->pins) {
                Relink(entries, *elem, elem->AddPin(pos), link);
            }
        } else if (TWire *wire = entry->object->AsWire()) {
            Relink(entries, *wire, 1, entry->start);
            Relink(entries, *wire, 2, entry->end);
            Relink(entries, *wire, 3, entry->shortPoint);
        }
    }
}

void DestroyAsDeleted(TScheme &scheme, const std::vector<TSchemeObject *> &objects, bool withWires)
{
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        TSchemeObject *object = *it;
        if (!Holds(scheme, object)) {
            continue;
        }
        if (TakesAttached(withWires, object)) {
            TElem &elem = *object->AsElem();
            // Destroying a wire may delete the pin it was linked at, so a pin is examined
            // again until what it links to stays.
            for (int n = elem.PinCount(); n >= 1; --n) {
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
    const std::vector<TSchemeObject *> selected = selection.Items();
    const bool withWires = editor.Options().delWithWire;
    Edit edit(editor.History());
    edit.Deleting(DeletionList(editor), {selected, withWires});
    DestroyAsDeleted(editor.Scheme(), selected, withWires);
    edit.Commit();
    editor.RefreshElemCount();
    editor.RefreshWireCount();
    ui.ShowStatus(Tr("Deletion", "Примитивы удалены"));
    editor.SetSaved(false);
}

} // namespace velmora
