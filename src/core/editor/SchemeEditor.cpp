/*
 * Runs the mouse and window side of a scheme editor around one current mode. Presses, moves and
 * releases come in through MouseDown, MouseMove and MouseUp; a capturing mode takes moves and the
 * release without a hit test, while wiring and the rubber band go through the surface handlers.
 * Mode changes pass through Enter, which first closes an open drag step and then brings the cursor
 * and the picture up to date. The history and the selection call back into the editor, so the
 * saved mark, command states and cross cursor follow them.
 */
#include "core/editor/SchemeEditor.h"

#include "core/text/Translation.h"

#include "core/document/Coordinates.h"

#include <limits>

namespace velmora {

TSchemeEditor::TSchemeEditor(TSchemeDocument &document, const EditingOptions &settings,
    TEditorHost &host, const TextMetrics &metrics)
    : document_(&document), options_(&settings), host_(&host), metrics_(&metrics),
      history_(std::make_unique<UndoHistory>(
          document, settings, static_cast<UndoHistoryEvents *>(this))),
      controls_(std::make_unique<TControlIndex>(document.Scheme()))
{
    Selection().SetEvents(this);
}

TSchemeEditor::~TSchemeEditor()
{
    // Takes back the pointer handed over in the constructor, so that the selection cannot call
    // into a destroyed editor.
    Selection().SetEvents(nullptr);
}

void TSchemeEditor::Shown()
{
    SetSaved(true);
    Ui().ShowStatus("");
    target_.SetArmLength(4);
    // Visibility comes before the position: PlaceTarget writes coordinates only for a visible
    // cross, so the panel ends up showing "10,10".
    SetTargetVisible(true);
    PlaceTarget({10, 10});
}

void TSchemeEditor::FormActivate()
{
    // Not a change of state: writing the flag back makes the host show this document's mark again.
    // The calls below refill the other panels and commands in the same way.
    SetSaved(IsSaved());
    SetUndoCommands(undoEnabled_);
    PlaceTarget(target_.Centre());
    RefreshElemCount();
    RefreshWireCount();
}

void TSchemeEditor::FormDeactivate()
{
    CancelWire();
    Selection().ClearSelection();
}

bool TSchemeEditor::ConfirmClose()
{
    // An empty new window has nothing to lose; a scheme of a file emptied by the user has.
    return (IsEmpty() && document_->IsNew()) || AskToSaveChanges();
}

bool TSchemeEditor::AskToSaveChanges()
{
    if (IsSaved()) {
        return true;
    }
    const MsgAnswer answer
        = Ui().Confirm(WithValues(Tr("SchemeEditor", "Файл %1 не сохранен.\r\nСохранить?"),
                           {document_->Caption()}),
            MsgButtons::YesNoCancel, Tr("SchemeEditor", "Предостережение"));
    switch (answer) {
    case MsgAnswer::Yes:
        host_->SaveCommand();
        // The command returns nothing that is used here, so the flag decides: if the scheme is
        // still unsaved afterwards, the answer is false, as for Cancel.
        return IsSaved();
    case MsgAnswer::No:
        return true;
    default:
        return false;
    }
}

void TSchemeEditor::FormClose()
{
    BusyCursor busy(Ui());
    Selection().ClearSelection();
    host_->ShowSavedPanel("");
    host_->ShowElemsPanel("");
    host_->ShowWiresPanel("");
    host_->ShowCoordPanel("");
}

void TSchemeEditor::SetSaved(bool saved)
{
    document_->SetSaved(saved);
    // The status bar's short mark of a scheme changed since it was saved.
    host_->ShowSavedPanel(saved ? "" : Tr("SchemeEditor", "Изм"));
}

void TSchemeEditor::SetUndoCommands(bool undoEnabled)
{
    undoEnabled_ = undoEnabled;
    host_->SetUndoCommands(undoEnabled, history_->CanRedo(), history_->Count() > 0);
}

void TSchemeEditor::UndoCommandsChanged()
{
    // A replay may have moved the history to or from the clean point.
    SetSaved(IsSaved());
    SetUndoCommands(history_->CanUndo());
}

void TSchemeEditor::Enter(EditorMode next)
{
    // A drag that never saw its release (the window lost the mouse) still ends as its step.
    CommitDragStep(mode_);
    // Both modes are noted before the switch, because the cursor and the band need work only when
    // their mode begins or ends.
    const bool wasWiring = IsWiring();
    const bool wasBanding = IsBanding();
    mode_ = next;
    if (IsWiring() != wasWiring) {
        ShowCursor(SurfaceCursor());
    }
    if (wasBanding && !IsBanding()) {
        ShowSelectedCount(Selection(), Ui());
        host_->Repaint();
    }
}

bool TSchemeEditor::Captures() const
{
    // Wiring and Banding are left out on purpose: they get their moves and releases through
    // FormMouseMove and FormMouseUp.
    return std::holds_alternative<mode::Pressed>(mode_)
        || std::holds_alternative<mode::Moving>(mode_)
        || std::holds_alternative<mode::DraggingSegment>(mode_)
        || std::holds_alternative<mode::DraggingPin>(mode_)
        || std::holds_alternative<mode::Resizing>(mode_);
}

TWire *TSchemeEditor::CurrentWire() const
{
    const auto *wiring = std::get_if<mode::Wiring>(&mode_);
    return wiring != nullptr ? wiring->wire : nullptr;
}

void TSchemeEditor::CancelWire()
{
    TWire *wire = CurrentWire();
    if (wire == nullptr) {
        return;
    }
    // StartWire has already put the unfinished wire into the scheme, while its undo step comes
    // only in FinishWire, so it is deleted here without one. The mode is left first, so that it no
    // longer holds the wire when that is deleted.
    Enter(mode::Idle {});
    Scheme().Wires().Delete(wire);
    host_->Repaint();
}

Point TSchemeEditor::BandStart() const
{
    const auto *band = std::get_if<mode::Banding>(&mode_);
    return band != nullptr ? band->start : Point {};
}

Point TSchemeEditor::BandEnd() const
{
    const auto *band = std::get_if<mode::Banding>(&mode_);
    return band != nullptr ? band->end : Point {};
}

void TSchemeEditor::PlaceTarget(Point schemePoint)
{
    target_.PlaceAt(schemePoint);
    // A hidden cross empties the panel, which is why SetTargetVisible places the cross again at
    // its own centre.
    host_->ShowCoordPanel(target_.IsVisible()
            ? std::to_string(schemePoint.x) + "," + std::to_string(schemePoint.y)
            : std::string());
}

void TSchemeEditor::SetTargetVisible(bool visible)
{
    target_.SetVisible(visible);
    PlaceTarget(target_.Centre());
}

void TSchemeEditor::FrameControl(TElem *elem)
{
    // Mouse moves keep naming the same element; without this test each of them would outline it
    // and repaint again.
    if (elem == frame_.Framed()) {
        return;
    }
    frame_.Outline(elem);
    host_->Repaint();
}

void TSchemeEditor::SetFrameMarker(Point schemePoint)
{
    frame_.SetMarker(schemePoint);
    host_->Repaint();
}

TElem *TSchemeEditor::NearestElemImage(Point schemePoint) const
{
    TElem *nearest = nullptr;
    // Only pictures closer than 1000 pixels are framed, so only pictures touching the square
    // of 1000 pixels around the point are looked at.
    constexpr int kReach = 1000;
    // Distances are compared squared. A centre 600 and 700 pixels away gives 850000, below the
    // limit of 1000000, and can be framed; one 800 and 700 away gives 1130000 and is passed over,
    // even though its picture may touch the square. The test is strict, so of two equally near
    // pictures the first one visited stays.
    double best = double {kReach} * kReach;
    const Point low = ClampedSum(schemePoint, {-kReach, -kReach});
    const Point high = ClampedSum(schemePoint, {kReach, kReach});
    for (TElem *candidate : controls_->ElemsNear(Look(), {low.x, low.y, high.x, high.y})) {
        TElem &elem = *candidate;
        // Short-circuit points are passed over, so the element behind one can still be framed for
        // a wire.
        if (elem.TypeCode() == kTypeShortCircuit) {
            continue;
        }
        const Rect r = elem.PictureRect();
        // Adding half the width to the left edge avoids summing two large coordinates; edges 10
        // and 25 give 10 + 7 = 17.
        const Point centre {r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2};
        const double distance = SquaredDistance(centre, schemePoint);
        if (distance < best) {
            best = distance;
            nearest = &elem;
        }
    }
    return nearest;
}

bool TSchemeEditor::IsEmpty() const
{
    return !controls_->HasControls(Look());
}

Point TSchemeEditor::SchemeExtent() const
{
    return controls_->Extent(Look());
}

void TSchemeEditor::RefreshElemCount()
{
    host_->ShowElemsPanel(std::to_string(Scheme().Elems().Count()));
}

void TSchemeEditor::RefreshWireCount()
{
    host_->ShowWiresPanel(std::to_string(Scheme().Wires().Count()));
}

TControlsLook TSchemeEditor::Look() const
{
    return {options_->wireWidth, options_->markFont, metrics_};
}

std::vector<TControl> TSchemeEditor::Controls(const Rect &viewport) const
{
    return controls_->Controls(frame_, target_, Look(), viewport);
}

std::vector<TControl> TSchemeEditor::ControlsAt(Point schemePoint) const
{
    // The viewport shrinks to a single point, so a hit test does not gather the controls of the
    // whole scheme.
    return Controls({schemePoint.x, schemePoint.y, schemePoint.x, schemePoint.y});
}

void TSchemeEditor::SelectionCommands(bool filled)
{
    host_->SetSelectionCommands(filled);
    // The arrow keys move the selection while there is one, the cross cursor otherwise.
    SetTargetVisible(!filled);
    host_->Repaint();
}

void TSchemeEditor::ShowCursor(EditorCursor cursor)
{
    // The last cursor is remembered, so the host hears only about changes, not about each mouse
    // move.
    if (cursor == cursor_) {
        return;
    }
    cursor_ = cursor;
    host_->ShowCursor(cursor);
}

EditorCursor TSchemeEditor::SurfaceCursor() const
{
    return IsWiring() ? EditorCursor::UpArrow : EditorCursor::Cross;
}

void TSchemeEditor::MouseDown(MouseButton button, MouseMods mods, Point schemePoint)
{
    const std::vector<TControl> controls = ControlsAt(schemePoint);
    const int index = ControlAt(controls, schemePoint);
    // A negative index means that no control takes the press, so it goes to the surface. Otherwise
    // the index is valid only for this very list, which is why both are passed on together.
    if (index < 0) {
        SurfaceMouseDown(button, mods, schemePoint);
    } else {
        Press(controls, index, button, mods, schemePoint);
    }
}

void TSchemeEditor::MouseMove(MouseMods mods, Point schemePoint)
{
    // A drag keeps its control even when the mouse runs ahead of it or crosses another one, so
    // this comes before the hit test.
    if (Captures()) {
        DragCaptured(schemePoint);
        return;
    }
    const std::vector<TControl> controls = ControlsAt(schemePoint);
    const int index = ControlAt(controls, schemePoint);
    // While a wire is drawn the surface follows the mouse over the controls too, so that the
    // element framed for the wire's end is the one under the mouse.
    if (index < 0 || IsWiring()) {
        ShowCursor(SurfaceCursor());
        FormMouseMove(mods, schemePoint);
        return;
    }
    const TControl &control = controls[static_cast<size_t>(index)];
    if (control.type == ControlType::Decoration) {
        HoverDecoration(controls, index, schemePoint);
    } else {
        ShowCursor(CursorOf(control));
    }
}

void TSchemeEditor::MouseUp(MouseButton button, MouseMods mods, Point schemePoint)
{
    // Without a capture the release can only end a rubber band; FormMouseUp ignores it in the
    // other modes.
    if (!Captures()) {
        FormMouseUp(button, mods, schemePoint);
        return;
    }
    ReleaseCaptured();
}

} // namespace velmora
