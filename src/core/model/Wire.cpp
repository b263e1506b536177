#include "core/model/Wire.h"

#include "core/model/Elem.h"
#include "core/model/Primitives.h"
#include "core/model/Scheme.h"
#include "core/text/Strings.h"

#include <algorithm>

namespace velmora {

namespace {

TBitOrientation Across(TBitOrientation orientation)
{
    return orientation == TBitOrientation::Vertical ? TBitOrientation::Horizontal
                                                    : TBitOrientation::Vertical;
}

} // namespace

TWireBit *TWire::Bit(int n) const
{
    if (n < 1 || n > BitCount()) {
        Host().Error("Обращение к несуществующему куску провода " + std::to_string(n));
        return nullptr;
    }
    return bits_[static_cast<size_t>(n - 1)].get();
}

Point TWire::PointAt(int n) const
{
    if (n <= 0 || bits_.empty()) {
        return Pos();
    }
    return bits_[static_cast<size_t>(std::min(n, BitCount()) - 1)]->end;
}

void TWire::InsertBit(int i)
{
    i = std::clamp(i, 0, BitCount());
    TBitOrientation orientation = TBitOrientation::Vertical;
    if (i > 0) {
        orientation = Across(bits_[static_cast<size_t>(i - 1)]->orientation);
    } else if (!bits_.empty()) {
        orientation = Across(bits_.front()->orientation);
    }
    const Point at = PointAt(i);
    auto bit = std::make_unique<TWireBit>(TWireBit {orientation, at, at, IsSelected()});
    bits_.insert(bits_.begin() + i, std::move(bit));
    Changed();
}

void TWire::AppendBit(TBitOrientation orientation, Point start, Point end)
{
    bits_.push_back(std::make_unique<TWireBit>(TWireBit {orientation, start, end, IsSelected()}));
    Changed();
}

void TWire::DeleteBit(int n)
{
    if (n < 1 || n > BitCount()) {
        return;
    }
    bits_.erase(bits_.begin() + (n - 1));
    Changed();
    // The segments that met the removed one now meet each other; in one line they become one.
    if (n >= 2 && n <= BitCount()) {
        TWireBit &before = *bits_[static_cast<size_t>(n - 2)];
        const TWireBit &after = *bits_[static_cast<size_t>(n - 1)];
        if (before.orientation == after.orientation) {
            before.end = after.end;
            DeleteBit(n);
        }
    }
}

void TWire::MoveStart(int n, Point p)
{
    if (n < 1 || n > BitCount()) {
        // A wire without segments still follows its start element.
        if (n == 1) {
            StorePos(p);
        }
        return;
    }
    TWireBit *bit = bits_[static_cast<size_t>(n - 1)].get();
    const bool endMoves = bit->IsVertical() ? p.x != bit->start.x : p.y != bit->start.y;
    // A new last segment starts where the wire used to end, so the far end stays in place.
    if (endMoves && n == BitCount()) {
        InsertBit(n);
    }
    if (bit->IsVertical()) {
        bit->end.x = p.x;
    } else {
        bit->end.y = p.y;
    }
    bit->start = p;
    Changed();
    if (n == 1) {
        StorePos(p);
    }
    if (endMoves) {
        MoveStart(n + 1, bit->end);
    }
}

void TWire::MoveEnd(int n, Point p)
{
    if (n < 1 || n > BitCount()) {
        return;
    }
    TWireBit *bit = bits_[static_cast<size_t>(n - 1)].get();
    const bool startMoves = bit->IsVertical() ? p.x != bit->start.x : p.y != bit->start.y;
    // A new first segment starts at the wire's position, so the near end stays in place.
    if (startMoves && n == 1) {
        InsertBit(0);
        ++n;
    }
    if (bit->IsVertical()) {
        bit->start.x = p.x;
    } else {
        bit->start.y = p.y;
    }
    bit->end = p;
    Changed();
    if (startMoves) {
        MoveEnd(n - 1, bit->start);
    } else if (bit->start == bit->end && BitCount() > 1) {
        // The last remaining segment stays even when empty: the wire keeps its geometry.
        DeleteBit(n);
    }
}

bool TWire::DragBit(int n, Point offset)
{
    if (n <= 1 || n >= BitCount()) {
        return false;
    }
    TWireBit &bit = *bits_[static_cast<size_t>(n - 1)];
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

void TWire::SetSelected(bool selected)
{
    if (selected == IsSelected()) {
        return;
    }
    for (auto &bit : bits_) {
        bit->highlighted = selected;
    }
    TPrimitive::SetSelected(selected);
}

void TWire::MoveTo(Point point)
{
    const Point offset = Difference(point, Pos());
    for (auto &bit : bits_) {
        bit->start = Shifted(bit->start, offset);
        bit->end = Shifted(bit->end, offset);
    }
    TPrimitive::MoveTo(point);
}

void TWire::WriteText(std::vector<std::string> &lines, bool relative) const
{
    WriteCommonText(lines, relative);
    std::string line;
    for (const auto &bit : bits_) {
        if (bit->IsVertical()) {
            line += "V" + std::to_string(bit->end.y - bit->start.y) + "|";
        } else {
            line += "H" + std::to_string(bit->end.x - bit->start.x) + "|";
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
    Point at = PointAt(BitCount());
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
        AppendBit(horizontal ? TBitOrientation::Horizontal : TBitOrientation::Vertical, at, end);
        at = end;
    });
    return std::string(source.Next());
}

void TWire::Unlink()
{
    LeaveSelection();
    TElem *shortPoint = shortPoint_;
    shortPoint_ = nullptr;
    start_ = nullptr;
    end_ = nullptr;
    // Every element is looked at, not only the ends: links read from a file need not be
    // mutual.
    TElems &elems = Scheme().Elems();
    for (int i = 0; i < elems.Count(); ++i) {
        elems.Elem(i).ReplaceLink(this, nullptr);
    }
    bits_.clear();
    // The short-circuit point placed on the wire goes with it.
    if (shortPoint != nullptr) {
        elems.Delete(shortPoint);
    }
}

} // namespace velmora
