// The shell: fader timeline, settings file, per-user folder, and the
// start-up, focus and quit paths of the real game run headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;
namespace fs = std::filesystem;

// Tests the screen fader's frame-by-frame colour and screen switch, the settings file format and
// how loadsettings normalises odd input, and the choice of the per-user folder. It also runs the
// whole game headless through RunPlay, with scripted focus, close and termination events. The
// fader tests share the globals show, fade and fadecolor, and call fading once per frame after
// fadeout. The Settings fixture gives each test a fresh userpath. The GameStart tests read the
// files a run saves and the JSON dumps it writes.
TEST(Fader, ChangeOfScreenTakesSeventeenFramesDownAndSixteenUp) {
    // Starts at rest: the menu fully faded in at colour 256.
    show = menu;
    fade = in;
    fadecolor = 256;
    fadeout(trophyroom, 0, 0);
    std::vector<int> seen;
    for (int i = 0; i < 40; i++) {
        fading();
        seen.push_back(fadecolor);
    }
    // Going down, frame n shows 256 - 16n, so frames 1 to 16 run 240, 224 and so on down to 0.
    for (int i = 0; i < 16; i++) EXPECT_EQ(seen[i], 240 - 16 * i) << "frame " << i + 1;
    EXPECT_EQ(seen[16], 0);  // -16 reached, the target's init ran its fadein
    EXPECT_EQ(show, trophyroom);
    // Going up, frame 18 shows 16 and frame 33 shows 256: sixteen steps of 16.
    for (int i = 17; i < 33; i++) EXPECT_EQ(seen[i], 16 * (i - 16)) << "frame " << i + 1;
    EXPECT_EQ(seen[33], 256);  // at rest
    EXPECT_EQ(seen[39], 256);
    int r, g, b;
    // GetColor gives the resting colour, 256 in red, once the fade is over.
    GetColor(r, g, b);
    EXPECT_EQ(r, 256);
}

TEST(Fader, UnknownTargetBringsTheOldScreenBack) {
    show = menu;
    // The fader does not switch to singlemap, so after the 17 frames down the menu stays and fades
    // back in over 16 frames.
    fadeout(singlemap, 0, 0);
    for (int i = 0; i < 17; i++) fading();
    EXPECT_EQ(fadecolor, 0);
    EXPECT_EQ(fade, in);
    EXPECT_EQ(show, menu);
    for (int i = 0; i < 16; i++) fading();
    EXPECT_EQ(fadecolor, 256);
}

TEST(Fader, StoryMapAndLevelsNeedAnActiveProfile) {
    const int keep = aktplayer;
    // Both -1 and 0 count as no active profile; for each, every one of the four targets is refused
    // and the menu fades back in.
    for (int none : {-1, 0}) {
        for (int target : {game, adventuremap, storyintro, storyoutro}) {
            SCOPED_TRACE(std::to_string(none) + " " + std::to_string(target));
            aktplayer = none;
            show = menu;
            fadeout(target, 0, 0);
            for (int i = 0; i < 17; i++) fading();
            EXPECT_EQ(show, menu);
            EXPECT_EQ(fade, in);
        }
    }
    // aktplayer is a global other tests read, so its value is put back.
    aktplayer = keep;
}

TEST(Fader, FadeoutDropsTheClickOfThisFrame) {
    fireleft = 1;
    // fadeout consumes the click of this frame and starts the fade down from full colour 256.
    fadeout(menu, 0, 0);
    EXPECT_EQ(fireleft, 0);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadecolor, 256);
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshDir("settings");
        userpath = dir + "/";
    }
    // The text is written in binary mode, so the line endings of each case reach the loader
    // exactly as given.
    void write(const std::string& text) { std::ofstream(dir + "/settings.txt", std::ios::binary) << text; }
    std::string dir;
};

TEST_F(Settings, DefaultsAreSixLinesEndedByCrLf) {
    fullscreen = 0;
    // With argument 1 the defaults are written rather than the globals: fullscreen is 0 here, yet
    // the first line is 1. The lines are fullscreen, music volume, sound volume, active profile,
    // language and menu background.
    savesettings(1);
    EXPECT_EQ(ReadAll(dir + "/settings.txt"), "1\r\n280\r\n280\r\n-1\r\n0\r\n5\r\n");
}

