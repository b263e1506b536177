#pragma once

#include "core/editor/Controls.h"
#include "core/model/Decoration.h"
#include "core/model/Elem.h"
#include "core/model/Wire.h"

#include <cstdint>
#include <utility>

namespace velmora {

// The layers of the stacking order that the objects' controls go into, lowest first: pictures
// and segments, pin markers, labels of elements, labels of wires, decorations. Within a layer
// the objects keep their creation order.
enum class TControlLayer : std::uint8_t
{
    Base,
    PinMarkers,
    ElemLabels,
    WireLabels,
    Decorations,
};
inline constexpr size_t kControlLayers = 5;

// Gathers a viewport's controls in stacking order while the objects are visited once each: the
// pin frame and the cross cursor first, the pictures and segments as they come, then each upper
// layer in turn. Controls that do not touch the viewport are left out.
class TLayeredControls
{
public:
    TLayeredControls(const TFrame &frame, const TTarget &target, const Rect &viewport)
        : viewport_(viewport)
    {
        controls_.push_back({ControlType::PinFrame, frame.BoundsRect(), frame.IsVisible()});
        controls_.push_back({ControlType::Target, target.BoundsRect(), target.IsVisible()});
    }

    void Add(const TControl &control, TControlLayer layer)
    {
        if (!Touches(control.rect, viewport_)) {
            return;
        }
        if (layer == TControlLayer::Base) {
            controls_.push_back(control);
        } else {
            later_[static_cast<size_t>(layer)].push_back(control);
        }
    }

    std::vector<TControl> Take() &&
    {
        for (const std::vector<TControl> &layer : later_) {
            controls_.insert(controls_.end(), layer.begin(), layer.end());
        }
        return std::move(controls_);
    }

private:
    Rect viewport_;
    std::vector<TControl> controls_;
    std::vector<TControl> later_[kControlLayers];
};

// A label's area for its measured size (not yet turned for a vertical label).
Rect LabelArea(const MarkLabel &label, TextSize size);

// The areas of one primitive's labels, taken in order. A kind places its marks one under
// another at a fixed step that suits the usual mark font; with a larger font those lines would
// be drawn over each other. So a horizontal label that stands in the same column as the shown
// horizontal label above it, and would reach into it, starts right below that label's area:
// the lines follow the font, and where they already clear each other nothing moves.
class LabelColumn
{
public:
    Rect Place(const MarkLabel &label, TextSize size);

private:
    bool hasAbove_ = false;
    Point abovePos_;
    Rect above_;
};

// Hands `take` every control of one object with the layer it stacks in; `sizeOf` gives the
// measured size of label i of a primitive.
template<typename SizeOf, typename Take>
void LabelControls(TPrimitive &prim, TControlLayer layer, const SizeOf &sizeOf, const Take &take)
{
    const TPrimitive &shown = prim;
    LabelColumn column;
    for (int i = 1; i <= shown.LabelCount(); ++i) {
        const MarkLabel &label = shown.Label(i);
        TControl control {ControlType::MarkLabel, column.Place(label, sizeOf(prim, i, label)),
            label.visible, label.enabled};
        control.prim = &prim;
        control.index = i;
        take(control, layer);
    }
}

template<typename SizeOf, typename Take>
void ElemControls(TElem &elem, const SizeOf &sizeOf, const Take &take)
{
    TControl picture {ControlType::ElemImage, elem.PictureRect()};
    picture.prim = &elem;
    take(picture, TControlLayer::Base);
    if (elem.HasPinMarkers()) {
        for (int n = 1; n <= elem.PinCount(); ++n) {
            TControl marker {ControlType::PinMarker, elem.PinMarkerRect(n)};
            marker.prim = &elem;
            marker.index = n;
            take(marker, TControlLayer::PinMarkers);
        }
    }
    LabelControls(elem, TControlLayer::ElemLabels, sizeOf, take);
}

template<typename SizeOf, typename Take>
void WireControls(TWire &wire, int wireWidth, const SizeOf &sizeOf, const Take &take)
{
    for (int n = 1; n <= wire.SegmentCount(); ++n) {
        TControl segment {ControlType::WireBit, WireSegmentRect(*wire.Segment(n), wireWidth)};
        segment.prim = &wire;
        segment.index = n;
        take(segment, TControlLayer::Base);
    }
    LabelControls(wire, TControlLayer::WireLabels, sizeOf, take);
}

inline TControl DecorationControl(TDecoration &decoration)
{
    TControl control {ControlType::Decoration, decoration.BoundsRect()};
    control.decoration = &decoration;
    return control;
}

} // namespace velmora
