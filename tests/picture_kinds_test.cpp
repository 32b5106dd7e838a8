// The jigsaw and the painting kinds of the picture level, started by
// calling the set-up directly as no level selects them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <tuple>

#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "minigames/jigsaw_homes.h"
#include "minigames/magiccanvas.h"
#include "shell/marindel.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

// Sets up player 1 on level 10 with a headless display, no pointer input and no pause; SeedRnd(3)
// keeps the jigsaw deals repeatable.
class PictureKind : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::HeadlessDisplay();
        ddcoll = LoadImage("data/ui/coll.png");
        aktplayer = 1;
        level = 10;
        adlevel[1] = 10;
        miniload[1] = 0;
        mx = my = 0;
        fireleft = leftdown = 0;
        marindel::pause = -1;
        ingame = ingameshow = 0;
        killeffs();
        SetAlpha(1);
        SeedRnd(3);
    }
    void TearDown() override {
        killeffs();
        leftdown = 0;
    }
    // winrun 600 is the unsolved value that the tests later see turn into 891, and a positive
    // gamerun lets pieces be taken.
    static void Jigsaw(int diff = 3) {
        instmini(1, minipuzzle, diff);
        winrun = 600;
        gamerun = 200;
    }
    // Runs one puzzle frame and then clears fireleft, so a click counts only in the frame it is
    // set.
    static void Frame() {
        SetAlpha(1);
        magicpuzzle();
        fireleft = 0;
    }
    // Half the piece image's size, used to put the pointer on a piece's centre.
    static int Hw(int h) { return ImageWidth(ddpuzz[h]) / 2; }
    static int Hh(int h) { return ImageHeight(ddpuzz[h]) / 2; }
};

// Snapping is tested per axis: (19, 0) and (-19, 19) lock home (state 4), while (20, 0) or a 25
// offset stay loose (state 3), and the hand is emptied either way.
TEST_F(PictureKind, JigsawSnapsStrictlyWithin20) {
    struct Case { int dx, dy, state; } cases[] = {{19, 0, 4}, {20, 0, 3}, {0, -19, 4}, {0, -20, 3}, {-19, 19, 4}, {5, 25, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx * 100 + c.dy);
        Jigsaw();
        int h = 25;  // a piece well inside the picture
        // The piece is removed from every tray so that it is only in the hand.
        for (int i = 1; i <= anzrest[1]; i++)
            if (presthold[1][i] == h) presthold[1][i] = 0;
        pstat[1][h] = 2;
        puzhang[1] = h;
        mx = pox + pzx[1][h] + c.dx + Hw(h);
        my = poy + pzy[1][h] + c.dy + Hh(h);
        fireleft = 1;
        Frame();
        EXPECT_EQ(pstat[1][h], c.state);
        EXPECT_EQ(puzhang[1], 0);
        if (c.state == 4) {
            EXPECT_EQ(px[1][h], pox + pzx[1][h]);
            EXPECT_EQ(py[1][h], poy + pzy[1][h]);
        }
    }
}

// With gamerun 0 nothing is taken. After 80 frames the tray places stand at x 66 (place 1) and 949
// (place 6), and at y 150 (place 1) and 710 (place 10).
TEST_F(PictureKind, JigsawTraysRestAndRefillOnlyWhenOut) {
    Jigsaw();
    gamerun = 0;  // nothing is taken
    ASSERT_EQ(anzrest[1], 10);
    for (int f = 0; f < 80; f++) Frame();
    EXPECT_EQ(prestx[1][1], 66);
    EXPECT_EQ(prestx[1][6], 949);
    EXPECT_EQ(presty[1][1], 150);
    EXPECT_EQ(presty[1][10], 710);
    // empty place 1: it slides out and takes a new piece near -100 only
    int gone = presthold[1][1];
    pstat[1][gone] = 4;
    presthold[1][1] = 0;
    int refilledat = 999;
    for (int f = 0; f < 80 && refilledat == 999; f++) {
        Frame();
        // Records the place's x in the frame it takes a new piece, which must lie between -115 and
        // -85.
        if (presthold[1][1] > 0) refilledat = prestx[1][1];  // where the place was when it took the piece
    }
    EXPECT_GT(refilledat, -115);
    EXPECT_LT(refilledat, -85);
    EXPECT_EQ(pstat[1][presthold[1][1]], 1);
    // with no undealt piece left an emptied place stays out, at -91
    for (int h = 1; h <= 42; h++)
        if (pstat[1][h] == 0) pstat[1][h] = 4;
    presthold[1][2] = 0;
    for (int f = 0; f < 80; f++) Frame();
    EXPECT_EQ(presthold[1][2], 0);
    EXPECT_EQ(prestx[1][2], -91);
}

