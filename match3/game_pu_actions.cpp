// The four power-up actions: the targeted shot (1), the re-roll wave (2),
// the moss sweep (3) and the bomb shot (4).
#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_pu.h"
#include "platform/platform.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

static float randscale(double f) { return float(f * double(Rand(-10, 10))); }

// A line of glow particles from the item up to one eye of the holder.
static void beam(int j, double ex, int ey) {
    float sx = randscale(double(0.1f));
    float sy = randscale(double(0.1f));
    SetScale(sx, sy);
    DrawImage(ddgl[4], itemx[j], itemy[j]);
    double x = itemx[j];
    int k = itemy[j];
    while (k < ey) {
        k++;
        x += (ex - double(itemx[j])) / double(ey - itemy[j]);
        sx = randscale(double(0.06f));
        sy = randscale(double(0.06f));
        SetScale(sx, sy);
        DrawImage(ddgl[4], x, k);
    }
}

static bool targetable(int k) {
    return k > 0 && k < 999 && k != 6 && k != 13 && k != 14 && k != 15 && k != 16;
}

// Armed, the holder waits for an item to be clicked; a click on the holder
// itself puts it back.
int drawpu1() {
    if (!pucommon(1)) return 0;
    float schweb = puschweb(1);
    purunning = 1;
    const bool clicksfree = puclicksfree();
    if (clicksfree && ImagesCollide(ddpuholder[1], int(pux[1]), int(puy[1]), 0, ddcoll, mx, my, 0) && fireleft == 1) {
        purun[1] = 0;
        fireleft = 0;
    }
    double y = double(puy[1]) + double(schweb);
    if (purun[1] == 1) {
        float sx = float(double(0.7f) + double(0.04f) * Rand(-10, 10));
        float sy = float(double(0.7f) + double(0.04f) * Rand(-10, 10));
        SetScale(sx, sy);
        DrawImage(ddgl[4], double(pux[1]) + 9, y - 35);
        sx = float(double(0.7f) + double(0.04f) * Rand(-10, 10));
        sy = float(double(0.7f) + double(0.04f) * Rand(-10, 10));
        SetScale(sx, sy);
        DrawImage(ddgl[4], double(pux[1]) + 37, y - 19);
        SetScale(1, 1);
        int hy = int(y - 19);
        // A pop-up, the win tally or the pause keeps the pointer: no item is
        // aimed at and the click goes to them.
        for (int j = 1; clicksfree && j <= 200; j++) {
            if (!targetable(itema[j])) continue;
            if (!ImagesCollide(ddcellmask, itemx[j], itemy[j], 0, ddcoll, mx, my, 0)) continue;
            cellglow[itemcell[j]] = 9;
            beam(j, double(pux[1]) + 10, hy - 14);
            beam(j, double(pux[1]) + 38, hy + 1);
            SetScale(1, 1);
            if (fireleft == 1) {
                insteff(pux[1], puy[1], 22000 + 1, 0, 0);
                int s = insteff(pux[1], puy[1], 13004,
                                float(double(double(itemx[j]) - double(pux[1])) * double(0.02f)),
                                float(double(double(itemy[j]) - double(puy[1])) * double(0.02f)));
                efftarget[s] = j;
                purun[1] = 2;
                fireleft = 0;
            }
        }
    }
    if (purun[1] > 1) {
        if (purun[1] == 2) PlayS(soundpustart, int(pux[1]));
        purun[1]++;
        int r = purun[1], f = 0;
        if (r >= 4 && r <= 21) f = (r - 1) / 3;
        else if (r >= 22) f = 7;
        if (f > 0) DrawImage(ddpumove[1][f], double(pux[1]) - 5, y - 5);
        if (purun[1] >= 25) puempty(1);
        SetScale(1, 1);
    }
    return 0;
}

