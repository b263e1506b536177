#pragma once

#include "core/library/Library.h"
#include "core/model/Elem.h"
#include "core/model/NameCounts.h"
#include "core/model/PointerMap.h"
#include "core/model/Wire.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

class TScheme;

// A scheme's primitives of one sort, owned in creation order. Generated and changed names are
// unique across both collections of the scheme (see TPrimitive::MakeUniqueName); a file read
// keeps its names as written.
class TPrimitives
{
public:
    explicit TPrimitives(TScheme &scheme) : scheme_(&scheme) { }
    virtual ~TPrimitives();
    TPrimitives(const TPrimitives &) = delete;
    TPrimitives &operator=(const TPrimitives &) = delete;

    TScheme &Scheme() const { return *scheme_; }

    // A new primitive of the kind at the point, its labels placed by the mark offsets; none
    // for a kind this collection does not hold (elements hold element kinds, wires wire
    // kinds). The caller applies the default template row and refreshes the marks. A stored
    // name is taken exactly as given (a scheme file keeps its names); without one the
    // primitive gets the first free generated name.
    TPrimitive *AddPrimitive(const TKind *kind, Point point, std::string_view storedName = {});
    // The first primitive, in creation order, with exactly that name.
    TPrimitive *PrimOfName(std::string_view name) const;
    // Whether another primitive than except has the name.
    bool NameTaken(std::string_view name, const TPrimitive *except) const;
    // Whether two primitives of this collection bear one name.
    bool AnyNameRepeated() const { return nameCounts_.AnyRepeated(); }
    // Whether a primitive of this collection and one of the other bear one name.
    bool SharesAnyNameWith(const TPrimitives &other) const
    {
        return nameCounts_.SharesAnyWith(other.nameCounts_);
    }

    // Destroys a primitive of this collection, leaving no reference to it behind; a removal
    // keeper of the scheme may keep it instead (see TScheme::AddKeeper). A primitive of
    // another collection is ignored.
    void Delete(TPrimitive *prim);
    // Takes back a primitive of this collection that Delete let go of and a removal keeper
    // kept, as the newest one, under its name if that is still free and a generated one
    // otherwise; its links are the caller's to remake.
    void Readmit(std::unique_ptr<TPrimitive> prim);
    // Puts a primitive of this collection at the index (clamped to the collection), keeping
    // the order of the others: undo brings a deleted primitive back to its old place, which is
    // also its place in the scheme file.
    void MoveToIndex(TPrimitive *prim, int index);
    // The same for several primitives at once, in one pass over the collection: each lands at
    // its index, lowest index first (of equal ones the later entry first), the others keep
    // their order, and past the others the rest follow in that order. For primitives that
    // stand after all the others, as re-created ones do, that is what moving each in turn from
    // the lowest index up gives. A primitive given twice keeps its first entry.
    void MoveToIndices(const std::vector<std::pair<TPrimitive *, int>> &placed);
    // Destroys every primitive, last created first.
    void Clear();
    // Destroys every primitive at once, without unlinking them one by one: the whole scheme
    // goes, so no reference survives anyway.
    void DestroyAll();

    int Count() const { return static_cast<int>(items_.size()); }
    // From 0, in creation order.
    TPrimitive &At(int i) const { return *items_.at(static_cast<size_t>(i)); }
    bool Contains(const TPrimitive *prim) const { return Holds(prim); }
    // Whether the object is one of this collection's primitives; it is only compared, so it
    // may be gone already.
    bool Holds(const TSchemeObject *object) const { return members_.Contains(object); }
    const std::vector<std::unique_ptr<TPrimitive>> &Items() const { return items_; }

protected:
    virtual std::unique_ptr<TPrimitive> Create(const TKind &kind, std::string_view storedName) = 0;
    virtual void CountChanged() = 0;

private:
    friend class TPrimitive;

    // Names of the enlisted primitives, so that name checks and the search for the lowest
    // free generated name do not walk the whole collection.
    void Enlist(TPrimitive &prim);
    void Withdraw(TPrimitive &prim);
    // Every number below the result is taken for that identifier.
    int FirstCandidate(const std::string &id) const;
    void SetFirstCandidate(const std::string &id, int number) { firstCandidate_[id] = number; }

    // The primitive's place in items_, searched from the newest end: deletions mostly go
    // last first.
    std::vector<std::unique_ptr<TPrimitive>>::iterator Find(const TPrimitive *prim);

    TScheme *scheme_;
    std::vector<std::unique_ptr<TPrimitive>> items_;
    PointerSet<TSchemeObject> members_;
    // The enlisted primitives by name: names from a file may repeat, and then the first in
    // creation order is looked for among the few.
    TNameCounts nameCounts_;
    TextMap<int> firstCandidate_;
};

class TElems final : public TPrimitives
{
public:
    using TPrimitives::TPrimitives;
    ~TElems() override;

    TElem *AddElem(const TKind *kind, Point point);
    TElem &Elem(int i) const { return *At(i).AsElem(); }

protected:
    std::unique_ptr<TPrimitive> Create(const TKind &kind, std::string_view storedName) override;
    void CountChanged() override;
};

class TWires final : public TPrimitives
{
public:
    using TPrimitives::TPrimitives;
    ~TWires() override;

    TWire *AddWire(const TKind *kind, Point point);
    TWire &Wire(int i) const { return *At(i).AsWire(); }

protected:
    std::unique_ptr<TPrimitive> Create(const TKind &kind, std::string_view storedName) override;
    void CountChanged() override;
};

} // namespace velmora