// At difficulty 1, pieces 1 to 20 are all locked home except piece 7, which is held. Releasing it
// at home locks it, yet winrun changes to 891 only on the frame after.
TEST_F(PictureKind, JigsawSolvedOneFrameAfterTheLastLock) {
    Jigsaw(1);
    for (int i = 1; i <= anzrest[1]; i++) presthold[1][i] = 0;
    for (int h = 1; h <= 20; h++) {
        pstat[1][h] = 4;
        px[1][h] = pox + pzx[1][h];
        py[1][h] = poy + pzy[1][h];
    }
    pstat[1][7] = 2;
    puzhang[1] = 7;
    mx = pox + pzx[1][7] + Hw(7);
    my = poy + pzy[1][7] + Hh(7);
    fireleft = 1;
    Frame();
    EXPECT_EQ(pstat[1][7], 4);
    EXPECT_EQ(winrun, 600);
    Frame();
    EXPECT_EQ(winrun, 891);
}

TEST_F(PictureKind, JigsawDealStopsWhenNoPieceIsLeft) {
    Jigsaw(1);
    // Setting the piece count to 2 before setting up again means only two tray places get a piece.
    anzpuz[1] = 2;  // a difficulty without a cut keeps the counts it finds
    instmini(1, minipuzzle, 4);
    int dealt = 0;
    for (int i = 1; i <= anzrest[1]; i++) dealt += presthold[1][i] > 0;
    EXPECT_EQ(dealt, 2);
}

// A resumed jigsaw with a huge stacking number costs no more than any other.
TEST_F(PictureKind, JigsawLoosePiecesByStackingNumber) {
    // Two tray pieces are made loose at the same spot. Only a carries the huge stacking number,
    // and the resumed set-up must keep them.
    Jigsaw();
    int a = presthold[1][1], b = presthold[1][2];
    presthold[1][1] = presthold[1][2] = 0;
    for (int h : {a, b}) {
        pstat[1][h] = 3;
        px[1][h] = 400;
        py[1][h] = 300;
    }
    pzzz[1] = 2000000000;
    pz[1][a] = 2000000000;
    pz[1][b] = 1;
    miniload[1] = 1;
    instmini(1, minipuzzle, 3);
    ASSERT_EQ(pstat[1][a], 3) << "kept";
    winrun = 600;
    gamerun = 200;
    mx = 400 + Hw(a);
    my = 300 + Hh(a);
    fireleft = 1;
    Frame();
    EXPECT_EQ(puzhang[1], a) << "the top one is taken";
}