// A string of beads climbs from the holder to the centre of the screen,
// where the re-roll wave starts.
int drawpu2() {
    if (!pucommon(2)) return 0;
    float schweb = puschweb(2);
    if (purun[2] > 200 && purun[2] < 210) PlayS(soundpustart, int(pux[2]));
    int t = purun[2] / 10, f = 1;
    if (t >= 7 && t <= 21) f = 2 + (t - 7) / 3;
    DrawImage(ddpumove[2][f], double(pux[2]) - 5, double(puy[2]) + double(schweb) - 5);
    purunning = 1;
    purun[2] += 10;
    double x = double(pux[2]) + 20;
    int hy = int(double(puy[2]) + 20);
    int k = hy, n = 0;
    if (purun[2] > 200) {
        int h = purun[2] - 200;
        double step = (512.0 - (double(pux[2]) + 20)) / double(hy - 364);
        do {
            k--;
            n++;
            x += step;
            float sc = 0;
            int back = h - n;
            if (back == 0) {
                sc = 2;
                float lx = float(0.02 * Rand(-100, 100));
                float ly = float(0.02 * Rand(-100, 100));
                insteff(float(x - 5), float(k), 2, lx, ly);
            } else if (back == 8) sc = 1.2f;
            else if (back == 16) sc = 0.8f;
            else if (back == 24) sc = 0.6f;
            else if (back == 32) sc = 0.5f;
            else if (back == 42) sc = 0.4f;
            else if (back == 52) sc = 0.3f;
            else if (back == 66) sc = 0.2f;
            if (sc > 0) {
                SetScale(sc, sc);
                DrawImage(ddgl[2], x - 5, k);
                DrawImage(ddgl[2], x + 5, k);
            }
        } while (k >= 379);
    }
    if (double(purun[2] - 200) >= double(puy[2]) - 384) {
        swapping = 1;
        puempty(2);
        insteff(512, 384, 302, 0, 0);
        for (int j = 1; j <= 60; j++) {
            double a = double(Rand(4, 8)) * std::cos(6.0 * j * M_PI / 180.0);
            double b = double(Rand(4, 8)) * std::sin(6.0 * j * M_PI / 180.0);
            insteff(512, 384, 152, float(a), float(b));
        }
    }
    SetScale(1, 1);
    return 0;
}

// An invisible line sweeps the board left to right; the holder spits a shot
// at the moss cells under it.
int drawpu3() {
    if (!pucommon(3)) return 0;
    float schweb = puschweb(3);
    purunning = 1;
    purun[3]++;
    if (hairun > 0) {
        hairun++;
        if (hairun == 24) hairun = 0;
    }
    int f = hairun / 3;
    if (f < 1 || f > 7) f = 7;
    DrawImage(ddpumove[3][f], double(pux[3]) - 5, double(puy[3]) + double(schweb) - 5);
    int x = 12 * purun[3] + 40;
    for (int j = 1; j <= 200; j++) {
        if (cella[j] <= 0 || cellmoss[j] != 1 || cellx[j] != x) continue;
        if (Rand(1, 2) == 1 || mossda < 8) {
            if (hairun == 0) hairun = 1;
            double sy = double(puy[3]) - 20;
            int s = insteff(pux[3], float(sy), 13003,
                            float(double(double(cellx[j]) - double(pux[3])) * double(0.02f)),
                            float(double(double(celly[j]) - sy) * double(0.02f)));
            efftarget[s] = j;
            PlayS(soundpustart, int(pux[3]));
        }
    }
    if (purun[3] >= 120) puempty(3);
    SetScale(1, 1);
    return 0;
}

static bool bombtarget(int j) {
    return itema[j] > 0 && itema[j] < 999 && itema[j] != 7 && itemx[j] > 30 && itemy[j] > 50 && itemcell[j] > 0;
}

// A dynamite shot at a random item: it becomes a bomb and goes off.
int drawpu4() {
    if (!pucommon(4)) return 0;
    float schweb = puschweb(4);
    purunning = 1;
    purun[4]++;
    int f = purun[4] / 2;
    if (f < 1 || f > 6) f = 6;
    DrawImage(ddpumove[4][f], double(pux[4]) - 5, double(puy[4]) + double(schweb) - 5);
    if (purun[4] == 15) {
        int ziel = 0;
        bool any = false;
        for (int j = 1; j <= 200; j++) any = any || bombtarget(j);
        if (!any) {
            // Nothing can be hit right now (the board is held by the
            // targeted shot): wait and pick again next frame.
            purun[4] = 14;
        } else {
            while (ziel == 0)
                for (int j = 1; j <= 200; j++)
                    if (bombtarget(j) && Rand(1, 150) == 1) ziel = j;
            float fakt = 0.03f;
            double sx = double(pux[4]) + 20, sy = double(puy[4]) - 15;
            int s = insteff(float(sx), float(sy), 13205, float((double(itemx[ziel]) - sx) * double(fakt)),
                            float((double(itemy[ziel]) - sy) * double(fakt)));
            efftarget[s] = ziel;
            PlayS(soundturnup, int(pux[4]));
        }
    }
    if (purun[4] >= 50) puempty(4);
    SetScale(1, 1);
    return 0;
}

}  // namespace marindel
