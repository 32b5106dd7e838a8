// Profiles and best times through the real game run headless: the first
// start writes the empty files, a level left by a loss of focus is saved
// and the next start reads it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "tests/harness_run.h"

using namespace testing_harness;
namespace fs = std::filesystem;

TEST(ProfileRun, FirstStartWritesEmptyProfilesAndBestTimes) {
    // The first start runs five frames on a fresh home, so every profile and best-times file seen
    // here is one the game wrote itself.
    std::string home = FreshDir("profiles-first-start");
    auto r = RunPlay("--home " + home + " --frames 5");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string folder = home + "/Veldrisk/Marindel/";
    for (int i = 1; i <= 15; i++) {
        std::string bytes = ReadAll(folder + "players" + std::to_string(i) + ".ppp");
        // A fresh profile is 16408 bytes: the int at 16404 is 0 and is followed by nothing, which
        // the resume tests below read as an empty name.
        ASSERT_EQ(bytes.size(), 16408u) << i;
        EXPECT_EQ(IntAt(bytes, 16404), 0) << i;
        EXPECT_EQ(IntAt(bytes, 0), 3) << i;  // swaps
    }
    EXPECT_FALSE(fs::exists(folder + "players16.ppp"));
    std::string times = ReadAll(folder + "besttimes.ppp");
    ASSERT_EQ(times.size(), 3200u);
    // Only the last 16 bytes are pinned: four 0xFF bytes, then 12 spaces.
    EXPECT_EQ(times.substr(3184), std::string("\xFF\xFF\xFF\xFF") + std::string(12, ' '));
}

TEST(ProfileRun, LevelLeftByFocusLossResumesAfterARestart) {
    std::string home = FreshDir("profiles-resume");
    std::string script = home + "/script.txt";
    // The focus loss comes at frame 1000 and the run stops at 1001, so the level is left by the
    // loss and not by the end of the frames.
    WriteScript(script, "1000 focus lost\n");
    auto r = RunPlay("--home " + home + " --seed 5 --level 12 --movetype 1 --script " + script +
                     " --frames 1001 --dump end:" + home + "/a.json --tables itema,points");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string bytes = ReadAll(home + "/Veldrisk/Marindel/players1.ppp");
    // The name grows the file by 4 bytes: "\4\0\0\0Test" is a 4-byte count of 4 and then those
    // four characters, 16404 + 8 = 16412.
    ASSERT_EQ(bytes.size(), 16408u + 4);
    EXPECT_EQ(bytes.substr(16404), std::string("\4\0\0\0Test", 8));
    EXPECT_EQ(IntAt(bytes, 20), 12);  // level
    EXPECT_EQ(IntAt(bytes, 32), 1);   // saved board
    EXPECT_EQ(IntAt(bytes, 84), DumpInt(home + "/a.json", "points"));
    auto itema = DumpTable(home + "/a.json", "itema");
    int items = 0;
    for (int c = 1; c <= 200; c++) {
        // Each of the 200 items takes 28 bytes from offset 1552, with its value 20 bytes in; item
        // 1 is at 1572 and item 200 is at 1552 + 28 * 199 + 20 = 7144.
        EXPECT_EQ(IntAt(bytes, 1552 + 28 * (c - 1) + 20), itema[c]) << c;
        items += itema[c] > 0;
    }
    // Without this, a board of all zeros would pass the loop above.
    EXPECT_GT(items, 20);

    // The second start has no --level, so level 12 and the resume flag can only come from the file
    // written above.
    auto again = RunPlay("--home " + home + " --frames 5 --dump end:" + home + "/b.json --tables adload,adlevel");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(DumpInt(home + "/b.json", "aktplayer"), 1);
    EXPECT_EQ(DumpTable(home + "/b.json", "adload")[1], 1);
    EXPECT_EQ(DumpTable(home + "/b.json", "adlevel")[1], 12);
    EXPECT_EQ(ReadAll(home + "/Veldrisk/Marindel/players2.ppp").size(), 16408u) << "other slots untouched";
}

// The quit question's OK saves the active profile: from a level the file
// holds the level to resume, with the board as it stood.
TEST(ProfileRun, QuitQuestionFromALevelSavesTheLevelToResume) {
    std::string home = FreshDir("profiles-quit-level");
    std::string script = home + "/script.txt";
    // The close at frame 880 opens the quit question and the click at 920 answers it; the dump at
    // 919 takes the board one frame before the save.
    WriteScript(script, "880 close\n920 click 597 484\n");
    auto r = RunPlay("--home " + home + " --seed 3 --level 12 --movetype 2 --script " + script +
                     " --frames 1100 --dump 919:" + home + "/a.json --tables itema,show");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ended: the game closed"), std::string::npos) << r.output;
    std::string bytes = ReadAll(home + "/Veldrisk/Marindel/players1.ppp");
    ASSERT_EQ(bytes.size(), 16408u + 4);
    EXPECT_EQ(bytes.substr(16404), std::string("\4\0\0\0Test", 8));
    EXPECT_EQ(IntAt(bytes, 0), 2);   // move type
    EXPECT_EQ(IntAt(bytes, 20), 12); // level
    EXPECT_EQ(IntAt(bytes, 32), 1);  // resumes
    ASSERT_EQ(DumpInt(home + "/a.json", "show"), 12) << "quit from the level screen";
    auto itema = DumpTable(home + "/a.json", "itema");
    ASSERT_GT(itema.size(), 200u);
    for (int c = 1; c <= 200; c++) EXPECT_EQ(IntAt(bytes, 1552 + 28 * (c - 1) + 20), itema[c]) << c;
}

// From the main menu: the active profile is written again, whole and as it was.
TEST(ProfileRun, QuitQuestionFromTheMenuSavesTheActiveProfile) {
    std::string home = FreshDir("profiles-quit-menu");
    std::string folder = home + "/Veldrisk/Marindel/";
    auto first = RunPlay("--home " + home + " --frames 2");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // slot 2 holds "Kim" at level 7 with 777 points and is the active one
    std::string kim = ReadAll(folder + "players2.ppp").substr(0, 16404);
    for (auto [off, v] : {std::pair{20, 7}, {60, 777}, {64, 7}})
        for (int i = 0; i < 4; i++) kim[off + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
    // The name tail keeps the same layout: a count of 3, then "Kim".
    kim += std::string("\3\0\0\0Kim", 7);
    std::ofstream(folder + "players2.ppp", std::ios::binary) << kim;
    // As in MakeHome, the fourth line names the active slot, here 2.
    std::ofstream(folder + "settings.txt", std::ios::binary) << "0\r\n280\r\n280\r\n2\r\n0\r\n5\r\n";
    std::string script = home + "/script.txt";
    WriteScript(script, "840 close\n880 click 597 484\n");
    auto r = RunPlay("--home " + home + " --script " + script + " --frames 1100 --dump 879:" + home +
                     "/a.json --dump end:" + home + "/e.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("ended: the game closed"), std::string::npos) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "show"), 0) << "quit from the main menu";
    EXPECT_NE(ReadAll(home + "/e.json").find(folder + "players2.ppp"), std::string::npos) << "written on quitting";
    // The whole file must match byte for byte, so quitting from the menu rewrote the profile
    // without changing it.
    EXPECT_EQ(ReadAll(folder + "players2.ppp"), kim);
}
