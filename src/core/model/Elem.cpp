/*
 * Maintains an element's numbered pins and the links between them and other primitives. A link is
 * recorded on both sides: the pin points at its target, and the target lists this element as a
 * linker, so link changes go through SetPinLink or DeletePin to keep the two in step. Wires that
 * end here are listed separately in wiredBy_. Moving a selected element passes its pins through
 * SetPinPos, which pulls wire ends along, and Unlink uses both reverse lists to detach the
 * element.
 */
#include "core/model/Elem.h"

#include "core/model/PointMath.h"

#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/model/Wire.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace velmora {

namespace {

std::int64_t SquaredDistance(Point a, Point b)
{
    const std::int64_t dx = std::int64_t {a.x} - b.x;
    const std::int64_t dy = std::int64_t {a.y} - b.y;
    return dx * dx + dy * dy;
}

} // namespace

const TElemKind &TElem::ElemKind() const
{
    // Elements are created only for element kinds.
    return *Kind().AsElemKind();
}

Point TElem::PictureSize() const
{
    const Rect bounds = ElemKind().PictureBounds();
    return {bounds.right, bounds.bottom};
}

Rect TElem::PictureRect() const
{
    const Point size = PictureSize();
    return RectAt(Pos(), size.x, size.y);
}

int TElem::AddPin(Point relative)
{
    // Stays set when the pins are deleted later, so WriteText still writes a pin line, then an
    // empty one.
    hasPinList_ = true;
    pins_.push_back({relative, nullptr});
    Changed();
    return PinCount();
}

void TElem::DeletePin(int n)
{
    if (n < 1 || n > PinCount()) {
        return;
    }
    const auto pin = pins_.begin() + (n - 1);
    // The target must forget this element before the pin that names it is erased. Deleting pin 2
    // of 4 turns pins 3 and 4 into 2 and 3, so pin numbers held by a caller go stale.
    if (pin->link != nullptr) {
        pin->link->RemoveLinker(this);
    }
    pins_.erase(pin);
    Changed();
}

TPrimitive *TElem::PinLink(int n) const
{
    if (n < 1 || n > PinCount()) {
        return nullptr;
    }
    return pins_[static_cast<size_t>(n - 1)].link;
}

void TElem::SetPinLink(int n, TPrimitive *link)
{
    if (n < 1 || n > PinCount()) {
        return;
    }
    TPrimitive *&pinLink = pins_[static_cast<size_t>(n - 1)].link;
    if (pinLink == link) {
        return;
    }
    // The old target is released before the new one is registered. Relinking to the same target
    // has already returned, leaving the linker records untouched.
    if (pinLink != nullptr) {
        pinLink->RemoveLinker(this);
    }
    pinLink = link;
    if (link != nullptr) {
        link->AddLinker(this);
    }
}

void TElem::RemoveWiring(const TWire *wire)
{
    // Takes out a single entry, because a wire that both starts and ends here is listed twice and
    // the other end still counts.
    const auto found = std::find(wiredBy_.begin(), wiredBy_.end(), wire);
    if (found != wiredBy_.end()) {
        wiredBy_.erase(found);
    }
}

Point TElem::PinPos(int n) const
{
    if (n < 1 || n > PinCount()) {
        return {1, 1};
    }
    return pins_[static_cast<size_t>(n - 1)].pos;
}

void TElem::SetPinPos(int n, Point relative)
{
    if (n < 1 || n > PinCount()) {
        return;
    }
    // The same place again (the element moved and its pins follow) changes nothing the views
    // show; the element's own move has told them already.
    Point &pos = pins_[static_cast<size_t>(n - 1)].pos;
    if (pos != relative) {
        pos = relative;
        Changed();
    }
    // A short-circuit point sits on its wire and does not drag it.
    TPrimitive *link = PinLink(n);
    TWire *wire = link != nullptr ? link->AsWire() : nullptr;
    if (TypeCode() == kTypeShortCircuit || wire == nullptr) {
        return;
    }
    // A free end counts as moving along, so a wire with one free end and the other on a selected
    // element is not dragged here. A wire from a selected element to an unselected one has just
    // its attached end pulled.
    const auto movesAlong = [](const TElem *end) { return end == nullptr || end->IsSelected(); };
    if (movesAlong(wire->StartElem()) && movesAlong(wire->EndElem())) {
        return;
    }
    if (wire->StartElem() == this) {
        wire->MoveStart(1, PinAbsPos(n));
    } else {
        wire->MoveEnd(wire->SegmentCount(), PinAbsPos(n));
    }
}

int TElem::InputCount() const
{
    switch (TypeCode()) {
    case kTypeSource:
        return 0;
    case kTypeCombine:
        return 2;
    default:
        return 1;
    }
}

// Inputs take the lowest numbers: a kTypeCombine element has inputs 1 and 2 and outputs from 3 on,
// a source has outputs from 1 on, and a kTypeAssembly element has input 1 and transit pins after
// it.
PinKind TElem::KindOfPin(int n) const
{
    if (n <= InputCount() && TypeCode() != kTypeSource) {
        return PinKind::Input;
    }
    return TypeCode() == kTypeAssembly ? PinKind::Transit : PinKind::Output;
}

