// The pop-up layer and the bodies of the menu's pop-ups, driven frame by
// frame in-process: the pointer is placed and clicked by setting the input
// state, then one frame of the layer runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/game.h"
#include "match3/game_links.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;
using namespace testing_harness;

namespace {

// Drives the pop-up layer in-process, one frame at a time, and checks what it leaves in the
// globals and in the files it saves. The suite loads texts, fonts and the menu, game and trophy
// pictures once. Each test gets a fresh home directory and a menu state with no profile active.
// `frame` sets the pointer and button globals and then runs `showingamemenu` once. `open` pops a
// window and jumps straight to full opacity, so the next click reaches its buttons. Saved profile
// files and settings.txt are read back from that directory to check what was written.
class Popups : public ::testing::Test {
protected:
    // Runs once before the first test, so every test shares these resources; the headless display
    // is set up before anything is loaded.
    static void SetUpTestSuite() {
        testutil::HeadlessDisplay();
        loadcodetexts();
        loadfonts();
        loadmenustuff();
        loadgamestuff();
        loadtrophystuff();
    }
    // Each test writes its profiles and settings into its own fresh directory, so files saved by
    // an earlier test are never read back.
    void SetUp() override {
        dir = FreshDir("popups");
        userpath = dir + "/";
        for (int i = 1; i <= 15; i++) deleteplayer(i);
        // -1 means no active profile, which is what the quit, delete and name-entry tests expect
        // to find after a cancel.
        aktplayer = -1;
        oldplayer = -1;
        first = 0;
        namingslot = 0;
        eingabe = 0;
        show = menu;
        layer = layer2;
        fade = in;
        // -1 is the running state: the full-screen test toggles only with this value and pauses to
        // 1 when it toggles.
        marindel::pause = -1;
        ingame = ingameshow = 0;
        ingamedir = 0;
        adventure = 0;
        winrun = 0;
        loserun = 0;
        miniart = 0;
        // 280 is the value the options tests compare against when a slider has not moved.
        soundlaut = musiklautsoll = 280;
        soundbuttonhold = musikbuttonhold = 0;
        fullscreen = 0;
        // Drops keys left over from an earlier test, so typed names start empty.
        FlushKeys();
    }
    // One frame of the layer with the pointer at (x, y); a click presses the
    // left button in this frame, `held` keeps it down.
    void frame(int x = 0, int y = 0, bool click = false, bool held = false) {
        // `fireleft` is set only in the frame of the click, while `leftdown` stays up for held
        // frames too, so a drag is one click frame followed by held frames.
        mx = x;
        my = y;
        fireleft = click ? 1 : 0;
        leftdown = (click || held) ? 1 : 0;
        showingamemenu();
    }
    // `pop` sets `ingame` to 1 and this frame draws it to 2; setting 16 skips the fade-in, and the
    // switching tests then expect 16 to be kept.
    void open(int w) {
        pop(w);
        frame();
        ingame = 16;
    }
    void profile(int slot, const std::string& name, int points = 0) {
        player[slot] = name;
        playerpoints[slot] = points;
    }
    // Typed text; "\b" and "\r" press Backspace and Enter.
    void type(const std::string& latin1) {
        for (char c : latin1) {
            if (c == '\b' || c == '\r') {
                InjectKey(c == '\b' ? 8 : 13, true);
                InjectKey(c == '\b' ? 8 : 13, false);
            } else {
                InjectText(std::string(1, c));
            }
        }
        Cls();  // takes the injected input in
    }
    std::string settingsline(int n) {
        std::string text = ReadAll(dir + "/settings.txt");
        size_t at = 0;
        for (int k = 1; k < n; k++) at = text.find('\n', at) + 1;
        return text.substr(at, text.find('\r', at) - at);
    }
    std::string dir;
};

}  // namespace

// ---- the layer

TEST_F(Popups, FadesInAndOutOverSixteenFramesWithoutTouchingThePause) {
    // A pause of 1 before opening shows that the layer leaves the pause alone.
    marindel::pause = 1;
    pop(popcredits);
    EXPECT_EQ(ingame, 1);
    frame();
    EXPECT_EQ(ingame, 2) << "drawn in the frame that opened it";
    // Each frame adds 1, so 2 plus 14 frames reaches 16, where the value stays.
    for (int k = 0; k < 14; k++) frame();
    EXPECT_EQ(ingame, 16);
    frame();
    EXPECT_EQ(ingame, 16);
    // Direction 2 closes: 16 frames take the opacity from 16 down to 0.
    ingamedir = 2;
    for (int k = 0; k < 16; k++) frame();
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(ingameshow, popcredits) << "the id stays one frame longer";
    frame();
    EXPECT_EQ(ingameshow, 0);
    EXPECT_EQ(marindel::pause, 1) << "the layer never changes the pause";
}

