#include "core/model/Selection.h"

#include "core/text/Translation.h"

#include "core/model/Decoration.h"
#include "core/model/Prefetch.h"
#include "core/model/Scheme.h"

#include <algorithm>

namespace velmora {

namespace {

bool IsSelectable(const TSchemeObject &object)
{
    return object.AsPrimitive() != nullptr || object.AsDecoration() != nullptr;
}

bool MovesAlong(const TElem *end)
{
    return end == nullptr || end->IsSelected();
}

void MoveShortPointOf(const TWire &wire, Point offset)
{
    TElem *point = wire.ShortPoint();
    if (point != nullptr && !point->IsSelected()) {
        point->MoveBy(offset);
    }
}

void MoveWire(TWire &wire, Point offset)
{
    if (MovesAlong(wire.StartElem()) && MovesAlong(wire.EndElem())) {
        wire.MoveBy(offset);
    }
    // Otherwise the wire stays and its ends follow the pins of the moving elements.
    MoveShortPointOf(wire, offset);
}

void MoveElem(TElem &elem, Point offset)
{
    elem.MoveBy(offset);
    if (elem.TypeCode() == kTypeShortCircuit) {
        return;
    }
    for (int n = 1; n <= elem.PinCount(); ++n) {
        TPrimitive *link = elem.PinLink(n);
        if (link == nullptr || link->IsSelected()) {
            continue;
        }
        if (TWire *wire = link->AsWire()) {
            // A wire between moving elements moves once, with its start element.
            if (wire->StartElem() == &elem && MovesAlong(wire->EndElem())) {
                wire->MoveBy(offset);
                MoveShortPointOf(*wire, offset);
            }
        } else if (TElem *other = link->AsElem();
                   other != nullptr && other->TypeCode() == kTypeShortCircuit) {
            other->MoveBy(offset);
        }
    }
}

// Calls visit with each object of the list in turn. The objects lie all over the heap, and in
// a large scheme waiting for each one to come from memory is most of the work of a command
// over all of them, so the ones a few steps ahead are asked for early.
template<typename Items, typename Visit>
void ForEachAhead(const Items &items, const Visit &visit)
{
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + kAhead < items.size()) {
            __builtin_prefetch(&*items[i + kAhead]);
        }
        visit(*items[i]);
    }
}

// ForEachAhead for a move, which reads an object's position, its label and mark lists and a
// wire's segment list, spread over the whole object: every line of the object is asked for,
// and what the lists point to once the object has arrived, half way ahead.
template<typename Items, typename Visit>
void ForEachMovedAhead(const Items &items, const Visit &visit)
{
    constexpr size_t kAhead = 16;
    constexpr size_t kBehind = kAhead / 2;
    constexpr size_t kObjectBytes = std::max(sizeof(TElem), sizeof(TWire));
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + kAhead < items.size()) {
            PrefetchForWrite(&*items[i + kAhead], kObjectBytes);
        }
        if (i + kBehind < items.size()) {
            items[i + kBehind]->PrefetchMoved();
        }
        visit(*items[i]);
    }
}

} // namespace

int Selection::AddControl(TSchemeObject *object)
{
    if (object == nullptr) {
        host_->Error(Tr("Selection", "Выделение пустого объекта!"), MsgButtons::Ok,
            Tr("Selection", "Выделение"));
        return 0;
    }
    if (!IsSelectable(*object)) {
        host_->Error(WithValues(Tr("Selection", "Выделение объекта недопустимого класса: %1"),
                         {object->ClassName()}),
            MsgButtons::Ok, Tr("Selection", "Выделение"));
        return 0;
    }
    if (object->inSelection_) {
        return static_cast<int>(Find(object) - items_.begin()) + 1;
    }
    object->inSelection_ = true;
    items_.push_back(object);
    primitives_ += object->AsPrimitive() != nullptr ? 1 : 0;
    if (items_.size() == 1) {
        SelectionCommands(true);
    }
    if (events_ != nullptr) {
        events_->ObjectSelected();
    }
    return Count();
}

int Selection::RemoveControl(const TSchemeObject *object)
{
    if (object == nullptr || !object->inSelection_) {
        return 0;
    }
    const auto found = Find(object);
    (*found)->inSelection_ = false;
    primitives_ -= (*found)->AsPrimitive() != nullptr ? 1 : 0;
    const int index = static_cast<int>(found - items_.begin()) + 1;
    items_.erase(found);
    if (items_.empty()) {
        SelectionCommands(false);
    }
    return index;
}

