#include "core/editor/Deletion.h"
#include "core/editor/Edit.h"
#include "core/editor/SchemeEditor.h"
#include "core/text/Translation.h"

#include "core/decorations/Inscription.h"
#include "core/model/PointMath.h"

#include <utility>

namespace velmora {

namespace {

// What a click on the control selects: the element of a picture, the wire of a segment, a
// decoration itself. A mark label selects nothing.
TSchemeObject *ClickedObject(const TControl &control)
{
    switch (control.type) {
    case ControlType::ElemImage:
    case ControlType::WireBit:
        return control.prim;
    case ControlType::Decoration:
        return control.decoration;
    default:
        return nullptr;
    }
}

bool IsFrame(const TControl &control)
{
    return control.type == ControlType::Decoration
        && control.decoration->Kind() == DecorationKind::Frame;
}

EditorCursor SizingCursorOf(EdgeFlags edges)
{
    switch (CursorOf(edges)) {
    case SizingCursor::Diagonal:
        return EditorCursor::SizeNWSE;
    case SizingCursor::Horizontal:
        return EditorCursor::SizeWE;
    case SizingCursor::Vertical:
        return EditorCursor::SizeNS;
    default:
        return EditorCursor::Arrow;
    }
}

} // namespace

void TSchemeEditor::Press(
    const std::vector<TControl> &controls, int index, MouseButton button, MouseMods mods, Point p)
{
    // While a wire is drawn every press belongs to it, so a click on an element finishes it.
    if (IsWiring()) {
        SurfaceMouseDown(button, mods, p);
        return;
    }
    const TControl &control = controls[static_cast<size_t>(index)];
    // The control holds the mouse until the release, unless it hands the press on.
    Enter(mode::Pressed {});
    if (control.type == ControlType::PinMarker) {
        PinMarkerDown(control, button, p);
    } else if (IsFrame(control)) {
        PressFrame(controls, index, button, mods, p);
    } else if (control.type == ControlType::Decoration) {
        PressDecoration(control, button, mods, p);
    } else {
        ControlMouseDown(control, button, mods, p);
    }
}

void TSchemeEditor::PressDecoration(
    const TControl &control, MouseButton button, MouseMods mods, Point p)
{
    const EdgeFlags edges = control.decoration->EdgesAt(p);
    if (button == MouseButton::Left && edges.Any()) {
        // The press only grabs the edges: the selection stays as it is and nothing moves.
        Enter(mode::Resizing {control, edges});
        return;
    }
    ControlMouseDown(control, button, mods, p);
}

void TSchemeEditor::PressFrame(
    const std::vector<TControl> &controls, int index, MouseButton button, MouseMods mods, Point p)
{
    const TControl &control = controls[static_cast<size_t>(index)];
    TDecoration &frame = *control.decoration;
    // A frame lets presses through to what it encloses: the controls beneath it and, inside
    // an unselected frame, the scheme surface; it keeps only the presses on its outline.
    if (button != MouseButton::Middle) {
        const int below = ControlBelow(controls, index, p);
        if (below >= 0) {
            Press(controls, below, button, mods, p);
            return;
        }
        if (!frame.TakesPress(p)) {
            SurfaceMouseDown(button, mods, p);
            return;
        }
    }
    if (button != MouseButton::Left) {
        host_->EditDecoration(frame);
        return;
    }
    const EdgeFlags edges = frame.EdgesAt(p);
    if (mods.ctrl) {
        frame.SetSelected(!frame.IsSelected());
        ShowSelectedCount(Selection(), Ui());
    } else if (!edges.Any() && !frame.IsSelected()) {
        Selection().ClearSelection();
        frame.SetSelected(true);
    }
    // Its edges resize it; elsewhere on its outline it moves the selection.
    if (edges.Any()) {
        Enter(mode::Resizing {control, edges});
    } else {
        Enter(mode::Moving {control, {p, {}}, false, document_->IsSaved()});
    }
}

void TSchemeEditor::HoverDecoration(const std::vector<TControl> &controls, int index, Point p)
{
    const TControl &control = controls[static_cast<size_t>(index)];
    const TDecoration &decoration = *control.decoration;
    const EdgeFlags edges = decoration.EdgesAt(p);
    if (edges.Any()) {
        ShowCursor(SizingCursorOf(edges));
        return;
    }
    if (!IsFrame(control) || p.y - decoration.Pos().y <= TDecoration::kEdgeBand) {
        ShowCursor(CursorOf(control));
        return;
    }
    // Inside a frame the cursor is that of what the frame lets the mouse through to.
    const int below = ControlBelow(controls, index, p);
    if (below >= 0) {
        ShowCursor(CursorOf(controls[static_cast<size_t>(below)]));
    } else {
        ShowCursor(decoration.IsSelected() ? EditorCursor::Drag : SurfaceCursor());
    }
}

void TSchemeEditor::DragCaptured(Point p)
{
    if (auto *pin = std::get_if<mode::DraggingPin>(&mode_)) {
        PinMarkerMove(*pin, p);
    } else if (auto *resizing = std::get_if<mode::Resizing>(&mode_)) {
        DragEdges(*resizing, p);
    } else if (auto *segment = std::get_if<mode::DraggingSegment>(&mode_)) {
        DragSegment(*segment, p);
    } else if (auto *moving = std::get_if<mode::Moving>(&mode_)) {
        if (moving->control.type == ControlType::MarkLabel) {
            DragLabel(*moving, p);
        } else {
            DragSelection(*moving, p);
        }
    }
}

void TSchemeEditor::ReleaseCaptured()
{
    const EditorMode released = std::exchange(mode_, mode::Idle {});
    if (std::holds_alternative<mode::DraggingPin>(released)) {
        CommitDragStep(released);
        host_->Repaint();
    } else if (std::holds_alternative<mode::DraggingSegment>(released)) {
        CommitDragStep(released);
    } else if (const auto *resizing = std::get_if<mode::Resizing>(&released)) {
        // A resize is not recorded in the history, but the scheme has changed.
        if (resizing->changed) {
            history_->ChangedOutside();
            SetSaved(false);
        }
    } else if (const auto *moving = std::get_if<mode::Moving>(&released)) {
        // A label dragged alone is not a move of the selection.
        if (moving->control.type == ControlType::MarkLabel) {
            CommitDragStep(released);
        } else if (moving->track.dragged != Point {}) {
            // The moves so far marked the document changed; to the history it stands where
            // the drag began, so that undoing the move comes back to the clean point.
            Edit edit(History());
            edit.Moved(Selection().Items(), moving->track.dragged);
            document_->SetSaved(moving->savedBefore);
            edit.Commit();
        }
        if (moving->changed) {
            SetSaved(false);
        }
    }
}

void TSchemeEditor::ControlMouseDown(
    const TControl &control, MouseButton button, MouseMods mods, Point p)
{
    TSchemeObject *object = ClickedObject(control);
    if (button != MouseButton::Left) {
        if (!Selection().IsEmpty()) {
            Selection().ClearSelection();
        }
        if (mods.shift) {
            if (object != nullptr) {
                object->SetSelected(true);
                DeleteSelected(*this);
            }
        } else if (!mods.doubleClick) {
            OpenDialog(control);
        }
        return;
    }
    if (control.type == ControlType::WireBit) {
        // Wires are not selected by a click: it only grabs the segment.
        Enter(mode::DraggingSegment {control, {p, {}}});
        return;
    }
    if (mods.ctrl) {
        if (object != nullptr) {
            object->SetSelected(!object->IsSelected());
        }
        ShowSelectedCount(Selection(), Ui());
        return;
    }
    Enter(mode::Moving {control, {p, {}}, false, document_->IsSaved()});
    if (object != nullptr && !object->IsSelected()) {
        Selection().ClearSelection();
        object->SetSelected(true);
    }
}

void TSchemeEditor::DragSelection(mode::Moving &moving, Point p)
{
    const Point step = moving.track.Step(p);
    if (step == Point {}) {
        return;
    }
    moving.track.Made(step);
    moving.changed = true;
    Selection().MoveBy(step);
    SetSaved(false);
    host_->Repaint();
}

void TSchemeEditor::DragLabel(mode::Moving &moving, Point p)
{
    const TControl &label = moving.control;
    const Point step = moving.track.Step(p);
    if (step == Point {} || label.index > label.prim->LabelCount()) {
        return;
    }
    dragStep_.Open(History(), {label.prim}, DragStep::Record::Properties, document_->IsSaved());
    moving.track.Made(step);
    moving.changed = true;
    MarkLabel &moved = label.prim->Label(label.index);
    moved.pos = Shifted(moved.pos, step);
    SetSaved(false);
    host_->Repaint();
}

void TSchemeEditor::DragSegment(mode::DraggingSegment &segment, Point p)
{
    TWire &wire = *segment.control.prim->AsWire();
    const int n = segment.control.index;
    if (n < 1 || n > wire.SegmentCount()) {
        return;
    }
    const Point step = segment.track.Step(p);
    // Only the distance across the segment counts: a segment is dragged sideways.
    const Point across = wire.Segment(n)->IsVertical() ? Point {step.x, 0} : Point {0, step.y};
    if (across == Point {}) {
        return;
    }
    // The segments are recorded as they were before the first change.
    const bool first = !dragStep_.IsOpen();
    dragStep_.Open(History(), {&wire}, DragStep::Record::FullText, document_->IsSaved());
    if (!wire.DragSegment(n, across)) {
        if (first) {
            dragStep_.Drop();
        }
        return;
    }
    segment.track.Made(across);
    SetSaved(false);
    host_->Repaint();
}

void TSchemeEditor::CommitDragStep(const EditorMode &drag)
{
    if (!dragStep_.IsOpen()) {
        return;
    }
    const std::string name = std::holds_alternative<mode::DraggingPin>(drag)
        ? Tr("UndoHistory", "Перемещение вывода")
        : std::holds_alternative<mode::DraggingSegment>(drag)
        ? Tr("UndoHistory", "Перемещение сегмента")
        : Tr("UndoHistory", "Перемещение метки");
    dragStep_.Commit(*document_, name);
    SetSaved(false);
}

void TSchemeEditor::DragEdges(mode::Resizing &resizing, Point p)
{
    TDecoration &decoration = *resizing.control.decoration;
    const Rect before = decoration.BoundsRect();
    decoration.DragEdges(resizing.edges, p);
    if (decoration.BoundsRect() != before) {
        resizing.changed = true;
        host_->Repaint();
    }
}

void TSchemeEditor::OpenDialog(const TControl &control)
{
    switch (control.type) {
    case ControlType::ElemImage:
    case ControlType::WireBit:
        host_->EditParams(*control.prim);
        break;
    case ControlType::MarkLabel:
        host_->EditMarkLabel(*control.prim, control.index);
        break;
    case ControlType::Decoration:
        if (control.decoration->Kind() == DecorationKind::Inscription) {
            host_->EditInscription(static_cast<TInscription &>(*control.decoration));
        } else {
            host_->EditDecoration(*control.decoration);
        }
        break;
    default:
        break;
    }
}

} // namespace velmora
