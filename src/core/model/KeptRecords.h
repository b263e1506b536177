#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velmora {

class TPrimitive;
class TSchemeObject;

// Blocks of scheme text kept as written, each placed after the object whose block came just
// before it in the file, so that a save puts it back where it was. A block whose object is
// deleted goes to the end of its section.
class AnchoredBlocks
{
public:
    // After: the object read just before the block; none for the first of its section.
    void Add(const TSchemeObject *after, std::vector<std::string> lines);
    // Appends the blocks that follow the object (none: those before every object).
    void AppendAfter(const TSchemeObject *after, std::vector<std::string> &out) const;
    // Appends, in the order they were read, the blocks whose object is gone.
    void AppendOrphans(std::vector<std::string> &out) const;
    void Forget(const TSchemeObject &object);
    bool Empty() const { return blocks_.empty(); }

private:
    void AppendBlocks(const std::vector<size_t> &indexes, std::vector<std::string> &out) const;

    std::vector<std::vector<std::string>> blocks_;
    std::unordered_map<const TSchemeObject *, std::vector<size_t>> after_;
    std::vector<size_t> orphans_;
};

// What a scheme file holds that the library in use cannot read: the records of primitives of
// kinds it does not define, their link records, and the links of readable primitives to them.
// Opening a scheme with the wrong library must not lose any of it, so it is kept apart from
// the scheme's objects and written back unchanged.
class KeptRecords
{
public:
    // A primitive record of a kind the library lacks: header line and block.
    void AddRecord(const TSchemeObject *after, std::string name, std::vector<std::string> lines);
    // The link record of a kept primitive: its name line and the lines that follow.
    void AddLinkRecord(const TPrimitive *after, std::vector<std::string> lines);
    // Whether a kept primitive has the name.
    bool HoldsName(std::string_view name) const;
    // Link number index (a pin of an element from 1; the start, end and short-circuit point
    // of a wire as 1, 2, 3) of a readable primitive names a kept one.
    void AddLink(const TPrimitive &prim, int index, const std::string &name);
    // The kept name of that link, or none.
    const std::string *LinkName(const TPrimitive &prim, int index) const;

    const AnchoredBlocks &Records() const { return records_; }
    const AnchoredBlocks &LinkRecords() const { return linkRecords_; }
    bool Empty() const { return records_.Empty(); }

    // The object leaves the scheme: blocks placed after it move to the end, its links go.
    void Forget(const TSchemeObject &object);

private:
    AnchoredBlocks records_;
    AnchoredBlocks linkRecords_;
    std::unordered_set<std::string> names_;
    std::unordered_map<const TPrimitive *, std::unordered_map<int, std::string>> links_;
};

} // namespace velmora
