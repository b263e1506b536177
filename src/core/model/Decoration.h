#pragma once

#include "core/library/Geometry.h"
#include "core/model/LineSource.h"
#include "core/model/SchemeObject.h"

#include <string>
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

// A drawn addition to a scheme that is not part of the network: inscriptions, paragraphs,
// frames, tables and pictures. The scheme owns them in creation order; each stores itself as a
// header line "x,y:keyword" (written by the scheme text) followed by its own block.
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

    // The word of its header line: "надпись", "абзац", "рамка", "таблица" or "рисунок".
    virtual std::string Keyword() const = 0;

    // An identity unique within the scheme for the decoration's life, given when the scheme
    // takes it. Undo records name decorations by it, and a decoration that undo re-creates gets
    // its old one back, so a record never reaches another decoration than its own.
    int Serial() const { return serial_; }
    void SetSerial(int serial) { serial_ = serial; }

    // Scheme position of the top-left corner.
    Point GetPos() const { return pos_; }
    void SetPos(Point pos);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Its area in scheme coordinates.
    Rect BoundsRect() const { return {pos_.x, pos_.y, pos_.x + width_, pos_.y + height_}; }

    // Enters or leaves the scheme's selection.
    void SetSelected(bool selected) override;

    // Appends the block (without the header line).
    virtual void WriteText(std::vector<std::string> &lines) const = 0;
    // Reads the block that follows the header line and hands back the first line after it: the
    // look-ahead line of the caller. It is empty when the source ended inside the block.
    virtual std::string ReadText(TLineSource &source) = 0;

    // A decoration that takes its size from its content cannot be resized with the mouse.
    virtual bool SizesItself() const { return false; }
    // The edges whose band holds the scheme point; none for a decoration that sizes itself.
    EdgeFlags EdgesAt(Point schemePoint) const;
    // The area after dragging the edges to the scheme point: an edge follows the point unless
    // that would make the decoration narrower than 5 or lower than 10 pixels, in which case
    // that edge stays where it is.
    Rect DraggedBounds(EdgeFlags edges, Point schemePoint) const;
    // Applies DraggedBounds.
    void DragEdges(EdgeFlags edges, Point schemePoint);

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
