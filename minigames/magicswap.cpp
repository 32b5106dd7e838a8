// The tile swap: pick a tile, pick another, both lift, travel to each
// other's place and settle; a tile that settles at home locks.
#include <cmath>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

// Any tile width other than 128, 80 or 64 gets the 60-pixel frame.
const Image& tileframe() {
    if (kachw == 128) return ddkach128x120;
    if (kachw == 80) return ddkach80x80;
    if (kachw == 64) return ddkach64x64;
    return ddkach60x60;
}

const Image& tileshadow() {
    if (kachw == 128) return ddsh128x120;
    if (kachw == 80) return ddsh80x80;
    if (kachw == 64) return ddsh64x64;
    return ddsh60x60;
}

// The tile's part of the picture in the rectangle at (x, y).
void cutout(int t, int x, int y) {
    // Clips to the tile rectangle and offsets the whole picture so that the tile's part lands at
    // (x, y). The viewport stays set afterwards, so callers reset it before drawing unclipped.
    SetViewport(x, y, kachw, kachh);
    DrawImage(ddstorybg, x - mkofx[t], y - mkofy[t]);
}

// Eases 15% of the distance each frame, capped at 20 px. From 0 toward 200 the step is 30, capped
// to 20; from 190 it is 1.5, giving 191.
int step(int target, int drawn) {
    float d = float(double(target - drawn) * double(0.15f));
    if (d < -20) d = -20;
    if (d > 20) d = 20;
    return int(double(drawn) + d);
}

// A travelling tile this close to its target on both axes snaps onto it.
bool arrived(int x, int y, int tx, int ty) { return x > tx - 12 && x < tx + 12 && y > ty - 12 && y < ty + 12; }

// A tile that has finished settling drops its selection. If its position equals its home (mkrx,
// mkry), it locks with a sound and sparkles.
void land(int p, int t) {
    mkmarkrun[p][t] = 0;
    mkmarkdir[p][t] = 0;
    if (t == kachfumm[p]) kachfumm[p] = 0;
    if (t == zweitfumm[p]) zweitfumm[p] = 0;
    if (mkx[p][t] == mkrx[t] && mky[p][t] == mkry[t]) {
        mklay[p][t] = 1;
        PlayS(soundpuready, mx);
        for (int k = 1; k <= 30; k++) {
            int x = pox + mkx[p][t] + Rand(0, kachw);
            int y = poy + mky[p][t] + Rand(0, kachh);
            insteff(float(x), float(y), 4000 + Rand(1, 9), 0, 0);
        }
    }
}

}  // namespace

// Replays the travel steps magicswap uses: true when (x, y) is a position drawn on the way, false
// once the path reaches the snap zone without passing it.
bool onswapjourney(int fromx, int fromy, int tx, int ty, int x, int y) {
    // every step brings an axis still 12 or more away at least a pixel closer
    for (int k = 0; k < 2000; k++) {
        if (fromx == x && fromy == y) return true;
        fromx = step(tx, fromx);
        fromy = step(ty, fromy);
        if (arrived(fromx, fromy, tx, ty)) return false;
    }
    return false;
}

