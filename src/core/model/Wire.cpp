#include "core/model/Wire.h"

#include "core/text/Translation.h"

#include "core/model/Elem.h"
#include "core/model/Prefetch.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace velmora {

namespace {

SegmentOrientation Across(SegmentOrientation orientation)
{
    return orientation == SegmentOrientation::Vertical ? SegmentOrientation::Horizontal
                                                       : SegmentOrientation::Vertical;
}

} // namespace

const WireSegment *TWire::Segment(int n) const
{
    if (n < 1 || n > SegmentCount()) {
        Host().Error(WithValues(
            Tr("Wire", "Обращение к несуществующему куску провода %1"), {std::to_string(n)}));
        return nullptr;
    }
    return &segments_[static_cast<size_t>(n - 1)];
}

Point TWire::PointAt(int n) const
{
    if (n <= 0 || segments_.empty()) {
        return Pos();
    }
    return segments_[static_cast<size_t>(std::min(n, SegmentCount()) - 1)].end;
}

Rect TWire::BoundsRect() const
{
    const Point start = Pos();
    Rect bounds {start.x, start.y, start.x, start.y};
    for (const WireSegment &bit : segments_) {
        bounds = UniteRects(bounds, {bit.end.x, bit.end.y, bit.end.x, bit.end.y});
    }
    return bounds;
}

void TWire::InsertSegment(int i)
{
    i = std::clamp(i, 0, SegmentCount());
    SegmentOrientation orientation = SegmentOrientation::Vertical;
    if (i > 0) {
        orientation = Across(segments_[static_cast<size_t>(i - 1)].orientation);
    } else if (!segments_.empty()) {
        orientation = Across(segments_.front().orientation);
    }
    const Point at = PointAt(i);
    segments_.insert(segments_.begin() + i, WireSegment {orientation, at, at});
    Changed();
}

void TWire::AppendSegment(SegmentOrientation orientation, Point start, Point end)
{
    segments_.push_back(WireSegment {orientation, start, end});
    Changed();
}

void TWire::DeleteSegment(int n)
{
    if (n < 1 || n > SegmentCount()) {
        return;
    }
    segments_.erase(segments_.begin() + (n - 1));
    Changed();
    // The segments that met the removed one now meet each other; in one line they become one.
    if (n >= 2 && n <= SegmentCount()) {
        WireSegment &before = segments_[static_cast<size_t>(n - 2)];
        const WireSegment &after = segments_[static_cast<size_t>(n - 1)];
        if (before.orientation == after.orientation) {
            before.end = after.end;
            DeleteSegment(n);
        }
    }
}

void TWire::MoveStart(int n, Point p)
{
    if (n < 1 || n > SegmentCount()) {
        // A wire without segments still follows its start element.
        if (n == 1) {
            StorePos(p);
        }
        return;
    }
    const WireSegment &before = segments_[static_cast<size_t>(n - 1)];
    const bool endMoves = before.IsVertical() ? p.x != before.start.x : p.y != before.start.y;
    // A new last segment starts where the wire used to end, so the far end stays in place.
    if (endMoves && n == SegmentCount()) {
        InsertSegment(n);
    }
    // Taken after the insertion, which may move the segments.
    WireSegment &bit = segments_[static_cast<size_t>(n - 1)];
    if (bit.IsVertical()) {
        bit.end.x = p.x;
    } else {
        bit.end.y = p.y;
    }
    bit.start = p;
    const Point end = bit.end;
    Changed();
    if (n == 1) {
        StorePos(p);
    }
    if (endMoves) {
        MoveStart(n + 1, end);
    }
}

