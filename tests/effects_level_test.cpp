// The effect pool in a level played by the bot: what the board starts are
// effects the pool knows, and every removal leaves its vanishing picture.
#include <gtest/gtest.h>

#include "tests/harness_run.h"

using namespace testing_harness;

namespace {

// True when kind a lies in one of the inclusive ranges below. A range with equal ends admits
// exactly one kind. Values in the gaps, such as 500 or 10000, count as unknown.
bool KnownKind(int a) {
    static const int ranges[][2] = {{1, 99},         {100, 149},     {150, 199},     {200, 299},
                                    {300, 399},      {400, 499},     {1000, 1099},   {1300, 1399},
                                    {2000, 2000},    {3000, 3099},   {4000, 4099},   {5500, 5599},
                                    {6000, 6000},    {10001, 10099}, {10301, 10399}, {10401, 10499},
                                    {12000, 12000},  {13205, 13205}, {13001, 13099}, {20200, 20299},
                                    {21000, 21000},  {22001, 22999}, {30000, 30000}};
    for (auto& r : ranges)
        if (a >= r[0] && a <= r[1]) return true;
    return false;
}

TEST(EffectsInALevel, BoardStartsOnlyKnownKindsAndVanishingPictures) {
    std::string dir = FreshDir("effects-level");
    std::string args = "--home " + dir + " --level 15 --movetype 2 --bot --frames 1200 --tables efa";
    // Asks for a dump of the efa table every 20 frames from 900 to 1200, which is 16 dumps in all.
    for (int f = 900; f <= 1200; f += 20) args += " --dump " + std::to_string(f) + ":" + dir + "/d" + std::to_string(f) + ".json";
    RunResult r = RunPlay(args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int live = 0, vanishing = 0;
    for (int f = 900; f <= 1200; f += 20) {
        std::vector<int> efa = DumpTable(dir + "/d" + std::to_string(f) + ".json", "efa");
        // Each dump holds 2001 entries: slot 0 is unused and must stay 0, and slots 1 to 2000 are
        // the pool.
        ASSERT_EQ(efa.size(), 2001u) << f;
        EXPECT_EQ(efa[0], 0);
        for (int i = 1; i <= 2000; i++) {
            if (efa[i] == 0) continue;
            live++;
            EXPECT_TRUE(KnownKind(efa[i])) << "frame " << f << " slot " << i << " kind " << efa[i];
            // Kinds 10001 to 10099 are the vanishing pictures. They are summed over all 16 dumps,
            // so one sighting anywhere is enough for the check below.
            vanishing += efa[i] > 10000 && efa[i] < 10100;
        }
    }
    EXPECT_GT(live, 0);
    EXPECT_GT(vanishing, 0);
}

}  // namespace
