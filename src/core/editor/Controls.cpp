/*
 * Works out the areas of what the scheme window shows, gathers them into one list of controls and
 * finds the control under a point. SchemeControls passes the controls of elements, wires and
 * decorations, each with its layer, to a TLayeredControls that returns the finished list.
 * ControlAt and ControlBelow search such a list from its end, so its order decides which control
 * is hit first. The index they return belongs to the list they were given and means nothing in a
 * list built later.
 */
#include "core/editor/Controls.h"

#include "core/editor/ObjectControls.h"

#include "core/model/Decoration.h"
#include "core/model/Scheme.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

Rect TTarget::BoundsRect() const
{
    // The extra 1 makes room for the centre pixel, as right and bottom are exclusive: centre 10
    // with arm 4 gives 6 to 15, nine pixels.
    return {centre_.x - armLength_, centre_.y - armLength_, centre_.x + armLength_ + 1,
        centre_.y + armLength_ + 1};
}

void TFrame::Outline(TElem *elem)
{
    // Hiding the frame leaves rect_ and marker_ at their last values, so they mean something only
    // while an element is framed. The area is taken once, so a picture that moves or changes size
    // needs another call.
    framed_ = elem;
    if (elem != nullptr) {
        const Rect picture = elem->PictureRect();
        rect_ = {picture.left - 1, picture.top - 1, picture.right + 1, picture.bottom + 1};
    }
}

void TFrame::SetMarker(Point schemePoint)
{
    // The marker stays on the frame's own pixels, so a new pin lands at most one pixel outside
    // the picture.
    const int width = rect_.right - rect_.left;
    const int height = rect_.bottom - rect_.top;
    // std::clamp needs an upper bound not below the lower one, so an empty frame still gets the
    // range 0 to 0.
    marker_ = {std::clamp(schemePoint.x - rect_.left, 0, std::max(width - 1, 0)),
        std::clamp(schemePoint.y - rect_.top, 0, std::max(height - 1, 0))};
}

Point TFrame::MarkerPos() const
{
    // The frame starts one pixel before the picture, so 1 is taken off, and the frame's own left
    // and top edges count as 0. For a picture 10 wide the frame is 12 wide, the marker reaches 11
    // and the pin 10.
    return {std::max(marker_.x - 1, 0), std::max(marker_.y - 1, 0)};
}