int magicswap() {
    int p = aktplayer;
    if (p < 1 || p > 15) return 0;
    int n = xcount * ycount;
    if (n < 0) n = 0;
    if (n > 100) n = 100;
    double al = GetAlpha();

    // inruhe stays 1 only at rest: no second pick pending, every tile on its target, none
    // settling, and at most one lifted. Clicks are taken only then.
    inruhe = 1;
    int ko = 0;
    if (zweitfumm[p] > 0) inruhe = 0;
    for (int t = 1; t <= n; t++) {
        if (mkx[p][t] != mksx[p][t] || mky[p][t] != mksy[p][t]) inruhe = 0;
        if (mkmarkdir[p][t] == 2) inruhe = 0;
        if (mkmarkrun[p][t] > 0) ko++;
    }
    if (ko > 1) inruhe = 0;

    for (int t = 1; t <= n; t++) {
        if (zweitfumm[p] != 0 || mklay[p][t] != 0) continue;
        int x = pox + mkx[p][t], y = poy + mky[p][t];
        if (!(mx > x && my > y && mx < x + kachw && my < y + kachh)) continue;
        // Both the hover flash and clicks need winrun above 580, gamerun above 140, ingame 0 and
        // pause -1.
        if (inruhe != 1 || ingame != 0 || pause != -1 || winrun <= 580 || gamerun <= 140) continue;
        mkf[p][t] = 10;
        if (fireleft != 1) continue;
        fireleft = 0;
        int f = kachfumm[p];
        // A first click lifts a tile. A click on another tile swaps the targets of the two, each
        // taking the other's current spot. Clicking the lifted tile again sets it down, counting
        // from 5.
        if (f == 0) {
            kachfumm[p] = t;
            mkmarkrun[p][t] = 1;
            mkmarkdir[p][t] = 1;
            PlayS(soundmark2, mx);
        } else if (f != t) {
            zweitfumm[p] = t;
            mkmarkrun[p][t] = 1;
            mkmarkdir[p][t] = 1;
            mksx[p][t] = mkx[p][f];
            mksy[p][t] = mky[p][f];
            mksx[p][f] = mkx[p][t];
            mksy[p][f] = mky[p][t];
            PlayS(soundmark2, mx);
            PlayS(soundturnup, mx);
        } else {
            mkmarkrun[p][t] = 5;
            mkmarkdir[p][t] = 2;
            PlayS(soundmark1, mx);
        }
    }

    // Locked tiles are drawn plain, with no frame, and are counted for the win test.
    int layanz = 0;
    SetScale(1, 1);
    for (int t = 1; t <= n; t++) {
        if (mkmarkrun[p][t] != 0 || mklay[p][t] != 1) continue;
        layanz++;
        cutout(t, pox + mkx[p][t], poy + mky[p][t]);
    }

    SetViewport(0, 0, 1024, 768);
    SetAlpha(al * double(0.8f));
    // Shadows of resting tiles are drawn 2.5% larger at 80% alpha, shifted 5 px up and left.
    SetScale(double(1.025f), double(1.025f));
    for (int t = 1; t <= n; t++)
        if (mkmarkrun[p][t] == 0 && mklay[p][t] == 0) DrawImage(tileshadow(), pox + mkx[p][t] - 5, poy + mky[p][t] - 5);
    SetAlpha(al);
    SetScale(1, 1);

    for (int t = 1; t <= n; t++) {
        if (mkmarkrun[p][t] != 0 || mklay[p][t] != 0) continue;
        int x = pox + mkx[p][t], y = poy + mky[p][t];
        cutout(t, x, y);
        DrawImage(tileframe(), x, y);
        // The hover flash fades over ten frames at alpha mkf × 0.1. The viewport is inset 2 px so
        // the flash stays inside the frame.
        if (mkf[p][t] > 0) {
            mkf[p][t]--;
            SetViewport(x + 2, y + 2, kachw - 4, kachh - 4);
            SetBlend(LIGHTBLEND);
            SetAlpha(al * mkf[p][t] * double(0.1f));
            DrawImage(ddstorybg, x - mkofx[t], y - mkofy[t]);
            SetBlend(ALPHABLEND);
            SetAlpha(al);
        }
    }

    for (int t = 1; t <= n; t++) {
        if (mkmarkrun[p][t] <= 0) continue;
        SetViewport(0, 0, 1024, 768);
        if (mkmarkdir[p][t] == 1) {
            // The first tile rises to 5 and waits there. The second rises to 6 and then lifts the
            // first to 6 as well, so both travel together.
            if (t == kachfumm[p] && mkmarkrun[p][t] < 5) mkmarkrun[p][t]++;
            if (t == zweitfumm[p] && mkmarkrun[p][t] < 6) {
                mkmarkrun[p][t]++;
                if (mkmarkrun[p][t] == 6 && kachfumm[p] > 0) mkmarkrun[p][kachfumm[p]] = 6;
            }
        }
        if (mkmarkdir[p][t] == 2) {
            mkmarkrun[p][t]--;
            if (mkmarkrun[p][t] <= 0) land(p, t);
        }
        // At height 6 a tile travels by step. Once it arrives it snaps to its target and settles
        // down from 4; at 0 it lands.
        if (mkmarkrun[p][t] == 6) {
            mkx[p][t] = step(mksx[p][t], mkx[p][t]);
            mky[p][t] = step(mksy[p][t], mky[p][t]);
            if (arrived(mkx[p][t], mky[p][t], mksx[p][t], mksy[p][t])) {
                mkx[p][t] = mksx[p][t];
                mky[p][t] = mksy[p][t];
                mkmarkrun[p][t] = 4;
                mkmarkdir[p][t] = 2;
            }
        }
        // A tile at height k is drawn k px down and right, and its shadow 2k px down and right.
        int k = mkmarkrun[p][t];
        SetAlpha(al * k * double(0.4f));
        DrawImage(tileshadow(), pox + mkx[p][t] + 2 * k, poy + mky[p][t] + 2 * k);
        SetAlpha(al);
        int x = pox + mkx[p][t] + k, y = poy + mky[p][t] + k;
        cutout(t, x, y);
        DrawImage(tileframe(), x, y);
    }

    // layanz was counted before this frame's landings; with n = 0 the level is won at once.
    if (layanz >= n) winrun = 891;
    SetScale(1, 1);
    SetViewport(0, 0, 1024, 768);
    return 0;
}

}  // namespace marindel
