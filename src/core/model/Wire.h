#pragma once

#include "core/model/Primitive.h"

#include <memory>

namespace velmora {

enum class SegmentOrientation
{
    Horizontal = 0,
    Vertical = 1,
};

// One straight piece of a wire, in scheme coordinates: a horizontal piece has equal y at its
// ends, a vertical one equal x. It is drawn blue while its wire is selected.
struct WireSegment
{
    SegmentOrientation orientation = SegmentOrientation::Vertical;
    Point start;
    Point end;
    bool highlighted = false;

    bool IsVertical() const { return orientation == SegmentOrientation::Vertical; }
};

// A wire: a cable or a jumper running from an output pin of its start element to an input of
// its end element, as a chain of horizontal and vertical segments. Segment 1 starts at the
// wire's position and each next one where the previous ends. A short-circuit point may sit
// on the wire; it is an element of the scheme, but it goes with the wire.
class TWire final : public TPrimitive
{
public:
    std::string ClassName() const override { return "TWire"; }
    TWire *AsWire() override { return this; }
    const TWire *AsWire() const override { return this; }

    TElem *StartElem() const { return start_; }
    TElem *EndElem() const { return end_; }
    TElem *ShortPoint() const { return shortPoint_; }
    void SetStartElem(TElem *elem) { Attach(start_, elem); }
    void SetEndElem(TElem *elem) { Attach(end_, elem); }
    void SetShortPoint(TElem *elem) { Attach(shortPoint_, elem); }

    int SegmentCount() const { return static_cast<int>(segments_.size()); }
    // Segment n (from 1); outside the segments an error and none.
    WireSegment *Segment(int n) const;
    // The end of segment n; the wire's position for n <= 0.
    Point PointAt(int n) const;
    // A zero-length segment at PointAt(i) that becomes segment i + 1, turned across segment i
    // (across segment 1 for i = 0; a first segment is vertical).
    void InsertSegment(int i);
    // Removes segment n; neighbours that now line up are merged.
    void DeleteSegment(int n);
    // Moves the start of segment n to p, keeping the segment straight; the following segments
    // follow (a new one is added at the end if needed).
    void MoveStart(int n, Point p);
    // Moves the end of segment n to p, keeping it straight; the preceding segments follow (a
    // new first one is added if needed); a segment shrunk to nothing is removed.
    void MoveEnd(int n, Point p);
    // Drags inner segment n across its direction (a vertical one sideways, a horizontal one
    // up or down) with its neighbours staying attached. The first and last segments follow
    // their pins and cannot be dragged. Returns whether anything moved.
    bool DragSegment(int n, Point offset);

    // The smallest box holding the wire's position and every segment end.
    Rect BoundsRect() const override;

    // Segments turn blue (selected) or black.
    void SetSelected(bool selected) override;
    // Every segment and label moves by the offset from the old position.
    void MoveTo(Point point) override;

    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    std::string ReadText(TLineSource &source, bool relative) override;

protected:
    void Unlink() override;

private:
    friend class TWires;
    using TPrimitive::TPrimitive;

    void AppendSegment(SegmentOrientation orientation, Point start, Point end);
    // Points one of the wire's ends at the element, keeping the elements' wire indexes.
    void Attach(TElem *&end, TElem *elem);

    std::vector<std::unique_ptr<WireSegment>> segments_;
    TElem *start_ = nullptr;
    TElem *end_ = nullptr;
    TElem *shortPoint_ = nullptr;
};

} // namespace velmora
