// The rules pages, the story intro and outro and the trophy room, driven
// frame by frame with the real pictures and buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "adventure/instructions.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "adventure/storyintro.h"
#include "adventure/storyoutro.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "shell/buttons.h"
#include "shell/fader.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

// Each test starts from a fresh save folder, with profile slot 1 named Ann at adventure level 0,
// the screen fading in, no pop-up open and no click pending; the shared pictures are loaded only
// by the first test of the run.
struct Screens : ::testing::Test {
    void SetUp() override {
        testutil::HeadlessDisplay();
        static bool loaded = false;
        if (!loaded) {
            loaded = true;
            loadmenustuff();
            loadmatch3stuff();
            loadeffects();
            ddcursor = loadimagemid("data/UI/cursor.png");
        }
        // A folder of its own per test keeps files one test writes, such as adchampions.ppp, out
        // of the next test's checks.
        userpath = testing_harness::FreshDir("screens") + "/";
        aktplayer = 1;
        player[1] = "Ann";
        adlevel[1] = 0;
        adventure = 0;
        loserun = 0;
        fade = in;
        fadeshow = 0;
        fadecolor = 256;
        marindel::pause = -1;
        ingame = 0;
        ingameshow = 0;
        fireleft = 0;
        mx = my = 0;
    }
    // One frame of a screen routine, with a click at (x, y) when asked.
    void Frame(const std::function<int()>& screen, int x = -1, int y = -1) {
        // The click lasts for this one frame only and is cleared after it; without a click, mx and
        // my keep their last values, so a test can hover by setting them directly.
        fireleft = x >= 0 ? 1 : 0;
        if (x >= 0) {
            mx = x;
            my = y;
        }
        screen();
        fireleft = 0;
    }
};

}  // namespace

// ---- rules pages

TEST_F(Screens, RulesPagesTurnByHowTheyWereOpened) {
    // The rules pop-up's buttons sit at y 610 and x 512, 312 and 712. The cases show that opened
    // at gamerun 36 without help, OK turns page 1 to 2 and keeps the pop-up (dir 1) but closes it
    // from page 2 on (dir 2); opened for help, NEXT stops at page 8, PREV stops at page 1 and OK
    // closes; with neither, NEXT turns nothing.
    enum Btn { OK, PREV, NEXT };
    const int bx[3] = {512, 312, 712};
    struct Case {
        int gamerun, help, page;
        Btn b;
        int wantpage, wantdir;
    } cases[] = {
        {36, 0, 1, OK, 2, 1},  {36, 0, 2, OK, 2, 2},   {36, 0, 5, OK, 5, 2},    {36, 1, 1, NEXT, 1, 1},
        {0, 1, 1, PREV, 1, 1}, {0, 1, 1, NEXT, 2, 1},  {0, 1, 8, NEXT, 8, 1},  {0, 1, 8, PREV, 7, 1},
        {0, 1, 4, OK, 4, 2},   {0, 0, 3, NEXT, 3, 1},
    };
    for (auto& c : cases) {
        gamerun = c.gamerun;
        helpwanted = c.help;
        page = c.page;
        // Every case reopens the pop-up in the same state, so no case depends on the one before
        // it.
        layer = 2;
        ingame = 16;
        ingamedir = 1;
        ingameshow = popinstructions;
        Frame(showinstructions, bx[c.b], 610);
        EXPECT_EQ(page, c.wantpage) << c.gamerun << " " << c.help << " " << c.page << " " << c.b;
        EXPECT_EQ(ingamedir, c.wantdir) << c.gamerun << " " << c.help << " " << c.page << " " << c.b;
    }
}

namespace {

// A hash of the frame's pixels in a rectangle.
uint64_t Region(int x0, int y0, int x1, int y1) {
    // FNV-1a over the ARGB values: a changed pixel almost surely changes the hash, so the tests
    // compare hashes instead of pictures.
    uint64_t h = 1469598103934665603ull;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) h = (h ^ ScreenPixelARGB(x, y)) * 1099511628211ull;
    return h;
}

// Three tables of nine values and one of twelve, plus one more value, all passed in order to
// drawneuner; all zeros give the empty diagram.
struct Diagram {
    int a[9] = {}, b[9] = {}, k[9] = {}, p[12] = {};
    int c = 0;
};

uint64_t DrawnRegion(const Diagram& d, int x0, int y0, int x1, int y1) {
    // Each drawing starts from a cleared screen with full alpha and white, so hashes taken from
    // separate calls can be compared.
    Cls();
    SetAlpha(1);
    SetColor(255, 255, 255);
    drawneuner(300, 300, d.a[0], d.a[1], d.a[2], d.a[3], d.a[4], d.a[5], d.a[6], d.a[7], d.a[8], d.b[0], d.b[1],
               d.b[2], d.b[3], d.b[4], d.b[5], d.b[6], d.b[7], d.b[8], d.k[0], d.k[1], d.k[2], d.k[3], d.k[4], d.k[5],
               d.k[6], d.k[7], d.k[8], d.p[0], d.p[1], d.p[2], d.p[3], d.p[4], d.p[5], d.p[6], d.p[7], d.p[8], d.p[9],
               d.p[10], d.p[11], d.c);
    Flip(1);
    return Region(x0, y0, x1, y1);
}

}  // namespace

