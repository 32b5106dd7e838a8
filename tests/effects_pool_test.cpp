// The effect pool: slot reuse, how long each kind lives, the homing kinds'
// arrivals, and the drawing state the pool leaves behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "shell/marindel.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

class EffectPool : public ::testing::Test {
protected:
    void SetUp() override {
        killeffs();
        SeedRnd(3);
        globalph = 1.0f;
        aktplayer = 1;
        match3set[1] = 1;
        maxitem = 150;
        for (int i = 1; i <= 500; i++) itema[i] = 0;
    }
    void TearDown() override { killeffs(); }

    // Frames of draweff until slot s is freed (limit + 1 when it never is).
    static int Lifetime(int s, int limit = 2000) {
        for (int f = 1; f <= limit; f++) {
            draweff();
            if (efa[s] == 0) return f;
        }
        return limit + 1;
    }
};

TEST_F(EffectPool, FirstFreeSlotIsTakenAndSlot2000IsReusedWhenFull) {
    EXPECT_EQ(insteff(1, 2, 300, 0, 0), 1);
    EXPECT_EQ(insteff(1, 2, 300, 0, 0), 2);
    efa[1] = 0;
    EXPECT_EQ(insteff(1, 2, 300, 0, 0), 1);

    for (int i = 1; i <= 1999; i++) efa[i] = 500;  // a kind in no range
    EXPECT_EQ(insteff(5, 6, 300, 0, 0), 2000);
    int s = insteff(7, 8, 2000, 1.5f, -2.5f);
    EXPECT_EQ(s, 2000);
    EXPECT_EQ(efa[2000], 2000);
    EXPECT_FLOAT_EQ(efx[2000], 7);
    EXPECT_FLOAT_EQ(efly[2000], -2.5f);
    efa[1234] = 0;
    EXPECT_EQ(insteff(0, 0, 300, 0, 0), 1234);
}

TEST_F(EffectPool, KillKeepsStaleFieldsThatTheNextStartOverwrites) {
    int s = insteff(100, 200, 13004, 3, 4);
    efftarget[s] = 17;
    effami[s] = 2;
    effamj[s] = 3;
    efwinkel[s] = 45;
    killeffs();
    for (int i = 1; i <= 2000; i++) ASSERT_EQ(efa[i], 0);
    EXPECT_FLOAT_EQ(efx[s], 100);
    EXPECT_EQ(efftarget[s], 17);
    EXPECT_EQ(insteff(9, 10, 300, 0, 0), s);
    EXPECT_EQ(efftarget[s], 0);
    EXPECT_EQ(effami[s], 0);
    EXPECT_EQ(effamj[s], 0);
    EXPECT_EQ(efwinkel[s], 45);  // not touched by a start
    EXPECT_EQ(efr[s], 0);
}

TEST_F(EffectPool, SparksAndDebrisStartPartWayThroughTheirLife) {
    int lo = 100, hi = -1;
    for (int n = 0; n < 300; n++) {
        int s = insteff(0, 0, 1 + n % 199, 0, 0);
        lo = std::min(lo, efr[s]);
        hi = std::max(hi, efr[s]);
        efa[s] = 0;
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 50);
    for (int k : {200, 2000, 21000}) {
        int s = insteff(0, 0, k, 0, 0);
        EXPECT_EQ(efr[s], 0) << k;
        efa[s] = 0;
    }
}

TEST_F(EffectPool, EachKindRangeLivesItsOwnTime) {
    struct Case {
        int kind;
        float y;
        int minFrames, maxFrames;
    } cases[] = {
        {1, 384, 25, 100},      // spark: start age 0..50, +1 or +2
        {12, 384, 25, 100},     // spark beyond the ninth colour
        {105, 384, 13, 50},     // debris: +2 or +4
        {152, 384, 13, 50},     // large debris
        {202, 384, 25, 25},     // small glow: +4 to 100
        {309, 384, 25, 25},     // glow
        {401, 384, 25, 25},     // spinning glow
        {3005, 384, 25, 25},    // large glow
        {1002, 384, 50, 100},   // dirt: +1 or +2 from 0
        {1301, 384, 20, 20},    // pulsing glow
        {2000, 384, 20, 20},    // bomb flare: +5
        {4003, 384, 15, 30},    // sparkle star
        {6000, 384, 30, 30},    // flash
        {10003, 384, 10, 10},   // vanishing item
        {20212, 700, 12, 12},   // falling item: 1 + 2 + .. + 12 takes it past 768
        {21000, 100, 48, 48},   // bubble in slot 1 rises 2.1 a frame
        {22003, 384, 26, 26},   // holder flare
        {5501, 800, 1, 1},      // colour drop below the frame
        {500, 384, 301, 301},   // no range: never freed
        {10000, 384, 301, 301},
    };
    for (auto& c : cases) {
        killeffs();
        int s = insteff(512, c.y, c.kind, 0, 0);
        ASSERT_EQ(s, 1);
        int life = Lifetime(s, 300);
        EXPECT_GE(life, c.minFrames) << "kind " << c.kind;
        EXPECT_LE(life, c.maxFrames) << "kind " << c.kind;
    }
}

