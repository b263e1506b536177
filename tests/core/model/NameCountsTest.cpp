#include "core/model/NameCounts.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

namespace velmora {
namespace {

TEST(NameCounts, CountsEachBearerAndForgetsANameNoneBears)
{
    TNameCounts counts;
    EXPECT_EQ(counts.Count("Q1"), 0) << "an empty table";
    counts.Remove("Q1");
    counts.Add("Q1");
    counts.Add("Q1");
    counts.Add("a name far too long for a string's own buffer");
    EXPECT_EQ(counts.Count("Q1"), 2);
    EXPECT_EQ(counts.Count("Q"), 0);
    EXPECT_EQ(counts.Count("a name far too long for a string's own buffer"), 1);
    counts.Remove("Q1");
    EXPECT_EQ(counts.Count("Q1"), 1);
    counts.Remove("Q1");
    counts.Remove("Q1");
    EXPECT_EQ(counts.Count("Q1"), 0);
    counts.Add("Q1");
    EXPECT_EQ(counts.Count("Q1"), 1) << "a name taken again after it was free";
    counts.Clear();
    EXPECT_EQ(counts.Count("Q1"), 0);
}

// Tens of thousands of names added and removed in a random order, through every growth of the
// table and the long runs of neighbouring slots that removals must keep searchable, agree with
// a plain map at every step.
TEST(NameCounts, AgreesWithAMapThroughGrowthAndRemovals)
{
    std::mt19937 random(16);
    TNameCounts counts;
    std::map<std::string, int> expected;
    for (int step = 0; step < 60000; ++step) {
        const std::string name = "W" + std::to_string(random() % 20000);
        if (random() % 3 != 0) {
            counts.Add(name);
            ++expected[name];
        } else {
            counts.Remove(name);
            if (auto found = expected.find(name); found != expected.end() && --found->second == 0)
                expected.erase(found);
        }
        if (step % 997 == 0) {
            for (int i = 0; i < 20000; ++i) {
                const std::string probe = "W" + std::to_string(i);
                const auto found = expected.find(probe);
                ASSERT_EQ(counts.Count(probe), found != expected.end() ? found->second : 0)
                    << probe << " at step " << step;
            }
        }
    }
    counts.Reserve(100000);
    for (const auto &[name, count] : expected)
        ASSERT_EQ(counts.Count(name), count) << name << " after reserving";
}

// The bearers given with their names stay with their names through growth and through the
// removals that move names back in the table; a name may have several, and each leaves alone.
TEST(NameCounts, KeepsEachNamesBearers)
{
    // Stand-ins for primitives: only their addresses are kept and compared.
    std::vector<char> storage(3000);
    const auto bearer
        = [&storage](size_t i) { return reinterpret_cast<TPrimitive *>(&storage[i]); };
    std::mt19937 random(24);
    TNameCounts counts;
    std::map<std::string, std::multiset<const TPrimitive *>> expected;
    for (int step = 0; step < 40000; ++step) {
        // Few names for many bearers, so that names repeat.
        const size_t who = random() % storage.size();
        const std::string name = "Q" + std::to_string(who % 1000);
        auto &bearers = expected[name];
        if (bearers.count(bearer(who)) == 0) {
            counts.Add(name, bearer(who));
            bearers.insert(bearer(who));
        } else {
            counts.Remove(name, bearer(who));
            bearers.erase(bearer(who));
        }
        if (step % 991 != 0) {
            continue;
        }
        for (const auto &[probe, held] : expected) {
            const TNameCounts::Bearers found = counts.BearersOf(probe);
            ASSERT_EQ(counts.Count(probe), static_cast<int>(held.size())) << probe;
            std::multiset<const TPrimitive *> seen;
            if (found.first != nullptr) {
                seen.insert(found.first);
                seen.insert(found.more->begin(), found.more->end());
            }
            ASSERT_EQ(seen, held) << probe << " at step " << step;
            ASSERT_EQ(found.Single(), held.size() == 1) << probe;
            for (const TPrimitive *prim : held) {
                ASSERT_TRUE(found.Contains(prim)) << probe;
            }
        }
    }
}

} // namespace
} // namespace velmora