bool TControl::Contains(Point p) const
{
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

Rect WireSegmentRect(const WireSegment &bit, int wireWidth)
{
    // Rounded down, so an even width lies one pixel more to the left and top. With width 3, a
    // vertical segment from (5, 2) to (5, 8) gets left 4, top 1, right 7 and bottom 10.
    const int half = wireWidth / 2;
    if (bit.end.y != bit.start.y && bit.end.x == bit.start.x) {
        const int top = std::min(bit.start.y, bit.end.y) - half;
        return {bit.start.x - half, top, bit.start.x - half + wireWidth,
            top + std::abs(bit.end.y - bit.start.y) + wireWidth};
    }
    // A horizontal segment, or one that is not straight, which is laid out horizontally.
    const int left = std::min(bit.start.x, bit.end.x) - half;
    return {left, bit.start.y - half, left + std::abs(bit.end.x - bit.start.x) + wireWidth,
        bit.start.y - half + wireWidth};
}

Rect LabelArea(const MarkLabel &label, TextSize size)
{
    if (label.vertical) {
        std::swap(size.width, size.height);
    }
    return {label.pos.x, label.pos.y, label.pos.x + size.width, label.pos.y + size.height};
}

// Pushes a label down to where the one above it in the same column ends. Just the last visible
// horizontal label is remembered, so the labels of a column have to come from top to bottom.
// Vertical labels neither move nor push.
Rect LabelColumn::Place(const MarkLabel &label, TextSize size)
{
    Rect area = LabelArea(label, size);
    if (label.vertical) {
        return area;
    }
    // The positions compared are the labels' own, but above_ is the area after any push, so pushes
    // add up down the column. If the label above ends at 24 and this one starts at 20, it moves
    // down by 4.
    if (hasAbove_ && label.pos.x == abovePos_.x && label.pos.y > abovePos_.y
        && area.top < above_.bottom) {
        const int down = above_.bottom - area.top;
        area.top += down;
        area.bottom += down;
    }
    // A hidden label is placed too, but takes no room from those after it.
    if (label.visible) {
        hasAbove_ = true;
        abovePos_ = label.pos;
        above_ = area;
    }
    return area;
}

Rect LabelRect(const MarkLabel &label, const FontSpec &font, const TextMetrics &metrics)
{
    return LabelArea(label, metrics.Measure(font, label.caption));
}

EditorCursor CursorOf(const TControl &control)
{
    switch (control.type) {
    case ControlType::WireBit: {
        const WireSegment *bit = control.prim->AsWire()->Segment(control.index);
        // A segment number the wire does not have gives the cursor of a horizontal segment.
        return bit != nullptr && bit->IsVertical() ? EditorCursor::SizeWE : EditorCursor::SizeNS;
    }
    case ControlType::PinMarker:
        return EditorCursor::Hand;
    case ControlType::Decoration:
        return control.decoration->IsSelected() ? EditorCursor::Drag : EditorCursor::Arrow;
    default:
        return EditorCursor::Arrow;
    }
}

bool Touches(const Rect &area, const Rect &viewport)
{
    // Comparing with <= lets areas that merely meet count: one that ends at 10 touches a viewport
    // that starts at 10.
    return area.left <= viewport.right && viewport.left <= area.right && area.top <= viewport.bottom
        && viewport.top <= area.bottom;
}

std::vector<TControl> SchemeControls(const TScheme &scheme, const TFrame &frame,
    const TTarget &target, const TControlsLook &look, const Rect &viewport)
{
    TLayeredControls layered(frame, target, viewport);
    const auto take
        = [&](const TControl &control, TControlLayer layer) { layered.Add(control, layer); };
    const auto sizeOf = [&](const TPrimitive &prim, int i, const MarkLabel &label) {
        // A label's area starts at its position, so one placed past the viewport's right or
        // bottom edge is left out before its caption is measured.
        if (label.pos.x > viewport.right || label.pos.y > viewport.bottom) {
            // An empty size is enough here, since LabelColumn::Place moves labels down and never
            // back towards the viewport.
            return TextSize {};
        }
        return look.labelSizes != nullptr ? look.labelSizes->SizeOf(prim, i, label)
                                          : look.metrics->Measure(look.markFont, label.caption);
    };
    for (const auto &prim : scheme.Elems().Items()) {
        ElemControls(*prim->AsElem(), sizeOf, take);
    }
    for (const auto &prim : scheme.Wires().Items()) {
        WireControls(*prim->AsWire(), look.wireWidth, sizeOf, take);
    }
    for (const auto &decoration : scheme.Decorations()) {
        take(DecorationControl(*decoration), TControlLayer::Decorations);
    }
    return std::move(layered).Take();
}

namespace {

bool TakesPresses(const TControl &control)
{
    return control.visible && control.enabled && control.type != ControlType::PinFrame
        && control.type != ControlType::Target;
}

} // namespace

int ControlAt(const std::vector<TControl> &controls, Point schemePoint)
{
    // The index is signed so that the loop can run past 0 and end; an empty list goes straight to
    // -1.
    for (int i = static_cast<int>(controls.size()) - 1; i >= 0; --i) {
        const TControl &control = controls[static_cast<size_t>(i)];
        if (TakesPresses(control) && control.Contains(schemePoint)) {
            return i;
        }
    }
    return -1;
}

int ControlBelow(const std::vector<TControl> &controls, int above, Point schemePoint)
{
    // An index past the end is cut to the size, which searches the whole list; 0 or less leaves
    // nothing to search.
    for (int i = std::min(above, static_cast<int>(controls.size())) - 1; i >= 0; --i) {
        const TControl &control = controls[static_cast<size_t>(i)];
        const Rect &r = control.rect;
        // Contains is not used here because it leaves out the right and bottom edges: an area from
        // 10 to 20 takes a press at 20 here, but not in ControlAt.
        if (TakesPresses(control) && schemePoint.x >= r.left && schemePoint.x <= r.right
            && schemePoint.y >= r.top && schemePoint.y <= r.bottom) {
            return i;
        }
    }
    return -1;
}

} // namespace velmora
