#pragma once

#include "core/model/PointMath.h"

#include "core/library/Geometry.h"
#include "core/model/LineSource.h"
#include "core/model/SchemeObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TScheme;

// The edges of a decoration that a mouse drag resizes: the right and the bottom one.
struct EdgeFlags
{
    bool right = false;
    bool bottom = false;

    bool Any() const { return right || bottom; }
    friend bool operator==(const EdgeFlags &, const EdgeFlags &) = default;
};

// The mouse cursor over a decoration: a sizing cursor over its edges, the arrow elsewhere.
enum class SizingCursor
{
    Arrow,
    Diagonal, // both edges: top-left to bottom-right
    Horizontal, // right edge
    Vertical, // bottom edge
};

SizingCursor CursorOf(EdgeFlags edges);

// The sorts of decoration, each stored under its own header word.
enum class DecorationKind
{
    Inscription, // "надпись"
    Paragraph, // "абзац"
    Frame, // "рамка"
    Table, // "таблица"
    Picture, // "рисунок"
};

std::string_view KeywordOf(DecorationKind kind);
// The sort a header word names; none for a word that names no decoration.
std::optional<DecorationKind> DecorationKindOf(std::string_view keyword);

// A drawn addition to a scheme that is not part of the network: inscriptions, paragraphs,
// frames, tables and pictures. The scheme owns them in creation order; each stores itself as a
// header line "x,y:keyword" (written by the scheme text) followed by its own block, which holds
// no positions, so that it reads and writes the same whether relative or not.
class TDecoration : public TSchemeObject
{
public:
    // The band along the right and bottom edges that grabs the edge, and the smallest size a
    // drag leaves.
    static constexpr int kEdgeBand = 5;
    static constexpr int kMinDragWidth = 5;
    static constexpr int kMinDragHeight = 10;

    TDecoration(TScheme &scheme, Point pos, int width, int height);
    ~TDecoration() override;

    TScheme &Scheme() const { return *scheme_; }

    TDecoration *AsDecoration() final { return this; }
    const TDecoration *AsDecoration() const final { return this; }
    // The painter and the dialogs, which differ for every sort, switch on it.
    virtual DecorationKind Kind() const = 0;
    // The word of its header line.
    std::string Keyword() const { return std::string(KeywordOf(Kind())); }
    std::string HeaderText() const final { return Keyword(); }

    // An identity unique within the scheme for the decoration's life, given when the scheme
    // takes it. Undo records name decorations by it, and a decoration that undo re-creates gets
    // its old one back, so a record never reaches another decoration than its own.
    int Serial() const { return serial_; }
    void SetSerial(int serial) { serial_ = serial; }

    // Scheme position of the top-left corner.
    Point Pos() const final { return pos_; }
    void MoveTo(Point pos) final;
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect BoundsRect() const final { return RectAt(pos_, width_, height_); }

    // Enters or leaves the scheme's selection.
    void SetSelected(bool selected) override;

    // A decoration that takes its size from its content cannot be resized with the mouse.
    virtual bool SizesItself() const { return false; }
    // Whether a press at a scheme point within its area is its own, rather than one it lets
    // through to what lies beneath it. A decoration takes every press on it; a frame, drawn
    // around other objects, keeps them reachable.
    virtual bool TakesPress(Point /*schemePoint*/) const { return true; }
    // The edges whose band holds the scheme point; none for a decoration that sizes itself.
    EdgeFlags EdgesAt(Point schemePoint) const;
    // The area after dragging the edges to the scheme point: an edge follows the point unless
    // that would make the decoration narrower than 5 or lower than 10 pixels, in which case
    // that edge stays where it is.
    Rect DraggedBounds(EdgeFlags edges, Point schemePoint) const;
    // Applies DraggedBounds.
    void DragEdges(EdgeFlags edges, Point schemePoint);

    // A decoration that shows values of the scheme computes them anew; the others show only
    // what the user wrote.
    virtual void RefreshValues() { }

protected:
    void SetSize(int width, int height);

private:
    TScheme *scheme_;
    int serial_ = 0;
    Point pos_;
    int width_;
    int height_;
};

} // namespace velmora
