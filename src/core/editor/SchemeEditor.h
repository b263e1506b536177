#pragma once

#include "core/document/SchemeDocument.h"
#include "core/editor/ControlIndex.h"
#include "core/editor/Controls.h"
#include "core/editor/DragStep.h"
#include "core/editor/EditingOptions.h"
#include "core/editor/EditorHost.h"
#include "core/editor/EditorMode.h"
#include "core/editor/UndoHistory.h"
#include "core/model/Selection.h"

#include <memory>
#include <variant>
#include <vector>

namespace velmora {

enum class MouseButton
{
    Left,
    Right,
    Middle,
};

// The keys held during a mouse event, and whether a press is the second of a double click.
struct MouseMods
{
    bool shift = false;
    bool ctrl = false;
    bool doubleClick = false;
};

// The keyboard's move of the selection not yet recorded in the history: the objects it moved
// (the selection as it was) and by how much.
struct PendingKeyMove
{
    std::vector<TSchemeObject *> objects;
    Point offset;
};

// The scheme window without the window: the document it edits, the editing modes, the cross
// cursor and the pin frame, the undo history, and the mouse rules of the scheme surface and of
// every control on it. Every point is a scheme point; the window converts its events, forwards
// them here and paints what the editor leaves: the controls, the band, the wire being drawn,
// the frame, the target and the cursor.
class TSchemeEditor final : private UndoHistoryEvents, private SelectionEvents
{
public:
    TSchemeEditor(TSchemeDocument &document, const EditingOptions &settings, TEditorHost &host,
        const TextMetrics &metrics);
    ~TSchemeEditor() override;
    TSchemeEditor(const TSchemeEditor &) = delete;
    TSchemeEditor &operator=(const TSchemeEditor &) = delete;

    TSchemeDocument &Document() const { return *document_; }
    TScheme &Scheme() const { return document_->Scheme(); }
    velmora::Selection &Selection() const { return Scheme().Selection(); }
    UiHost &Ui() const { return document_->Host(); }
    TEditorHost &Host() const { return *host_; }
    const EditingOptions &Options() const { return *options_; }
    UndoHistory &History() const { return *history_; }

    // Life of the window: shown the first time, activated, deactivated.
    void Shown();
    void FormActivate();
    void FormDeactivate();
    // Whether the window may close: an empty new one always may; a changed scheme, also one of
    // a file emptied by the user, asks to be saved first (Yes saves and closes only if saving
    // succeeded, No closes, Cancel keeps it open).
    bool ConfirmClose();
    bool AskToSaveChanges();
    // The window closes: its panels are emptied and its selection is cleared.
    void FormClose();

    // The saved flag, shown in the saved panel as nothing or "Изм".
    bool IsSaved() const { return document_->IsSaved(); }
    void SetSaved(bool saved);
    // The Undo command's last state, restored when the window is activated again.
    void SetUndoCommands(bool undoEnabled);

    // A wire is being drawn: CurrentWire, from its start element to the mouse.
    bool IsWiring() const { return std::holds_alternative<mode::Wiring>(mode_); }
    TWire *CurrentWire() const;
    // Leaves wiring mode and destroys the unfinished wire, which frees its output pin.
    void CancelWire();
    // A rubber band is being dragged from BandStart to BandEnd (both the origin otherwise).
    bool IsBanding() const { return std::holds_alternative<mode::Banding>(mode_); }
    Point BandStart() const;
    Point BandEnd() const;
    // Scheme controls are being dragged with the mouse.
    bool IsMoving() const { return std::holds_alternative<mode::Moving>(mode_); }
    PendingKeyMove &PendingMove() { return pendingMove_; }

    TTarget &Target() { return target_; }
    const TTarget &Target() const { return target_; }
    // Moves the cross cursor and shows its point in the coordinate panel.
    void PlaceTarget(Point schemePoint);
    void SetTargetVisible(bool visible);
    const TFrame &Frame() const { return frame_; }
    TElem *FramedControl() const { return frame_.Framed(); }
    void FrameControl(TElem *elem);
    void SetFrameMarker(Point schemePoint);
    // The element whose picture centre is nearest to the point, below 1000 pixels away;
    // short-circuit points are never framed.
    TElem *NearestElemImage(Point schemePoint) const;

    // Nothing but the pin frame and the cross cursor on the window.
    bool IsEmpty() const;
    // The size of the scheme plane that holds every object: the largest right and bottom edge.
    Point SchemeExtent() const;
    void RefreshElemCount();
    void RefreshWireCount();