void Selection::ClearSelection()
{
    constexpr size_t kAhead = 8;
    while (!items_.empty()) {
        // The entries leave last first; the ones that leave next are asked for early, as in
        // ForEachAhead.
        if (items_.size() > kAhead) {
            __builtin_prefetch(items_[items_.size() - 1 - kAhead]);
        }
        TSchemeObject *last = items_.back();
        const auto drop = [this, last] {
            items_.pop_back();
            if (last != nullptr) {
                last->inSelection_ = false;
                primitives_ -= last->AsPrimitive() != nullptr ? 1 : 0;
            }
        };
        if (last == nullptr) {
            drop();
            continue;
        }
        if (!IsSelectable(*last)) {
            host_->Error(Tr("Selection", "Снятие выделения: недопустимый объект!"), MsgButtons::Ok,
                Tr("Selection", "Снятие выделения"));
            drop();
            continue;
        }
        last->SetSelected(false);
        // An entry that did not leave by itself is dropped, so the loop always ends.
        if (!items_.empty() && items_.back() == last) {
            drop();
        }
    }
    SelectionCommands(false);
    host_->ShowStatus("");
}

TPrimitive *Selection::FindByName(std::string_view name) const
{
    for (TSchemeObject *object : items_) {
        TPrimitive *prim = object->AsPrimitive();
        if (prim != nullptr && prim->Name() == name) {
            return prim;
        }
    }
    return nullptr;
}

bool Selection::HoldsEveryPrimitive() const
{
    return primitives_ == scheme_->Elems().Count() + scheme_->Wires().Count();
}

void Selection::MoveBy(Point offset)
{
    // Moving a wire or an element never changes the selection, so the list can be walked.
    if (HoldsEveryPrimitive()) {
        // Everything moves as one, so no object has to look at its neighbours to learn
        // whether they move too: each just moves.
        ForEachMovedAhead(items_, [offset](TSchemeObject &object) {
            if (TElem *elem = object.AsElem()) {
                elem->MoveWithEverything(offset);
            } else {
                object.MoveBy(offset);
            }
        });
        return;
    }
    for (TSchemeObject *object : items_) {
        if (TWire *wire = object->AsWire()) {
            MoveWire(*wire, offset);
        } else if (TElem *elem = object->AsElem()) {
            MoveElem(*elem, offset);
        } else {
            // A decoration carries nothing along.
            object->MoveBy(offset);
        }
    }
}

void Selection::Reserve(size_t count)
{
    items_.reserve(count);
}

bool Selection::Contains(const TSchemeObject *object) const
{
    return object != nullptr && object->inSelection_;
}

std::vector<TSchemeObject *>::iterator Selection::Find(const TSchemeObject *object)
{
    const auto found = std::find(items_.rbegin(), items_.rend(), object);
    return found == items_.rend() ? items_.end() : std::prev(found.base());
}

void Selection::SelectionCommands(bool filled)
{
    if (events_ != nullptr) {
        events_->SelectionCommands(filled);
    }
}

void ShowSelectedCount(const Selection &selection, UiHost &host)
{
    host.ShowStatus(selection.IsEmpty() ? std::string()
                                        : WithValues(Tr("Selection", "Выбрано примитивов: %1"),
                                            {std::to_string(selection.Count())}));
}

void SelectAll(TScheme &scheme)
{
    UiHost &host = scheme.Host();
    host.ShowMenuHint("");
    host.ShowStatus(Tr("Selection", "Выделение всех примитивов..."));
    {
        BusyCursor busy(host);
        scheme.Selection().Reserve(static_cast<size_t>(scheme.Elems().Count())
            + static_cast<size_t>(scheme.Wires().Count()) + scheme.Decorations().size());
        const auto select = [](TPrimitive &prim) { prim.SetSelected(true); };
        ForEachAhead(scheme.Elems().Items(), select);
        ForEachAhead(scheme.Wires().Items(), select);
        for (const auto &decoration : scheme.Decorations()) {
            decoration->SetSelected(true);
        }
    }
    ShowSelectedCount(scheme.Selection(), host);
}

} // namespace velmora
