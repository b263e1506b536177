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
    return std::bit_ceil(names + names / 4 + 1);
}

} // namespace

std::uint32_t TNameCounts::Hash(std::string_view name)
{
    return static_cast<std::uint32_t>(std::hash<std::string_view> {}(name));
}

size_t TNameCounts::SlotOf(std::string_view name, std::uint32_t hash) const
{
    size_t i = hash & Mask();
    while (slots_[i].count != 0 && (slots_[i].hash != hash || slots_[i].name != name))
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
    return slots_.empty() ? 0 : slots_[SlotOf(name, Hash(name))].count;
}

TNameCounts::Bearers TNameCounts::BearersOf(std::string_view name) const
{
    if (slots_.empty()) {
        return {};
    }
    const Slot &slot = slots_[SlotOf(name, Hash(name))];
    return slot.count == 0 ? Bearers {} : Bearers {slot.first, &slot.more};
}

void TNameCounts::Add(std::string_view name, TPrimitive *bearer)
{
    if (SlotsFor(names_ + 1) > slots_.size())
        Rebuild(SlotsFor(names_ + 1));
    const std::uint32_t hash = Hash(name);
    Slot &slot = slots_[SlotOf(name, hash)];
    if (slot.count == 0) {
        slot.hash = hash;
        slot.name = name;
        ++names_;
    }
    if (++slot.count == 2)
        ++repeated_;
    if (bearer == nullptr) {
        return;
    }
    if (slot.first == nullptr) {
        slot.first = bearer;
    } else {
        slot.more.push_back(bearer);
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
    if (bearer != nullptr && bearer == slot.first) {
        slot.first = nullptr;
        if (!slot.more.empty()) {
            slot.first = slot.more.back();
            slot.more.pop_back();
        }
    } else if (bearer != nullptr) {
        slot.more.erase(std::remove(slot.more.begin(), slot.more.end(), bearer), slot.more.end());
    }
    if (--slot.count == 1)
        --repeated_;
    if (slot.count > 0)
        return;
    --names_;
    // Moves back every later name of the run that would no longer be found past the hole, so
    // that no search stops early and no slot is left marked as removed.
    for (size_t next = (hole + 1) & Mask(); slots_[next].count != 0; next = (next + 1) & Mask()) {
        const size_t home = slots_[next].hash & Mask();
        // Whether home lies cyclically in (hole, next]: the name then stays where it is.
        const bool stays = hole <= next ? hole < home && home <= next : hole < home || home <= next;
        if (!stays) {
            slots_[hole] = std::move(slots_[next]);
            hole = next;
        }
    }
    slots_[hole] = Slot {};
}

void TNameCounts::Reserve(size_t names)
{
    if (SlotsFor(names) > slots_.size())
        Rebuild(SlotsFor(names));
}

void TNameCounts::Clear()
{
    slots_.clear();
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
        if (slot.count != 0 && std::binary_search(hashes.begin(), hashes.end(), slot.hash)
            && small.Count(slot.name) > 0)
            return true;
    }
    return false;
}

void TNameCounts::Rebuild(size_t slotCount)
{
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    for (Slot &slot : old) {
        if (slot.count != 0)
            slots_[SlotOf(slot.name, slot.hash)] = std::move(slot);
    }
}

} // namespace velmora
