// Floating messages, button widgets and the pause overlay's texts.
#include <gtest/gtest.h>

#include "adventure/menu.h"
#include "platform/platform.h"
#include "shell/buttons.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;

// mer is a slot's age (0 means free), mes its text and mey its y. Slots run from 1 to 20.
TEST(FloatingMessages, SlotChoiceAndLifetime) {
    testutil::HeadlessDisplay();
    killmeldungen();
    for (int i = 1; i <= 20; i++) instmeldung(i, 100 + i, "m" + std::to_string(i));
    for (int i = 1; i <= 20; i++) mer[i] = 5;
    // With every slot aged 5 there is no free one, so slot 20 is taken and its age restarts at 1.
    // The other slots are left untouched.
    instmeldung(7, 7, "new");  // all taken: slot 20 is overwritten
    EXPECT_EQ(mer[20], 1);
    EXPECT_EQ(mes[20], "new");
    EXPECT_EQ(mes[19], "m19");
    EXPECT_EQ(mer[19], 5);
    // Freeing slot 3 makes it the only free slot, so the next message goes there.
    mer[3] = 0;
    instmeldung(1, 2, "three");
    EXPECT_EQ(mes[3], "three");
    EXPECT_EQ(mer[3], 1);

    killmeldungen();
    for (int i = 1; i <= 20; i++) EXPECT_EQ(mer[i], 0);
    instmeldung(300, 400, "50");
    SetAlpha(0.5);
    // One draw lifts the message 1 px (400 → 399) and ages it from 1 to 2. The caller's alpha of
    // 0.5 is restored afterwards.
    showmeldungen();
    EXPECT_EQ(mey[1], 399);
    EXPECT_EQ(mer[1], 2);
    EXPECT_DOUBLE_EQ(GetAlpha(), 0.5);
    // Those are 42 more draws: age 2 + 42 = 44 and y 399 - 42 = 357.
    for (int k = 2; k <= 43; k++) showmeldungen();
    EXPECT_EQ(mer[1], 44);
    showmeldungen();  // the 44th draw, at y 356, frees the slot
    EXPECT_EQ(mey[1], 356);
    EXPECT_EQ(mer[1], 0);
    // Once freed, the slot is neither aged nor moved.
    showmeldungen();
    EXPECT_EQ(mey[1], 356);  // a free slot does not move
    SetAlpha(1);
}

namespace {

class Buttons : public ::testing::Test {
protected:
    // Loads only the pictures these tests draw, centred, and sets the globals that let a button
    // react: layer 1, fading in and not paused.
    void SetUp() override {
        testutil::HeadlessDisplay();
        auto load = [](const char* path) {
            Image img = LoadImage(path);
            MidHandleImage(img);
            return img;
        };
        ddbutt2[3] = load("data/UI/button3.png");
        ddbutt3[8] = load("data/UI/button8.png");
        ddbutt[25] = load("data/ui/bnmove2.png");
        ddcoll3 = load("data/UI/coll3.png");
        ASSERT_TRUE(ddbutt2[3] && ddbutt3[8] && ddbutt[25] && ddcoll3);
        layer = 1;
        fade = in;
        marindel::pause = -1;
        ingameshow = 0;
        fireleft = 0;
        leftdown = 0;
        SetColor(255, 255, 255);
        SetAlpha(1);
    }
    // These globals are shared with other tests, so they are reset even when a case changes them.
    void TearDown() override {
        fireleft = 0;
        leftdown = 0;
        layer = 1;
        ingameshow = 0;
    }
};

}  // namespace

// Results: 0 is inert, 2 is hovered, 3 is clicked. A click uses up one pending fireleft. With two
// pending clicks in one frame, the button stays hovered and takes neither. Half the image width is
// the reach: mx at exactly x - w is outside, one pixel further in is inside.
TEST_F(Buttons, ClickRules) {
    const int w = ImageWidth(ddbutt2[3]) / 2;
    struct Case {
        const char* what;
        int mx, lay, fadeState, paused, clicks;
        int result, clicksAfter;
    };
    const Case cases[] = {
        {"hover", 512, 1, in, -1, 0, 2, 0},
        {"click", 512, 1, in, -1, 1, 3, 0},
        {"double click in one frame", 512, 1, in, -1, 2, 2, 2},
        {"other layer", 512, 2, in, -1, 1, 0, 1},
        {"paused", 512, 1, in, 1, 1, 0, 1},
        {"fading out", 512, 1, out, -1, 1, 0, 1},
        {"on the left edge", 512 - w, 1, in, -1, 1, 0, 1},
        {"just inside", 512 - w + 1, 1, in, -1, 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mx = c.mx;
        my = 400;
        layer = c.lay;
        fade = c.fadeState;
        marindel::pause = c.paused;
        fireleft = c.clicks;
        EXPECT_EQ(butt2(512, 400, 3, 1, "OK"), c.result);
        EXPECT_EQ(fireleft, c.clicksAfter);
    }
}

// The first button consumes the only click, so the second, at the same spot, only reports a hover.
// Afterwards alpha 0.7 and alpha blending are as before, and the colour reads as grey 200.
TEST_F(Buttons, FirstButtonTakesTheClickAndTintIsRestored) {
    mx = 512;
    my = 400;
    fireleft = 1;
    SetColor(200, 100, 50);
    SetAlpha(0.7);
    EXPECT_EQ(butt2(512, 400, 3, 1, "A"), 3);
    EXPECT_EQ(butt2(512, 400, 3, 1, "B"), 2);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r, 200);
    EXPECT_EQ(g, 200);
    EXPECT_EQ(b, 200);
    EXPECT_DOUBLE_EQ(GetAlpha(), 0.7);
    EXPECT_EQ(GetBlend(), ALPHABLEND);
}

