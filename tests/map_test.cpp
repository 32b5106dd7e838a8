// The adventure map and its stage pop-up: sign states, the arrival rules,
// hover and best-time lines, and level clicks played through the harness.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "shell/easysound.h"
#include "shell/fonter.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;

namespace {

struct MapTables : ::testing::Test {
    void SetUp() override {
        zm3 = zmj = zsu = zsp = 1;
        instleveltypes();
        aktplayer = 1;
        for (int i = 1; i <= 12; i++) mapx[i] = 215 + 200 * ((i - 1) % 4);
        showprogress = 0;
        for (int t = 0; t <= 600; t++) tt_text[t] = "T" + std::to_string(t);
    }
};

}  // namespace

TEST_F(MapTables, SignStatesByNextLevel) {
    // won levels and pulse of the listed stages, and the title line
    struct Case {
        int next;
        int stage, done;
        bool pulse;
    } cases[] = {
        {1, 1, 0, true},     {1, 2, 0, false},   {11, 1, 11, false}, {11, 2, 0, true},
        {14, 2, 3, true},    {101, 10, 11, false}, {101, 11, 0, false}, {115, 12, 4, false},
        {120, 12, 9, false}, {121, 12, 11, false}, {121, 1, 11, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(stagedone(c.stage, c.next), c.done) << c.next << " stage " << c.stage;
        EXPECT_EQ(stagepulses(c.stage, c.next), c.pulse) << c.next << " stage " << c.stage;
        bool tick = stagedone(c.stage, c.next) >= 10;
        EXPECT_EQ(tick, c.next > stagefinish[c.stage]) << c.next << " stage " << c.stage;
    }
    stage = 1;
    EXPECT_EQ(maptitle(1), "T68 , T81 1 T85 10");
    stage = 2;
    EXPECT_EQ(maptitle(14), "T69 , T81 4 T85 10");
    EXPECT_EQ(maptitle(120), "T79 , T81 10 T85 10");
    EXPECT_EQ(maptitle(121), "T105");
}

TEST_F(MapTables, FillEdgeGrowsOnlyForTheCurrentStageOnAnimatedVisits) {
    // stage 2 (centre 415, fill from 339) with 3 levels won
    stage = 2;
    struct Case {
        int progress, stagei, run, edge;
    } cases[] = {
        {0, 2, 0, 339 + 45},  {1, 2, 10, 339 + 30}, {1, 2, 30, 339 + 30}, {1, 2, 47, 339 + 37},
        {1, 2, 64, 339 + 45}, {1, 2, 200, 339 + 45}, {1, 1, 10, 1000},
    };
    for (auto& c : cases) {
        showprogress = c.progress;
        maprun = c.run;
        EXPECT_EQ(stagefilledge(c.stagei, 14), c.edge) << c.progress << " " << c.stagei << " " << c.run;
    }
}

TEST_F(MapTables, ArrivalRestartsTheMusicAndAnimatesOnlyFromALevelInPlay) {
    struct Case {
        int from, win;
        int progress;
    } cases[] = {{menu, 0, 0}, {menu, 920, 0}, {game, 0, 1}, {game, 920, 0}, {game, 539, 0}, {game, 891, 0}};
    for (auto& c : cases) {
        show = c.from;
        winrun = c.win;
        music = nullptr;
        instadventuremap();
        EXPECT_EQ(showprogress, c.progress) << c.from << " " << c.win;
        bool started = music && SoundPath(music).find("titel.ogg") != std::string::npos;
        EXPECT_EQ(started, c.progress == 1) << c.from << " " << c.win;
        EXPECT_EQ(show, adventuremap);
        EXPECT_EQ(showalt, c.from);
    }
    winrun = 0;
    music = nullptr;
}

TEST_F(MapTables, LevelButtonHoverIsStrictlyInsideItsSquare) {
    struct Case {
        int k, x, y;
        bool over;
    } cases[] = {{1, 275, 557, true},  {1, 250, 557, false}, {1, 251, 557, true}, {1, 299, 557, true},
                 {1, 300, 557, false}, {1, 275, 532, false}, {1, 275, 533, true}, {1, 275, 582, false},
                 {10, 752, 557, true}, {10, 777, 557, false}, {2, 303, 557, false}, {2, 304, 557, true}};
    for (auto& c : cases) EXPECT_EQ(stagebuttonhovered(c.k, c.x, c.y), c.over) << c.k << " " << c.x << "," << c.y;
}

TEST_F(MapTables, BestTimeLineByLevelType) {
    besttime[3] = -1;
    besttime[4] = 75;
    besttimename[4] = "Ann";
    besttime[10] = 30;
    EXPECT_EQ(besttimeline(3), "T345");
    EXPECT_EQ(besttimeline(4), "T343  " + timetostr(75) + " T344 Ann");
    EXPECT_EQ(besttimeline(10), "T348") << "a picture level shows its own line whatever is stored";
    besttime[4] = -1;
    besttime[10] = -1;
}

// The map of a profile at level 14: stage 2's pop-up opens with a click on
// its sign; a click during the fade-in and one on a locked level do
// nothing; a level click starts the fade to that level, and a second click
// during that fade changes nothing.
TEST(MapPlay, StagePopUpStartsExactlyTheLevelClicked) {
    std::string dir = FreshDir("map-stage-popup");
    WriteScript(dir + "/s.txt",
                "900 move 415 195\n"
                "905 click 415 195\n"
                "910 click 275 557\n"   // level 11 during the fade-in
                "940 click 487 557\n"   // level 15, locked
                "950 click 328 557\n"   // level 12
                "953 click 381 557\n"); // level 13 during the fade-out
    RunResult r = RunPlay("--home " + dir + " --screen map --nextlevel 14 --frames 1000 --script " + dir +
                          "/s.txt --tables adlevel --dump 945:" + dir + "/open.json --dump end:" + dir + "/end.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(dir + "/open.json", "show"), adventuremap);
    EXPECT_EQ(DumpInt(dir + "/open.json", "ingameshow"), 551);
    EXPECT_EQ(DumpInt(dir + "/open.json", "seite"), 2);
    EXPECT_EQ(DumpInt(dir + "/open.json", "level"), 14);
    EXPECT_EQ(DumpInt(dir + "/end.json", "show"), game);
    EXPECT_NE(ReadAll(dir + "/end.json").find("\"missing_files\": []"), std::string::npos) << "every picture is there";
    EXPECT_EQ(DumpInt(dir + "/end.json", "level"), 12);
    auto ad = DumpTable(dir + "/end.json", "adlevel");
    ASSERT_GT(ad.size(), 1u);
    EXPECT_EQ(ad[1], 12);
}

// The adventure bot, in short, from a fresh home folder: a new profile
// from the main menu, the story intro, level 1 won, level 2, the in-game
// menu to the map, the stage pop-up, and level 2 started again.
TEST(AdventureBot, NewPlayerReachesLevelTwoAndComesBackFromTheMap) {
    std::string dir = FreshDir("adventure-bot");
    RunResult r = RunPlay("--home " + dir + " --bot --detour 2 --frames 8000 --tables adlevel,playernextlevel --dump end:" +
                          dir + "/end.json");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("bot: level 1, move type "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("started its level again from the map"), std::string::npos) << r.output;
    EXPECT_EQ(DumpInt(dir + "/end.json", "show"), game);
    EXPECT_EQ(DumpInt(dir + "/end.json", "showalt"), adventuremap);
    EXPECT_EQ(DumpInt(dir + "/end.json", "level"), 2);
    auto next = DumpTable(dir + "/end.json", "playernextlevel");
    ASSERT_GT(next.size(), 1u);
    EXPECT_EQ(next[1], 2);
    EXPECT_TRUE(std::filesystem::exists(dir + "/Veldrisk/Marindel/players1.ppp"));
}

// With the developer keys (F3 held while loading) the bot jumps with F4 from
// level 1 to level 119, solves level 120's picture, pages through the
// outro and confirms the champions list.
TEST(AdventureBot, DeveloperJumpEndsWithTheOutroAndTheChampions) {
    std::string dir = FreshDir("adventure-bot-end");
    WriteScript(dir + "/s.txt", "1 key f3 down\n600 key f3 up\n");
    RunResult r = RunPlay("--home " + dir + " --bot --frames 8000 --script " + dir +
                          "/s.txt --tables playernextlevel --dump end:" + dir + "/end.json");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("bot: level 120, move type "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("bot: adventure finished"), std::string::npos) << r.output;
    EXPECT_EQ(DumpInt(dir + "/end.json", "show"), menu);
    EXPECT_NE(ReadAll(dir + "/end.json").find("\"missing_files\": []"), std::string::npos)
        << "every picture of the story screens and the map is there";
    EXPECT_EQ(DumpInt(dir + "/end.json", "loserun"), 0);
    auto next = DumpTable(dir + "/end.json", "playernextlevel");
    ASSERT_GT(next.size(), 1u);
    EXPECT_EQ(next[1], 121);
    EXPECT_TRUE(std::filesystem::exists(dir + "/Veldrisk/Marindel/adchampions.ppp"));
}