TEST_F(PictureKind, ResumedJigsawMustBeOneTheGameWrote) {
    Jigsaw();
    // a valid game in progress: one piece in hand, one loose, one locked
    int hand = presthold[1][1], loose = presthold[1][2], done = presthold[1][7];
    presthold[1][1] = presthold[1][2] = presthold[1][7] = 0;
    pstat[1][hand] = 2;
    puzhang[1] = hand;
    pstat[1][loose] = 3;
    pz[1][loose] = pzzz[1] = 1;
    pstat[1][done] = 4;
    struct Case { const char* what; std::function<void()> spoil; bool kept = false; } cases[] = {
        {"valid", [] {}, true},
        {"valid: a loose piece centred on the frame's last pixel",
         [&] { px[1][loose] = 1023 - Hw(loose); py[1][loose] = 767 - Hh(loose); }, true},
        {"valid: a loose piece centred on the frame's first pixel",
         [&] { px[1][loose] = -Hw(loose); py[1][loose] = -Hh(loose); }, true},
        {"a loose piece far off the screen", [&] { px[1][loose] = py[1][loose] = 5000; }},
        {"a loose piece just past the right edge", [&] { px[1][loose] = 1024 - Hw(loose); }},
        {"a loose piece just below the bottom edge", [&] { py[1][loose] = 768 - Hh(loose); }},
        {"a loose piece just past the left edge", [&] { px[1][loose] = -1 - Hw(loose); }},
        {"a loose piece just above the top edge", [&] { py[1][loose] = -1 - Hh(loose); }},
        {"a tray piece in no tray", [&] { presthold[1][3] = 0; }},
        {"a tray holding a loose piece", [&] { presthold[1][1] = loose; }},
        {"one piece in two trays", [&] { presthold[1][4] = presthold[1][3]; }},
        {"a piece in hand nobody holds", [&] { puzhang[1] = 0; }},
        {"holding a piece in a tray", [&] { puzhang[1] = presthold[1][3]; }},
        {"a loose piece below the stack", [&] { pz[1][loose] = 0; }},
        {"a loose piece above the stack", [&] { pz[1][loose] = 2; }},
        {"a tray place out of its lane", [] { prestx[1][2] = 500; }},
        {"a tray place at another height", [] { presty[1][3] = 99; }},
        {"a tray place sliding elsewhere", [] { prestsx[1][4] = 300; }},
        {"a piece state unknown", [&] { pstat[1][done] = 9; }},
    };
    // Snapshots player 1's row, of 101 entries, from each of the twelve jigsaw tables, so every
    // case starts from the same valid state.
    int saved[12][101];
    int (*tabs[])[101] = {px, py, pzx, pzy, pstat, pz, prestx, presty, prestsx, prestsx2, presthold, prestfumm};
    for (int k = 0; k < 12; k++) std::memcpy(saved[k], tabs[k][1], sizeof saved[k]);
    int savedhand = puzhang[1], savedz = pzzz[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 12; k++) std::memcpy(tabs[k][1], saved[k], sizeof saved[k]);
        puzhang[1] = savedhand;
        pzzz[1] = savedz;
        c.spoil();
        // A copy taken after spoiling, so a kept resume can be compared byte for byte.
        int before[12][101];
        for (int k = 0; k < 12; k++) std::memcpy(before[k], tabs[k][1], sizeof before[k]);
        miniload[1] = 1;
        instmini(1, minipuzzle, 3);
        // The resume flag is cleared whether the save is kept or not.
        EXPECT_EQ(miniload[1], 0);
        if (c.kept) {
            for (int k = 0; k < 12; k++) EXPECT_EQ(std::memcmp(before[k], tabs[k][1], sizeof before[k]), 0) << k;
            EXPECT_EQ(puzhang[1], hand);
        } else {
            EXPECT_EQ(puzhang[1], 0) << "a fresh game";
            EXPECT_EQ(pzzz[1], 0);
            int dealt = 0;
            for (int h = 1; h <= 42; h++) dealt += pstat[1][h] == 1;
            // A fresh game has nothing held, stacking at zero and 10 pieces dealt to the trays.
            EXPECT_EQ(dealt, 10);
        }
    }
}