TEST_F(Settings, RoundTrip) {
    fullscreen = 0;
    musiklautsoll = 140;
    soundlaut = 7;
    aktplayer = 12;
    sprache = 0;
    aktmenubg = 3;
    savesettings(0);
    // Every value is overwritten with 99, so the test only passes if loadsettings restores each
    // one from the file.
    fullscreen = musiklautsoll = soundlaut = aktplayer = aktmenubg = 99;
    loadsettings();
    EXPECT_EQ(fullscreen, 0);
    EXPECT_EQ(musiklautsoll, 140);
    // Loading sets the current music volume as well as its target.
    EXPECT_EQ(musiklaut, 140);
    EXPECT_EQ(soundlaut, 7);
    EXPECT_EQ(aktplayer, 12);
    EXPECT_EQ(aktmenubg, 3);
}

TEST_F(Settings, EditedOrTornFilesAreNormalised) {
    struct Case {
        const char* file;
        int fullscreen, music, sound, player, lang, bg;
    } cases[] = {
        {"1\r\n280\r\n280\r\n-1\r\n0\r\n5\r\n", 1, 280, 280, -1, 0, 5},
        {"0\n200\n100\n3\n", 0, 200, 100, 3, 0, 0},        // four lines, LF only
        {" 7x\n-5\n999\n16\n1\n2\n", 0, 0, 280, -1, 1, 2},  // window, clamped volumes, no such profile
        {"1\n$118\n%101\n15\n", 1, 280, 5, 15, 0, 0},      // hex and binary
        {"2\n280\n280\n0\n0\n5\n", 0, 280, 280, -1, 0, 5},  // profile 0 is none
        {"", 0, 0, 0, -1, 0, 0},                           // empty file
    };
    // Only "1" means fullscreen; " 7x" and "2" both give a window. Volumes are clamped to 0..280,
    // so -5 becomes 0 and 999 becomes 280. $118 is hex for 280 and %101 is binary for 5. Profiles
    // 0 and 16 become -1. Lines that are missing read as 0, except the profile, which reads as -1.
    for (auto& c : cases) {
        write(c.file);
        loadsettings();
        EXPECT_EQ(fullscreen, c.fullscreen) << c.file;
        EXPECT_EQ(musiklautsoll, c.music) << c.file;
        EXPECT_EQ(soundlaut, c.sound) << c.file;
        EXPECT_EQ(aktplayer, c.player) << c.file;
        EXPECT_EQ(sprache, c.lang) << c.file;
        EXPECT_EQ(aktmenubg, c.bg) << c.file;
    }
}

TEST_F(Settings, MissingFileGivesAndWritesTheDefaults) {
    // With no file present, loading gives the defaults and also writes them, byte for byte as
    // savesettings(1) does.
    loadsettings();
    EXPECT_EQ(fullscreen, 1);
    EXPECT_EQ(musiklautsoll, 280);
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(ReadAll(dir + "/settings.txt"), "1\r\n280\r\n280\r\n-1\r\n0\r\n5\r\n");
}

TEST(UserFolder, FirstRunOnlyWhenTheFolderIsNew) {
    std::string root = FreshDir("userfolder");
    SetUserRootOverride(root);
    // The first call creates root/Veldrisk/Marindel/ and sets virginizer to 1. The second call
    // finds the folder already there and sets it to 0.
    findUserPath();
    EXPECT_EQ(virginizer, 1);
    EXPECT_EQ(userpatherror, 0);
    EXPECT_EQ(userpath, root + "/Veldrisk/Marindel/");
    EXPECT_TRUE(fs::is_directory(userpath));
    findUserPath();
    EXPECT_EQ(virginizer, 0);
}

// ---- the real game, headless

TEST(GameStart, FirstStartWritesTheDefaultSettings) {
    std::string home = FreshDir("first-start");
    // Five frames are enough for a first start to write the default settings.
    auto r = RunPlay("--home " + home + " --frames 5");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(ReadAll(home + "/Veldrisk/Marindel/settings.txt"), "1\r\n280\r\n280\r\n-1\r\n0\r\n5\r\n");
}

