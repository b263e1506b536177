#include "core/model/Decoration.h"

#include "core/model/Scheme.h"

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

TDecoration::TDecoration(TScheme &scheme, Point pos, int width, int height)
    : scheme_(&scheme), pos_(pos), width_(width), height_(height)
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
    const int x = schemePoint.x - pos_.x;
    const int y = schemePoint.y - pos_.y;
    return {x + kEdgeBand >= width_, y + kEdgeBand >= height_};
}

Rect TDecoration::DraggedBounds(EdgeFlags edges, Point schemePoint) const
{
    const int x = schemePoint.x - pos_.x;
    const int y = schemePoint.y - pos_.y;
    const int width = edges.right && x >= kMinDragWidth ? x : width_;
    const int height = edges.bottom && y >= kMinDragHeight ? y : height_;
    return {pos_.x, pos_.y, pos_.x + width, pos_.y + height};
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
    width_ = width;
    height_ = height;
    scheme_->ObjectChanged(*this);
}

} // namespace velmora