TEST_F(EffectPool, BlastFlagIsSetByEveryBlastProcessedInTheFrame) {
    struct Case {
        float x;
        int liveAfter;
    } cases[] = {{512, 12000}, {1120, 0}};  // the second leaves the area and is freed at once
    for (auto& c : cases) {
        killeffs();
        insteff(c.x, 384, 12000, 5.4f, 0);
        draweff();
        EXPECT_EQ(sprengpilzrun, 1) << c.x;
        EXPECT_EQ(efa[1], c.liveAfter) << c.x;
    }
    killeffs();
    draweff();
    EXPECT_EQ(sprengpilzrun, 0);
}

TEST_F(EffectPool, OrderBallFliesSixPixelsAFrameAndDeliversOnArrival) {
    struct Case {
        float targetx;
        int frames, pofafter;
    } cases[] = {
        {600, 74, 103},   // 400 px away: arrives in its 74th frame
        {100000, 1000, 3},  // never reached: gone after 1000 frames, nothing delivered
    };
    for (auto& c : cases) {
        killeffs();
        pofx[2][3] = c.targetx;
        pofy[2][3] = 300;
        pof[1][2][3] = 3;
        pof[1][2][4] = 3;
        int s = insteff(200, 300, 10402, -50, 50);
        effami[s] = 2;
        effamj[s] = 3;
        draweff();
        EXPECT_FLOAT_EQ(efx[s], 206) << c.targetx;
        EXPECT_FLOAT_EQ(efy[s], 300) << c.targetx;
        EXPECT_EQ(Lifetime(s) + 1, c.frames) << c.targetx;
        EXPECT_EQ(pof[1][2][3], c.pofafter) << c.targetx;
        EXPECT_EQ(pof[1][2][4], 3);
    }
}

TEST_F(EffectPool, ChargeGlowChargesOnlyAHolderThatIsNotFull) {
    pux[3] = 756;
    puy[3] = 700;
    for (int charge : {0, 10000}) {
        killeffs();
        playerpu[1][3] = charge;
        playerpusoll[1][3] = 50;
        puglow[3] = 0;
        insteff(756, 600, 10306, 0, 0);
        EXPECT_EQ(Lifetime(1), 1);
        EXPECT_EQ(playerpusoll[1][3], charge == 0 ? 80 : 50);
        EXPECT_EQ(puglow[3], 1);
        int debris = 0;
        for (int i = 1; i <= 2000; i++) debris += efa[i] == 106;
        EXPECT_EQ(debris, 20);
    }
}

TEST_F(EffectPool, RocketTurnsABubbleIntoAnInvisibleStrandedSlot) {
    int bubble = insteff(500, 600, 21000, 0, 0);
    int rocket = insteff(300, 700, 30000, 0, 0);
    efftarget[rocket] = bubble;
    int f = 0;
    while (efa[rocket] == 30000 && f < 200) {
        draweff();
        f++;
    }
    ASSERT_EQ(efa[bubble], 21100);
    EXPECT_EQ(efa[rocket] == 30000, false);
    float y = efy[bubble];
    for (int n = 0; n < 100; n++) draweff();
    EXPECT_EQ(efa[bubble], 21100);
    EXPECT_FLOAT_EQ(efy[bubble], y);
}

// The pool leaves scale 1, opacity globalph, alpha blending and the whole
// frame as clip, whatever its effects or the caller set.
TEST_F(EffectPool, LeavesTheDrawingStateItPromises) {
    testutil::HeadlessDisplay();
    testutil::TempDir dir;
    std::vector<uint8_t> white(8 * 8 * 4, 255);
    ASSERT_TRUE(SavePngRGBA(dir / "dot.png", 8, 8, white));
    Image dot = LoadImage(dir / "dot.png");
    ASSERT_TRUE(dot);
    ddglowstar = dot;
    ddbombflare = dot;
    for (int n = 1; n <= 9; n++) ddgl[n] = ddglo[n] = dddirt[n] = dot;

    globalph = 0.6f;
    for (int k : {2000, 4001, 1301, 1005, 401, 21000, 22002, 6000, 12000, 105, 3})
        insteff(300, 300, k, 1, 1);
    Cls();
    SetColor(255, 255, 255);
    SetScale(3, 2);
    SetAlpha(0.2);
    SetBlend(LIGHTBLEND);
    SetRotation(30);
    SetViewport(0, 0, 10, 10);
    draweff();
    double sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
    EXPECT_DOUBLE_EQ(GetAlpha(), double(0.6f));
    EXPECT_EQ(GetBlend(), ALPHABLEND);
    EXPECT_EQ(GetRotation(), 0);  // every effect that turns turns back

    SetAlpha(1);
    DrawImage(dot, 1000, 740);  // only visible with the whole frame as clip
    Flip(1);
    EXPECT_EQ(ScreenPixelARGB(1003, 743), 0xFFFFFFFFu);
    killeffs();
    ddglowstar = ddbombflare = nullptr;
    for (int n = 1; n <= 9; n++) ddgl[n] = ddglo[n] = dddirt[n] = nullptr;
}

}  // namespace