    // The window's controls, of the objects only those touching the viewport (every one by
    // default); see SchemeControls.
    std::vector<TControl> Controls(const Rect &viewport = kWholePlane) const;
    // The controls that a press at the point can reach, in the same order.
    std::vector<TControl> ControlsAt(Point schemePoint) const;
    // What the controls are laid out with: the wire width, the mark font and its metrics.
    TControlsLook Look() const;

    // Mouse events of the window: each finds the control under the point (or the one that
    // holds the mouse since its press) and hands the event to its handler or to the surface.
    void MouseDown(MouseButton button, MouseMods mods, Point schemePoint);
    void MouseMove(MouseMods mods, Point schemePoint);
    void MouseUp(MouseButton button, MouseMods mods, Point schemePoint);

    // The scheme surface: place the kind chosen in the kind selector, draw wires, place
    // short-circuit points, drag the rubber band.
    void SurfaceMouseDown(MouseButton button, MouseMods mods, Point schemePoint);
    void FormMouseMove(MouseMods mods, Point schemePoint);
    void FormMouseUp(MouseButton button, MouseMods mods, Point schemePoint);

private:
    // UndoHistoryEvents
    void HidePinFrame() override { FrameControl(nullptr); }
    void UndoCommandsChanged() override;
    // SelectionEvents
    void SelectionCommands(bool filled) override;
    void ObjectSelected() override { FrameControl(nullptr); }

    // Changes the mode: the cursor follows the start and end of wiring, and a band that ends
    // leaves the window and shows how many objects are selected.
    void Enter(EditorMode next);
    // Whether a pressed control holds the mouse.
    bool Captures() const;
    void ShowCursor(EditorCursor cursor);
    EditorCursor SurfaceCursor() const;

    // Surface rules.
    void PlaceEntry(const TKindEntry &entry, Point p);
    void StartWire(const TKind &kind);
    void FinishWire();
    void PlaceShortCircuit(const TKind &kind, Point p);
    void SelectByBand(const mode::Banding &band, bool deselect);
    bool EntryFramesElements() const;

    // Control rules.
    // Hands a press to the control's own handler.
    void Press(const std::vector<TControl> &controls, int index, MouseButton button, MouseMods mods,
        Point p);
    void PressDecoration(const TControl &control, MouseButton button, MouseMods mods, Point p);
    void PressFrame(const std::vector<TControl> &controls, int index, MouseButton button,
        MouseMods mods, Point p);
    // The handler shared by element pictures, wire segments, mark labels and decorations:
    // select, toggle, start moving the selection or a label or dragging an inner segment,
    // delete, open the object's dialog.
    void ControlMouseDown(const TControl &control, MouseButton button, MouseMods mods, Point p);
    void HoverDecoration(const std::vector<TControl> &controls, int index, Point p);
    void DragCaptured(Point p);
    void ReleaseCaptured();
    void DragSelection(mode::Moving &moving, Point p);
    void DragLabel(mode::Moving &moving, Point p);
    void DragSegment(mode::DraggingSegment &segment, Point p);
    void DragEdges(mode::Resizing &resizing, Point p);
    // The end of a label, segment or pin drag: its changes become one step named after it.
    void CommitDragStep(const EditorMode &drag);
    void OpenDialog(const TControl &control);

    // Pin markers.
    void PinMarkerDown(const TControl &marker, MouseButton button, Point p);
    void PinMarkerMove(mode::DraggingPin &drag, Point p);
    void PinDialog(TElem &elem, int pin);
    void MovePinToAssembly(TElem &elem, int pin, TElem &assembly);

    TSchemeDocument *document_;
    const EditingOptions *options_;
    TEditorHost *host_;
    const TextMetrics *metrics_;
    std::unique_ptr<UndoHistory> history_;

    bool undoEnabled_ = false;
    // One mode at a time: a new press ends what the last one left running.
    EditorMode mode_;
    // The step of the label, segment or pin drag under way.
    DragStep dragStep_;
    PendingKeyMove pendingMove_;
    TTarget target_;
    TFrame frame_;
    // The objects by where their controls lie, with their label sizes: a mouse event or a
    // repaint reaches only the controls near it. It changes nothing the window shows.
    std::unique_ptr<TControlIndex> controls_;
    EditorCursor cursor_ = EditorCursor::Cross;
};

} // namespace velmora
