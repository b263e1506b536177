#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

// Values by object address, in one flat array: open addressing with linear probing. Commands
// over a whole scheme keep sets and maps of its hundreds of thousands of objects, and a
// node-based map spends most of their time allocating nodes and chasing them; here a look-up
// is mostly one cache line. Keys are only compared, never followed, so an object may be gone
// while its address is still a key. No null key.
template<class Key, class Value>
class PointerMap
{
public:
    size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }

    // Room for that many keys without growing.
    void Reserve(size_t count)
    {
        size_t capacity = kMinCapacity;
        while (capacity < count * 2) {
            capacity *= 2;
        }
        if (capacity > slots_.size()) {
            Rehash(capacity);
        }
    }
    void Clear()
    {
        slots_.clear();
        count_ = 0;
    }

    // The value of the key, none when absent.
    Value *Find(const Key *key)
    {
        if (count_ == 0) {
            return nullptr;
        }
        for (size_t i = Home(key);; i = Next(i)) {
            if (slots_[i].key == key) {
                return &slots_[i].value;
            }
            if (slots_[i].key == nullptr) {
                return nullptr;
            }
        }
    }
    const Value *Find(const Key *key) const { return const_cast<PointerMap *>(this)->Find(key); }
    bool Contains(const Key *key) const { return Find(key) != nullptr; }

    // Adds the key with the value unless it is present; the key's value and whether it was
    // added.
    std::pair<Value *, bool> Insert(const Key *key, Value value)
    {
        if ((count_ + 1) * 2 > slots_.size()) {
            Rehash(slots_.empty() ? kMinCapacity : slots_.size() * 2);
        }
        size_t i = Home(key);
        for (; slots_[i].key != nullptr; i = Next(i)) {
            if (slots_[i].key == key) {
                return {&slots_[i].value, false};
            }
        }
        slots_[i] = {key, std::move(value)};
        ++count_;
        return {&slots_[i].value, true};
    }

    // Removes the key; whether it was present.
    bool Erase(const Key *key)
    {
        if (count_ == 0) {
            return false;
        }
        size_t hole = Home(key);
        for (; slots_[hole].key != key; hole = Next(hole)) {
            if (slots_[hole].key == nullptr) {
                return false;
            }
        }
        // Keys after the hole that could not take their home slot move back into it, so that
        // every key stays reachable from its home without gaps.
        for (size_t i = Next(hole); slots_[i].key != nullptr; i = Next(i)) {
            const size_t home = Home(slots_[i].key);
            const bool homeInGap
                = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (homeInGap) {
                slots_[hole] = std::move(slots_[i]);
                hole = i;
            }
        }
        slots_[hole] = Slot {};
        --count_;
        return true;
    }

private:
    struct Slot
    {
        const Key *key = nullptr;
        Value value {};
    };

    static constexpr size_t kMinCapacity = 16;

    size_t Home(const Key *key) const
    {
        // Fibonacci hashing: the high bits of the product mix every bit of the address.
        const std::uint64_t mixed
            = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key))
            * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(mixed >> 32) & (slots_.size() - 1);
    }
    size_t Next(size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void Rehash(size_t capacity)
    {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (Slot &slot : old) {
            if (slot.key != nullptr) {
                size_t i = Home(slot.key);
                while (slots_[i].key != nullptr) {
                    i = Next(i);
                }
                slots_[i] = std::move(slot);
            }
        }
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// A set of object addresses, kept the same way.
template<class Key>
class PointerSet
{
public:
    size_t Size() const { return map_.Size(); }
    bool Empty() const { return map_.Empty(); }
    void Reserve(size_t count) { map_.Reserve(count); }
    void Clear() { map_.Clear(); }
    bool Contains(const Key *key) const { return map_.Contains(key); }
    // Whether the key was added (it was absent).
    bool Insert(const Key *key) { return map_.Insert(key, {}).second; }
    bool Erase(const Key *key) { return map_.Erase(key); }

private:
    struct Nothing
    { };
    PointerMap<Key, Nothing> map_;
};

} // namespace velmora
