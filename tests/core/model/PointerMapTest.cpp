/*
 * Checks a map and a set keyed by object address, using only the addresses of the test's own
 * variables and buffers as keys. Small fixed sequences pin down what inserting, erasing and
 * clearing report. A long random run applies the same operations to the map and to a std::map,
 * comparing results and size at each step and the whole key range at intervals.
 */
#include "core/model/PointerMap.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(PointerMap, InsertKeepsTheFirstValueAndEraseForgetsTheKey)
{
    int a = 0;
    int b = 0;
    PointerMap<int, std::string> map;
    EXPECT_EQ(map.Find(&a), nullptr) << "an empty map";
    EXPECT_FALSE(map.Erase(&a));
    EXPECT_TRUE(map.Insert(&a, "first").second);
    const auto again = map.Insert(&a, "second");
    EXPECT_FALSE(again.second);
    EXPECT_EQ(*again.first, "first");
    EXPECT_FALSE(map.Contains(&b));
    EXPECT_EQ(map.Size(), 1u);
    EXPECT_TRUE(map.Erase(&a));
    EXPECT_FALSE(map.Erase(&a));
    EXPECT_FALSE(map.Contains(&a));
    EXPECT_TRUE(map.Empty());
}

// Objects of one scheme lie next to each other, so their addresses share most bits; keys added
// and removed in a random order, through every growth and the long runs of neighbouring slots
// that removals must keep searchable, agree with a plain map at every step.
TEST(PointerMap, AgreesWithAMapThroughGrowthAndRemovals)
{
    struct Case
    {
        const char *what;
        size_t keys;
        // Bytes between neighbouring keys: a stride of 40 puts key 3 at offset 120 of the storage.
        size_t stride;
        size_t reserved;
    };
    const Case cases[] = {
        {"neighbouring objects", 20000, 1, 0},
        {"objects of a larger size", 5000, 40, 0},
        {"room reserved for all of them", 5000, 1, 5000},
        {"a few keys in a small table", 12, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::mt19937 random(24);
        const std::vector<char> storage(c.keys * c.stride);
        PointerMap<char, size_t> map;
        map.Reserve(c.reserved);
        std::map<const char *, size_t> expected;
        for (int step = 0; step < 200000; ++step) {
            // The remainder is taken before the multiplication, so the offset is at most (keys -
            // 1) * stride and stays inside the storage.
            const char *key = &storage[random() % c.keys * c.stride];
            if (random() % 3 == 0) {
                ASSERT_EQ(map.Erase(key), expected.erase(key) == 1);
            } else {
                // The step number serves as the value, so a repeated insertion that overwrote the
                // stored one would show up in the scan below.
                const size_t value = static_cast<size_t>(step);
                const bool added = expected.emplace(key, value).second;
                ASSERT_EQ(map.Insert(key, value).second, added);
            }
            ASSERT_EQ(map.Size(), expected.size());
            // Scanning every key is costly, so it runs only at steps 0, 997, 1994 and so on;
            // absent keys are probed too.
            if (step % 997 == 0) {
                for (size_t i = 0; i < c.keys; ++i) {
                    const char *probe = &storage[i * c.stride];
                    const auto found = expected.find(probe);
                    const size_t *value = map.Find(probe);
                    ASSERT_EQ(value != nullptr, found != expected.end()) << i;
                    if (value != nullptr) {
                        ASSERT_EQ(*value, found->second);
                    }
                }
            }
        }
    }
}

TEST(PointerSet, HoldsEachKeyOnce)
{
    const auto objects = std::make_unique<int[]>(100);
    PointerSet<int> set;
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_TRUE(set.Insert(&objects[i]));
        EXPECT_FALSE(set.Insert(&objects[i]));
    }
    for (size_t i = 0; i < 100; i += 2) {
        EXPECT_TRUE(set.Erase(&objects[i]));
    }
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(set.Contains(&objects[i]), i % 2 == 1) << i;
    }
    set.Clear();
    EXPECT_TRUE(set.Empty());
    // Key 1 is odd and outlived the erasures, so only Clear can have removed it.
    EXPECT_FALSE(set.Contains(&objects[1]));
}

} // namespace
} // namespace velmora
