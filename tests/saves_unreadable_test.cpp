// Save files the game finds but cannot read are never written over; a
// profile too short for its layout is kept beside the new one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "shell/easysound.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;
namespace fs = std::filesystem;

namespace {

// Checks what the profile, settings and best-times loaders do when a save file opens but fails on
// its first read, or when a profile is cut short. It covers the stderr message, the values left in
// memory, and whether later saves leave the file as it was. SetUp points userpath at a fresh
// folder and resets the screen, adventure and active profile globals. TearDown loads every kind of
// save again from a second fresh folder, so the state set up here is replaced before the next
// test.
class UnreadableSaves : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshDir("unreadable");
        userpath = dir + "/";
        show = menu;
        adventure = 0;
        aktplayer = -1;
    }
    void TearDown() override {
        // leave no locks behind for the tests that follow in this process
        userpath = FreshDir(dir.substr(dir.rfind('/') + 1) + "-after") + "/";
        loadsettings();
        loadplayers(0);
        loadbesttimes(0);
    }
    // A file that opens but whose first read fails (an I/O error), whoever
    // runs the test.
    void unreadable(const std::string& name) { fs::create_symlink("/proc/self/mem", dir + "/" + name); }
    // The symlink and its target are both checked, so a save that replaced the link with a regular
    // file, or pointed it elsewhere, fails the test.
    bool stillunreadable(const std::string& name) {
        return fs::is_symlink(dir + "/" + name) && fs::read_symlink(dir + "/" + name) == "/proc/self/mem";
    }
    std::string dir;
};

}  // namespace

TEST_F(UnreadableSaves, ProfileThatCannotBeReadIsLeftAloneAndItsSlotUnused) {
    // Every slot from 1 to 15 is cleared and saved empty, so profiles left by earlier tests cannot
    // change what firstfreeslot returns.
    for (int i = 1; i <= 15; i++) {
        deleteplayer(i);
        saveplayer(i);
    }
    for (int i = 1; i <= 2; i++) {
        player[i] = "P" + std::to_string(i);
        saveplayer(i);
    }
    // The file saved above is removed first, because create_symlink fails when the path already
    // exists.
    fs::remove(dir + "/players3.ppp");
    unreadable("players3.ppp");
    // The settings name slot 3 as active, so the load must also drop the active profile when that
    // slot cannot be read (checked below).
    aktplayer = 3;  // the settings' active profile
    ::testing::internal::CaptureStderr();
    loadplayers(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "marindel: " + dir + "/players3.ppp cannot be read (Input/output error): its profile slot stays unused "
                                   "and the file untouched this run\n");
    EXPECT_TRUE(profileslotlocked(3));
    EXPECT_FALSE(profileslotlocked(2));
    EXPECT_EQ(player[3], "");
    EXPECT_EQ(aktplayer, -1);
    // Slots 1 and 2 hold profiles and slot 3 is locked, so the first free slot is 4.
    EXPECT_EQ(firstfreeslot(), 4) << "a new profile never goes to the locked slot";
    // every save path of the slot goes through saveplayer: the level save,
    // the quit question, a focus loss and SIGTERM
    aktplayer = 3;
    player[3] = "New";
    // Neither being the active profile nor having a name makes saveplayer write to the locked
    // slot.
    saveplayer(3);
    EXPECT_TRUE(stillunreadable("players3.ppp"));
    player[2] = "Other";
    saveplayer(2);
    // The expected size is 16408 bytes plus one per character of the name: "Other" adds 5, and
    // "Lee" in the next test adds 3.
    EXPECT_EQ(ReadAll(dir + "/players2.ppp").size(), 16408u + 5);
    // Clears the name set above so this global does not carry it out of the test.
    player[3] = "";
}

TEST_F(UnreadableSaves, ShortProfileIsKeptBesideTheNewOne) {
    deleteplayer(4);
    player[4] = "Kim";
    playerpoints[4] = 24755;
    saveplayer(4);
    std::string whole = ReadAll(dir + "/players4.ppp");
    // 9000 bytes is far shorter than the 16408 + 3 bytes the full save has, so the loader sees a
    // profile cut short.
    std::string cut = whole.substr(0, 9000);
    std::ofstream(dir + "/players4.ppp", std::ios::binary) << cut;
    // An older .damaged file already exists, so the short profile must be kept under the next free
    // name, .damaged2.
    std::ofstream(dir + "/players4.ppp.damaged", std::ios::binary) << "an older one";
    ::testing::internal::CaptureStderr();
    loadplayers(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "marindel: " + dir + "/players4.ppp is cut short: its profile slot starts empty, and the file is kept as " +
                  dir + "/players4.ppp.damaged when the slot is saved\n");
    EXPECT_EQ(player[4], "");
    // Loading alone neither renames nor rewrites the short file.
    EXPECT_EQ(ReadAll(dir + "/players4.ppp"), cut) << "untouched until the slot is saved";
    player[4] = "Lee";
    saveplayer(4);
    EXPECT_EQ(ReadAll(dir + "/players4.ppp").size(), 16408u + 3);
    EXPECT_EQ(ReadAll(dir + "/players4.ppp.damaged"), "an older one");
    EXPECT_EQ(ReadAll(dir + "/players4.ppp.damaged2"), cut);
    // A second save writes over the profile normally and does not keep another copy.
    saveplayer(4);
    EXPECT_FALSE(fs::exists(dir + "/players4.ppp.damaged3")) << "kept once";
}

TEST_F(UnreadableSaves, SettingsThatCannotBeReadAreNeverSaved) {
    unreadable("settings.txt");
    ::testing::internal::CaptureStderr();
    loadsettings();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "marindel: " + dir + "/settings.txt cannot be read (Input/output error): default settings, not saved this run\n");
    // After the failed read, the defaults apply: fullscreen 1, music target 280, no active
    // profile.
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(musiklautsoll, 280);
    EXPECT_EQ(aktplayer, -1);
    soundlaut = 100;
    // A changed setting does not make the save write, whatever the argument.
    savesettings(0);
    EXPECT_TRUE(stillunreadable("settings.txt"));
    // The save also leaves no temporary file named after the process id beside settings.txt.
    EXPECT_FALSE(fs::exists(dir + "/settings.txt.tmp" + std::to_string(getpid())));
}

TEST_F(UnreadableSaves, BestTimesThatCannotBeReadAreNeverSaved) {
    unreadable("besttimes.ppp");
    ::testing::internal::CaptureStderr();
    loadbesttimes(0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "marindel: " + dir + "/besttimes.ppp cannot be read (Input/output error): no best time is saved this run\n");
    // After the failed load, slot 5 holds -1.
    EXPECT_EQ(besttime[5], -1);
    // A new time in memory still does not make savebesttimes touch the unreadable file.
    besttime[5] = 42;
    savebesttimes();
    EXPECT_TRUE(stillunreadable("besttimes.ppp"));
}
