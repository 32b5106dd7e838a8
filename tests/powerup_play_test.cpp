// The power-ups in a real level, played through the harness: the developer
// key charges them, clicks on the holders and the board do the rest.
#include <gtest/gtest.h>

#include "tests/harness_run.h"

using namespace testing_harness;

namespace {

// Level 11 (or another) with all four holders charged from frame 800 on (F3
// held through the loading screen enables the developer keys, F2 charges).
std::string RunCharged(const std::string& name, const std::string& script, std::initializer_list<int> dumps,
                       int frames = 1000, std::string* output = nullptr, int level = 11) {
    std::string home = FreshDir(name);
    WriteScript(home + "/s.txt", "1 key f3 down\n700 key f3 up\n800 key f2 down\n802 key f2 up\n" + script);
    std::string args = "--home " + home + " --seed 1 --level " + std::to_string(level) + " --movetype 1 --script " +
                       home + "/s.txt --frames " + std::to_string(frames) +
                       " --tables playerpu,playerpusoll,purun,anzitems";
    for (int f : dumps) args += " --dump " + std::to_string(f) + ":" + home + "/d" + std::to_string(f) + ".json";
    auto r = RunPlay(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    if (output) *output = r.output;
    return home;
}

std::string D(const std::string& home, int f) { return home + "/d" + std::to_string(f) + ".json"; }

// Row 1 of a [17 x 8] table dump: the active profile's power-ups.
int Meter(const std::string& dump, const char* table, int i) {
    std::string text = ReadAll(dump);
    auto at = text.find("\"" + std::string(table) + "\": [[");
    if (at == std::string::npos) return -1;
    auto end = text.find("]]", at);
    std::vector<int> v;
    for (size_t p = text.find("[[", at) + 2; p < end;) {
        size_t q = text.find_first_of("0123456789-", p);
        if (q >= end) break;
        size_t r = q;
        v.push_back(std::stoi(text.substr(q), &r));
        p = q + r;
    }
    return v.size() > size_t(8 + i) ? v[8 + i] : -1;
}

TEST(PowerUpPlay, TargetedShotDestroysTheClickedItem) {
    std::string h = RunCharged("pu_shot", "900 click 106 700\n910 move 412 412\n930 click 412 412\n", {899, 905, 935, 990});
    EXPECT_GE(Meter(D(h, 899), "playerpu", 1), 10000);
    EXPECT_EQ(DumpTable(D(h, 905), "purun")[1], 1);
    EXPECT_GT(DumpInt(D(h, 899), "nixdo"), 50);
    EXPECT_LE(DumpInt(D(h, 905), "nixdo"), 5);
    EXPECT_EQ(DumpInt(D(h, 905), "purunning"), 1);
    EXPECT_GT(DumpTable(D(h, 935), "purun")[1], 1);
    EXPECT_EQ(DumpTable(D(h, 990), "purun")[1], 0);
    EXPECT_EQ(Meter(D(h, 990), "playerpu", 1), 0);
    EXPECT_EQ(DumpTable(D(h, 899), "anzitems")[1], 0);
    EXPECT_EQ(DumpTable(D(h, 990), "anzitems")[1], 1);
}

TEST(PowerUpPlay, SecondClickOnTheHolderCancelsTheTargetedShot) {
    std::string h = RunCharged("pu_cancel", "900 click 106 700\n910 click 106 700\n", {905, 915, 990});
    EXPECT_EQ(DumpTable(D(h, 905), "purun")[1], 1);
    EXPECT_EQ(DumpTable(D(h, 915), "purun")[1], 0);
    EXPECT_GE(Meter(D(h, 990), "playerpu", 1), 10000);
    EXPECT_EQ(DumpTable(D(h, 990), "anzitems")[1], 0);
}

TEST(PowerUpPlay, HoldersIgnoreClicksWhileThePopUpIsOpen) {
    std::string h = RunCharged("pu_popup", "890 key esc down\n892 key esc up\n900 click 918 700\n", {905});
    EXPECT_GT(DumpInt(D(h, 905), "ingame"), 0);
    EXPECT_EQ(DumpTable(D(h, 905), "purun")[4], 0);
    EXPECT_GE(Meter(D(h, 905), "playerpu", 4), 10000);
}

TEST(PowerUpPlay, BombShotBlowsUpItemsAndEmptiesTheHolder) {
    std::string h = RunCharged("pu_bomb", "900 click 918 700\n", {905, 1000});
    EXPECT_GT(DumpTable(D(h, 905), "purun")[4], 0);
    EXPECT_EQ(DumpTable(D(h, 1000), "purun")[4], 0);
    EXPECT_EQ(Meter(D(h, 1000), "playerpu", 4), 0);
    EXPECT_GT(DumpTable(D(h, 1000), "anzitems")[1], 1);
}

// Armed, the targeted shot aims at nothing while something else holds the
// pointer: the quit question's Yes (over the board of level 55) ends the
// game, the power-up stays charged.
TEST(PowerUpPlay, ArmedShotLeavesTheQuitQuestionItsYes) {
    std::string out;
    std::string h = RunCharged("pu_quit", "900 click 106 700\n910 close\n940 move 600 470\n950 click 600 470\n", {955},
                               1200, &out, 55);
    EXPECT_NE(out.find("ended: the game closed"), std::string::npos) << out;
    EXPECT_EQ(DumpTable(D(h, 955), "purun")[1], 1);
    EXPECT_GE(Meter(D(h, 955), "playerpu", 1), 10000);
    EXPECT_EQ(DumpTable(D(h, 955), "anzitems")[1], 0);
}

TEST(PowerUpPlay, ArmedShotTakesNoClickWhileThePointerIsHeldElsewhere) {
    struct Case {
        const char* name;
        const char* script;  // after the arming click at frame 900; the board click at 950
        const char* holder;  // the global that holds the pointer, away from its rest value at 949
        int rest;
    } cases[] = {
        {"pu_hold_menu", "910 key esc down\n912 key esc up\n", "ingame", 0},                         // in-game menu
        {"pu_hold_closing", "910 key esc down\n912 key esc up\n940 click 512 474\n", "ingame", 0},  // fading out
        {"pu_hold_win", "910 key f3 down\n912 key f3 up\n", "winrun", 0},                            // win sequence
        {"pu_hold_pause", "910 focus lost\n920 focus gained\n", "pause", -1},                        // paused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string h = RunCharged(c.name, std::string("900 click 106 700\n") + c.script + "950 click 412 412\n",
                                   {949, 955}, 960);
        EXPECT_NE(DumpInt(D(h, 949), c.holder), c.rest);
        EXPECT_EQ(DumpTable(D(h, 949), "purun")[1], 1);
        EXPECT_LE(DumpTable(D(h, 955), "purun")[1], 1) << "no shot fired";
        EXPECT_GE(Meter(D(h, 955), "playerpu", 1), 10000);
        EXPECT_EQ(DumpTable(D(h, 955), "anzitems")[1], 0);
    }
}

}  // namespace
