// A test scene for looking at the bitmap text: the eight fonts with the
// three alignments against guide lines, numbers, a play time, each button
// kind idle and hovered, and a floating message. Saved as shots/text_scene.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "shell/buttons.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

// With the handle set to the middle, DrawImage positions are image centres, which is how the
// buttons and backdrop are placed below.
Image Centred(const char* path) {
    Image img = LoadImage(path);
    MidHandleImage(img);
    return img;
}

// A solid bar from the 4 x 4 hit mask picture, tinted.
void Bar(const Image& dot, double x, double y, double w, double h, int r, int g, int b, double a) {
    SetColor(r, g, b);
    SetAlpha(a);
    // Scaling the 4 x 4 picture by w/4 and h/4 stretches it to exactly w x h pixels.
    SetScale(w / 4.0, h / 4.0);
    DrawImage(dot, x, y);
    // Scale, alpha and colour are global draw state, so they are reset here or every later draw
    // would inherit the tint.
    SetScale(1, 1);
    SetAlpha(1);
    SetColor(255, 255, 255);
}

}  // namespace

// Renders the whole scene once and saves it for inspection. The only assertions are that the
// assets load and the screenshot is written.
TEST(TextScene, EightFontsNumbersAndButtons) {
    testutil::HeadlessDisplay();
    loadfonts();
    for (int i = 1; i <= 8; i++) ASSERT_TRUE(ddfont[i]) << i;
    ASSERT_TRUE(ddnumbers[1]);
    // The button functions draw from these arrays by kind number. Kinds 5–7 of butt2 take the
    // gtbutt pictures.
    for (int k : {1, 2, 3, 4, 9}) ddbutt2[k] = Centred(("data/UI/button" + std::to_string(k) + ".png").c_str());
    for (int k = 5; k <= 7; k++) ddbutt2[k] = Centred(("data/texts/gtbutt" + std::to_string(k - 4) + ".png").c_str());
    for (int k : {1, 2, 4, 6, 7, 8}) ddbutt3[k] = Centred(("data/UI/button" + std::to_string(k) + ".png").c_str());
    ddbutt[bnmove2] = Centred("data/ui/bnmove2.png");
    ddcoll3 = Centred("data/UI/coll3.png");
    Image dot = LoadImage("data/UI/coll.png");
    Image backdrop = Centred("data/bg/black2.png");
    ASSERT_TRUE(dot && backdrop);

    // The render state is set explicitly so the picture does not depend on whatever ran before.
    Cls();
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetScale(1, 1);
    SetRotation(0);
    DrawImage(backdrop, 512, 384);

    // Fonts 1..8: left-aligned at x 20, centred on 512, right-aligned at 1004.
    const int rowy[9] = {0, 8, 44, 80, 118, 168, 218, 268, 300};
    const int rowh[9] = {0, 36, 36, 36, 50, 50, 50, 32, 28};
    for (int f : {2, 6, 7, 8}) Bar(dot, 0, rowy[f] - 2, 1024, rowh[f], 236, 214, 168, 1);  // light panels
    for (int f = 1; f <= 8; f++) {
        // The faint red line marks the y passed to textout, so each font's offset from that y can
        // be seen.
        Bar(dot, 0, rowy[f], 1024, 1, 255, 80, 80, 0.6);  // the y given to textout
        std::string n = std::to_string(f);
        textout("Font " + n + " left \xc4g", 20, float(rowy[f]), 1, f);
        textout("centre " + n + ": Wy?", 512, float(rowy[f]), 3, f);
        textout("right " + n + " \xd6\xdc!", 1004, float(rowy[f]), 2, f);
    }
    for (int x : {20, 512, 1004}) Bar(dot, x, 0, 1, 330, 80, 255, 120, 0.8);

    // Numbers and a play time.
    numbersout(1234567, 200, 338, 2, 1, 0);
    numbersout(1234, 420, 338, 3, 1, 1);
    numbersout(0, 560, 338, 1, 1, 0);
    // drawtime reads the current profile's playertime. Profile 1 is given 3725 s (01:02:05) and
    // aktplayer is restored afterwards.
    const int keep = aktplayer;
    aktplayer = 1;
    playertime[1] = 3725;
    drawtime(800, 338, 1);
    aktplayer = keep;
    textout(timetostr(45296), 1004, 340.0f, 2, 1);

    // Buttons: idle with the pointer away, hovered with the pointer on them.
    layer = 1;
    fade = in;
    marindel::pause = -1;
    fireleft = 0;
    leftdown = 0;
    ingameshow = 0;
    // The pointer is parked off-screen before idle buttons are drawn and placed on the button
    // before hovered ones.
    auto away = [] { mx = -100, my = -100; };
    auto on = [](int x, int y) { mx = x, my = y; };
    away();
    butt2(100, 410, 3, 1, "OK");
    on(260, 410);
    butt2(260, 410, 3, 1, "Options");
    away();
    butt2(460, 410, 1, 1, "Play next level");
    on(680, 410);
    butt2(680, 410, 1, 1, "Play next level");
    away();
    butt2(880, 410, 9, 1, "Small");
    butt2(100, 480, 2, 1, "Back");
    butt2(290, 480, 4, 1, "Delete");
    butt2(460, 480, 5, 1, "");
    on(570, 480);
    butt2(570, 480, 6, 1, "");
    away();
    butt2(680, 480, 7, 1, "");
    butt(800, 480, bnmove2, 1);
    on(860, 480);
    butt(860, 480, bnmove2, 1);
    away();
    butt2(950, 480, 3, 2, "Dimmed");
    // frame drives butt3's bobbing, so fixing it at 0 keeps the shot the same from run to run.
    frame = 0;
    butt3(110, 580.0f, 6, 1, "Trophy Room");
    butt3(290, 580.0f, 7, 1, "Champions");
    butt3(470, 580.0f, 8, 1, "Play");
    on(650, 580);
    butt3(650, 580.0f, 8, 1, "Play");
    away();
    butt3(860, 580.0f, 2, 1, "Options");
    on(860, 680);
    butt3(860, 680.0f, 1, 1, "Credits");
    away();

    // Six draws lift the message 6 px, from 740 to 734. The final kill leaves every slot free for
    // later tests.
    killmeldungen();
    instmeldung(200, 740, "+250");
    for (int i = 0; i < 6; i++) showmeldungen();
    killmeldungen();

    Flip(1);
    std::filesystem::create_directories("shots");
    EXPECT_TRUE(SaveScreenshot("shots/text_scene.png"));
}
