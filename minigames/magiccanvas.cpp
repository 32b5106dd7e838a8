// The picture level: set-up of the picture games, the per-frame driver with
// its completion sequence, the shared tile pictures and the stage preview.
#include "minigames/magiccanvas.h"

#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

int miniart = 0;
int mksx[17][101], mksy[17][101], mkx[17][101], mky[17][101], mklx[17][101], mkly[17][101];
int mkf[17][101], mkm[17][101], mkmarkrun[17][101], mkmarkdir[17][101], mklay[17][101];
int kachfumm[17], zweitfumm[17];
int px[17][101], py[17][101], pzx[17][101], pzy[17][101], pstat[17][101], pz[17][101];
int prestx[17][101], presty[17][101], prestsx[17][101], prestsx2[17][101], presthold[17][101], prestfumm[17][101];
int anzrest[17], anzpuz[17], puzhang[17], pzzz[17];

int xcount = 0, ycount = 0, kachw = 0, kachh = 0;
int mkrx[101], mkry[101], mkofx[101], mkofy[101];
int pox = 195, poy = 107;
int bgbuildrun = 0;
int altx = 0, alty = 0;
int minidiff = 0;
int pix[1025][868];
int feldcount = 0;

Image ddstorybg;
Image ddkach128x120, ddkach80x80, ddkach64x64, ddkach60x60;
Image ddsh128x120, ddsh80x80, ddsh64x64, ddsh60x60;
Image ddpuzzlepreview[13];
Image ddpuzz[201], ddpuzzs[201];
Image ddpholder;
Image ddpinsel1, ddpinsel2, ddpinsel3;

namespace {

struct Grid { int xc, yc, w, h; };
// Difficulties 1..5; 2 has no grid of its own.
constexpr Grid grids[6] = {{0, 0, 0, 0}, {5, 4, 128, 120}, {0, 0, 0, 0}, {8, 6, 80, 80}, {8, 6, 80, 80}, {10, 7, 60, 60}};

bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

void setgrid(int diff) {
    if (diff < 1 || diff > 5 || diff == 2) return;
    xcount = grids[diff].xc;
    ycount = grids[diff].yc;
    kachw = grids[diff].w;
    kachh = grids[diff].h;
}

void setplaces(int diff) {
    for (int i = 0; i < xcount; i++)
        for (int j = 0; j < ycount; j++) {
            int n = i * ycount + j + 1;
            if (n > 100) continue;
            int h = diff == 5 && i > 4 ? 40 : 0;
            mkrx[n] = mkofx[n] = kachw * i + h;
            mkry[n] = mkofy[n] = kachh * j;
        }
}

int tilecount() {
    int n = xcount * ycount;
    return n < 0 ? 0 : (n > 100 ? 100 : n);
}

// Exchanges two different tiles until none lies at home. With fewer than
// two tiles there is nothing to exchange (and no tile can be moved away).
void shuffletiles(int p) {
    int n = tilecount();
    if (n < 2) return;
    for (;;) {
        int p1 = Rand(1, n);
        int p2 = Rand(1, n);
        while (p2 == p1) p2 = Rand(1, n);
        std::swap(mkx[p][p1], mkx[p][p2]);
        std::swap(mky[p][p1], mky[p][p2]);
        bool home = false;
        for (int t = 1; t <= n; t++)
            if (mkx[p][t] == mkrx[t] && mky[p][t] == mkry[t]) home = true;
        if (!home) break;
    }
    for (int t = 1; t <= n; t++) {
        mksx[p][t] = mkx[p][t];
        mksy[p][t] = mky[p][t];
    }
}

// Where a lifted tile can lie: over the place it was lifted from while it
// rises or hovers, on its journey from there to its target while it
// travels, on its target while it lowers. Once the exchange is under way the
// place it left is the target of the other tile (`other`, 0 when that one has
// landed already and lies on some other place).
bool liftedtileok(int p, int t, int other) {
    int x = mkx[p][t], y = mky[p][t], tx = mksx[p][t], ty = mksy[p][t];
    if (mkmarkdir[p][t] == 2) return x == tx && y == ty;
    if (mkmarkrun[p][t] < 6) return other > 0 ? x == mksx[p][other] && y == mksy[p][other] : x == tx && y == ty;
    if (other > 0) return onswapjourney(mksx[p][other], mksy[p][other], tx, ty, x, y);
    int n = tilecount();
    for (int h = 1; h <= n; h++)
        if (h != t && onswapjourney(mksx[p][h], mksy[p][h], tx, ty, x, y)) return true;
    return false;
}

void setupswap(int p, int diff) {
    setgrid(diff);
    setplaces(diff);
    if (miniload[p] != 0 && !swapsaveok(p)) miniload[p] = 0;
    if (miniload[p] == 0) {
        kachfumm[p] = 0;
        zweitfumm[p] = 0;
    }
    inruhe = 1;
    if (miniload[p] != 0) return;
    int n = tilecount();
    for (int t = 1; t <= n; t++) {
        mksx[p][t] = mkx[p][t] = mkrx[t];
        mksy[p][t] = mky[p][t] = mkry[t];
        mkf[p][t] = mkmarkrun[p][t] = mkmarkdir[p][t] = mklay[p][t] = 0;
        mklx[p][t] = mkly[p][t] = mkm[p][t] = 0;
    }
    shuffletiles(p);
}

// Sparkle band 2..20 pixels outside the picture's edges.
void sparkleband() {
    const int hoh = 480;
    for (int j = 1; j <= 10; j++) {
        if (Rand(1, 4) != 1) continue;
        for (int side = 0; side < 4; side++) {
            if (Rand(1, j / 2 + 1) != 1) continue;
            int x, y;
            if (side == 0) {
                x = Rand(pox, pox + 640);
                y = poy - 2 * j;
            } else if (side == 1) {
                x = Rand(pox, pox + 640);
                y = poy + hoh + 2 * j;
            } else if (side == 2) {
                x = pox - 2 * j;
                y = Rand(poy, poy + hoh);
            } else {
                x = pox + 640 + 2 * j;
                y = Rand(poy, poy + hoh);
            }
            insteff(float(x), float(y), 4000 + Rand(1, 9), 0, 0);
        }
    }
}

void completion(double al) {
    if (bgbuildrun == 0) {
        playmusic("story.wav");
        PlayS(soundshuffle, 512);
    }
    if (miniart == minipuzzle) {
        int x = -100 - 10 * bgbuildrun;
        if (x < -2000) x = -2000;
        SetRotation(90);
        DrawImage(ddleinwand, 1024 - x, 384);
        SetRotation(-90);
        DrawImage(ddleinwand, x, 384);
        SetRotation(0);
    }
    bgbuildrun++;
    SetViewport(0, 0, 1024, 768);
    DrawImage(ddstorybg, pox, poy);
    if (bgbuildrun < 45) {
        SetBlend(LIGHTBLEND);
        SetAlpha(std::sin(double(4 * bgbuildrun) * M_PI / 180.0));
        DrawImage(ddstorybg, pox, poy);
        SetBlend(ALPHABLEND);
        SetAlpha(al);
    }
    if (bgbuildrun < 90) sparkleband();
    SetAlpha(1);
    // The outro opens on the 200th frame, and again whenever nothing else
    // is open before its button was pressed (another pop-up such as the
    // quit question may have replaced it).
    if (bgbuildrun == 200 || (bgbuildrun > 200 && ingame == 0 && winrun < 900)) pop(popminioutro);
}

}  // namespace