TEST_F(Popups, BodiesRunWhileClosingAndASwitchDownTheOrderRunsAtOnce) {
    // the options body clamps the volume each frame it runs
    open(popoptions);
    ingamedir = 2;
    // 15 closing frames take the opacity from 16 to 1, so the next frame is the last closing one.
    for (int k = 0; k < 15; k++) frame();
    soundlaut = 500;
    frame();  // last closing frame, at opacity 0
    EXPECT_EQ(soundlaut, 280);
    soundlaut = 500;
    frame();
    EXPECT_EQ(soundlaut, 500) << "no body once closed";

    // the in-game menu's options button: the options body runs in the same frame
    soundlaut = 500;
    open(popingame);
    soundlaut = 500;
    // The in-game menu's options button.
    frame(592, 354, true);
    EXPECT_EQ(ingameshow, popoptions);
    EXPECT_EQ(ingame, 16) << "switched at full opacity, no new fade";
    EXPECT_EQ(soundlaut, 280);
}

TEST_F(Popups, SwitchesBetweenPopUps) {
    aktplayer = 1;
    profile(1, "Ann");
    struct Case {
        const char* what;
        int from, x, y, to;
    } cases[] = {
        {"help of a board level", popingame, 432, 354, popinstructions},
        {"resume to new adventure", popresume, 427, 484, popnewgame},
        {"new adventure back to resume", popnewgame, 597, 484, popresume},
        {"manager to delete", popmanager, 662, 564, popdeleteplayer},
        {"delete back to manager", popdeleteplayer, 422, 484, popmanager},
    };
    // Each click hands over to the target pop-up at once: the opacity stays 16 and the direction
    // stays 1, opening.
    for (auto& c : cases) {
        open(c.from);
        frame(c.x, c.y, true);
        EXPECT_EQ(ingameshow, c.to) << c.what;
        EXPECT_EQ(ingame, 16) << c.what;
        EXPECT_EQ(ingamedir, 1) << c.what;
    }
    // miniart 2 marks a picture level, where help opens the mini intro at page 1 instead of the
    // instructions.
    miniart = 2;
    open(popingame);
    frame(432, 354, true);
    EXPECT_EQ(ingameshow, popminiintro) << "help during a picture level";
    EXPECT_EQ(page, 1);
}

TEST_F(Popups, GameFlowButtons) {
    aktplayer = 2;
    profile(2, "Bo");
    adlevel[2] = 14;
    playerpoints[2] = 700;
    struct Case {
        const char* what;
        int popup, x, y, target;
    } cases[] = {
        {"resume", popresume, 597, 484, adventuremap},
        {"new adventure", popnewgame, 427, 484, storyintro},
        {"in-game menu: main menu", popingame, 592, 414, menu},
        {"in-game menu: map", popingame, 432, 414, adventuremap},
        {"quit: yes", popquit, 597, 484, exxx},
    };
    for (auto& c : cases) {
        // Both fade values are reset per case, so each button's own fade-out target is the one
        // checked.
        fade = in;
        fadeshow = 0;
        open(c.popup);
        frame(c.x, c.y, true);
        EXPECT_EQ(fade, out) << c.what;
        EXPECT_EQ(fadeshow, c.target) << c.what;
        EXPECT_EQ(adventure, 1) << c.what;
    }
    // The new-adventure case runs after resume, so resume had already read level 14 before the
    // profile was reset.
    EXPECT_EQ(adlevel[2], 0) << "the new adventure restarted the profile";
    EXPECT_EQ(level, 14) << "resume plays the profile's level";
    // the back buttons close
    fade = in;
    for (auto [popup, x, y] : {std::tuple{popquit, 427, 484}, {popresume, 512, 424}, {popingame, 512, 474}}) {
        open(popup);
        frame(x, y, true);
        EXPECT_EQ(ingamedir, 2) << popup;
    }
}

TEST_F(Popups, QuitWithAndWithoutAProfile) {
    // With no profile active, quitting writes none of the fifteen profile files but still saves
    // the settings with -1 for the slot.
    open(popquit);
    frame(597, 484, true);
    EXPECT_EQ(fadeshow, exxx);
    for (int i = 1; i <= 15; i++) EXPECT_FALSE(std::filesystem::exists(dir + "/players" + std::to_string(i) + ".ppp"));
    EXPECT_EQ(settingsline(4), "-1") << "the opening saved the settings";

    fade = in;
    aktplayer = 4;
    profile(4, "Dee");
    open(popquit);
    frame(597, 484, true);
    // The name starts at byte 16408; the four bytes before it hold its length, 3 for "Ann" as
    // \3\0\0\0.
    EXPECT_EQ(ReadAll(dir + "/players4.ppp").substr(16408), "Dee");
}

