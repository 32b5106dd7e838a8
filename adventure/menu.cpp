// The main menu: fish, bubbles and light rays behind the title logo and
// the seven buttons that lead to everything else.
#include "adventure/menu.h"

#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "match3/game_links.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

// The button face tables are indexed by slot number. Only some slots are loaded by loadmenustuff,
// so any other slot stays as the Image default.
Image ddbutt[50];
Image ddbutt2[11];
Image ddbutt3[11];
int sx[7], sy[7];
// In this file only slot 6 is used. instmenu sets it to 0 and each showmenu frame raises it by
// 1/32.
float sb[7];
// Reset to 0 by instmenu and raised once per showmenu frame. The border and the lower buttons take
// their opacity from it as menurun × 0.05, so they are fully shown after 20 frames.
int menurun = 0;

namespace {

double degsin(double a) { return std::sin(a * M_PI / 180.0); }
double degcos(double a) { return std::cos(a * M_PI / 180.0); }
// Closes 5% of the remaining gap per call, so values ease out without quite arriving. For example,
// 0 toward 200 gives 10, then 19.5, then 28.5.
float toward(float v, double to) { return float(double(v) + (to - double(v)) * double(0.05f)); }

// Fish from both edges and now and then a few bubbles from the bottom.
void menulife() {
    // Each of the four rolls has a 1 in 200 chance per frame. Fish start just off the left edge (x
    // −200..−100) or the right edge (x 1100..1200), at y 200..600. The first two calls draw the
    // last argument from 7..8 and the last two from 13..16.
    if (Rand(1, 200) == 1) instfisch(Rand(-200, -100), Rand(200, 600), Rand(7, 10), Rand(7, 8));
    if (Rand(1, 200) == 1) instfisch(Rand(1100, 1200), Rand(200, 600), Rand(7, 10), Rand(7, 8));
    if (Rand(1, 200) == 1) instfisch(Rand(-200, -100), Rand(200, 600), Rand(7, 10), Rand(13, 16));
    if (Rand(1, 200) == 1) instfisch(Rand(1100, 1200), Rand(200, 600), Rand(7, 10), Rand(13, 16));
}

void menububbles() {
    // Only one frame in a hundred spawns bubbles. Those frames emit three effects of kind 21000
    // from one x on the bottom edge, each with both speeds in −5..5 (Rand(−100,100) × 0.05).
    if (Rand(1, 100) != 1) return;
    const int x = Rand(0, 1024);
    for (int k = 1; k <= 3; k++)
        insteff(float(x), 768, 21000, float(double(Rand(-100, 100)) * double(0.05f)),
                float(double(Rand(-100, 100)) * double(0.05f)));
}

void menulogo() {
    // Each frame the logo glides toward x 512, y 200 and scale 0.8 with the same 5% easing.
    logoy = toward(logoy, 200.0);
    logox = toward(logox, 512.0);
    logosc = toward(logosc, double(0.8f));
    for (int i = 1; i <= 4; i++) {
        // figurr counts up to 20. Once it is above zero, figurani advances by one per frame, and
        // only figurani[1] drives the wobble below.
        if (figurr[i] < 20) figurr[i]++;
        if (figurr[i] > 0) figurani[i]++;
    }
    // At 3 degrees per frame the wobble repeats every 120 frames. The x and y scales swing ±0.01 a
    // quarter cycle apart, so the logo breathes.
    const double p = 3.0 * figurani[1];
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(double(logosc) + double(0.01f) * degcos(p), double(logosc) + double(0.01f) * degsin(p));
    DrawImage(ddlogo, logox, logoy);
    SetScale(1, 1);
}

void playbutton() {
    PlayS(soundbutton1, 400);
    // A profile still at level 0 goes straight into the story intro. A profile with progress gets
    // the resume question. Without a profile, checkfirstplayer handles it.
    if (profileactive() && adlevel[aktplayer] == 0) {
        adventure = 1;
        fadeout(storyintro, 0, 0);
    } else if (profileactive()) {
        pop(popresume);
    } else {
        checkfirstplayer();
    }
}

}  // namespace