void TWire::MoveEnd(int n, Point p)
{
    if (n < 1 || n > SegmentCount()) {
        return;
    }
    const WireSegment &before = segments_[static_cast<size_t>(n - 1)];
    const bool startMoves = before.IsVertical() ? p.x != before.start.x : p.y != before.start.y;
    // A new first segment starts at the wire's position, so the near end stays in place.
    if (startMoves && n == 1) {
        InsertSegment(0);
        ++n;
    }
    // Taken after the insertion, which may move the segments.
    WireSegment &bit = segments_[static_cast<size_t>(n - 1)];
    if (bit.IsVertical()) {
        bit.start.x = p.x;
    } else {
        bit.start.y = p.y;
    }
    bit.end = p;
    const Point start = bit.start;
    const bool empty = bit.start == bit.end;
    Changed();
    if (startMoves) {
        MoveEnd(n - 1, start);
    } else if (empty && SegmentCount() > 1) {
        // The last remaining segment stays even when empty: the wire keeps its geometry.
        DeleteSegment(n);
    }
}

bool TWire::DragSegment(int n, Point offset)
{
    if (n <= 1 || n >= SegmentCount()) {
        return false;
    }
    WireSegment &bit = segments_[static_cast<size_t>(n - 1)];
    const Point across = bit.IsVertical() ? Point {offset.x, 0} : Point {0, offset.y};
    if (across == Point {}) {
        return false;
    }
    bit.start = Shifted(bit.start, across);
    bit.end = Shifted(bit.end, across);
    Changed();
    const Point start = bit.start;
    MoveStart(n + 1, bit.end);
    MoveEnd(n - 1, start);
    return true;
}

void TWire::MoveTo(Point point)
{
    const Point offset = Difference(point, Pos());
    for (WireSegment &bit : segments_) {
        bit.start = Shifted(bit.start, offset);
        bit.end = Shifted(bit.end, offset);
    }
    TPrimitive::MoveTo(point);
}

void TWire::PrefetchMoved() const
{
    TPrimitive::PrefetchMoved();
    PrefetchForWrite(segments_.data(), segments_.size() * sizeof(WireSegment));
}

void TWire::WriteText(std::vector<std::string> &lines, bool relative) const
{
    WriteCommonText(lines, relative);
    std::string line;
    for (const WireSegment &bit : segments_) {
        if (bit.IsVertical()) {
            line += "V" + std::to_string(bit.end.y - bit.start.y) + "|";
        } else {
            line += "H" + std::to_string(bit.end.x - bit.start.x) + "|";
        }
    }
    lines.push_back(std::move(line));
}

std::string TWire::ReadText(TLineSource &source, bool relative)
{
    std::string line = ReadCommonText(source, relative);
    if (line.find('|') == std::string::npos) {
        return line;
    }
    Point at = PointAt(SegmentCount());
    ForEachPart(line, '|', [&](std::string_view item) {
        if (item.empty()) {
            return;
        }
        const bool horizontal = item[0] == 'H';
        const std::int32_t length = LeadingInt(item.substr(1));
        // A chain of long segments stays on the scheme plane.
        const auto along = [length](std::int32_t from) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(
                std::int64_t {from} + length, -kMaxSchemeCoordinate, kMaxSchemeCoordinate));
        };
        const Point end = horizontal ? Point {along(at.x), at.y} : Point {at.x, along(at.y)};
        AppendSegment(
            horizontal ? SegmentOrientation::Horizontal : SegmentOrientation::Vertical, at, end);
        at = end;
    });
    return std::string(source.Next());
}

void TWire::Attach(TElem *&end, TElem *elem)
{
    if (end == elem) {
        return;
    }
    if (end != nullptr) {
        end->RemoveWiring(this);
    }
    end = elem;
    if (elem != nullptr) {
        elem->AddWiring(this);
    }
}

void TWire::Unlink()
{
    LeaveSelection();
    TElem *shortPoint = shortPoint_;
    SetShortPoint(nullptr);
    SetStartElem(nullptr);
    SetEndElem(nullptr);
    // Every element linked here is visited, not only the ends: links read from a file need
    // not be mutual.
    const std::vector<TElem *> linkers = LinkedBy();
    for (TElem *elem : linkers) {
        elem->ReplaceLink(this, nullptr);
    }
    TElems &elems = Scheme().Elems();
    // The segments stay: a deleted wire that undo keeps comes back with them.
    // The short-circuit point placed on the wire goes with it.
    if (shortPoint != nullptr) {
        elems.Delete(shortPoint);
    }
}

} // namespace velmora