int instmini(int w, int art, int diff) {
    int p = aktplayer;
    if (p < 1 || p > 15) return 0;
    gamerun = 0;
    minidiff = diff;
    int mr, mg, mb;
    GetMaskColor(mr, mg, mb);
    for (auto& col : pix)
        for (int& c : col) c = 0;
    SetMaskColor(255, 255, 0);
    ddstorybg = nullptr;
    ddstorybg = LoadImage("data/puzzles/m" + Str(w) + "/0bg.png");
    SetMaskColor(mr, mg, mb);
    if (art == minipuzzle) setupjigsaw(w, diff);
    if (art == miniswap) setupswap(p, diff);
    altx = mx;
    alty = my;
    miniart = art;
    bgbuildrun = 0;
    miniload[p] = 0;
    return 0;
}

int minigame() {
    DrawImage(ddpuzzleframe, 512, 384);
    pox = 195;
    poy = 107;
    double al = double(winrun - 540) * double(0.05f);
    if (al > 1) al = 1;
    SetAlpha(al);
    if (winrun <= 890) {
        if (miniart == minipaint) magicpainting();
        if (miniart == miniswap) magicswap();
        if (miniart == minipuzzle) magicpuzzle();
        if (cheatenabled == 1 && f3 == 1) winrun = 891;
    }
    SetScale(0.25, 0.25);
    DrawImage(ddstorybg, 432, 634);
    SetScale(1, 1);
    if (winrun >= 891) completion(al);
    if (gamerun > 150 && pause == -1 && ingame == 0) inctime();
    return 0;
}

int loadministuff() {
    ddkach128x120 = LoadImage("data/puzzles/kachel128x120.png");
    ddkach80x80 = LoadImage("data/puzzles/kachel80x80.png");
    ddkach64x64 = LoadImage("data/puzzles/kachel64x64.png");
    ddkach60x60 = LoadImage("data/puzzles/kachel60x60.png");
    ddsh128x120 = LoadImage("data/puzzles/shadow128x120.png");
    ddsh80x80 = LoadImage("data/puzzles/shadow80x80.png");
    ddsh64x64 = LoadImage("data/puzzles/shadow64x64.png");
    ddsh60x60 = LoadImage("data/puzzles/shadow60x60.png");
    int mr, mg, mb;
    GetMaskColor(mr, mg, mb);
    SetMaskColor(255, 255, 0);
    for (int n = 1; n <= 12; n++) ddpuzzlepreview[n] = LoadImage("data/puzzles/m" + Str(n) + "/preview.png");
    SetMaskColor(mr, mg, mb);
    // The jigsaw tray holder and the painting brush are ours to draw.
    ddpholder = LoadImage("data/puzzles/holder.png");
    SetImageHandle(ddpholder, 70, 125);  // the dish's middle lies 60 pixels above the place
    ddpinsel1 = LoadImage("data/puzzles/brush1.png");
    ddpinsel2 = LoadImage("data/puzzles/brush2.png");
    ddpinsel3 = LoadImage("data/puzzles/brush3.png");
    return 0;
}

