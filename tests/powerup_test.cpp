// The power-up holders on small boards: charging, arming, and what each of
// the four does to the board.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "match3/effects.h"
#include "shell/loading.h"
#include "tests/play_board.h"

using namespace play_board;

namespace {

// Click point of each holder, indexed 1 to 4 with index 0 unused; ClickHolder aims at these x
// values with y 700, and HoldersRiseIntoPlace expects the holders' pux to settle on them.
constexpr int holderx[5] = {0, 106, 268, 756, 918};

// Each test starts from a one-row board of five items with every holder idle, uncharged and at its
// rest height; the holder state lives in globals, so TearDown clears it and the running flags, or
// the next test would start with a power-up still under way.
class PowerUps : public ::testing::Test {
protected:
    void SetUp() override { Reset({"1. 2. 3. 4. 5."}); }
    void TearDown() override {
        killeffs();
        for (int i = 1; i <= 4; i++) {
            purun[i] = puenabled[i] = 0;
            playerpu[1][i] = playerpusoll[1][i] = 0;
        }
        purunning = swapping = hairun = 0;
    }

    // Besides building the board, this turns off the developer keys and any click, and seeds the
    // random numbers with 5 so that the moss sweep's and the bomb's choices come out the same on
    // every run.
    void Reset(const std::vector<std::string>& rows) {
        Board(rows);
        killeffs();
        for (int i = 1; i <= 4; i++) {
            purun[i] = 0;
            puenabled[i] = 0;
            puy[i] = 701.0f;
            playerpu[1][i] = playerpusoll[1][i] = 0;
        }
        hairun = 0;
        cheatenabled = 0;
        f2 = 0;
        fireleft = 0;
        mx = my = 0;
        globalph = 1.0f;
        SetAlpha(1.0);
        SeedRnd(5);
        CountMoss();
    }
    // Counts the cells 1 to 200 that hold an item (cella above 0) and carry moss flag 1; Frame
    // calls it before drawpu so the holders always see the current count.
    static void CountMoss() {
        mossda = 0;
        for (int c = 1; c <= 200; c++) mossda += cella[c] > 0 && cellmoss[c] == 1;
    }
    // One frame of the holders (with the moss count the board drawing keeps).
    static void Frame(bool effects = false) {
        CountMoss();
        drawpu();
        if (effects) draweff();
        // The click lasts for one frame only: without this a single click would be seen again on
        // every later frame.
        fireleft = 0;
    }
    // 10000 is the value a full meter jumps to, as the meter test shows; a charged holder is
    // compared with it using GE.
    static void Charge(int i) { playerpu[1][i] = 10000; }
    static void ClickHolder(int i) {
        mx = holderx[i];
        my = 700;
        // drawpu sets fireleft back to 0 when the click arms a holder, which is how the tests tell
        // a used click from one left for others.
        fireleft = 1;
    }
    // Counts effect slots 1 to 2000 of the given kind aimed at the given item; the bomb tests
    // count kind 13205 thrown at one item.
    static int Shots(int kind, int target) {
        int n = 0;
        for (int s = 1; s <= 2000; s++) n += efa[s] == kind && efftarget[s] == target;
        return n;
    }
};

// With target 120 the meter climbs one step per frame: 119 after 119 frames, then the 120th frame
// sets 10000 and awards the holder's trophy, while purun stays 0 so charging alone never arms.
TEST_F(PowerUps, MeterFillsOneStepPerFrameThenChargesWithItsTrophy) {
    // Trophy expected for each holder, index 0 unused.
    const int trophy[5] = {0, 18, 19, 16, 17};
    for (int i = 1; i <= 4; i++) {
        SCOPED_TRACE(i);
        Reset({"1. 2."});
        trophywin = 0;
        playerpusoll[1][i] = 120;
        for (int f = 0; f < 119; f++) Frame();
        EXPECT_EQ(playerpu[1][i], 119);
        EXPECT_EQ(trophywin, 0);
        Frame();
        EXPECT_EQ(playerpu[1][i], 10000);
        EXPECT_EQ(trophywin, trophy[i]);
        EXPECT_EQ(purun[i], 0);
    }
}

// Starting 137 below the rest line, each frame shrinks the gap to 701 by the factor 0.9, so after
// 10 frames puy is about 701 + 137 × 0.3487 ≈ 748.77; the holders are also enabled by then.
TEST_F(PowerUps, HoldersRiseIntoPlace) {
    for (int i = 1; i <= 4; i++) puy[i] = 838.0f;
    for (int f = 0; f < 10; f++) Frame();
    for (int i = 1; i <= 4; i++) {
        EXPECT_EQ(pux[i], holderx[i]);
        EXPECT_NEAR(puy[i], 701 + 137 * std::pow(0.9, 10), 0.01);
        EXPECT_EQ(puenabled[i], 1);
    }
}

TEST_F(PowerUps, DeveloperKeyChargesAllFourAndAwardsTheSetTrophy) {
    trophywin = 0;
    cheatenabled = 1;
    f2 = 1;
    Frame();
    for (int i = 1; i <= 4; i++) EXPECT_GE(playerpu[1][i], 10000);
    EXPECT_EQ(trophywin, 4);
}

// A click in the holder box arms a charged, idle power-up only while nothing
// else has hold of the level; otherwise the click stays for the others.
TEST_F(PowerUps, ArmingClickNeedsAChargedIdleHolderAndAFreeLevel) {
    // setup runs after ClickHolder, so a case can also move the pointer away from the holder.
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool arms;
    };
    const Case cases[] = {
        {"free", [] {}, true},
        {"items falling", [] { for (int i = 1; i <= 5; i++) itemf[i] = 1; }, true},
        {"re-roll wave", [] { swapping = 100; }, false},
        {"pop-up open", [] { ingame = 16; }, false},
        {"win sequence", [] { winrun = 1; }, false},
        {"not charged", [] { playerpu[1][4] = 60; playerpusoll[1][4] = 120; }, false},
        {"box edge", [] { mx = holderx[4] + 50; }, false},
        {"above the box", [] { my = 701 - 60; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset({"1. 2. 3."});
        Charge(4);
        // 77 is an arbitrary marker: arming must clear nixdo to 0, and a refused click must leave
        // it untouched.
        nixdo = 77;
        ClickHolder(4);
        c.setup();
        CountMoss();
        drawpu();
        EXPECT_EQ(purun[4] > 0, c.arms);
        EXPECT_EQ(purunning, c.arms ? 1 : 0);
        EXPECT_EQ(fireleft, c.arms ? 0 : 1);
        EXPECT_EQ(nixdo, c.arms ? 0 : 77);
        // Reset does not clear these three, so they are put back by hand before the next case.
        swapping = ingame = winrun = 0;
    }
}

// With no moss on the board the click is refused: it stays in fireleft and the holder keeps its
// full charge.
TEST_F(PowerUps, MossSweepWithoutMossStaysCharged) {
    Charge(3);
    ClickHolder(3);
    CountMoss();
    drawpu();
    EXPECT_EQ(purun[3], 0);
    EXPECT_EQ(fireleft, 1);
    EXPECT_EQ(playerpu[1][3], 10000);
}

// Four moss cells out of eight items: the click frame sets purun and hairun to 2, the holder
// empties after 119 frames in all, and 60 more frames let the effects land, after which no moss is
// left and anzmoss[1] counts all 4.
TEST_F(PowerUps, MossSweepClearsEveryMossCellWhenFewAreLeft) {
    Reset({"1m 2. 3m 4.", "5. 1m 2. 3m"});
    Charge(3);
    ClickHolder(3);
    Frame(true);
    EXPECT_EQ(purun[3], 2);
    EXPECT_EQ(hairun, 2);
    for (int f = 1; f <= 118; f++) Frame(true);
    EXPECT_EQ(purun[3], 0);
    EXPECT_EQ(playerpu[1][3], 0);
    EXPECT_EQ(playerpusoll[1][3], 0);
    for (int f = 0; f < 60; f++) Frame(true);
    CountMoss();
    EXPECT_EQ(mossda, 0);
    EXPECT_EQ(anzmoss[1], 4);
}

// Sixteen moss cells: with seed 5 some but not all are cleared, and anzmoss[1] counts exactly the
// cleared ones.
TEST_F(PowerUps, MossSweepHitsOnlyAboutHalfWhileMuchMossIsLeft) {
    Reset({"1m 2m 3m 4m 5m 1m 2m 3m 4m 5m 1m 2m 3m 4m 5m 1m"});
    Charge(3);
    ClickHolder(3);
    for (int f = 0; f < 119; f++) Frame(true);
    for (int f = 0; f < 60; f++) Frame(true);
    CountMoss();
    EXPECT_GT(mossda, 0);
    EXPECT_LT(mossda, 16);
    EXPECT_EQ(anzmoss[1], 16 - mossda);
}

// Snapshot of items 1 to 5 to prove nothing is re-rolled before the wave starts.
TEST_F(PowerUps, ReRollWaveStartsOnlyWhenTheBeadsArrive) {
    std::vector<int> before(itema + 1, itema + 6);
    Charge(2);
    ClickHolder(2);
    Frame();
    EXPECT_EQ(purun[2], 11);
    for (int n = 1; n <= 50; n++) Frame();
    EXPECT_EQ(swapping, 0);
    EXPECT_EQ(purunning, 1);
    EXPECT_EQ(std::vector<int>(itema + 1, itema + 6), before);
    // Only now, 51 frames after the click, does swapping start and the holder, meter and target
    // drop to 0; running the swap routine until swapping returns to 0 then changes the items.
    Frame();  // the 51st frame after the click
    EXPECT_EQ(swapping, 1);
    EXPECT_EQ(purun[2], 0);
    EXPECT_EQ(playerpu[1][2], 0);
    EXPECT_EQ(playerpusoll[1][2], 0);
    while (swapping > 0) gt1_gt2_gt3_swapping();
    EXPECT_NE(std::vector<int>(itema + 1, itema + 6), before);
}

TEST_F(PowerUps, BombShotPicksARestingItemThatIsNoStone) {
    // Only the 3 qualifies: stones never, the 4 is falling (no cell), the 5
    // sits too close to the left edge.
    Reset({"S. S. 3. 4. S."});
    // No cell means the 4 counts as falling.
    itemcell[At(5, 2)] = 0;
    int five = At(6, 2);
    // x 30 puts the 5 too near the left edge to be picked.
    itemx[five] = 30;
    int three = At(4, 2);
    Charge(4);
    ClickHolder(4);
    // Frames 0 to 12 only wind up; the single throw at the 3 comes on frame 13, and by frame 48
    // the holder is empty.
    for (int n = 0; n < 13; n++) Frame();
    EXPECT_EQ(Shots(13205, three), 0);
    Frame();  // n = 13: the throw
    EXPECT_EQ(Shots(13205, three), 1);
    for (int n = 14; n <= 48; n++) Frame();
    EXPECT_EQ(purun[4], 0);
    EXPECT_EQ(playerpu[1][4], 0);
}

// The only item that is no stone has lost its cell, so nothing can be hit: the holder keeps
// running without throwing, and the throw follows on the first frame after the cell is given back.
TEST_F(PowerUps, BombShotWaitsWhileNothingCanBeHit) {
    Reset({"S. S. 3."});
    int three = At(4, 2);
    itemcell[three] = 0;
    Charge(4);
    ClickHolder(4);
    for (int n = 0; n < 30; n++) Frame();
    EXPECT_EQ(Shots(13205, three), 0);
    EXPECT_GT(purun[4], 0);
    itemcell[three] = 3;
    Frame();
    EXPECT_EQ(Shots(13205, three), 1);
    for (int n = 0; n < 40; n++) Frame();
    EXPECT_EQ(purun[4], 0);
}

}  // namespace