bool TElem::CanDropPin(int n) const
{
    // With one input and three pins, pins 2 and 3 can be dropped but pin 1 cannot. Once pin 1 is
    // the last one left, it can go too.
    return PinCount() <= InputCount() || n > InputCount();
}

void TElem::NearestPin(Point point, int &pin, Point &pinPoint) const
{
    if (PinCount() == 0) {
        pinPoint = Pos();
        return;
    }
    pin = 1;
    pinPoint = PinAbsPos(1);
    // Distances stay squared, which gives the same order without a root. They are 64-bit because
    // the square of a 32-bit difference overflows from 46341 on.
    std::int64_t best = SquaredDistance(point, pinPoint);
    for (int n = 2; n <= PinCount(); ++n) {
        const std::int64_t distance = SquaredDistance(point, PinAbsPos(n));
        if (distance < best) {
            best = distance;
            pin = n;
            pinPoint = PinAbsPos(n);
        }
    }
}

int TElem::LinkCount(const TPrimitive *link) const
{
    int count = 0;
    for (const Pin &pin : pins_) {
        count += pin.link == link ? 1 : 0;
    }
    return count;
}

int TElem::ReplaceLink(const TPrimitive *old, TPrimitive *now)
{
    int deleted = 0;
    // Going downwards keeps a deletion from shifting pins not yet visited, and it removes outputs
    // before inputs are judged. If pins 1 and 2 of a one-input element both link to old, pin 2 is
    // deleted, which makes pin 1 droppable, and the result is 2. If pin 2 links elsewhere, pin 1
    // stays and just loses its link.
    for (int n = PinCount(); n >= 1; --n) {
        if (PinLink(n) != old) {
            continue;
        }
        if (now != nullptr || !CanDropPin(n)) {
            SetPinLink(n, now);
        } else {
            DeletePin(n);
            ++deleted;
        }
    }
    return deleted;
}

Rect TElem::PinMarkerRect(int n) const
{
    const Point p = PinAbsPos(n);
    // Integer division gives 3, so a pin at x = 100 has a marker from 97 to 104, 7 wide.
    const int half = kPinMarkerSize / 2;
    return {p.x - half, p.y - half, p.x - half + kPinMarkerSize, p.y - half + kPinMarkerSize};
}

void TElem::MoveTo(Point point)
{
    // The position must change first: SetPinPos reads PinAbsPos, which adds the element's position
    // to the pin's relative one. The loop then stores the same relative positions again, purely to
    // pull the wires.
    TPrimitive::MoveTo(point);
    // The pin markers follow the element and drag the wire ends attached to their pins.
    if (HasPinMarkers()) {
        for (int n = 1; n <= PinCount(); ++n) {
            SetPinPos(n, PinPos(n));
        }
    }
}

void TElem::WriteText(std::vector<std::string> &lines, bool relative) const
{
    WriteCommonText(lines, relative);
    if (!hasPinList_) {
        return;
    }
    std::string line;
    // Pins at (0, 10) and (20, 10) give "0,10|20,10|". Links are not part of this line.
    for (const Pin &pin : pins_) {
        line += std::to_string(pin.pos.x) + "," + std::to_string(pin.pos.y) + "|";
    }
    lines.push_back(std::move(line));
}

// Returns the first line that does not belong to this block, so the caller must carry on with it
// rather than read another.
std::string TElem::ReadText(TLineSource &source, bool relative)
{
    std::string line = ReadCommonText(source, relative);
    // The pin line is optional: the next record's header, which holds ":", may follow, and
    // its name may contain "|".
    if (line.find('|') == std::string::npos || line.find(':') != std::string::npos) {
        return line;
    }
    ForEachPart(line, '|', [&](std::string_view item) {
        const size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            AddPin({LeadingInt(item.substr(0, comma)), LeadingInt(item.substr(comma + 1))});
        }
    });
    return std::string(source.Next());
}

void TElem::Unlink()
{
    LeaveSelection();
    // Every reference is looked for, not only those the pins name: links read from a file
    // need not be mutual. The reverse indexes name them all.
    const std::vector<TWire *> wires = wiredBy_;
    // Walks a copy, since clearing a wire's end changes wiredBy_. The three tests are independent
    // because one wire can refer to this element in several ways.
    for (TWire *wire : wires) {
        if (wire->StartElem() == this) {
            wire->SetStartElem(nullptr);
        }
        if (wire->EndElem() == this) {
            wire->SetEndElem(nullptr);
        }
        if (wire->ShortPoint() == this) {
            wire->SetShortPoint(nullptr);
        }
    }
    const std::vector<TElem *> linkers = LinkedBy();
    for (TElem *other : linkers) {
        // Skips itself, because ReplaceLink could delete own pins here; links to itself are
        // released with the others below.
        if (other != this) {
            other->ReplaceLink(this, nullptr);
        }
    }
    for (const Pin &pin : pins_) {
        if (pin.link != nullptr) {
            pin.link->RemoveLinker(this);
        }
    }
    pins_.clear();
}

} // namespace velmora
