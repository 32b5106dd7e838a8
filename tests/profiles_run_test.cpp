// Profiles and best times through the real game run headless: the first
// start writes the empty files, a level left by a loss of focus is saved
// and the next start reads it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "tests/harness_run.h"

using namespace testing_harness;
namespace fs = std::filesystem;

TEST(ProfileRun, FirstStartWritesEmptyProfilesAndBestTimes) {
    std::string home = FreshDir("profiles-first-start");
    auto r = RunPlay("--home " + home + " --frames 5");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string folder = home + "/Veldrisk/Marindel/";
    for (int i = 1; i <= 15; i++) {
        std::string bytes = ReadAll(folder + "players" + std::to_string(i) + ".ppp");
        ASSERT_EQ(bytes.size(), 16408u) << i;
        EXPECT_EQ(IntAt(bytes, 16404), 0) << i;
        EXPECT_EQ(IntAt(bytes, 0), 3) << i;  // swaps
    }
    EXPECT_FALSE(fs::exists(folder + "players16.ppp"));
    std::string times = ReadAll(folder + "besttimes.ppp");
    ASSERT_EQ(times.size(), 3200u);
    EXPECT_EQ(times.substr(3184), std::string("\xFF\xFF\xFF\xFF") + std::string(12, ' '));
}

TEST(ProfileRun, LevelLeftByFocusLossResumesAfterARestart) {
    std::string home = FreshDir("profiles-resume");
    std::string script = home + "/script.txt";
    WriteScript(script, "1000 focus lost\n");
    auto r = RunPlay("--home " + home + " --seed 5 --level 12 --movetype 1 --script " + script +
                     " --frames 1001 --dump end:" + home + "/a.json --tables itema,points");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string bytes = ReadAll(home + "/Veldrisk/Marindel/players1.ppp");
    ASSERT_EQ(bytes.size(), 16408u + 4);
    EXPECT_EQ(bytes.substr(16404), std::string("\4\0\0\0Test", 8));
    EXPECT_EQ(IntAt(bytes, 20), 12);  // level
    EXPECT_EQ(IntAt(bytes, 32), 1);   // saved board
    EXPECT_EQ(IntAt(bytes, 84), DumpInt(home + "/a.json", "points"));
    auto itema = DumpTable(home + "/a.json", "itema");
    int items = 0;
    for (int c = 1; c <= 200; c++) {
        EXPECT_EQ(IntAt(bytes, 1552 + 28 * (c - 1) + 20), itema[c]) << c;
        items += itema[c] > 0;
    }
    EXPECT_GT(items, 20);

    auto again = RunPlay("--home " + home + " --frames 5 --dump end:" + home + "/b.json --tables adload,adlevel");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(DumpInt(home + "/b.json", "aktplayer"), 1);
    EXPECT_EQ(DumpTable(home + "/b.json", "adload")[1], 1);
    EXPECT_EQ(DumpTable(home + "/b.json", "adlevel")[1], 12);
    EXPECT_EQ(ReadAll(home + "/Veldrisk/Marindel/players2.ppp").size(), 16408u) << "other slots untouched";
}
