#pragma once

#include "core/editor/Controls.h"
#include "core/library/Geometry.h"
#include "core/model/Decoration.h"
#include "core/model/PointMath.h"

#include <variant>

namespace velmora {

class TWire;

// What the mouse is doing in the scheme window, one thing at a time. Drawing a wire spans many
// presses; every other mode runs from a press to its release, and while it runs the pressed
// control holds the mouse. Each state keeps only what its mode needs, so no two modes can be
// half on at once.
namespace mode {

// Nothing in progress: the mouse hovers over the surface and the controls.
struct Idle
{ };

// A wire is drawn from its start element to the mouse; every press belongs to it.
struct Wiring
{
    TWire *wire = nullptr;
};

// A rubber band is dragged on the surface from start to end.
struct Banding
{
    Point start;
    Point end;
};

// A press on a control that drags nothing (another button than the left, Ctrl toggling the
// selection): the control still holds the mouse, so the moves until the release hover nothing.
struct Pressed
{ };

// The way of a drag: the mouse point at the press and how far the dragged thing has moved
// since. What is dragged may lag behind the mouse (a segment moves only across itself), so
// each step is what it has not made yet.
struct DragTrack
{
    Point origin;
    Point dragged;

    Point Step(Point mouse) const { return Difference(Difference(mouse, origin), dragged); }
    void Made(Point step) { dragged = Shifted(dragged, step); }
};

// The selection, or a mark label alone, dragged by the pressed control. Changed once anything
// has moved: the release marks the scheme changed. Whether the document was saved at the press
// tells the history where the clean point stood.
struct Moving
{
    TControl control;
    DragTrack track;
    bool changed = false;
    bool savedBefore = false;
};

// An inner wire segment dragged across its direction.
struct DraggingSegment
{
    TControl control;
    DragTrack track;
};

// A pin of a selected element dragged by its marker; the wire end linked there follows.
struct DraggingPin
{
    TControl control;
    DragTrack track;
};

// The grabbed edges of a decoration dragged to resize it (a frame's too: it moves only by its
// top band). Changed once its bounds have changed: the release marks the scheme changed.
struct Resizing
{
    TControl control;
    EdgeFlags edges;
    bool changed = false;
};

} // namespace mode

using EditorMode = std::variant<mode::Idle, mode::Wiring, mode::Banding, mode::Pressed,
    mode::Moving, mode::DraggingSegment, mode::DraggingPin, mode::Resizing>;

} // namespace velmora