TEST_F(Popups, TrophyWonShowsItsTrophyUntilItHasFaded) {
    aktplayer = 1;
    trophywin = 7;
    trophywinsave = 0;
    winrun = 520;
    // The OK click sets winrun to 919 and clears trophywin, while trophywinsave keeps 7 so the
    // trophy is still drawn during the fade.
    pop(poptrophywin);
    frame();
    EXPECT_EQ(trophywinsave, 7);
    ingame = 16;
    frame(512, 564, true);
    EXPECT_EQ(winrun, 919);
    EXPECT_EQ(trophywin, 0);
    EXPECT_EQ(ingamedir, 2);
    frame();
    EXPECT_EQ(trophywinsave, 7);
}

// ---- profiles

TEST_F(Popups, ManagerListsByPointsThenSlot) {
    profile(3, "C", 500);
    profile(7, "G", 900);
    profile(1, "A", 500);
    profile(2, "B", 0);
    aktplayer = 1;
    pop(popmanager);
    // Order is points descending, then slot ascending: 7 with 900, then 1 and 3 with 500 in slot
    // order, then 2 with 0.
    EXPECT_EQ((std::vector<int>{entry[1], entry[2], entry[3], entry[4]}), (std::vector<int>{7, 1, 3, 2}));
    // rows at 219, 249, 279, 309 in that order; a click chooses at once
    frame();
    ingame = 16;
    // Rows are 30 pixels apart from 219, so y 290 lies in the third row, slot 3.
    frame(450, 279 + 11, true);
    EXPECT_EQ(aktplayer, 3);
    frame(512, 564, true);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_EQ(settingsline(4), "3");
}

TEST_F(Popups, NewActsWhileFewerThanTenProfilesExist) {
    // With nine profiles, New takes slot 10, the first free one, and remembers 4 in oldplayer for
    // Cancel.
    for (int i = 1; i <= 9; i++) profile(i, "P" + std::to_string(i));
    aktplayer = 4;
    open(popmanager);
    frame(362, 564, true);
    EXPECT_EQ(ingameshow, popnewplayer);
    EXPECT_EQ(aktplayer, 10);
    EXPECT_EQ(oldplayer, 4);
    // Cancel: the previous profile again, the chosen slot still free
    frame(422, 484, true);
    EXPECT_EQ(ingameshow, popmanager);
    EXPECT_EQ(aktplayer, 4);
    EXPECT_EQ(player[10], "");
    profile(10, "P10");
    open(popmanager);
    frame(362, 564, true);
    EXPECT_EQ(ingameshow, popmanager) << "dim with ten profiles";
    EXPECT_EQ(aktplayer, 4);
}

