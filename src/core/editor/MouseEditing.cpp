#include "core/editor/SchemeEditor.h"

#include "core/text/Translation.h"

#include "core/decorations/DecorationFactory.h"
#include "core/editor/Edit.h"
#include "core/model/Templates.h"

namespace velmora {

// The right button places and extends, the left (and the middle) finishes wires and drags the
// rubber band. Every press first moves the cross cursor there.
void TSchemeEditor::SurfaceMouseDown(MouseButton button, MouseMods mods, Point p)
{
    // A press handed on by a control belongs to the surface from now on.
    if (Captures()) {
        Enter(mode::Idle {});
    }
    PlaceTarget(p);
    if (button == MouseButton::Right) {
        if (IsBanding()) {
            Enter(mode::Idle {});
            return;
        }
        // A placed object never joins an existing selection.
        if (!Selection().IsEmpty()) {
            Selection().ClearSelection();
        }
        if (TWire *wire = CurrentWire()) {
            // Fixes the bend reached so far; the new last segment follows the mouse.
            wire->InsertSegment(wire->SegmentCount());
            host_->Repaint();
            return;
        }
        const std::optional<TKindEntry> entry = host_->CurrentKindEntry();
        if (!entry) {
            Ui().Warning(Tr("Insertion", "Нет установленных типов примитивов"), MsgButtons::Ok,
                Tr("Insertion", "Вставка"));
            return;
        }
        PlaceEntry(*entry, p);
        return;
    }
    if (IsWiring()) {
        FinishWire();
        return;
    }
    if (!mods.ctrl) {
        Selection().ClearSelection();
    }
    Enter(mode::Banding {p, p});
}

void TSchemeEditor::FormMouseMove(MouseMods, Point p)
{
    if (auto *band = std::get_if<mode::Banding>(&mode_)) {
        band->end = p;
        host_->Repaint();
        return;
    }
    if (EntryFramesElements() && Selection().IsEmpty()) {
        FrameControl(NearestElemImage(p));
        if (frame_.IsVisible()) {
            SetFrameMarker(p);
        }
    } else {
        FrameControl(nullptr);
    }
    if (TWire *wire = CurrentWire()) {
        wire->MoveEnd(wire->SegmentCount(), p);
        host_->Repaint();
    }
}

void TSchemeEditor::FormMouseUp(MouseButton, MouseMods mods, Point p)
{
    if (!IsBanding()) {
        return;
    }
    FormMouseMove(mods, p);
    const mode::Banding band = std::get<mode::Banding>(mode_);
    Enter(mode::Idle {});
    // A click without movement selects nothing.
    if (band.start.x != band.end.x && band.start.y != band.end.y) {
        SelectByBand(band, mods.shift);
    }
}

bool TSchemeEditor::EntryFramesElements() const
{
    const std::optional<TKindEntry> entry = host_->CurrentKindEntry();
    if (!entry || entry->kind == nullptr) {
        return false;
    }
    const int type = entry->kind->TypeCode();
    return IsWireType(type) || type == kTypeShortCircuit;
}

void TSchemeEditor::PlaceEntry(const TKindEntry &entry, Point p)
{
    if (entry.kind == nullptr) {
        std::unique_ptr<TDecoration> made
            = CreateDecoration(entry.text, Scheme(), p, document_->Services());
        if (!made) {
            Ui().Warning(
                Tr("Insertion", "Непонятное имя типа"), MsgButtons::Ok, Tr("Insertion", "Вставка"));
            return;
        }
        TDecoration *decoration = Scheme().AddDecoration(std::move(made));
        Edit edit(History());
        edit.Created({decoration});
        edit.Commit();
        SetSaved(false);
        host_->Repaint();
        return;
    }
    const TKind &kind = *entry.kind;
    const int type = kind.TypeCode();
    if (IsWireType(type)) {
        StartWire(kind);
        FormMouseMove({}, p);
    } else if (type == kTypeShortCircuit) {
        PlaceShortCircuit(kind, p);
    } else if (type == kTypeAssembly) {
        Ui().Information(Tr("Insertion", "Создать сборку можно только на базе элемента"),
            MsgButtons::Ok, Tr("Insertion", "Вставка"));
    } else {
        TPrimitive *elem = Scheme().Elems().AddPrimitive(&kind, p);
        if (elem == nullptr) {
            Ui().Warning(Tr("Insertion", "Попытка создания примитива неизвестного типа"),
                MsgButtons::Ok, Tr("Insertion", "Вставка"));
            return;
        }
        ApplyDefaultTemplateRow(*elem);
        elem->RefreshMarks();
        Edit edit(History());
        edit.Created({elem});
        edit.Commit();
        SetSaved(false);
        RefreshElemCount();
        host_->Repaint();
    }
}

// A wire starts at a new pin of the framed element where the frame's marker is. A pin past the
// element's inputs is an output and starts the wire; an input pin stays for a wire to end at,
// so on an element without pins the first press defines its input and the next one starts a
// wire from a new output.
void TSchemeEditor::StartWire(const TKind &kind)
{
    TElem *elem = frame_.Framed();
    if (elem == nullptr) {
        return;
    }
    const int pin = elem->AddPin(frame_.MarkerPos());
    const Point at = elem->PinAbsPos(pin);
    // The new pin is part of the scheme whether or not a wire starts at it.
    history_->ChangedOutside();
    SetSaved(false);
    if (pin <= elem->InputCount()) {
        Ui().ShowStatus(Tr("Insertion", "Начинать нужно с выхода элемента"));
        host_->Repaint();
        return;
    }
    TWire *wire = Scheme().Wires().AddWire(&kind, at);
    Enter(mode::Wiring {wire});
    wire->InsertSegment(0);
    wire->InsertSegment(1);
    ApplyDefaultTemplateRow(*wire);
    wire->RefreshMarks();
    wire->SetStartElem(elem);
    Ui().ShowStatus(Tr("Insertion", "Начало провода"));
    elem->SetPinLink(pin, wire);
    RefreshWireCount();
    host_->Repaint();
}

// A wire ends at the highest free input of the framed element, or at a new input pin where the
// frame's marker is while the element has fewer pins than inputs.
void TSchemeEditor::FinishWire()
{
    TElem *elem = frame_.Framed();
    if (elem == nullptr) {
        host_->Beep();
        return;
    }
    int pin = std::min(elem->InputCount(), elem->PinCount());
    while (pin >= 1 && elem->PinLink(pin) != nullptr) {
        --pin;
    }
    if (pin == 0) {
        if (elem->PinCount() >= elem->InputCount()) {
            Ui().ShowStatus(Tr("Insertion", "Нельзя соединить два выхода"));
            host_->Beep();
            return;
        }
        pin = elem->AddPin(frame_.MarkerPos());
    }
    TWire *wire = CurrentWire();
    wire->MoveEnd(wire->SegmentCount(), elem->PinAbsPos(pin));
    elem->SetPinLink(pin, wire);
    Ui().ShowStatus(Tr("Insertion", "Конец провода"));
    wire->SetEndElem(elem);
    Enter(mode::Idle {});
    Edit edit(History());
    edit.Created({wire});
    edit.Commit();
    SetSaved(false);
    host_->Repaint();
}

// The first short-circuit point of an element sits on the element itself, at a new pin past
// its inputs; further ones go on the wires at the element's pins, one per wire.
void TSchemeEditor::PlaceShortCircuit(const TKind &kind, Point p)
{
    TElem *elem = frame_.Framed();
    if (elem == nullptr || elem->TypeCode() == kTypeShortCircuit) {
        return;
    }
    bool carriesPoint = false;
    for (int n = 1; n <= elem->PinCount(); ++n) {
        const TPrimitive *link = elem->PinLink(n);
        carriesPoint = carriesPoint || (link != nullptr && link->TypeCode() == kTypeShortCircuit);
    }
    TElem *point = nullptr;
    if (!carriesPoint) {
        while (elem->PinCount() < elem->InputCount()) {
            elem->AddPin({1, 1});
        }
        const int pin = elem->AddPin(frame_.MarkerPos());
        point = Scheme().Elems().AddElem(&kind, elem->PinAbsPos(pin));
        elem->SetPinLink(pin, point);
        point->SetPinLink(point->AddPin({1, 1}), elem);
    } else {
        int pin = 0;
        Point pinPoint;
        elem->NearestPin(p, pin, pinPoint);
        TPrimitive *link = elem->PinLink(pin);
        TWire *wire = link != nullptr ? link->AsWire() : nullptr;
        if (wire == nullptr || wire->ShortPoint() != nullptr) {
            return;
        }
        point = Scheme().Elems().AddElem(&kind, p);
        wire->SetShortPoint(point);
        point->SetPinLink(point->AddPin({1, 1}), wire);
    }
    point->RefreshMarks();
    history_->ChangedOutside();
    SetSaved(false);
    RefreshElemCount();
    host_->Repaint();
}

} // namespace velmora