// The data folder's picture-level files: opaque pictures with no pixel of
// the mask colour, tile frames of their tile's size, and jigsaw pieces that
// stay inside the picture.
TEST_F(PictureKind, PictureFilesFitTheirUse) {
    // Pictures are loaded with yellow as the mask colour, and every pixel must come out fully
    // opaque.
    SetMaskColor(255, 255, 0);
    for (int w = 1; w <= 12; w++) {
        SCOPED_TRACE(w);
        std::string dir = "data/puzzles/m" + std::to_string(w) + "/";
        for (auto [file, pw, ph] : {std::tuple{"0bg.png", 640, 480}, {"preview.png", 320, 240}}) {
            Image pic = LoadImage(dir + file);
            ASSERT_TRUE(pic) << file;
            EXPECT_EQ(ImageWidth(pic), pw);
            EXPECT_EQ(ImageHeight(pic), ph);
            int see = 0;
            for (int y = 0; y < ph; y++)
                for (int x = 0; x < pw; x++) see += ImagePixelAlpha(pic, x, y) == 255;
            EXPECT_EQ(see, pw * ph) << file << ": no pixel masked out";
        }
        for (int n = 1; n <= 42; n++) {
            Image piece = LoadImage(dir + "p" + std::to_string(n) + ".png");
            ASSERT_TRUE(piece) << n;
            // Each piece's home offset plus its image size must fit in the 640 by 480 picture.
            EXPECT_LE(jigsaw::homes42[n - 1][0] + ImageWidth(piece), 640) << n;
            EXPECT_LE(jigsaw::homes42[n - 1][1] + ImageHeight(piece), 480) << n;
        }
    }
    // The tile and shadow frames are loaded with black as the mask colour, in four tile sizes.
    SetMaskColor(0, 0, 0);
    for (auto [w, h] : {std::pair{128, 120}, {80, 80}, {64, 64}, {60, 60}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h) + ".png";
        for (std::string kind : {"kachel", "shadow"}) {
            Image img = LoadImage("data/puzzles/" + kind + size);
            ASSERT_TRUE(img) << kind << size;
            EXPECT_EQ(ImageWidth(img), w);
            EXPECT_EQ(ImageHeight(img), h);
        }
    }
}

// The painting fixture runs the painting set-up at difficulty 1, and its Frame keeps the pointer
// state between frames.
class Painting : public PictureKind {
protected:
    void SetUp() override {
        PictureKind::SetUp();
        instmini(1, minipaint, 1);
        winrun = 600;
    }
    static void Frame() {
        SetAlpha(1);
        magicpainting();
    }
};

// Pointer and previous pointer are the same, so nothing moves. The pixel at offset (dx, dy) is
// painted when dx² + dy² < 625: (17, 17) gives 578 and is painted, while (25, 0) gives 625 and is
// not.
TEST_F(Painting, AStillPressStampsOneDisc) {
    mx = altx = 400;
    my = alty = 300;
    leftdown = 1;
    Frame();
    // The pointer is turned into picture coordinates by removing the picture's origin.
    int tx = 400 - pox, ty = 300 - poy;
    struct Case { int dx, dy; bool painted; } cases[] = {
        {0, 0, true}, {24, 0, true}, {25, 0, false}, {0, -24, true}, {17, 17, true}, {18, 18, false}, {-30, 0, false}};
    for (const Case& c : cases) EXPECT_EQ(pix[tx + c.dx][ty + c.dy] > 0, c.painted) << c.dx << "," << c.dy;
}

TEST_F(Painting, A2x2BlockNeedsOnlyItsDiagonal) {
    // Pixels on the main diagonal of the 2x2 block at (10, 10) fill the other two with 2 and mark
    // block (5, 5). The other diagonal at (20, 20) leaves its block unmarked.
    pix[10][10] = pix[11][11] = 1;  // top-left and bottom-right
    pix[21][20] = pix[20][21] = 1;  // the other diagonal
    Frame();
    EXPECT_EQ(rectopti2[5][5], 1);
    EXPECT_EQ(pix[11][10], 2);
    EXPECT_EQ(pix[10][11], 2);
    EXPECT_EQ(rectopti2[10][10], 0);
    EXPECT_EQ(pix[20][20], 0);
}

// 640 by 448 pixels make 80 × 56 = 4480 blocks of 8 by 8. Baring one pixel in each of the first
// `open` blocks of the top row leaves 4480 - open full blocks: 4436 solves (winrun 891) and 4435
// does not.
TEST_F(Painting, SolvedFrom4436FullBlocksOn) {
    for (auto [open, solved] : {std::pair{45, false}, {44, true}}) {
        SCOPED_TRACE(open);
        for (int x = 0; x < 640; x++)
            for (int y = 0; y < 448; y++) pix[x][y] = 1;
        for (int k = 0; k < open; k++) pix[8 * k][0] = 0;  // one bare pixel in each of the first blocks
        winrun = 600;
        Frame();
        EXPECT_EQ(feldcount, 4480 - open);
        EXPECT_EQ(winrun, solved ? 891 : 600);
    }
}

}  // namespace
