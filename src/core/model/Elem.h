#pragma once

#include "core/model/PinKind.h"
#include "core/model/Primitive.h"

namespace velmora {

// Pin markers are 7 x 7 squares centred on their pins.
inline constexpr int kPinMarkerSize = 7;

// An element: a primitive with a picture and pins. Pin n links to a wire, directly to another
// element, or to nothing. Pins are numbered from 1; their positions are relative to the
// element's position.
class TElem final : public TPrimitive
{
public:
    std::string ClassName() const override { return "TElem"; }
    TElem *AsElem() override { return this; }
    const TElem *AsElem() const override { return this; }
    const TElemKind &ElemKind() const;

    // The picture control: placed at the position, as large as the right and bottom edges of
    // the kind's picture bounds.
    Point PictureSize() const;
    Rect PictureRect() const;
    Rect BoundsRect() const override { return PictureRect(); }

    int PinCount() const { return static_cast<int>(pins_.size()); }
    // Appends a pin with no link at a relative position; returns its number.
    int AddPin(Point relative);
    // Removes pin n; later pins move down by one. A number outside the pins is ignored.
    void DeletePin(int n);
    // Outside 1..PinCount: none, and setting is ignored.
    TPrimitive *PinLink(int n) const;
    void SetPinLink(int n, TPrimitive *link);
    // (1, 1) for an element that never had a pin.
    Point PinPos(int n) const;
    Point PinAbsPos(int n) const { return Shifted(Pos(), PinPos(n)); }
    // Stores the pin's position and drags the end of a wire linked there, unless both ends of
    // that wire take part in the move (then the wire moves as a whole).
    void SetPinPos(int n, Point relative);
    // Whether the element ever had a pin: only then its block has a pin line.
    bool HasPinList() const { return hasPinList_; }

    int InputCount() const;
    PinKind KindOfPin(int n) const;
    // An input pin of an element that still has outputs cannot be dropped: it keeps the
    // element's place in the feeding chain.
    bool CanDropPin(int n) const;
    // The pin nearest to a point (the lowest number wins ties). Without pins the pin point is
    // the element's position and the pin number is left as it was.
    void NearestPin(Point point, int &pin, Point &pinPoint) const;
    int LinkCount(const TPrimitive *link) const;
    // Every pin linked to old, from the last to the first, links to now instead; with no new
    // primitive a pin that may be dropped is deleted. Returns the number of pins deleted.
    int ReplaceLink(const TPrimitive *old, TPrimitive *now);

    // Pin markers exist while the element is selected.
    bool HasPinMarkers() const { return IsSelected(); }
    // The marker of pin n in scheme coordinates.
    Rect PinMarkerRect(int n) const;

    // Moves the picture and the labels; while selected, the pins' wire ends follow.
    void MoveTo(Point point) override;
    // Moves the picture and the labels when every wire moves too, so that no wire end has to
    // follow a pin: the whole scheme moving as one.
    void MoveWithEverything(Point offset) { TPrimitive::MoveTo(Shifted(Pos(), offset)); }

    void WriteText(std::vector<std::string> &lines, bool relative) const override;
    std::string ReadText(TLineSource &source, bool relative) override;

protected:
    void Unlink() override;

private:
    friend class TElems;
    friend class TWire;
    using TPrimitive::TPrimitive;

    // The wires that start, end or have their short-circuit point here, once per such end:
    // unlinking the element visits only them. Kept by the wires' end setters.
    void AddWiring(TWire *wire) { wiredBy_.push_back(wire); }
    void RemoveWiring(const TWire *wire);

    struct Pin
    {
        Point pos;
        TPrimitive *link = nullptr;
    };
    std::vector<Pin> pins_;
    bool hasPinList_ = false;
    std::vector<TWire *> wiredBy_;
};

} // namespace velmora
