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