int draw_preview_swappuzzle(int l) {
    SetScale(0.5, 0.5);
    for (int i = 1; i <= 5; i++)
        for (int j = 1; j <= 4; j++) {
            DrawImage(ddsh128x120, 290 + 64 * i, 125 + 60 * j);
            DrawImage(ddsh128x120, 290 + 64 * i, 125 + 60 * j);
        }
    SetScale(1, 1);
    if (l >= 1 && l <= 12) DrawImage(ddpuzzlepreview[l], 354, 185);
    SetScale(0.5, 0.5);
    for (int i = 1; i <= 5; i++)
        for (int j = 1; j <= 4; j++) DrawImage(ddkach128x120, 290 + 64 * i, 125 + 60 * j);
    SetViewport(0, 0, 1024, 768);
    SetScale(1, 1);
    return 0;
}

// A saved tile game is kept only when the game could have written it for
// this grid: anything else could leave tiles that never come to rest or a
// picture that can never be solved.
bool swapsaveok(int p) {
    int n = tilecount();
    int k1 = kachfumm[p], k2 = zweitfumm[p];
    if (!within(k1, 0, n) || !within(k2, 0, n)) return false;
    // a pick is cleared when its tile has lowered, so a picked tile is
    // lifted; the first pick may land before the second
    if (k2 > 0 && (k1 == k2 || mkmarkrun[p][k2] == 0)) return false;
    if (k1 > 0 && mkmarkrun[p][k1] == 0) return false;
    if (k2 > 0 && k1 == 0 && mkmarkdir[p][k2] == 1 && mkmarkrun[p][k2] < 6) return false;
    bool used[101] = {};
    for (int t = 1; t <= n; t++) {
        int run = mkmarkrun[p][t], dir = mkmarkdir[p][t];
        if (!within(run, 0, 6) || !within(dir, 0, 2) || !within(mkf[p][t], 0, 10) || !within(mklay[p][t], 0, 1))
            return false;
        if (run > 0 && t != k1 && t != k2) return false;
        if (run == 0 && dir != 0) return false;
        if (run > 0 && (dir == 0 || (dir == 2 && run > 5))) return false;
        if (run == 0 && (mkx[p][t] != mksx[p][t] || mky[p][t] != mksy[p][t])) return false;
        if (mklay[p][t] == 1 && (run != 0 || mkx[p][t] != mkrx[t] || mky[p][t] != mkry[t])) return false;
        // a tile in flight lies between two places of the picture
        if (!within(mkx[p][t], 0, 640 - kachw) || !within(mky[p][t], 0, 480 - kachh)) return false;
        int place = 0;
        for (int h = 1; h <= n; h++)
            if (mksx[p][t] == mkrx[h] && mksy[p][t] == mkry[h]) place = h;
        if (place == 0 || used[place]) return false;
        used[place] = true;
    }
    for (int t = 1; t <= n; t++)
        if (mkmarkrun[p][t] > 0 && !liftedtileok(p, t, t == k1 ? k2 : k1)) return false;
    return true;
}

REG_INT(miniart);
REG_TABLE_INT(kachfumm, 17);
REG_TABLE_INT(zweitfumm, 17);
REG_TABLE_INT(anzpuz, 17);
REG_TABLE_INT(puzhang, 17);
REG_TABLE_INT(anzrest, 17);
REG_TABLE_INT(pzzz, 17);
REG_TABLE_INT(mkx, 17, 101);
REG_TABLE_INT(mky, 17, 101);
REG_TABLE_INT(mksx, 17, 101);
REG_TABLE_INT(mksy, 17, 101);
REG_TABLE_INT(mkmarkrun, 17, 101);
REG_TABLE_INT(mkmarkdir, 17, 101);
REG_TABLE_INT(mklay, 17, 101);
REG_TABLE_INT(mkf, 17, 101);
REG_TABLE_INT(pstat, 17, 101);
REG_TABLE_INT(px, 17, 101);
REG_TABLE_INT(py, 17, 101);
REG_TABLE_INT(pz, 17, 101);
REG_TABLE_INT(mkrx, 101);
REG_TABLE_INT(mkry, 101);
REG_INT(xcount);
REG_INT(ycount);
REG_INT(kachw);
REG_INT(kachh);
REG_INT(pox);
REG_INT(poy);
REG_INT(bgbuildrun);
REG_INT(altx);
REG_INT(alty);
REG_INT(minidiff);
REG_INT(feldcount);
REG_IMAGE(ddstorybg);
REG_IMAGE(ddkach128x120);
REG_IMAGE(ddsh128x120);
REG_IMAGE(ddpuzzlepreview, 13);

}  // namespace marindel
