// Tick timers on the headless virtual clock, and the seeded generator.
#include <gtest/gtest.h>

#include <set>

#include "platform_test_util.h"

namespace marindel {
namespace {

TEST(PlatformTimers, VirtualClockAdvancesOneTickPerWait) {
    testutil::HeadlessDisplay();
    int frameTimer = CreateTimer(40);
    int secondTimer = CreateTimer(1);
    int t0 = MilliSecs();
    for (int i = 1; i <= 80; ++i) {
        EXPECT_EQ(WaitTimer(frameTimer), 1);
        EXPECT_EQ(MilliSecs() - t0, 25 * i);
        EXPECT_EQ(TimerTicks(frameTimer), i);
        EXPECT_EQ(TimerTicks(secondTimer), i / 40);
    }
}

TEST(PlatformTimers, PiledUpTicksCountAsOneWait) {
    testutil::HeadlessDisplay();
    int slow = CreateTimer(4);   // 250 ms a tick
    int fast = CreateTimer(40);  // 25 ms a tick
    // Twenty fast frames pass 500 ms: two ticks of the slow timer pile up.
    for (int i = 0; i < 20; ++i) WaitTimer(fast);
    EXPECT_EQ(TimerTicks(slow), 2);
    int before = MilliSecs();
    EXPECT_EQ(WaitTimer(slow), 2);          // returns at once...
    EXPECT_EQ(MilliSecs(), before);
    EXPECT_EQ(WaitTimer(slow), 1);          // ...and the next wait takes a full tick
    EXPECT_EQ(MilliSecs(), before + 250);
    EXPECT_EQ(WaitTimer(0), 0);
    EXPECT_EQ(CreateTimer(0), 0);
}

TEST(PlatformRandom, ClosedRangeAndReplay) {
    struct Range {
        int lo, hi;
    } ranges[] = {{1, 6}, {6, 1}, {-3, 3}, {5, 5}, {0, 1}};
    for (const Range& r : ranges) {
        SeedRnd(1234);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Rand(r.lo, r.hi);
            ASSERT_GE(v, std::min(r.lo, r.hi));
            ASSERT_LE(v, std::max(r.lo, r.hi));
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), std::abs(r.hi - r.lo) + 1) << r.lo << ".." << r.hi;
    }
    EXPECT_EQ(Rand(-2147483647 - 1, 2147483647) >= -2147483647 - 1, true);

    for (int seed : {0, 1, -5, 2147483647}) {
        SeedRnd(seed);
        EXPECT_EQ(RndSeed(), seed);
        std::vector<int> a, b;
        for (int i = 0; i < 50; ++i) a.push_back(Rand(1, 1000));
        SeedRnd(seed);
        for (int i = 0; i < 50; ++i) b.push_back(Rand(1, 1000));
        EXPECT_EQ(a, b);
        EXPECT_GT(std::set<int>(a.begin(), a.end()).size(), 30u);  // not stuck
    }
    SeedRnd(1);
    int first = Rand(1, 1000000);
    SeedRnd(2);
    EXPECT_NE(Rand(1, 1000000), first);
    for (int i = 0; i < 1000; ++i) {
        double d = Rnd();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
}

}  // namespace
}  // namespace marindel