TEST_F(Popups, NameEntryLimits) {
    struct Case {
        const char* what;
        std::string typed;
        std::string name;
    } cases[] = {
        {"thirteen letters keep twelve", "abcdefghijklm", "abcdefghijkl"},
        {"wide letters stop at 140 pixels", "WWWWWWWWWWWW", ""},
        {"backspace on empty, then twelve", "\b\bABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
        {"blanks trimmed", "  Sam  ", "Sam"},
        {"codes without a letter dropped", "A\x7f\x81" "B", "AB"},
        {"latin-1 letters kept", "J\xf6rg", "J\xf6rg"},
        {"empty name", "", "@111"},
    };
    for (auto& c : cases) {
        // Clearing all names makes checkfirstplayer open the name entry for slot 1 each time.
        for (int i = 1; i <= 15; i++) player[i] = "";
        aktplayer = -1;
        checkfirstplayer();
        ASSERT_EQ(ingameshow, popnewplayer) << c.what;
        type(c.typed + "\r");
        // One frame per typed character plus one for Enter and one more, so every injected key is
        // read.
        for (size_t k = 0; k <= c.typed.size() + 1; k++) frame();
        std::string want = c.name == "@111" ? tt_text[111] : c.name;
        // The wide name stops at the first letter that reaches 140 pixels: without its last letter
        // it is narrower, and it holds fewer than twelve letters.
        if (std::string(c.what) == "wide letters stop at 140 pixels") {
            std::string w = player[1];
            EXPECT_LT(textbreite(w.substr(0, w.size() - 1), 1), 140) << c.what;
            EXPECT_GE(textbreite(w, 1), 140) << c.what;
            EXPECT_LT(w.size(), 12u) << c.what;
        } else {
            EXPECT_EQ(player[1], want) << c.what;
        }
        EXPECT_EQ(ingamedir, 2) << c.what << ": Enter confirms";
        EXPECT_EQ(aktplayer, 1) << c.what;
    }
    // Codes below 32 and 256 are refused, while 32, the blank, is accepted.
    EXPECT_FALSE(namechar(256));
    EXPECT_FALSE(namechar(31));
    EXPECT_TRUE(namechar(32));
}

TEST_F(Popups, FirstNameEntryWritesTheProfileAndCancelLeavesNone) {
    checkfirstplayer();
    EXPECT_EQ(first, 1);
    type("Ann\r");
    for (int k = 0; k < 5; k++) frame();
    EXPECT_EQ(ReadAll(dir + "/players1.ppp").substr(16404), std::string("\3\0\0\0Ann", 7));
    EXPECT_EQ(settingsline(4), "1");
    EXPECT_EQ(first, 0);

    // Second half: cancelling the first name entry leaves no profile active.
    deleteplayer(1);
    aktplayer = -1;
    checkfirstplayer();
    frame(422, 484, true);
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_EQ(first, 0);
}

TEST_F(Popups, DeletePicksTheFirstUsedSlotOrNone) {
    profile(2, "B", 10);
    profile(5, "E", 900);
    aktplayer = 5;
    open(popdeleteplayer);
    frame(602, 484, true);
    EXPECT_EQ(aktplayer, 2) << "slot order, not list order";
    EXPECT_EQ(player[5], "");
    // An emptied profile file is 16408 bytes, the length of the name field's offset, so it holds
    // no name.
    EXPECT_EQ(ReadAll(dir + "/players5.ppp").size(), 16408u);
    EXPECT_EQ(ingameshow, popmanager);
    open(popdeleteplayer);
    frame(602, 484, true);
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_EQ(settingsline(4), "-1");
}

// ---- mended faults

TEST_F(Popups, NoProfileUsesTheFirstFreeSlot) {
    // Slot 1 is used but no profile is active, so the new profile goes into slot 2, the first free
    // one.
    profile(1, "A");
    checkfirstplayer();
    EXPECT_EQ(aktplayer, 2);
    EXPECT_EQ(player[1], "A");
    EXPECT_EQ(ingameshow, popnewplayer);
    namingslot = 0;
    // With all fifteen slots used there is none to name, so the manager opens with slot 1 chosen.
    for (int i = 1; i <= 15; i++) profile(i, "P" + std::to_string(i));
    aktplayer = -1;
    checkfirstplayer();
    EXPECT_EQ(aktplayer, 1);
    EXPECT_EQ(ingameshow, popmanager) << "every slot used: choose one";
}

TEST_F(Popups, ClosingTheWindowDuringNameEntryLeavesNoNamelessProfile) {
    checkfirstplayer();
    type("Jo");
    frame();
    frame();
    pop(popquit);  // what closing the window does
    EXPECT_EQ(aktplayer, -1);
    EXPECT_EQ(player[1], "");
    EXPECT_EQ(settingsline(4), "-1");

    profile(3, "Cy");
    aktplayer = 3;
    open(popmanager);
    // New moves the active slot to 1, the first free slot; the quit then restores 3.
    frame(362, 564, true);  // New
    EXPECT_EQ(aktplayer, 1);
    pop(popquit);
    EXPECT_EQ(aktplayer, 3);
    EXPECT_EQ(settingsline(4), "3");
}

TEST_F(Popups, SettingsNamingAnEmptySlotLeaveNoProfileActive) {
    profile(2, "B");
    saveplayer(2);
    for (int i : {1, 3}) saveplayer(i);
    for (auto [named, want] : {std::pair{2, 2}, {3, -1}, {99, -1}}) {
        std::ofstream(dir + "/settings.txt") << "0\r\n200\r\n200\r\n" << named << "\r\n0\r\n5\r\n";
        loadsettings();
        loadplayers(0);
        EXPECT_EQ(aktplayer, want) << named;
    }
}

TEST_F(Popups, ManagerRowsOverTheButtonsTakeNoClick) {
    // Points fall with the slot number, so slot i lists in row i; row 12 at y 549 lies over the OK
    // button and row 11 at 519 does not.
    for (int i = 1; i <= 12; i++) profile(i, "P" + std::to_string(i), 100 - i);
    aktplayer = 1;
    open(popmanager);
    frame(450, 549 + 11, true);  // row 12 lies on the OK button
    EXPECT_EQ(aktplayer, 1);
    EXPECT_EQ(ingamedir, 2) << "the click reached OK";
    open(popmanager);
    frame(450, 519 + 11, true);
    EXPECT_EQ(aktplayer, 11);
}

// ---- options

TEST_F(Popups, SliderDrags) {
    open(popoptions);
    // take the effects knob (at 652, 387) and drag it past the right end
    frame(652, 387, true);
    EXPECT_EQ(soundbuttonhold, 1);
    // While held, the effects volume follows the pointer as 280 plus the x offset from the knob at
    // 652: 280 + 120 = 400.
    frame(772, 387, false, true);
    EXPECT_EQ(soundlaut, 400) << "follows the pointer for one frame";
    frame(772, 387, false, true);
    EXPECT_EQ(soundlaut, 400);
    soundlaut = 400;
    // passing over the music knob (at 652, 292) does not take it
    frame(652, 292, false, true);
    EXPECT_EQ(musikbuttonhold, 0);
    EXPECT_EQ(soundlaut, 280);
    frame(200, 292, false, true);
    EXPECT_EQ(soundlaut, -172);
    frame(200, 292);
    EXPECT_EQ(soundbuttonhold, 0) << "released";
    frame(200, 292);
    // After the release, the next frame clamps -172 up to 0.
    EXPECT_EQ(soundlaut, 0) << "clamped at the left end";
    // a press on the track beside the knob moves nothing
    frame(450, 292, true);
    frame(450, 292, false, true);
    EXPECT_EQ(musiklautsoll, 280);
    EXPECT_EQ(musikbuttonhold, 0);
    // a new pop-up drops a drag left over
    musikbuttonhold = 1;
    pop(popoptions);
    EXPECT_EQ(musikbuttonhold, 0);
}

TEST_F(Popups, OkWritesVolumesInRange) {
    open(popoptions);
    frame(652, 387, true);
    // 280 + (900 - 652) gives 528, which is above the range.
    frame(900, 387, false, true);
    EXPECT_EQ(soundlaut, 528);
    // the drag is cut short by the quit pop-up: nothing out of range is stored
    pop(popquit);
    EXPECT_EQ(settingsline(3), "280");
    musiklautsoll = -40;
    savesettings(0);
    EXPECT_EQ(settingsline(2), "0");
    // nor played: the music ramp stays in range
    musiklaut = 280;
    musiklautsoll = 600;
    // With a target of 600, the music ramp leaves musiklaut at 280.
    sounds();
    EXPECT_EQ(musiklaut, 280);
    open(popoptions);
    frame(512, 564, true);
    EXPECT_EQ(settingsline(2), "280");
    EXPECT_EQ(settingsline(3), "280");
}

TEST_F(Popups, FullScreenBoxActsOnlyWhenRunning) {
    aktplayer = 1;
    struct Case {
        const char* what;
        int paused, fade, toggles;
    } cases[] = {{"running", -1, in, 1}, {"paused", 1, in, 0}, {"fading out", -1, out, 0}};
    // The box toggles only with pause -1 and the fade coming in; a toggle also sets the pause to
    // 1.
    for (auto& c : cases) {
        fullscreen = 0;
        open(popoptions);
        marindel::pause = c.paused;
        fade = c.fade;
        frame(446, 480, true);
        EXPECT_EQ(fullscreen, c.toggles) << c.what;
        if (c.toggles) {
            EXPECT_EQ(marindel::pause, 1) << c.what;
        }
    }
    // Restores the running, windowed state for the following tests.
    fullscreen = 0;
    marindel::pause = -1;
    fade = in;
}

// ---- champions

TEST_F(Popups, ChampionsRankByLevelThenSlot) {
    profile(2, "Low", 50);
    playernextlevel[2] = 5;
    profile(4, "Top", 10);
    playernextlevel[4] = 121;
    profile(6, "Mid", 900);
    playernextlevel[6] = 5;
    // Ranks by playernextlevel, with ties in slot order; a next level of 121 shows as 120, free
    // slots show 0, and entry 16, past the fifteen slots, shows -1.
    sortchamps();
    EXPECT_EQ(champ[1], "Top");
    EXPECT_EQ(champl[1], 120);
    EXPECT_EQ(champ[2], "Low") << "same level: slot order";
    EXPECT_EQ(champ[3], "Mid");
    EXPECT_EQ(champl[4], 0) << "free slots rank after, in slot order";
    EXPECT_EQ(champl[16], -1);
    // The champions pop-up's OK clears both loserun and rank.
    loserun = 1;
    rank = 3;
    open(popchamp);
    frame(512, 586, true);
    EXPECT_EQ(loserun, 0);
    EXPECT_EQ(rank, 0);
}
