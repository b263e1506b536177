#include "core/editor/SchemeEditor.h"

#include "core/text/Translation.h"

#include "core/model/PointMath.h"

namespace velmora {

void TSchemeEditor::PinMarkerDown(const TControl &marker, MouseButton button, Point p)
{
    TElem &elem = *marker.prim->AsElem();
    if (button == MouseButton::Left) {
        Enter(mode::DraggingPin {marker, {p, {}}});
        host_->Repaint();
        return;
    }
    // The dialog may take the pin away; the marker that opened it is gone with the next
    // layout, and the release that follows only ends the press.
    Enter(mode::Idle {});
    PinDialog(elem, marker.index);
}

void TSchemeEditor::PinMarkerMove(mode::DraggingPin &drag, Point p)
{
    TElem &elem = *drag.control.prim->AsElem();
    const int pin = drag.control.index;
    if (pin > elem.PinCount()) {
        return;
    }
    const Point step = drag.track.Step(p);
    if (step == Point {}) {
        return;
    }
    // The pin drags the end of the wire linked there: both are recorded as they were.
    TPrimitive *link = elem.PinLink(pin);
    std::vector<TSchemeObject *> changing {&elem};
    if (link != nullptr && link->AsWire() != nullptr) {
        changing.push_back(link);
    }
    dragStep_.Open(History(), changing, DragStep::Record::FullText, document_->IsSaved());
    drag.track.Made(step);
    elem.SetPinPos(pin, Shifted(elem.PinPos(pin), step));
    SetSaved(false);
    host_->Repaint();
}

void TSchemeEditor::PinDialog(TElem &elem, int pin)
{
    // An element fed by an assembly may hand an output over to it as a transit pin.
    TPrimitive *feeder = elem.PinLink(1);
    TElem *assembly
        = feeder != nullptr && feeder->TypeCode() == kTypeAssembly ? feeder->AsElem() : nullptr;

    TPinDialogState state;
    state.caption = WithValues(Tr("PinDialog", "Вывод [%1]"), {elem.Kind().Name()});
    state.owner = WithValues(Tr("PinDialog", "Владелец: %1"), {elem.Name()});
    state.checked = elem.KindOfPin(pin);
    switch (state.checked) {
    case PinKind::Input:
        state.inputEnabled = true;
        break;
    case PinKind::Output:
        state.outputEnabled = true;
        state.transitEnabled = assembly != nullptr;
        state.okEnabled = assembly != nullptr;
        break;
    case PinKind::Transit:
        state.transitEnabled = true;
        break;
    }
    const TPinDialogResult result = host_->PinDialog(state);
    if (result.ok && state.okEnabled && result.checked == PinKind::Transit && assembly != nullptr
        && elem.CanDropPin(pin)) {
        MovePinToAssembly(elem, pin, *assembly);
    }
}

void TSchemeEditor::MovePinToAssembly(TElem &elem, int pin, TElem &assembly)
{
    const int taken = assembly.AddPin(Difference(elem.PinAbsPos(pin), assembly.Pos()));
    TPrimitive *link = elem.PinLink(pin);
    assembly.SetPinLink(taken, link);
    if (link != nullptr) {
        if (TElem *other = link->AsElem()) {
            other->ReplaceLink(&elem, &assembly);
        } else if (TWire *wire = link->AsWire()) {
            if (wire->StartElem() == &elem) {
                wire->SetStartElem(&assembly);
            } else if (wire->EndElem() == &elem) {
                wire->SetEndElem(&assembly);
            }
        }
    }
    elem.DeletePin(pin);
    history_->ChangedOutside();
    SetSaved(false);
    host_->Repaint();
}

} // namespace velmora
