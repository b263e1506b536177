#include "core/editor/Deletion.h"
#include "core/editor/SchemeEditor.h"

#include "core/decorations/Inscription.h"
#include "core/model/PointMath.h"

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
    const TControl &control = controls[static_cast<size_t>(index)];
    // The control holds the mouse until the release, unless it hands the press on.
    captured_ = control;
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
    edges_ = control.decoration->EdgesAt(p);
    resizing_ = button == MouseButton::Left && edges_.Any() && !wiring_;
    if (resizing_) {
        // The press only grabs the edges: the selection stays as it is and nothing moves.
        changedByDrag_ = false;
        return;
    }
    ControlMouseDown(control, button, mods, p);
}

void TSchemeEditor::PressFrame(
    const std::vector<TControl> &controls, int index, MouseButton button, MouseMods mods, Point p)
{
    const TControl &control = controls[static_cast<size_t>(index)];
    TDecoration &frame = *control.decoration;
    if (wiring_) {
        SurfaceMouseDown(button, mods, p);
        return;
    }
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
    edges_ = frame.EdgesAt(p);
    if (mods.ctrl) {
        frame.SetSelected(!frame.IsSelected());
        ShowSelectedCount(Selection(), Ui());
    } else if (!edges_.Any() && !frame.IsSelected()) {
        Selection().ClearSelection();
        frame.SetSelected(true);
    }
    SetMoving(true);
    dragOrigin_ = p;
    dragged_ = {};
    changedByDrag_ = false;
}

void TSchemeEditor::HoverDecoration(const std::vector<TControl> &controls, int index, Point p)
{
    const TControl &control = controls[static_cast<size_t>(index)];
    const TDecoration &decoration = *control.decoration;
    edges_ = decoration.EdgesAt(p);
    if (edges_.Any()) {
        ShowCursor(SizingCursorOf(edges_));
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

void TSchemeEditor::DragCaptured(const TControl &control, MouseMods mods, Point p)
{
    if (control.type == ControlType::PinMarker) {
        PinMarkerMove(control, p);
        return;
    }
    // A frame's edges are dragged in moving mode, the other decorations' while resizing.
    const bool edgeDrag = control.type == ControlType::Decoration && edges_.Any()
        && (IsFrame(control) ? moving_ : resizing_);
    if (!edgeDrag) {
        ControlMouseMove(control, mods, p);
        return;
    }
    const Rect before = control.decoration->BoundsRect();
    control.decoration->DragEdges(edges_, p);
    if (control.decoration->BoundsRect() != before) {
        changedByDrag_ = true;
        host_->Repaint();
    }
}

void TSchemeEditor::ReleaseCaptured(
    const TControl &control, MouseButton button, MouseMods mods, Point p)
{
    if (control.type == ControlType::PinMarker) {
        pinDragging_ = false;
        host_->Repaint();
        return;
    }
    if (resizing_) {
        resizing_ = false;
        // A resize is not recorded in the history, but the scheme has changed.
        if (changedByDrag_) {
            SetSaved(false);
        }
    }
    ControlMouseUp(control, button, mods, p);
}

void TSchemeEditor::ControlMouseDown(
    const TControl &control, MouseButton button, MouseMods mods, Point p)
{
    // While a wire is drawn every press belongs to it, so a click on an element finishes it.
    if (wiring_) {
        SurfaceMouseDown(button, mods, p);
        return;
    }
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
    dragOrigin_ = p;
    dragged_ = {};
    changedByDrag_ = false;
    if (control.type == ControlType::WireBit) {
        // Wires are not selected by a click: it only grabs the segment.
        segmentDragging_ = true;
        return;
    }
    if (mods.ctrl) {
        if (object != nullptr) {
            object->SetSelected(!object->IsSelected());
        }
        ShowSelectedCount(Selection(), Ui());
        return;
    }
    SetMoving(true);
    if (object != nullptr && !object->IsSelected()) {
        Selection().ClearSelection();
        object->SetSelected(true);
    }
}

void TSchemeEditor::ControlMouseMove(const TControl &control, MouseMods, Point p)
{
    if (segmentDragging_) {
        DragSegment(control, p);
    } else if (moving_) {
        if (control.type == ControlType::MarkLabel) {
            DragLabel(control, p);
        } else {
            DragSelection(p);
        }
    }
}

void TSchemeEditor::ControlMouseUp(const TControl &control, MouseButton, MouseMods, Point)
{
    if (moving_) {
        // A label dragged alone is not a move of the selection.
        if (dragged_ != Point {} && control.type != ControlType::MarkLabel) {
            const Point offset = dragged_;
            Remember(kActionMove, Selection().Items(), &offset);
        }
        SetMoving(false);
        if (changedByDrag_) {
            SetSaved(false);
        }
    }
    segmentDragging_ = false;
    dragged_ = {};
    changedByDrag_ = false;
}

Point TSchemeEditor::DragStep(Point p) const
{
    return Difference(Difference(p, dragOrigin_), dragged_);
}

void TSchemeEditor::DragSelection(Point p)
{
    const Point step = DragStep(p);
    if (step == Point {}) {
        return;
    }
    Selection().MoveBy(step);
    dragged_ = Shifted(dragged_, step);
    changedByDrag_ = true;
    SetSaved(false);
    host_->Repaint();
}

void TSchemeEditor::DragLabel(const TControl &label, Point p)
{
    const Point step = DragStep(p);
    if (step == Point {} || label.index > label.prim->LabelCount()) {
        return;
    }
    MarkLabel &moved = label.prim->Label(label.index);
    moved.pos = Shifted(moved.pos, step);
    dragged_ = Shifted(dragged_, step);
    changedByDrag_ = true;
    SetSaved(false);
    host_->Repaint();
}

void TSchemeEditor::DragSegment(const TControl &segment, Point p)
{
    TWire &wire = *segment.prim->AsWire();
    if (segment.index < 1 || segment.index > wire.SegmentCount()) {
        return;
    }
    const Point step = DragStep(p);
    // Only the distance across the segment counts: a segment is dragged sideways.
    const Point across
        = wire.Segment(segment.index)->IsVertical() ? Point {step.x, 0} : Point {0, step.y};
    if (!wire.DragSegment(segment.index, across)) {
        return;
    }
    dragged_ = Shifted(dragged_, across);
    SetSaved(false);
    host_->Repaint();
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