int instmenu() {
    // showalt keeps the screen being left, because show is overwritten with menu at the end. The
    // three decisions below depend on it.
    showalt = show;
    sb[6] = 0;
    page = 1;
    mouseok = 1;
    ingame = 0;
    pause = -1;
    menurun = 0;
    if (showalt != loadd) reload_menu_BG();
    // The title music restarts from volume 0 unless the menu is entered from one of these four
    // screens.
    if (showalt != adventuremap && showalt != loadd && showalt != trophyroom && showalt != pictureroom) {
        musiklaut = 0;
        playmusic("titel.ogg");
    }
    if (show != loadd) fadein();
    show = menu;
    return 0;
}

int drawelcome(int x, int y) {
    const std::string who = aktplayer > -1 ? player[aktplayer] : tt_text[8];
    textout(tt_text[7] + " " + who, x, float(y - 20), 3, 1);
    return 0;
}

int openmanager() {
    if (!profileactive()) {
        PlayS(soundbutton1, 512);
        checkfirstplayer();
    } else {
        pop(popmanager);
    }
    return 0;
}

int showmenu() {
    // fadecolor tints every following draw, which lets the fader darken the whole menu.
    SetColor(fadecolor, fadecolor, fadecolor);
    globalph = 1;
    SetBlend(SOLIDBLEND);
    DrawImage(ddtitelbg1, 0, 0);
    menulife();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    drawfisches();
    draweff();
    submarine_lights2(0, 0);
    submarine_lights2(1024, 0);
    submarine_lights2(0, 720);
    submarine_lights2(1024, 720);
    menububbles();
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    SetAlpha(double(menurun) * double(0.05f));
    DrawImage(ddmenuborder, 0, 0);
    SetAlpha(1);
    // After the last level the champions list opens by itself until it is
    // confirmed.
    if (aktplayer > -1 && loserun > 0 && adventure == 1 && ingame == 0) {
        pop(popchamp);
        saveplayer(aktplayer);
    }
    menulogo();
    SetAlpha(sb[6]);
    drawelcome(512, 40);
    SetAlpha(1);
    menurun++;
    // While any pop-up is open or fading (ingame > 0), the current layer is layer2. The menu's own
    // buttons all pass layer1.
    layer = ingame > 0 ? layer2 : layer1;
    // 0.03125 is exact in binary, so the opacity climbs 0, 1/32, …, 1 over 32 frames and stops at
    // exactly 1.
    if (sb[6] < 1) sb[6] = float(double(sb[6]) + 0.03125);
    if (sb[6] > 0) {
        SetAlpha(sb[6]);
        if (butt3(512, 410, 8, layer1, tt_text[58]) == 3) playbutton();
        SetScale(1, 1);
    }
    SetAlpha(1);
    // Unlike the border, the lower buttons cap their opacity at 1.
    SetAlpha(std::min(1.0, double(menurun) * double(0.05f)));
    // Without an active profile the trophy room button passes layer 0 instead of layer1.
    if (butt3(342, 575, 6, profileactive() ? layer1 : 0, tt_text[89]) == 3) fadeout(trophyroom, 0, 0);
    if (butt3(682, 575, 7, layer1, tt_text[60]) == 3) pop(popchamp);
    if (butt2(88, 741, 3, layer1, tt_text[6]) == 3) openmanager();
    if (butt2(244, 741, 3, layer1, tt_text[55]) == 3) pop(popoptions);
    if (butt2(780, 741, 3, layer1, tt_text[57]) == 3) pop(popcredits);
    if (butt2(936, 741, 3, layer1, tt_text[61]) == 3) pop(popquit);
    SetAlpha(1);
    // The pop-up layer is drawn last so it lies over the whole menu.
    showingamemenu();
    return 0;
}

REG_IMAGE(ddbutt, 50);
REG_IMAGE(ddbutt2, 11);
REG_IMAGE(ddbutt3, 11);
REG_TABLE_INT(sx, 7);
REG_TABLE_INT(sy, 7);
REG_TABLE_FLOAT(sb, 7);
REG_INT(menurun);

}  // namespace marindel
