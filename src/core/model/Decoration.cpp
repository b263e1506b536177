/*
 * Keeps the place, size and selection state of a drawn addition to the scheme, translates its kind
 * to a stored keyword and back, and turns mouse points into edge drags. A drag runs from EdgesAt
 * through DraggedBounds to SetSize, which limits the size. Position and size are stored before the
 * scheme is told of a change, so it finds the new values.
 */
#include "core/model/Decoration.h"

#include "core/model/LineSource.h"
#include "core/model/Scheme.h"

#include <algorithm>

#include <iterator>

namespace velmora {

SizingCursor CursorOf(EdgeFlags edges)
{
    if (edges.right && edges.bottom) {
        return SizingCursor::Diagonal;
    }
    if (edges.right) {
        return SizingCursor::Horizontal;
    }
    return edges.bottom ? SizingCursor::Vertical : SizingCursor::Arrow;
}

namespace {

struct KindWord
{
    DecorationKind kind;
    std::string_view keyword;
};

constexpr KindWord kKindWords[] = {
    {DecorationKind::Inscription, "надпись"},
    {DecorationKind::Paragraph, "абзац"},
    {DecorationKind::Frame, "рамка"},
    {DecorationKind::Table, "таблица"},
    {DecorationKind::Picture, "рисунок"},
};

// Row i must hold the kind whose value is i: Table has the value 3 and stands in row 3. A new kind
// needs its row at the place of its value, because KeywordOf indexes the table directly.
constexpr bool InKindOrder()
{
    for (size_t i = 0; i < std::size(kKindWords); ++i) {
        if (static_cast<size_t>(kKindWords[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "KeywordOf looks a keyword up by its kind");

} // namespace

std::string_view KeywordOf(DecorationKind kind)
{
    return kKindWords[static_cast<size_t>(kind)].keyword;
}

std::optional<DecorationKind> DecorationKindOf(std::string_view keyword)
{
    for (const KindWord &word : kKindWords) {
        if (word.keyword == keyword) {
            return word.kind;
        }
    }
    return std::nullopt;
}

namespace {

// A size as long as any length the plane holds at most, whatever a file or a picture gives:
// with a position inside the plane, the far edge still fits in 32 bits.
int PlaneSize(int size)
{
    return std::clamp(size, -kMaxSchemeCoordinate, kMaxSchemeCoordinate);
}

} // namespace

TDecoration::TDecoration(TScheme &scheme, Point pos, int width, int height)
    : scheme_(&scheme), pos_(pos), width_(PlaneSize(width)), height_(PlaneSize(height))
{ }

TDecoration::~TDecoration()
{
    // A decoration destroyed without going through the scheme must not stay in the selection.
    if (IsSelected()) {
        scheme_->Selection().RemoveControl(this);
    }
}

void TDecoration::SetSelected(bool selected)
{
    // Without this return, a repeated call would enter the decoration in the selection a second
    // time.
    if (selected == IsSelected()) {
        return;
    }
    StoreSelected(selected);
    if (selected) {
        scheme_->Selection().AddControl(this);
    } else {
        scheme_->Selection().RemoveControl(this);
    }
}

EdgeFlags TDecoration::EdgesAt(Point schemePoint) const
{
    if (SizesItself()) {
        return {};
    }
    const Point at = Difference(schemePoint, pos_);
    // At 100 by 40, the offset (97, 10) grabs the right edge and (97, 36) grabs both. Points
    // beyond an edge count too. The sums are 64-bit so that a far offset cannot overflow.
    return {std::int64_t {at.x} + kEdgeBand >= width_, std::int64_t {at.y} + kEdgeBand >= height_};
}

Rect TDecoration::DraggedBounds(EdgeFlags edges, Point schemePoint) const
{
    const Point drag = Difference(schemePoint, pos_);
    // From a width of 100, an offset of 60 gives 60, while an offset of 4 keeps 100. The height is
    // judged separately, so one edge can follow while the other stays.
    const int width = edges.right && drag.x >= kMinDragWidth ? drag.x : width_;
    const int height = edges.bottom && drag.y >= kMinDragHeight ? drag.y : height_;
    return RectAt(pos_, width, height);
}

void TDecoration::DragEdges(EdgeFlags edges, Point schemePoint)
{
    const Rect bounds = DraggedBounds(edges, schemePoint);
    SetSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void TDecoration::MoveTo(Point pos)
{
    pos_ = pos;
    scheme_->ObjectChanged(*this);
}

void TDecoration::SetSize(int width, int height)
{
    width_ = PlaneSize(width);
    height_ = PlaneSize(height);
    scheme_->ObjectChanged(*this);
}

} // namespace velmora
