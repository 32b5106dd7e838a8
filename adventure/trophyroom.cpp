// The trophy room: the profile's trophies on their shelves, new ones
// revealed with a flare, descriptions on a resting pointer; and the
// awarding of trophies.
#include "adventure/trophyroom.h"

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "adventure/instructions.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

Image ddtrophybg, ddtrophyframe, ddtrophypopup;
Image ddtrophy[21];

int trophyfumm = 0;
int trophysound = 0;

// Shelf places of trophies 1..19: a pyramid of 5, 4, 3, 2 and 1, and two
// at each upper corner.
const int trophyplace[20][2] = {{0, 0},     {300, 645}, {402, 645}, {512, 645}, {618, 645}, {738, 645}, {356, 525},
                                {467, 525}, {566, 525}, {680, 525}, {408, 405}, {514, 405}, {631, 405}, {465, 305},
                                {575, 305}, {512, 205}, {134, 165}, {252, 175}, {782, 175}, {912, 170}};

// For example, trophy 3 sits at (512, 645) in the bottom row, so its panel goes 150 px above it,
// to (512, 495). Trophy 16 at (134, 165) gets (254, 265), pushed right of the corner, and trophy
// 19 moves left instead.
void trophypanelpoint(int h, int& px, int& py) {
    px = trophyplace[h][0];
    py = trophyplace[h][1];
    if (h <= 5) py -= 150;
    else if (h <= 15) py += 60;
    else py += 100;
    if (h == 16) px += 120;
    if (h == 19) px -= 120;
}

// Keeps the current screen in showalt before switching to the trophy room, and restarts the
// pointer's resting count.
int insttrophyroom() {
    page = 1;
    mouseok = 1;
    showalt = show;
    ingame = 0;
    pause = -1;
    maprun = 0;
    show = trophyroom;
    trophyfumm = 0;
    fadein();
    return 0;
}

int showtrophyroom() {
    SetColor(fadecolor, fadecolor, fadecolor);
    SetBlend(SOLIDBLEND);
    DrawImage(ddtrophybg, 0, 0);
    SetBlend(ALPHABLEND);
    trophysound = 0;
    int h = 0;
    // Trophy states are read and written only for profiles 1 to 15; with no such profile, every
    // shelf stays empty.
    bool profile = aktplayer >= 1 && aktplayer <= 15;
    for (int k = 1; k <= 19; k++) {
        int x = trophyplace[k][0], y = trophyplace[k][1];
        int* state = profile ? &playertrophyrun[aktplayer][k] : nullptr;
        // A state of 0 is not won and 1 is newly won. While the trophy fades in, the state counts
        // up to 20. A state of 1 draws at 0.1 and becomes 2, so the flare and the sound start on
        // the next frame. A stored 20 is drawn fully at once.
        if (state && *state > 0) {
            if (*state == 2) {
                trophysound = 1;
                insteff(float(x), float(y), 2000, 0, 0);
                for (int s = 1; s <= 30; s++) {
                    float lx = float(Rand(-7, 7));
                    float ly = float(Rand(-7, 7));
                    insteff(float(x), float(y), 104, lx, ly);
                }
            }
            if (*state < 20) *state += 1;
            SetAlpha(*state * double(0.05f));
            DrawImage(ddtrophy[k], x, y);
            SetAlpha(1);
        }
        // The pointer test runs for every place, won or not. The highest-numbered trophy under the
        // pointer is the one whose description shows.
        if (ImagesCollide(ddtrophy[k], x, y, 0, ddcoll, mx, my, 0)) h = k;
    }
    // developer key: marks a random trophy as newly won
    if (cheatenabled == 1 && enter == 1 && profile) playertrophyrun[aktplayer][Rand(1, 19)] = 1;
    ambientlife();
    risingbubbles();
    SetAlpha(1);
    globalph = 1;
    submarine_lights();
    drawfisches();
    draweff();
    // While ingame is above zero, resting on a trophy shows nothing and the count below resets.
    if (ingame > 0) h = 0;
    if (h > 0) {
        trophyfumm++;
        // The panel waits for 50 frames of rest, then fades in at 0.05 a frame and is opaque at
        // frame 70.
        if (trophyfumm > 50) {
            int px, py;
            trophypanelpoint(h, px, py);
            SetAlpha((trophyfumm - 50) * double(0.05f));
            DrawImage(ddtrophypopup, px, py + 90);
            // Each trophy owns three consecutive texts, a heading and two lines. Trophy 1 uses 402
            // to 404 and trophy 19 uses 456 to 458.
            int t = 402 + 3 * (h - 1);
            textout(tt_text[t], px, float(py - 5), 3, 1);
            textout(tt_text[t + 1], px, float(py + 45), 3, 2);
            textout(tt_text[t + 2], px, float(py + 75), 3, 2);
        }
    } else {
        trophyfumm = 0;
    }
    SetAlpha(1);
    DrawImage(ddtrophyframe, 0, 0);
    textout(tt_text[88], 512, 20, 3, 1);
    if (butt2(431, 744, 3, 1, tt_text[99]) == 3) fadeout(menu, 0, 0);
    if (butt2(593, 744, 3, 1, tt_text[62]) == 3) pop(poptrophyhelp);
    layer = ingame > 0 ? 2 : 1;
    // Plays the sounds once per frame, however many reveals started in that frame.
    if (trophysound > 0) {
        PlayS(soundglitter, 512);
        PlayS(soundbutt, 512);
    }
    showingamemenu();
    return 0;
}

int trophycheck(int n) {
    // Out-of-range profiles or numbers award nothing. The function returns 0 in every case.
    if (aktplayer < 1 || aktplayer > 15 || n < 1 || n > 30) return 0;
    int* s = playertrophyrun[aktplayer];
    // the first award on levels 1, 4 and 32 is that level's own trophy
    if (s[3] == 0 && level == 1) n = 3;
    if (s[14] == 0 && level == 4) n = 14;
    if (s[13] == 0 && level == 32) n = 13;
    // An award needs trophy n to be unwon and trophywin to be 0. While trophywin stays nonzero,
    // further calls award nothing. The new state 1 starts the reveal in the trophy room.
    if (s[n] == 0 && trophywin == 0) {
        trophywin = n;
        s[n] = 1;
    }
    return 0;
}

int loadtrophystuff() {
    ddtrophybg = LoadImage("data/trophies/trophyroombg.jpg");
    ddtrophyframe = LoadImage("data/trophies/trophyframe.png");
    ddtrophypopup = loadimagemid("data/trophies/trophypopup.png");
    // Fills slots 1 to 19 from t1.png to t19.png; slots 0 and 20 stay unloaded.
    for (int n = 1; n <= 19; n++) ddtrophy[n] = loadimagemid("data/trophies/t" + Str(n) + ".png");
    return 0;
}

REG_IMAGE(ddtrophybg);
REG_IMAGE(ddtrophyframe);
REG_IMAGE(ddtrophypopup);
REG_IMAGE(ddtrophy, 21);
REG_INT(trophyfumm);
REG_INT(trophysound);

}  // namespace marindel
