#pragma once

#include "core/editor/EditorHost.h"
#include "core/host/TextMetrics.h"
#include "core/library/Geometry.h"
#include "core/model/MarkLabel.h"
#include "core/model/Wire.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace velmora {

class TDecoration;
class TElem;
class TPrimitive;
class TScheme;
class TSchemeObject;

// The cross cursor: marks the point where the keyboard and the last click act. Its arms reach
// armLength pixels each way from the centre, so it covers a (2a + 1) square.
class TTarget
{
public:
    int ArmLength() const { return armLength_; }
    void SetArmLength(int armLength) { armLength_ = armLength; }
    Point Centre() const { return centre_; }
    void PlaceAt(Point schemePoint) { centre_ = schemePoint; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    Rect BoundsRect() const;

private:
    int armLength_ = 4;
    Point centre_ {10, 10};
    bool visible_ = false;
};

// The pin frame: outlines, one pixel outside its picture, the element that a wire or a
// short-circuit point would attach to, with a marker where the new pin would go.
class TFrame
{
public:
    TElem *Framed() const { return framed_; }
    bool IsVisible() const { return framed_ != nullptr; }
    // Outlines the element's picture, or hides the frame for none.
    void Outline(TElem *elem);
    Rect BoundsRect() const { return rect_; }
    // The marker relative to the frame's top-left corner, kept within the frame.
    Point Marker() const { return marker_; }
    void SetMarker(Point schemePoint);
    // The marker's position relative to the outlined picture: where a new pin goes.
    Point MarkerPos() const;

private:
    TElem *framed_ = nullptr;
    Rect rect_;
    Point marker_ {1, 1};
};

enum class ControlType
{
    PinFrame,
    Target,
    ElemImage,
    WireBit,
    PinMarker,
    MarkLabel,
    Decoration,
};

// One control of the scheme window: what is drawn and takes the mouse, with its area in scheme
// coordinates (right and bottom exclusive) and what it belongs to.
struct TControl
{
    ControlType type = ControlType::ElemImage;
    Rect rect;
    bool visible = true;
    // A disabled control lets the mouse through to what lies beneath it.
    bool enabled = true;
    // The element of a picture or pin marker, the wire of a segment, the owner of a label.
    TPrimitive *prim = nullptr;
    TDecoration *decoration = nullptr;
    // The segment, pin or label number, from 1.
    int index = 0;

    bool Contains(Point p) const;
    friend bool operator==(const TControl &, const TControl &) = default;
};

// Where the measured sizes of mark labels come from when they are kept between builds of the
// controls: the window lays out its labels on every repaint and every mouse event, far more
// often than captions change.
class TLabelSizer
{
public:
    virtual ~TLabelSizer() = default;
    // The measured size (not turned for a vertical label) of label i of the primitive.
    virtual TextSize SizeOf(const TPrimitive &prim, int i, const MarkLabel &label) = 0;
};

// What the size of the controls depends on besides the model.
struct TControlsLook
{
    int wireWidth = 3;
    FontSpec markFont;
    const TextMetrics *metrics = nullptr;
    // Label sizes from earlier builds; without them every label is measured.
    TLabelSizer *labelSizes = nullptr;
};

// A wire segment is a bar of the wire width centred on the line between its points and
// reaching half the width past each end; a zero-length one is a square.
Rect WireSegmentRect(const WireSegment &bit, int wireWidth);
// A mark label sizes itself to its caption; a vertical one swaps width and height.
Rect LabelRect(const MarkLabel &label, const FontSpec &font, const TextMetrics &metrics);

// The cursor over a control that is not a decoration's edge: arrows across a wire segment's
// direction (it is dragged sideways), the hand over a pin marker, the drag cursor over a
// selected decoration, the arrow elsewhere.
EditorCursor CursorOf(const TControl &control);

// The viewport that holds every control.
inline constexpr Rect kWholePlane {std::numeric_limits<std::int32_t>::min(),
    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
    std::numeric_limits<std::int32_t>::max()};

// Whether an area, edges included, touches the viewport (right and bottom exclusive, like any
// area). A viewport of no size at a point keeps every control that a press there can reach,
// since the search beneath a frame takes the edges too.
bool Touches(const Rect &area, const Rect &viewport);

// The scheme window's controls in stacking order, the lowest first: the pin frame, the cross
// cursor, the element pictures, the wire segments, the pin markers of selected elements, the
// mark labels and the decorations in creation order. Of the objects' controls only those that
// touch the viewport; the pin frame and the cross cursor always.
std::vector<TControl> SchemeControls(const TScheme &scheme, const TFrame &frame,
    const TTarget &target, const TControlsLook &look, const Rect &viewport = kWholePlane);

// The control that takes a press at the point: the topmost visible and enabled one holding it.
// The pin frame and the cross cursor never take it: their presses reach the scheme surface.
// Its index in the list, or -1 for the scheme surface.
int ControlAt(const std::vector<TControl> &controls, Point schemePoint);
// Below the control at index `above`: the first visible and enabled control whose area holds
// the point, edges included; -1 for none.
int ControlBelow(const std::vector<TControl> &controls, int above, Point schemePoint);

} // namespace velmora