TEST_F(Screens, BoardDiagramDrawsEachPartOnItsOwnCell) {
    Diagram empty;
    // the empty diagram: cells and their borders, nothing outside them
    uint64_t blank = DrawnRegion(empty, 0, 0, 20, 20);
    EXPECT_NE(DrawnRegion(empty, 230, 230, 250, 250), blank) << "cell 1 and its border piece";
    EXPECT_EQ(DrawnRegion(empty, 400, 400, 420, 420), blank);

    struct Case {
        const char* what;
        std::function<void(Diagram&)> set;
        int x0, y0, x1, y1;  // where it shows
    } cases[] = {
        {"item on cell 5", [](Diagram& d) { d.a[4] = 3; }, 290, 290, 310, 310},
        {"moss on cell 9", [](Diagram& d) { d.k[8] = 1; }, 330, 330, 360, 360},
        {"glow on cell 9", [](Diagram& d) { d.k[8] = 4; }, 338, 338, 358, 358},
        {"mark on cell 3", [](Diagram& d) { d.b[2] = 1; }, 326, 230, 370, 274},
        {"arrow on joint 7", [](Diagram& d) { d.p[6] = 1; }, 318, 294, 330, 306},
        {"pointer on cell 1", [](Diagram& d) { d.c = 1; }, 280, 280, 300, 300},
    };
    for (auto& c : cases) {
        Diagram d;
        c.set(d);
        EXPECT_NE(DrawnRegion(d, c.x0, c.y0, c.x1, c.y1), DrawnRegion(empty, c.x0, c.y0, c.x1, c.y1)) << c.what;
        // nothing else changes: the far corner cell stays as it was
        if (std::string(c.what).find("cell 1") == std::string::npos) {
            EXPECT_EQ(DrawnRegion(d, 238, 238, 262, 262), DrawnRegion(empty, 238, 238, 262, 262)) << c.what;
        }
    }
    Diagram moss, glow;
    moss.k[8] = 1;
    glow.k[8] = 4;
    // Moss and glow on the same cell must look different.
    EXPECT_NE(DrawnRegion(moss, 326, 326, 370, 370), DrawnRegion(glow, 326, 326, 370, 370));
}

// ---- story intro and outro

TEST_F(Screens, IntroTextFromFrame100AndTheParchmentSettles) {
    inststoryintro();
    // The text stays invisible for the first 100 frames and first shows, at alpha 0.05, on frame
    // 101.
    for (int f = 1; f <= 100; f++) {
        Frame(showstoryintro);
        EXPECT_LE(textalpha, 0) << f;
    }
    Frame(showstoryintro);
    EXPECT_FLOAT_EQ(textalpha, 0.05f);
    for (int f = 0; f < 200; f++) Frame(showstoryintro);
    // After 200 more frames the parchment has stopped at 678 and the intro is still on its first
    // page.
    EXPECT_EQ(scrolly, 678);
    EXPECT_EQ(pic, 1);
}

TEST_F(Screens, IntroButtonsNextRestartsTheFadeOutAndMenuLeavesTheAdventureUnbegun) {
    inststoryintro();
    for (int f = 1; f <= 5; f++) Frame(showstoryintro);
    // invisible before the text, but the next button reacts
    Frame(showstoryintro, 937, 741);
    EXPECT_EQ(picrun, 680);
    for (int f = 0; f < 15; f++) Frame(showstoryintro);
    Frame(showstoryintro, 937, 741);  // again in the last 20 frames
    // 16 frames after the first click, a second click sets picrun back to 680 and the page does
    // not turn.
    EXPECT_EQ(picrun, 680);
    EXPECT_EQ(pic, 1);
    // The menu button leaves the adventure unstarted: neither adlevel nor adventure is set.
    Frame(showstoryintro, 87, 741);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, menu);
    EXPECT_EQ(adlevel[1], 0);
    EXPECT_EQ(adventure, 0);
}

TEST_F(Screens, IntroHandsOverToLevelOneOnPageFive) {
    inststoryintro();
    // From page 4 near its end, five frames turn to page 5 with picrun at 0; the next frame starts
    // the fade to level 1.
    pic = 4;
    picrun = 795;
    sout = 800;
    for (int f = 0; f < 5; f++) Frame(showstoryintro);
    EXPECT_EQ(pic, 5);
    EXPECT_EQ(picrun, 0);
    EXPECT_NE(fade, out);
    Frame(showstoryintro);
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, game);
    EXPECT_EQ(adlevel[1], 1);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(adventure, 1);
}

