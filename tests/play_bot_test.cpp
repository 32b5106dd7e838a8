// The real game, headless: the bot plays a level with moss, stones and
// pearls in each move type through pointer moves and presses, clears all
// its moss and plays on with the board intact.
#include <gtest/gtest.h>

#include <set>

#include "tests/harness_run.h"

using namespace testing_harness;

namespace {

class BotPlays : public ::testing::TestWithParam<int> {};

TEST_P(BotPlays, ClearsTheMossAndKeepsTheBoardIntact) {
    int type = GetParam();
    std::string dir = FreshDir("play_bot_" + std::to_string(type));
    std::string dump = dir + "/end.json";
    auto r = RunPlay("--home " + dir + " --level 15 --movetype " + std::to_string(type) +
                     " --bot --frames 5000 --dump end:" + dump +
                     " --tables itema,itemx,itemy,itemnew,cella,cellx,playerpoints");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("bot: all moss cleared on level 15"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("no progress"), std::string::npos) << r.output;
    // a won level has moved its points into the profile
    EXPECT_GT(DumpInt(dump, "points") + DumpTable(dump, "playerpoints")[1], 5000);
    // a chain member marked, a removal, a swap started
    const char* heard[4] = {"", "data/sound/mark2.ogg", "data/sound/blubber.ogg", "data/sound/turnup.ogg"};
    EXPECT_NE(ReadAll(dump).find(heard[type]), std::string::npos);

    // every cell holds one item, except those that stones and doors still
    // keep free; no two items share a place on the board; every item stands
    // in a column
    auto itema = DumpTable(dump, "itema"), itemx = DumpTable(dump, "itemx"), itemy = DumpTable(dump, "itemy"),
         itemnew = DumpTable(dump, "itemnew"), cella = DumpTable(dump, "cella"), cellx = DumpTable(dump, "cellx");
    ASSERT_EQ(itema.size(), 501u);
    std::set<int> columns;
    int cells = 0;
    for (int c = 1; c <= 200; c++)
        if (cella[c] > 0) cells++, columns.insert(cellx[c]);
    int items = 0, held = 0;
    std::set<std::pair<int, int>> places;
    const std::set<int> kinds = {1, 2, 3, 4, 5, 6, 7, 10, 12, 18};
    for (int i = 1; i <= 150; i++) {
        int k = itema[i];
        if (k == 0 || k == 999) continue;
        EXPECT_TRUE(kinds.count(k)) << "slot " << i << " kind " << k;
        EXPECT_TRUE(columns.count(itemx[i])) << "slot " << i;
        // new items enter together at y -20 and part on their first fall
        if (itemy[i] > -20) {
            EXPECT_TRUE(places.insert({itemx[i], itemy[i]}).second) << "slot " << i;
        }
        items++;
        if (k == 7 || k == 18) held += itemnew[i] - 1;
    }
    EXPECT_EQ(items, cells - held);
}

INSTANTIATE_TEST_SUITE_P(MoveTypes, BotPlays, ::testing::Values(1, 2, 3));

}  // namespace
