// The power-up holders along the bottom edge: placement, the charge meter,
// the charged and armed looks, and the arming click shared by all four.
// The four actions live in game_pu_actions.cpp.
#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_pu.h"
#include "platform/platform.h"
#include "shell/easysound.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"

namespace marindel {

double pusin(double deg) { return std::sin(deg * M_PI / 180.0); }

// The holders bob out of phase with each other.
float puschweb(int i) { return float(3.0 * pusin(double(frame) * 3.0 + double(i) * 45.0)); }

static void fullclip() { SetViewport(0, 0, 1024, 768); }

int managepus(int i) {
    SetScale(1, 1);
    double al = GetAlpha();
    float schweb = puschweb(i);
    int& meter = playerpu[aktplayer][i];
    double y = double(puy[i]) + double(schweb);
    if (meter < 10000) {
        if (meter < playerpusoll[aktplayer][i]) meter++;
        else if (meter > playerpusoll[aktplayer][i]) meter--;
        // The pearl of the wanted colour fades out over the first 20 steps.
        if (meter < 20) {
            SetAlpha(al * (1.0 - double(meter) * double(0.05f)));
            DrawImage(ddpearl[i], pux[i], y + 20);
        }
        if (meter > 0) {
            SetAlpha(al * double(meter) * double(0.05f));
            DrawImage(ddpuholderoff[i], pux[i], y);
            // The lit holder shows from the fill line down.
            double hfill = double(puy[i]) + 50 - double(meter) + double(schweb);
            SetViewport(int(double(pux[i]) - 100), int(hfill), 200, 400);
            DrawImage(ddpuholder[i], pux[i], y);
            SetBlend(LIGHTBLEND);
            static const float surface[5] = {1.0f, 0.7f, 0.5f, 0.3f, 0.1f};
            for (int k = 0; k <= 4; k++) {
                SetViewport(int(double(pux[i]) - 100), int(hfill + k), 200, 1);
                SetAlpha(al * double(surface[k]));
                DrawImage(ddpuholder[i], pux[i], y);
            }
        }
    } else if (purun[i] < 2) {
        DrawImage(ddpuholderoff[i], pux[i], y);
        // Now and then the charged holder blinks.
        if (meter == 10000 && Rand(1, 200) == 3) meter = 10001;
        if (meter > 10000) meter++;
        if (meter >= 10050) meter = 10000;
        int b = meter - 10000;
        if (b >= 1 && b <= 4) DrawImage(ddpueyes[i][1], pux[i], y);
        else if (b >= 5 && b <= 8) DrawImage(ddpueyes[i][2], pux[i], y);
        else if (b >= 9 && b <= 12) DrawImage(ddpueyes[i][1], pux[i], y);
        else DrawImage(ddpuholder[i], pux[i], y);
        SetAlpha(al * double(0.2f) * pusin(double(gamerun) * 5.0));
        fullclip();
        DrawImage(ddpuholder[i], pux[i], y);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(al);
    fullclip();
    return 0;
}

// The arming click on a charged, idle holder.
static void arm(int i) {
    switch (i) {
        case 1:
            nixdo = 0;
            purun[1] = 1;
            PlayS(soundturnup, mx);
            fireleft = 0;
            break;
        case 2:
        case 4:
            // The wave and the bomb shot start at once; only the wave sounds.
            insteff(pux[i], puy[i], 22000 + i, 0, 0);
            nixdo = 0;
            purun[i] = 1;
            fireleft = 0;
            if (i == 2) PlayS(soundturnup, int(pux[2]));
            break;
        case 3:
            insteff(pux[3], puy[3], 22000 + 3, 0, 0);
            if (mossda > 0) {
                nixdo = 0;
                purun[3] = 1;
                fireleft = 0;
                PlayS(soundturnup, int(pux[3]));
                hairun = 1;
            } else {
                // Nothing to sweep: the holder stays charged.
                PlayS(soundpuno, int(pux[3]));
                instmeldung(int(pux[3]), int(double(puy[3]) - 20), tt_text[103]);
            }
            break;
    }
}

bool puclicksfree() { return winrun == 0 && loserun == 0 && ingame == 0 && pause == -1; }

// What every power-up does before its own action: meter, charging, hover
// highlight, arming click, armed glow. Returns 1 when the action runs.
int pucommon(int i) {
    static const int chargetrophy[5] = {0, 18, 19, 16, 17};
    float schweb = puschweb(i);
    double al = GetAlpha();
    if (puenabled[i] > 0) {
        managepus(i);
        int& meter = playerpu[aktplayer][i];
        if (meter >= 120 && meter < 10000) {
            meter = 10000;
            trophycheck(chargetrophy[i]);
            if (i == 3) hairun = 0;
        }
        if (meter >= 10000) {
            double y = double(puy[i]) + double(schweb);
            if (puclicksfree() && purun[i] == 0 && swapping == 0 &&
                mx > double(pux[i]) - 50 && mx < double(pux[i]) + 50 && my > double(puy[i]) - 60 &&
                my < double(puy[i]) + 50) {
                SetBlend(LIGHTBLEND);
                SetAlpha(al * double(0.7f));
                DrawImage(ddpuholder[i], pux[i], y);
                SetBlend(ALPHABLEND);
                SetAlpha(al);
                if (fireleft == 1) arm(i);
            }
            if (purun[i] > 0) {
                SetBlend(LIGHTBLEND);
                SetAlpha(al * (0.5 + 0.5 * pusin(double(gamerun) * 10.0)));
                DrawImage(ddpuholder[i], pux[i], y);
                SetBlend(ALPHABLEND);
                SetAlpha(al);
            }
        }
    }
    SetAlpha(al);
    fullclip();
    if (purun[i] > 0) {
        purunning = 1;
        return 1;
    }
    return 0;
}

// The power-up's action has ended: it is empty again.
void puempty(int i) {
    playerpusoll[aktplayer][i] = 0;
    playerpu[aktplayer][i] = 0;
    purun[i] = 0;
}

int drawpu() {
    static const float holderx[5] = {0, 106, 268, 756, 918};
    for (int i = 1; i <= 4; i++) {
        pux[i] = holderx[i];
        puy[i] = float(double(puy[i]) - (double(puy[i]) - 701) * double(0.1f));
    }
    for (int i = 1; i <= 4; i++) puenabled[i] = 1;
    if (cheatenabled == 1 && f2 == 1)
        for (int i = 1; i <= 4; i++) playerpu[aktplayer][i] = 10000;
    purunning = 0;
    drawpu4();
    drawpu3();
    drawpu1();
    drawpu2();
    bool all = true;
    for (int i = 1; i <= 4; i++)
        if (playerpu[aktplayer][i] < 10000) all = false;
    if (all) trophycheck(4);
    return 0;
}

}  // namespace marindel
