// The power-ups in a real level, played through the harness: the developer
// key charges them, clicks on the holders and the board do the rest.
#include <gtest/gtest.h>

#include "tests/harness_run.h"

using namespace testing_harness;

namespace {

// Level 11 with all four holders charged from frame 800 on (F3 held through
// the loading screen enables the developer keys, F2 charges).
std::string RunCharged(const std::string& name, const std::string& script, std::initializer_list<int> dumps,
                       int frames = 1000) {
    std::string home = FreshDir(name);
    WriteScript(home + "/s.txt", "1 key f3 down\n700 key f3 up\n800 key f2 down\n802 key f2 up\n" + script);
    std::string args = "--home " + home + " --seed 1 --level 11 --movetype 1 --script " + home +
                       "/s.txt --frames " + std::to_string(frames) + " --tables playerpu,playerpusoll,purun,anzitems";
    for (int f : dumps) args += " --dump " + std::to_string(f) + ":" + home + "/d" + std::to_string(f) + ".json";
    auto r = RunPlay(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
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

}  // namespace
