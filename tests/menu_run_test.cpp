// The main menu and its pop-ups through the real game run headless, driven
// by clicks and typed text: a first start that names a profile and begins
// the adventure, a home of three profiles, the options and the quit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"
#include "tests/saved_home.h"

using namespace testing_harness;

namespace {

// The menu takes clicks from its first frame on; it opens near frame 745.
constexpr const char* menuopen = "800";


std::string nameof(const std::string& file) {
    std::string bytes = ReadAll(file);
    return bytes.size() < 16408 ? "?" : bytes.substr(16408);
}

std::string line(const std::string& file, int n) {
    std::ifstream in(file);
    std::string s;
    for (int k = 0; k < n; k++) std::getline(in, s);
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

RunResult play(const std::string& home, const std::string& script, const std::string& more) {
    WriteScript(home + "/s.txt", script);
    return RunPlay("--home " + home + " --script " + home + "/s.txt " + more);
}

}  // namespace

TEST(MenuRun, FirstStartNamesAProfileAndBeginsTheAdventure) {
    std::string home = FreshDir("menu-first-start");
    auto r = play(home,
                  std::string(menuopen) + " click 512 410\n"  // play: no profile yet, so the name entry
                  "820 text Ann Lee\n"
                  "840 key enter down\n841 key enter up\n"
                  "900 click 512 410\n",                        // play again: the story begins
                  "--frames 940 --dump 850:" + home + "/a.json --dump end:" + home + "/b.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "aktplayer"), 1);
    EXPECT_EQ(DumpInt(home + "/a.json", "ingamedir"), 2);
    EXPECT_EQ(nameof(SaveFolder(home) + "players1.ppp"), "Ann Lee");
    EXPECT_EQ(line(SaveFolder(home) + "settings.txt", 4), "1");
    EXPECT_EQ(DumpInt(home + "/b.json", "adventure"), 1);
    EXPECT_EQ(DumpInt(home + "/b.json", "fadeshow"), marindel::storyintro);
}

TEST(MenuRun, ThreeProfilesSwitchAndDelete) {
    std::string home = FreshDir("menu-three-profiles");
    MakeHome(home, {{"Ann", 300}, {"Bob", 900}, {"Cy", 0}}, 1);
    auto r = play(home,
                  std::string(menuopen) + " click 88 741\n"  // profiles: Bob, Ann, Cy
                  "830 click 450 290\n"                        // third row: Cy
                  "840 click 662 564\n"                        // delete Cy
                  "860 click 602 484\n"                        // yes: Ann (slot 1) becomes active
                  "880 click 450 260\n"                        // second row: Ann
                  "890 click 450 230\n"                        // first row: Bob
                  "900 click 512 564\n",                       // OK
                  "--frames 940 --tables player,entry --dump 835:" + home + "/a.json --dump 870:" + home +
                      "/b.json --dump end:" + home + "/c.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "aktplayer"), 3);
    auto entry = DumpTable(home + "/a.json", "entry");
    EXPECT_EQ((std::vector<int>{entry[1], entry[2], entry[3]}), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(DumpInt(home + "/b.json", "aktplayer"), 1);
    EXPECT_EQ(nameof(SaveFolder(home) + "players3.ppp"), "");
    EXPECT_EQ(DumpInt(home + "/c.json", "aktplayer"), 2);
    EXPECT_EQ(DumpInt(home + "/c.json", "ingame"), 0);
    EXPECT_EQ(line(SaveFolder(home) + "settings.txt", 4), "2");
}

TEST(MenuRun, OptionsOkWritesTheSettings) {
    std::string home = FreshDir("menu-options");
    MakeHome(home, {{"Ann", 0}}, 1);
    auto r = play(home,
                  std::string(menuopen) + " click 244 741\n"
                  "830 move 652 292\n831 down left\n"           // music knob to x 452
                  "833 move 552 292\n835 move 452 292\n837 up left\n"
                  "850 move 652 387\n851 down left\n"           // effects knob far past the left end
                  "853 move 100 387\n856 up left\n"
                  "870 click 512 564\n",                        // OK
                  "--frames 900 --dump end:" + home + "/a.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(line(SaveFolder(home) + "settings.txt", 2), "80");
    EXPECT_EQ(line(SaveFolder(home) + "settings.txt", 3), "0");
    EXPECT_EQ(DumpInt(home + "/a.json", "musiklautsoll"), 80);
}

TEST(MenuRun, QuitYesSavesTheProfileAndEnds) {
    std::string home = FreshDir("menu-quit");
    MakeHome(home, {{"Ann", 40}, {"Bob", 0}}, 2);
    auto r = play(home, std::string(menuopen) + " click 936 741\n840 click 597 484\n",
                  "--frames 2000 --dump end:" + home + "/a.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("the game closed"), std::string::npos) << r.output;
    EXPECT_LT(DumpInt(home + "/a.json", "frame"), 900);
    std::string dump = ReadAll(home + "/a.json");
    std::string written = dump.substr(dump.find("\"files_written\""));
    written = written.substr(0, written.find(']'));
    EXPECT_NE(written.find("players2.ppp"), std::string::npos) << "Yes saves the active profile";
    EXPECT_EQ(written.find("players1.ppp"), std::string::npos);
    EXPECT_NE(written.find("settings.txt"), std::string::npos);
}

// Profile files that cannot be read (an I/O error for whoever runs the
// test): Play and Players open the manager, which lists nobody and says why;
// no story starts, and the files are left as they are.
TEST(MenuRun, UnreadableProfilesStartNoAdventure) {
    std::string home = FreshDir("menu-unreadable");
    MakeHome(home, {{"Ann", 40}}, 1);
    for (int i = 1; i <= 15; i++) {
        std::string f = SaveFolder(home) + "players" + std::to_string(i) + ".ppp";
        std::filesystem::remove(f);
        std::filesystem::create_symlink("/proc/self/mem", f);
    }
    auto r = play(home,
                  std::string(menuopen) + " click 512 410\n"  // play: the manager
                  "850 click 512 564\n"                        // OK
                  "900 click 512 410\n"                        // play again
                  "950 click 512 564\n"                        // OK
                  "1000 click 88 741\n",                       // players
                  "--frames 1100 --dump 840:" + home + "/a.json --dump 1040:" + home + "/b.json --dump end:" +
                      home + "/c.json --shot 840:" + home + "/manager.png");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    for (const char* d : {"a", "b"}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(DumpInt(home + "/" + d + ".json", "ingameshow"), marindel::popmanager);
        EXPECT_EQ(DumpInt(home + "/" + d + ".json", "aktplayer"), -1);
    }
    std::string c = home + "/c.json";
    EXPECT_EQ(DumpInt(c, "show"), marindel::menu);
    EXPECT_EQ(DumpInt(c, "adventure"), 0);
    EXPECT_NE(DumpInt(c, "fadeshow"), marindel::storyintro);
    for (int i = 1; i <= 15; i++) {
        std::string f = SaveFolder(home) + "players" + std::to_string(i) + ".ppp";
        EXPECT_TRUE(std::filesystem::is_symlink(f) && std::filesystem::read_symlink(f) == "/proc/self/mem") << f;
    }
    std::string dump = ReadAll(c);
    std::string written = dump.substr(dump.find("\"files_written\""));
    EXPECT_EQ(written.substr(0, written.find(']')).find("players"), std::string::npos) << "no profile file written";
}
