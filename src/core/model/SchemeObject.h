#pragma once

#include "core/library/Geometry.h"
#include "core/model/LineSource.h"
#include "core/model/PointMath.h"

#include <string>
#include <vector>

namespace velmora {

class TDecoration;
class TElem;
class TPrimitive;
class TWire;

// Anything of a scheme that the user can select: the primitives of the network (elements and
// wires) and the decorations drawn beside it. Every object answers where it lies, how it moves
// and how it is written to scheme text and read back; what only one sort of object has is
// reached through the As... accessors, which give none for every other sort.
//
// Its selected flag is true exactly while it is in the scheme's selection; SetSelected keeps
// both in step.
class TSchemeObject
{
public:
    TSchemeObject() = default;
    virtual ~TSchemeObject() = default;
    TSchemeObject(const TSchemeObject &) = delete;
    TSchemeObject &operator=(const TSchemeObject &) = delete;

    // The class name that messages about an unexpected object show.
    virtual std::string ClassName() const = 0;

    // The object as a primitive (an element or a wire), as an element, as a wire, as a
    // decoration; none when it is not one. The scheme keeps primitives and decorations in
    // separate lists, and names them differently, so code that finds an object again or
    // removes it asks which it is.
    virtual TPrimitive *AsPrimitive() { return nullptr; }
    virtual const TPrimitive *AsPrimitive() const { return nullptr; }
    virtual TElem *AsElem() { return nullptr; }
    virtual const TElem *AsElem() const { return nullptr; }
    virtual TWire *AsWire() { return nullptr; }
    virtual const TWire *AsWire() const { return nullptr; }
    virtual TDecoration *AsDecoration() { return nullptr; }
    virtual const TDecoration *AsDecoration() const { return nullptr; }

    // The point its record in scheme text is written at: an element's top-left picture
    // corner, the start of a wire's first segment, a decoration's top-left corner.
    virtual Point Pos() const = 0;
    // The part of the scheme it covers: an element's picture and a decoration's area (right
    // and bottom edges exclusive), the box of a wire's segment ends.
    virtual Rect BoundsRect() const = 0;
    // Puts its position at the point; whatever hangs on it (mark labels, wire ends at pins)
    // follows.
    virtual void MoveTo(Point point) = 0;
    void MoveBy(Point offset) { MoveTo(Shifted(Pos(), offset)); }
    // Asks the memory for what a move reads besides the object itself (its labels, a wire's
    // segments): a walk that moves many objects asks a few objects ahead, so that it does not
    // wait for each of them in turn.
    virtual void PrefetchMoved() const { }

    // What its header line holds after the coordinates: a primitive's kind identifier and its
    // name ("Q:Q1"), a decoration's keyword ("рамка"). A reader creates the object from it
    // before the block is read.
    virtual std::string HeaderText() const = 0;
    // Appends the object's block (the lines after its header line). Relative: the positions in
    // the block are taken from the object's own position, as a copied group keeps them.
    virtual void WriteText(std::vector<std::string> &lines, bool relative) const = 0;
    // Reads a block that WriteText wrote with the same relative flag, taking its lines from the
    // source, and hands back the first line that is not part of the block: the look-ahead line
    // of the caller, empty when the source ended inside the block.
    virtual std::string ReadText(TLineSource &source, bool relative) = 0;

    virtual void SetSelected(bool selected) = 0;
    bool IsSelected() const { return selected_; }

protected:
    void StoreSelected(bool selected) { selected_ = selected; }

private:
    // The selection keeps its membership here, so that selecting a whole scheme looks
    // nothing up.
    friend class Selection;

    bool selected_ = false;
    bool inSelection_ = false;
};

} // namespace velmora
