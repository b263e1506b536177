#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// How many primitives of a collection bear each name. A large scheme has hundreds of
// thousands of names and reading it adds them one after the other, so they are kept in one
// flat table (open addressing, linear probing, at most four fifths full): adding or looking up
// a name mostly reads one slot, and a short name needs no heap block of its own.
class TNameCounts
{
public:
    int Count(std::string_view name) const;
    void Add(std::string_view name);
    // Takes one bearer of the name away; a name none bears is ignored.
    void Remove(std::string_view name);
    // Room for that many names without growing.
    void Reserve(size_t names);
    void Clear();

private:
    // A free slot has a count of 0.
    struct Slot
    {
        std::uint32_t hash = 0;
        int count = 0;
        std::string name;
    };

    static std::uint32_t Hash(std::string_view name);
    size_t Mask() const { return slots_.size() - 1; }
    // The slot of the name, or the free slot where it would go; the table must not be empty.
    size_t SlotOf(std::string_view name, std::uint32_t hash) const;
    void Rebuild(size_t slotCount);

    std::vector<Slot> slots_;
    size_t names_ = 0;
};

} // namespace velmora