TEST(GameStart, SecondCopyEndsAtOnce) {
    std::string home = FreshDir("second-copy");
    // flock(1) plays the running copy: it holds the game's lock file (in the
    // runtime folder, which --home also sets) while the second copy starts.
    std::string lock = home + "/marindel-MRD.lock";
    // The second argument goes in front of the game's command line, so flock holds the lock file
    // for the whole run.
    auto r = RunPlay("--home " + home + " --frames 50", "flock " + lock + " ");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // "0 frames run" shows the game ended before its first frame.
    EXPECT_NE(r.output.find("0 frames run"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("marindel: another copy of the game is already running; this one ends\n"), std::string::npos)
        << r.output;
    EXPECT_FALSE(fs::exists(home + "/Veldrisk")) << "a second copy writes nothing";
}

TEST(GameStart, FocusLossPausesAndSavesTheSettings) {
    std::string home = FreshDir("focus");
    std::string script = home + "/script.txt";
    // the menu runs from frame 742, after the splash pages and the loading screen
    WriteScript(script, "800 focus lost\n810 focus gained\n820 click 500 400\n");
    // Dumps are taken one frame after each event: 801 after the focus loss, 815 after it returns,
    // and 821 after the click.
    auto r = RunPlay("--home " + home + " --script " + script + " --dump 801:" + home + "/a.json --dump 815:" + home +
                     "/b.json --dump 821:" + home + "/c.json --frames 821");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "pause"), 1);
    // SuspendedEvent is 2 just after the focus loss and back to 0 once focus returns. The pause,
    // however, lasts until the click.
    EXPECT_EQ(DumpInt(home + "/a.json", "SuspendedEvent"), 2);
    EXPECT_NE(ReadAll(home + "/a.json").find("settings.txt"), std::string::npos) << "settings written";
    EXPECT_EQ(DumpInt(home + "/b.json", "SuspendedEvent"), 0);
    EXPECT_EQ(DumpInt(home + "/b.json", "pause"), 1);
    EXPECT_EQ(DumpInt(home + "/c.json", "pause"), -1) << "a click ends the pause";
}

TEST(GameStart, ClosingTheWindowAsksAndQuits) {
    std::string home = FreshDir("close");
    std::string script = home + "/script.txt";
    // Closing the window at frame 800 opens the quit popup (seen at 801). The click at 820 answers
    // it, and the run ends well before frame 1140.
    WriteScript(script, "800 close\n820 click 597 484\n");
    auto r = RunPlay("--home " + home + " --script " + script + " --dump 801:" + home + "/a.json --frames 1140");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "ingameshow"), popquit);
    EXPECT_NE(r.output.find("ended: the game closed"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(home + "/Veldrisk/Marindel/settings.txt"));
}

TEST(GameStart, TerminationSavesLikeAFocusLossAndEndsQuietly) {
    std::string home = FreshDir("sigterm");
    std::string script = home + "/script.txt";
    WriteScript(script, "30 sigterm\n");
    auto r = RunPlay("--home " + home + " --script " + script + " --frames 100 --dump end:" + home + "/end.json");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The termination arrives at frame 30, so 29 frames complete.
    EXPECT_NE(r.output.find("29 frames run"), std::string::npos) << r.output;
    std::string dump = ReadAll(home + "/end.json");
    // Only the text after the "files_written" key is searched, and each mention of settings.txt
    // there counts as one write.
    std::string written = dump.substr(dump.find("\"files_written\""));
    size_t writes = 0;
    for (size_t at = written.find("settings.txt"); at != std::string::npos; at = written.find("settings.txt", at + 1)) writes++;
    EXPECT_EQ(writes, 2u) << "the first-run defaults, then the save on termination";
    // Nothing changed during the run, so the save on termination writes the defaults again.
    EXPECT_EQ(ReadAll(home + "/Veldrisk/Marindel/settings.txt"), "1\r\n280\r\n280\r\n-1\r\n0\r\n5\r\n");
}
