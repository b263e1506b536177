/*
 * Counts names in a hash table of small slots that point by index into a separate list of entries
 * holding the name text and its bearers. Look-ups, additions and removals all go through one
 * probe, which relies on a power-of-two slot count and at least one free slot. Adding therefore
 * grows the table before probing, and removing closes the gap it leaves.
 */
#include "core/model/NameCounts.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

namespace velmora {

namespace {

// Free slots for at least a fifth of the table, so that a search soon meets one.
size_t SlotsFor(size_t names)
{
    // Mask() needs a power of two: 12 names give 12 + 3 + 1 = 16 slots, 13 give 17, rounded up to
    // 32.
    return std::bit_ceil(names + names / 4 + 1);
}

} // namespace

std::uint32_t TNameCounts::Hash(std::string_view name)
{
    // Cut to 32 bits to fit a slot; two names may share a code, so SlotOf still compares the text.
    return static_cast<std::uint32_t>(std::hash<std::string_view> {}(name));
}

size_t TNameCounts::SlotOf(std::string_view name, std::uint32_t hash) const
{
    // Comparing the stored hash first keeps the probe out of entries_ until a match is likely.
    size_t i = hash & Mask();
    while (
        slots_[i].count != 0 && (slots_[i].hash != hash || entries_[slots_[i].entry].name != name))
        i = (i + 1) & Mask();
    return i;
}

bool TNameCounts::Bearers::Contains(const TPrimitive *prim) const
{
    return prim != nullptr
        && (prim == first
            || (more != nullptr && std::find(more->begin(), more->end(), prim) != more->end()));
}

int TNameCounts::Count(std::string_view name) const
{
    // An empty table has no valid Mask(), hence the check before probing; an absent name lands on
    // a free slot, whose count is 0.
    return slots_.empty() ? 0 : slots_[SlotOf(name, Hash(name))].count;
}

TNameCounts::Bearers TNameCounts::BearersOf(std::string_view name) const
{
    if (slots_.empty()) {
        return {};
    }
    const Slot &slot = slots_[SlotOf(name, Hash(name))];
    if (slot.count == 0)
        return {};
    const Entry &entry = entries_[slot.entry];
    // Points into entries_, so the result must not be kept across a later change to the table.
    return Bearers {entry.first, &entry.more};
}

void TNameCounts::Add(std::string_view name, TPrimitive *bearer)
{
    // Grows before the slot is looked up, since Rebuild would leave the reference below dangling.
    if (SlotsFor(names_ + 1) > slots_.size())
        Rebuild(SlotsFor(names_ + 1));
    const std::uint32_t hash = Hash(name);
    Slot &slot = slots_[SlotOf(name, hash)];
    if (slot.count == 0) {
        slot.hash = hash;
        if (freeEntries_.empty()) {
            slot.entry = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back({std::string(name), nullptr, {}});
        } else {
            slot.entry = freeEntries_.back();
            freeEntries_.pop_back();
            entries_[slot.entry].name = name;
        }
        ++names_;
    }
    // Only the step from 1 to 2 makes a name repeated; a third bearer changes nothing here.
    if (++slot.count == 2)
        ++repeated_;
    if (bearer == nullptr) {
        return;
    }
    Entry &entry = entries_[slot.entry];
    if (entry.first == nullptr) {
        entry.first = bearer;
    } else {
        entry.more.push_back(bearer);
    }
}

void TNameCounts::Remove(std::string_view name, const TPrimitive *bearer)
{
    if (slots_.empty())
        return;
    size_t hole = SlotOf(name, Hash(name));
    Slot &slot = slots_[hole];
    if (slot.count == 0)
        return;
    Entry &entry = entries_[slot.entry];
    if (bearer != nullptr && bearer == entry.first) {
        entry.first = nullptr;
        if (!entry.more.empty()) {
            // Keeps first filled while more holds anyone, which Single() depends on.
            entry.first = entry.more.back();
            entry.more.pop_back();
        }
    } else if (bearer != nullptr) {
        entry.more.erase(
            std::remove(entry.more.begin(), entry.more.end(), bearer), entry.more.end());
    }
    if (--slot.count == 1)
        --repeated_;
    if (slot.count > 0)
        return;
    --names_;
    entry = Entry {};
    // Must come before the shifting below, which may overwrite the slot this reference names.
    freeEntries_.push_back(slot.entry);
    // Moves back every later name of the run that would no longer be found past the hole, so
    // that no search stops early and no slot is left marked as removed.
    for (size_t next = (hole + 1) & Mask(); slots_[next].count != 0; next = (next + 1) & Mask()) {
        const size_t home = slots_[next].hash & Mask();
        // Whether home lies cyclically in (hole, next]: the name then stays where it is.
        const bool stays = hole <= next ? hole < home && home <= next : hole < home || home <= next;
        // With 8 slots, a hole at 6 and a name at 1, a home of 7, 0 or 1 stays, while a home of 6
        // moves back.
        if (!stays) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    // After a move this slot still holds a copy of the name moved last, so it has to be emptied.
    slots_[hole] = Slot {};
}

void TNameCounts::Reserve(size_t names)
{
    if (SlotsFor(names) > slots_.size())
        Rebuild(SlotsFor(names));
    entries_.reserve(names);
}

void TNameCounts::Clear()
{
    slots_.clear();
    entries_.clear();
    freeEntries_.clear();
    names_ = 0;
    repeated_ = 0;
}

bool TNameCounts::SharesAnyWith(const TNameCounts &other) const
{
    const TNameCounts &small = names_ <= other.names_ ? *this : other;
    const TNameCounts &large = &small == this ? other : *this;
    if (small.names_ == 0)
        return false;
    // The hash codes of the smaller table, sorted, are small enough to stay in the cache;
    // only a name whose code is among them is looked up.
    std::vector<std::uint32_t> hashes;
    hashes.reserve(small.names_);
    for (const Slot &slot : small.slots_) {
        if (slot.count != 0)
            hashes.push_back(slot.hash);
    }
    std::sort(hashes.begin(), hashes.end());
    for (const Slot &slot : large.slots_) {
        // Equal codes only suggest a shared name; Count compares the text to settle it.
        if (slot.count != 0 && std::binary_search(hashes.begin(), hashes.end(), slot.hash)
            && small.Count(large.entries_[slot.entry].name) > 0)
            return true;
    }
    return false;
}

void TNameCounts::Rebuild(size_t slotCount)
{
    const std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    for (const Slot &slot : old) {
        if (slot.count == 0)
            continue;
        // Names in the table are distinct, so the stored hash is enough to place them and entries_
        // stays untouched.
        size_t i = slot.hash & Mask();
        while (slots_[i].count != 0)
            i = (i + 1) & Mask();
        slots_[i] = slot;
    }
}

} // namespace velmora
