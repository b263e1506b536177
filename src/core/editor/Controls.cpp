#include "editor/Controls.h"

#include "model/Decoration.h"
#include "model/Scheme.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

Rect TTarget::BoundsRect() const
{
    return {centre_.x - armLength_, centre_.y - armLength_, centre_.x + armLength_ + 1,
        centre_.y + armLength_ + 1};
}

void TFrame::Outline(TElem *elem)
{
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
    marker_ = {std::clamp(schemePoint.x - rect_.left, 0, std::max(width - 1, 0)),
        std::clamp(schemePoint.y - rect_.top, 0, std::max(height - 1, 0))};
}

Point TFrame::MarkerPos() const
{
    return {std::max(marker_.x - 1, 0), std::max(marker_.y - 1, 0)};
}

bool TControl::Contains(Point p) const
{
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

Rect WireBitRect(const TWireBit &bit, int wireWidth)
{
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

namespace {

Rect LabelArea(const TExtLabel &label, TextSize size)
{
    if (label.vertical) {
        std::swap(size.width, size.height);
    }
    return {label.pos.x, label.pos.y, label.pos.x + size.width, label.pos.y + size.height};
}

} // namespace

Rect LabelRect(const TExtLabel &label, const FontSpec &font, const TextMetrics &metrics)
{
    return LabelArea(label, metrics.Measure(font, label.caption));
}

void TLabelSizes::MeasureWith(const FontSpec &font, const TextMetrics &metrics)
{
    if (&metrics != metrics_ || !(font == font_)) {
        kept_.clear();
        metrics_ = &metrics;
        font_ = font;
    }
}

TextSize TLabelSizes::Of(std::size_t place, const std::string &caption)
{
    if (place >= kept_.size()) {
        kept_.resize(place + 1);
    }
    Kept &kept = kept_[place];
    if (!kept.measured || kept.caption != caption) {
        kept = {caption, metrics_->Measure(font_, caption), true};
    }
    return kept.size;
}

void TLabelSizes::KeepFirst(std::size_t count)
{
    if (count < kept_.size()) {
        kept_.resize(count);
    }
}

EditorCursor CursorOf(const TControl &control)
{
    switch (control.type) {
    case ControlType::WireBit: {
        const TWireBit *bit = control.prim->AsWire()->Bit(control.index);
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
    return area.left <= viewport.right && viewport.left <= area.right && area.top <= viewport.bottom
        && viewport.top <= area.bottom;
}

namespace {

// Takes the labels of the primitives in turn, counting every label of the scheme so that each
// finds its size at its own place among the kept ones.
class LabelTaker
{
public:
    LabelTaker(const TControlsLook &look, const Rect &viewport) : look_(look), viewport_(viewport)
    {
        if (look_.labelSizes != nullptr) {
            look_.labelSizes->MeasureWith(look_.markFont, *look_.metrics);
        }
    }

    template<typename Take>
    void TakeLabelsOf(TPrimitive &prim, const Take &take)
    {
        for (int i = 1; i <= prim.LabelCount(); ++i, ++place_) {
            const TExtLabel &label = prim.Label(i);
            // A label's area starts at its position, so one placed past the viewport's right
            // or bottom edge is left out before its caption is measured.
            if (label.pos.x > viewport_.right || label.pos.y > viewport_.bottom) {
                continue;
            }
            TControl control {ControlType::MarkLabel, LabelArea(label, SizeOf(label)),
                label.visible, label.enabled};
            control.prim = &prim;
            control.index = i;
            take(control);
        }
    }

    // After the last primitive: the sizes kept for labels the scheme no longer has go.
    void ForgetLabelsPastTheLast()
    {
        if (look_.labelSizes != nullptr) {
            look_.labelSizes->KeepFirst(place_);
        }
    }

private:
    TextSize SizeOf(const TExtLabel &label) const
    {
        return look_.labelSizes != nullptr ? look_.labelSizes->Of(place_, label.caption)
                                           : look_.metrics->Measure(look_.markFont, label.caption);
    }

    const TControlsLook &look_;
    const Rect viewport_;
    // The label's place among all the scheme's labels, those left out included.
    std::size_t place_ = 0;
};

enum class Order
{
    Stacking,
    Any,
};

// Hands `take` every control of the scheme's objects whose area touches the viewport, in
// stacking order or as found. Only these are measured and laid out: a repaint of a window over
// a large scheme pays for what it shows, not for the whole scheme. Each primitive is visited
// once (a scheme's primitives lie scattered in memory, and reaching them costs more than laying
// out their controls): in stacking order the layers above the pictures and the segments are
// gathered on the way and taken after them.
template<typename Take>
void TakeObjectControls(const TScheme &scheme, const TControlsLook &look, const Rect &viewport,
    Order order, const Take &take)
{
    std::vector<TControl> pinMarkers;
    std::vector<TControl> elemLabels;
    std::vector<TControl> wireLabels;
    const auto offer = [&](const TControl &control, std::vector<TControl> *later) {
        if (!Touches(control.rect, viewport)) {
            return;
        }
        if (later != nullptr && order == Order::Stacking) {
            later->push_back(control);
        } else {
            take(control);
        }
    };
    LabelTaker labels(look, viewport);

    const TElems &elems = scheme.Elems();
    for (int i = 0; i < elems.Count(); ++i) {
        TElem &elem = elems.Elem(i);
        TControl control {ControlType::ElemImage, elem.PictureRect()};
        control.prim = &elem;
        offer(control, nullptr);
        if (elem.HasPinMarkers()) {
            for (int n = 1; n <= elem.PinCount(); ++n) {
                TControl marker {ControlType::PinMarker, elem.PinMarkerRect(n)};
                marker.prim = &elem;
                marker.index = n;
                offer(marker, &pinMarkers);
            }
        }
        labels.TakeLabelsOf(elem, [&](const TControl &label) { offer(label, &elemLabels); });
    }
    const TWires &wires = scheme.Wires();
    for (int i = 0; i < wires.Count(); ++i) {
        TWire &wire = wires.Wire(i);
        for (int n = 1; n <= wire.BitCount(); ++n) {
            TControl control {ControlType::WireBit, WireBitRect(*wire.Bit(n), look.wireWidth)};
            control.prim = &wire;
            control.index = n;
            offer(control, nullptr);
        }
        labels.TakeLabelsOf(wire, [&](const TControl &label) { offer(label, &wireLabels); });
    }
    labels.ForgetLabelsPastTheLast();
    for (const std::vector<TControl> *layer : {&pinMarkers, &elemLabels, &wireLabels}) {
        std::for_each(layer->begin(), layer->end(), take);
    }
    for (const auto &decoration : scheme.Decorations()) {
        TControl control {ControlType::Decoration, decoration->BoundsRect()};
        control.decoration = decoration.get();
        offer(control, nullptr);
    }
}

} // namespace

std::vector<TControl> SchemeControls(const TScheme &scheme, const TFrame &frame,
    const TTarget &target, const TControlsLook &look, const Rect &viewport)
{
    std::vector<TControl> controls;
    const auto take = [&](const TControl &control) { controls.push_back(control); };
    take({ControlType::PinFrame, frame.BoundsRect(), frame.IsVisible()});
    take({ControlType::Target, target.BoundsRect(), target.IsVisible()});
    TakeObjectControls(scheme, look, viewport, Order::Stacking, take);
    return controls;
}

Point ObjectControlsExtent(const TScheme &scheme, const TControlsLook &look)
{
    Point extent;
    TakeObjectControls(scheme, look, kWholePlane, Order::Any, [&](const TControl &control) {
        extent.x = std::max(extent.x, control.rect.right);
        extent.y = std::max(extent.y, control.rect.bottom);
    });
    return extent;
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
    for (int i = std::min(above, static_cast<int>(controls.size())) - 1; i >= 0; --i) {
        const TControl &control = controls[static_cast<size_t>(i)];
        const Rect &r = control.rect;
        if (TakesPresses(control) && schemePoint.x >= r.left && schemePoint.x <= r.right
            && schemePoint.y >= r.top && schemePoint.y <= r.bottom) {
            return i;
        }
    }
    return -1;
}

} // namespace velmora