// butt3's hit box reaches half the image width minus 10 px, and the same edge holds at frames 0, 9
// and 18.
TEST_F(Buttons, BobbingButtonHitBoxStaysTenPixelsInside) {
    const int w = ImageWidth(ddbutt3[8]) / 2 - 10;
    my = 410;
    for (int f : {0, 9, 18}) {
        frame = f;
        mx = 512 + w - 1;
        EXPECT_EQ(butt3(512, 410.0f, 8, 1, "Play"), 2);
        mx = 512 + w;
        EXPECT_EQ(butt3(512, 410.0f, 8, 1, "Play"), 0);
    }
}

// Result 4 means the knob is held. It lasts while the button stays down and the pointer stays on
// the knob, and it ends as soon as the pointer leaves. A press and release in one frame is an
// ordinary click (3). Every step consumes its pending click.
TEST_F(Buttons, SliderKnobSequence) {
    layer = 2;
    ingameshow = popoptions;
    my = 300;
    struct Step {
        int mx, clicks, down, result;
    };
    const Step held[] = {
        {400, 1, 1, 4},  // pressed and still down: held from the first frame, click taken
        {400, 0, 1, 4},
        {400, 0, 1, 4},
        {470, 0, 1, 0},  // the pointer left the knob
        {400, 1, 0, 3},  // pressed and released within one frame
        {400, 0, 0, 2},
    };
    for (const Step& s : held) {
        mx = s.mx;
        fireleft = s.clicks;
        leftdown = s.down;
        EXPECT_EQ(butt(400, 300, bnmove2, 2), s.result) << s.mx << " " << s.clicks << " " << s.down;
        EXPECT_EQ(fireleft, 0);
    }
    // On the credits pop-up there is no knob state, so the same held press counts as a plain
    // click.
    ingameshow = popcredits;  // no knob state on the credits
    mx = 400;
    fireleft = 1;
    leftdown = 1;
    EXPECT_EQ(butt(400, 300, bnmove2, 2), 3);
    fireleft = 0;
    EXPECT_EQ(butt(400, 300, bnmove2, 2), 2);
    // A layer-2 knob drawn while layer 1 is active returns 0 and leaves the click pending for
    // others.
    layer = 1;  // a pop-up's knob with no pop-up open: dimmed and inert
    fireleft = 1;
    EXPECT_EQ(butt(400, 300, bnmove2, 2), 0);
    EXPECT_EQ(fireleft, 1);
}

// Runs the real game with a script that loses focus at frame 800, which brings up the pause
// overlay. The shot is taken at frame 825, before focus returns at 810's effect ends the run at
// frame 830.
TEST(PauseOverlay, ShowsTheTwoPauseTextsInTheRealGame) {
    using namespace testing_harness;
    testutil::HeadlessDisplay();
    std::string home = FreshDir("text-pause");
    // the menu runs from frame 742, after the splash pages and the loading screen
    WriteScript(home + "/script.txt", "800 focus lost\n810 focus gained\n");
    RunResult r =
        RunPlay("--home " + home + " --frames 830 --script " + home + "/script.txt --shot 825:" + home + "/paused.png");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Image paused = LoadImage(home + "/paused.png");
    ASSERT_TRUE(paused);
    // Bright ink in the title line (font 4, y 354) and the hint line (font 1, y 404).
    auto bright = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = 380; x < 644; x++) {
                uint32_t p = ImagePixelARGB(paused, x, y);
                // In ARGB, bits 16–23 are red and 8–15 are green. Pixels with strong red and
                // moderate green count as bright ink.
                if (((p >> 16) & 255) > 180 && ((p >> 8) & 255) > 120) n++;
            }
        return n;
    };
    EXPECT_GT(bright(354, 400), 200);
    EXPECT_GT(bright(404, 435), 100);
}
