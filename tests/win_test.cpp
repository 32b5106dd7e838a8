// Winning a level: the time bonus and best-time rules, and the bot winning
// a real level through the tally, the continue button and the trophy
// announcement, which saves the profile and fades straight into the next
// level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "match3/game_win.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;

namespace {

TEST(WinTimeBonus, SmallestBeatenLimitWins) {
    struct Case { int seconds, bonus, minutes; } cases[] = {
        {0, 2000, 2},  {119, 2000, 2}, {120, 1500, 3}, {179, 1500, 3}, {239, 1000, 4}, {299, 800, 5},
        {359, 600, 6}, {419, 400, 7},  {479, 200, 8},  {539, 100, 9},  {599, 50, 10},  {600, 0, 0},
        {5000, 0, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.seconds);
        timebonus = timebonusminuten = 77;
        worktimebonus(c.seconds);
        EXPECT_EQ(timebonus, c.bonus);
        EXPECT_EQ(timebonusminuten, c.minutes);
    }
}

TEST(WinBestTime, FirstOrFasterWinSetsTheRecord) {
    std::string dir = FreshDir("win_besttime");
    userpath = dir + "/";
    aktplayer = 1;
    player[1] = "Mira";
    struct Case { int before, seconds, newbest, after; } cases[] = {
        {-1, 500, 1, 500},  // no record yet: any time sets it
        {300, 299, 1, 299}, // faster
        {300, 300, 0, 300}, // as fast is no record
        {300, 301, 0, 300}, // slower
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.before * 1000 + c.seconds);
        besttime[7] = c.before;
        besttimename[7] = "Old";
        newbesttime = newbesttimepoints = 9;
        workbesttime(7, c.seconds);
        EXPECT_EQ(besttime[7], c.after);
        EXPECT_EQ(newbesttime, c.newbest);
        EXPECT_EQ(newbesttimepoints, c.newbest ? 2000 : 0);
        EXPECT_EQ(besttimename[7].substr(0, 4), c.newbest ? "Mira" : "Old");
    }
    EXPECT_FALSE(ReadAll(dir + "/besttimes.ppp").empty());
}

// The bot wins level 15 on a new profile: the tally is counted, the
// continue button and the trophy pop-up are confirmed, the profile is saved
// and level 16 starts with the level's points added to the profile.
TEST(WinSequence, BotWinsLevelFifteenAndMovesOn) {
    std::string dir = FreshDir("win_level15");
    std::string end = dir + "/end.json";
    auto r = RunPlay("--home " + dir + " --level 15 --movetype 1 --bot --frames 5200 --dump end:" + end +
                     " --tables adlevel,playernextlevel,playerpoints,besttime");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("bot: all moss cleared on level 15"), std::string::npos) << r.output;

    EXPECT_EQ(DumpInt(end, "level"), 16);
    EXPECT_EQ(DumpTable(end, "adlevel")[1], 16);
    EXPECT_EQ(DumpTable(end, "playernextlevel")[1], 16);
    EXPECT_GT(DumpTable(end, "playerpoints")[1], 2000 + 5000);  // best-time bonus and the board's points
    EXPECT_GT(DumpTable(end, "besttime")[15], 0);

    std::string text = ReadAll(end);
    auto at = [&](const std::string& what, size_t from = 0) { return text.find(what, from); };
    // the profile is written again after the best times (at the end of the level)
    size_t best = at("besttimes.ppp\"", at("besttimes.ppp\"") + 1);
    ASSERT_NE(best, std::string::npos);
    EXPECT_NE(at("players1.ppp\"", best), std::string::npos);
    // win music, glitter, the tally lines laid down, the cash counting,
    // the trophy pop-up, then the next level's music
    size_t story = at("data/music/story.wav");
    ASSERT_NE(story, std::string::npos);
    EXPECT_NE(at("data/sound/glitter.ogg", story), std::string::npos);
    EXPECT_NE(at("data/sound/cash.ogg", story), std::string::npos);
    EXPECT_NE(at("data/music/ingame2.ogg", story), std::string::npos);
}

}  // namespace
