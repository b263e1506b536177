#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TPrimitive;

// How many primitives of a collection bear each name. A large scheme has hundreds of
// thousands of names and reading it adds them one after the other, so the look-up table is
// one flat array of small slots (open addressing, linear probing, at most four fifths full)
// that stays in the cache, while the names and their bearers are kept apart in the order
// they came: links are read in much the order their primitives were, so the entries a
// reading looks at lie near each other. A bearer given with its name is kept in the name's
// entry, so that the same look-up finds it.
class TNameCounts
{
public:
    // The bearers of a name that were added with it, in no particular order; a name from a
    // file may repeat.
    struct Bearers
    {
        TPrimitive *first = nullptr;
        const std::vector<TPrimitive *> *more = nullptr;

        bool Single() const { return first != nullptr && (more == nullptr || more->empty()); }
        bool Contains(const TPrimitive *prim) const;
    };

    int Count(std::string_view name) const;
    void Add(std::string_view name, TPrimitive *bearer = nullptr);
    // Takes one bearer of the name away (that one, when given); a name none bears is ignored.
    void Remove(std::string_view name, const TPrimitive *bearer = nullptr);
    Bearers BearersOf(std::string_view name) const;
    // Whether some name is borne more than once.
    bool AnyRepeated() const { return repeated_ > 0; }
    // Whether some name is in both tables. Walks both in order: a scheme read from a file asks
    // this once for all its names, where a look-up per name would miss the cache for nearly
    // every one.
    bool SharesAnyWith(const TNameCounts &other) const;
    // Room for that many names without growing.
    void Reserve(size_t names);
    void Clear();

private:
    // A free slot has a count of 0.
    struct Slot
    {
        std::uint32_t hash = 0;
        std::int32_t count = 0;
        std::uint32_t entry = 0;
    };
    struct Entry
    {
        std::string name;
        TPrimitive *first = nullptr;
        std::vector<TPrimitive *> more;
    };

    static std::uint32_t Hash(std::string_view name);
    size_t Mask() const { return slots_.size() - 1; }
    // The slot of the name, or the free slot where it would go; the table must not be empty.
    size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Rebuild(size_t slotCount);

    std::vector<Slot> slots_;
    std::vector<Entry> entries_;
    // Entries of names no longer borne, taken again first.
    std::vector<std::uint32_t> freeEntries_;
    size_t names_ = 0;
    // Names borne more than once.
    size_t repeated_ = 0;
};

} // namespace velmora
