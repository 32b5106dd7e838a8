// A test scene for looking at the effects: one burst of every kind family
// over a level background, a few frames after it started. Saved as
// shots/effects_scene.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "shell/marindel.h"
#include "tests/platform_test_util.h"

using namespace marindel;

TEST(EffectsScene, EveryFamilyOverALevelBackground) {
    testutil::HeadlessDisplay();
    loadeffects();
    ASSERT_TRUE(ddbombflare && ddglowstar && dddynamite);
    for (int n = 1; n <= 9; n++) ASSERT_TRUE(ddgl[n] && ddglo[n] && dddirt[n] && ddglowstarcolor[n]) << n;
    for (int n = 1; n <= 6; n++) ASSERT_TRUE(ddbubble[n]) << n;
    Image bg = LoadImage("data/bg/bg3.jpg");
    dditem[1][3] = LoadImage("data/match3/item1-3.png");
    MidHandleImage(dditem[1][3]);
    for (int h = 1; h <= 4; h++) {
        ddpuholder[h] = LoadImage("data/pu/puholder" + std::to_string(h) + ".png");
        MidHandleImage(ddpuholder[h]);
        ddpuholderoff[h] = LoadImage("data/pu/puholder" + std::to_string(h) + "off.png");
        MidHandleImage(ddpuholderoff[h]);
    }
    aktplayer = 1;
    match3set[1] = 1;
    maxitem = 150;
    for (int i = 1; i <= 500; i++) itema[i] = 0;
    killeffs();
    SeedRnd(5);
    globalph = 1.0f;

    // row 1: sparks and debris of the nine colours; row 2: glows, dirt,
    // stars; row 3: flare, vanishing item, holder flare, shots and a blast
    for (int c = 1; c <= 9; c++) {
        for (int k = 0; k < 12; k++) insteff(60 + 100 * c, 120, c, Rand(-20, 20) * 0.1f, Rand(-20, 20) * 0.1f);
        for (int k = 0; k < 6; k++) insteff(60 + 100 * c, 200, 100 + c, Rand(-30, 30) * 0.1f, Rand(-40, 0) * 0.1f);
        insteff(60 + 100 * c, 330, 300 + c, 0, 0);
        for (int k = 0; k < 8; k++) insteff(60 + 100 * c, 420, 1000 + c, Rand(-30, 30) * 0.1f, Rand(-30, 0) * 0.1f);
    }
    insteff(120, 560, 2000, 0, 0);
    insteff(260, 560, 4001, 0, 0);
    insteff(360, 560, 10003, 0, 0);
    insteff(480, 600, 22003, 0, 0);
    for (int k = 0; k < 6; k++) insteff(580 + 20 * k, 700, 21000, 0, 0);
    insteff(700, 560, 13004, 4, -2);
    itema[1] = 3;  // the dynamite's target, far away
    itemx[1] = 1000;
    itemy[1] = 60;
    itemcell[1] = 0;
    efftarget[insteff(800, 560, 13205, 4, -2)] = 1;
    insteff(900, 560, 12000, 5.4f, 3.1f);
    insteff(200, 660, 1303, 0, 0);

    for (int f = 0; f < 6; f++) {
        frame++;
        Cls();
        SetColor(255, 255, 255);
        SetBlend(ALPHABLEND);
        SetAlpha(1);
        SetScale(1, 1);
        DrawImage(bg, 0, 0);
        draweff();
        Flip(1);
    }
    std::filesystem::create_directories("shots");
    EXPECT_TRUE(SaveScreenshot("shots/effects_scene.png"));
    killeffs();
}