TEST_F(Screens, OutroEndsWithTheChampionsEntryUnlessLeftByTheMenu) {
    inststoryoutro();
    adventure = 1;
    for (int f = 1; f <= 3; f++) Frame(showstoryoutro);
    // Leaving by the menu button sets no loserun and writes no champions file.
    Frame(showstoryoutro, 87, 741);
    EXPECT_EQ(fadeshow, menu);
    EXPECT_EQ(loserun, 0);
    EXPECT_FALSE(std::filesystem::exists(userpath + "adchampions.ppp"));

    inststoryoutro();
    // The first part left the fade at out.
    fade = in;
    pic = 2;
    picrun = 795;
    sout = 800;
    for (int f = 0; f < 5; f++) Frame(showstoryoutro);
    EXPECT_EQ(pic, 3);
    EXPECT_EQ(loserun, 0);
    Frame(showstoryoutro);
    EXPECT_EQ(loserun, 1);
    EXPECT_EQ(fadeshow, menu);
    EXPECT_EQ(fade, out);
    EXPECT_TRUE(std::filesystem::exists(userpath + "adchampions.ppp"));
}

// ---- trophy room

TEST_F(Screens, TrophyRevealFlaresOnceWithOneSoundPerFrame) {
    // Trophies 3 and 7 are freshly won (1) and 12 is already at its end value 20.
    for (int t = 1; t <= 19; t++) playertrophyrun[1][t] = 0;
    playertrophyrun[1][3] = 1;
    playertrophyrun[1][7] = 1;
    playertrophyrun[1][12] = 20;
    // Cleared so the counts below see only effects the trophy room adds.
    killeffs();
    insttrophyroom();
    auto count = [](int kind) {
        int n = 0;
        for (int i = 1; i <= 2000; i++) n += efa[i] == kind;
        return n;
    };
    Frame(showtrophyroom);
    EXPECT_EQ(trophysound, 0);
    EXPECT_EQ(playertrophyrun[1][3], 2);
    Frame(showtrophyroom);
    // Both trophies flare on the second frame, yet the sound flag is 1 only there, and it stays 0
    // for the 30 frames that follow.
    EXPECT_EQ(trophysound, 1);
    EXPECT_EQ(count(2000), 2);
    EXPECT_EQ(count(104), 60);
    for (int f = 0; f < 30; f++) {
        Frame(showtrophyroom);
        EXPECT_EQ(trophysound, 0);
    }
    // Within those frames trophy 3 has run up to 20, and trophy 12 has not been started again.
    EXPECT_EQ(playertrophyrun[1][3], 20);
    EXPECT_EQ(playertrophyrun[1][12], 20);
}

TEST_F(Screens, TrophyDescriptionAfterFiftyFramesAndHiddenUnderAPopUp) {
    for (int t = 1; t <= 19; t++) {
        playertrophyrun[1][t] = 0;
        // Every trophy gets a picture, so hovering shows a description whether or not the trophy
        // is won; the table is emptied again at the end.
        ddtrophy[t] = loadimagemid("data/map/mapss1.png");
    }
    insttrophyroom();
    mx = trophyplace[5][0];
    my = trophyplace[5][1];
    for (int f = 1; f <= 51; f++) Frame(showtrophyroom);
    // trophyfumm counts the frames the pointer has rested on trophies: 51 frames give 51.
    EXPECT_EQ(trophyfumm, 51) << "a trophy not yet won shows its description as well";
    mx = trophyplace[6][0];
    my = trophyplace[6][1];
    Frame(showtrophyroom);
    EXPECT_EQ(trophyfumm, 52) << "moving straight onto another trophy keeps the count";
    ingame = 8;
    ingamedir = 1;
    ingameshow = poptrophyhelp;
    Frame(showtrophyroom);
    // An open pop-up sets the count back to 0, so no description shows under it.
    EXPECT_EQ(trophyfumm, 0);
    for (int t = 1; t <= 19; t++) ddtrophy[t] = nullptr;
}

TEST_F(Screens, TrophyDeveloperKeyNeedsTheCheatSwitch) {
    struct Case {
        int cheat;
        bool marks;
    } cases[] = {{0, false}, {1, true}};
    for (auto& c : cases) {
        for (int t = 1; t <= 19; t++) playertrophyrun[1][t] = 0;
        cheatenabled = c.cheat;
        // Enter is held for one frame only; any trophy marked afterwards shows that the key acted.
        enter = 1;
        insttrophyroom();
        Frame(showtrophyroom);
        enter = 0;
        int marked = 0;
        for (int t = 1; t <= 19; t++) marked += playertrophyrun[1][t] > 0;
        EXPECT_EQ(marked > 0, c.marks) << c.cheat;
    }
    // Reset so later tests run without the cheat switch.
    cheatenabled = 0;
}
