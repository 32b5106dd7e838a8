// The effect pool: its slots, starting and clearing effects, loading the
// pictures, and the frame that runs every live effect by its kind range.
// The kinds themselves are in effects_decor.cpp (sparks, debris, glows,
// bubbles ...), effects_homing.cpp (order balls, charge glows, the rocket)
// and effects_board.cpp (mushroom blasts and power-up shots).
#include "match3/effects.h"

#include <cmath>

#include "match3/game.h"
#include "platform/registry.h"

namespace marindel {

int efa[2001];
float efx[2001], efy[2001];
float eflx[2001], efly[2001];
int efr[2001];
int efftarget[2001], efftargeted[2001], effami[2001], effamj[2001];
int efwinkel[2001], efd[2001];

Image ddbombflare, ddglowstar, dddynamite, ddflashexpl;
Image ddbubble[11];

int insteff(float x, float y, int a, float lx, float ly) {
    int i = 1;
    while (i < 2000 && efa[i] != 0) i++;
    efa[i] = a;
    efx[i] = x;
    efy[i] = y;
    eflx[i] = lx;
    efly[i] = ly;
    efr[i] = 0;
    efftarget[i] = 0;
    efftargeted[i] = 0;
    effami[i] = 0;
    effamj[i] = 0;
    // sparks and debris start part-way through their life, so a burst
    // fades out unevenly
    if (a < 200) efr[i] = Rand(0, 50);
    return i;
}

int killeffs() {
    for (int i = 1; i <= 2000; i++) efa[i] = 0;
    return 0;
}

int loadeffects() {
    ddbombflare = loadimagemid("data/effects/bombflare.png");
    ddglowstar = loadimagemid("data/effects/glowstar.png");
    for (int n = 1; n <= 9; n++) {
        ddgl[n] = loadimagemid("data/effects/glb" + Str(n) + ".png");
        ddglo[n] = loadimagemid("data/effects/glo" + Str(n) + ".png");
        dddirt[n] = loadimagemid("data/effects/dirt" + Str(n) + ".png");
        ddglowstarcolor[n] = loadimagemid("data/effects/glowstar" + Str(n) + ".png");
    }
    dddynamite = loadimagemid("data/effects/dynamite.png");
    for (int n = 1; n <= 6; n++) ddbubble[n] = loadimagemid("data/effects/bubble" + Str(n) + ".png");
    return 0;
}

// One live slot, by the range its kind lies in; a kind in no range stays
// in its slot and does nothing.
static void runeffect(int i) {
    int a = efa[i];
    if (a >= 1 && a <= 99) effspark(i);
    else if (a >= 100 && a <= 149) effdebris(i);
    else if (a >= 150 && a <= 199) efflargedebris(i);
    else if (a >= 200 && a <= 299) effglow(i, 200, 0.45f);
    else if (a >= 300 && a <= 399) effglow(i, 300, 0.8f);
    else if (a >= 400 && a <= 499) effspinglow(i);
    else if (a >= 1000 && a <= 1099) effdirt(i);
    else if (a >= 1300 && a <= 1399) effpulseglow(i);
    else if (a == 2000) effbombflare(i);
    else if (a >= 3000 && a <= 3099) effglow(i, 3000, 0.9f);
    else if (a >= 4000 && a <= 4099) effstar(i);
    else if (a >= 5500 && a <= 5599) effcolordrop(i);
    else if (a == 6000) effflash(i);
    else if (a >= 10001 && a <= 10099) effvanish(i);
    else if (a >= 10301 && a <= 10399) effchargeglow(i);
    else if (a >= 10401 && a <= 10499) efforderitem(i);
    else if (a == 12000) effblast(i);
    else if (a == 13205) effdynamite(i);
    else if (a >= 13001 && a <= 13099) effshot(i);
    else if (a >= 20200 && a <= 20299) efffallingitem(i);
    else if (a == 21000) effbubble(i);
    else if (a >= 22001 && a <= 22999) effholderflare(i);
    else if (a == 30000) effrocket(i);
}

int draweff() {
    sprengpilzrun = 0;
    for (int i = 1; i <= 2000; i++)
        if (efa[i] > 0) runeffect(i);
    SetScale(1, 1);
    SetAlpha(globalph);
    SetBlend(ALPHABLEND);
    SetViewport(0, 0, 1024, 768);
    return 0;
}

// ---- helpers of the kind blocks

double effsin(double deg) { return std::sin(deg * M_PI / 180.0); }
double effcos(double deg) { return std::cos(deg * M_PI / 180.0); }

double effjitter() { return Rand(-10, 10) * double(0.05f); }

bool effchance3in10() { return Rand(1, 10) < 4; }

int effcolour(int c) { return c > 9 ? 1 : c; }

void effrandomscale(double base, int n, double step) {
    double sx = base + Rand(0, n) * step;
    double sy = base + Rand(0, n) * step;
    SetScale(sx, sy);
}

const Image& effparticle(int c) {
    static const Image none;
    return c >= 0 && c <= 9 ? ddgl[c] : none;
}

void efffree(int i) { efa[i] = 0; }

bool effoutside(int i) { return efy[i] > 868 || efy[i] < -100 || efx[i] > 1124 || efx[i] < -100; }

void effring(float x, float y, int kind, int n) {
    for (int j = 1; j <= n; j++) {
        double lx = Rand(1, 7) * effcos(36.0 * j);
        double ly = Rand(1, 7) * effsin(36.0 * j);
        insteff(x, y, kind, float(lx), float(ly));
    }
}

REG_TABLE_INT(efa, 2001);
REG_TABLE_FLOAT(efx, 2001);
REG_TABLE_FLOAT(efy, 2001);
REG_TABLE_FLOAT(eflx, 2001);
REG_TABLE_FLOAT(efly, 2001);
REG_TABLE_INT(efr, 2001);
REG_TABLE_INT(efftarget, 2001);
REG_TABLE_INT(efftargeted, 2001);
REG_TABLE_INT(effami, 2001);
REG_TABLE_INT(effamj, 2001);
REG_TABLE_INT(efwinkel, 2001);
REG_TABLE_INT(efd, 2001);
REG_IMAGE(ddbombflare);
REG_IMAGE(ddglowstar);
REG_IMAGE(dddynamite);
REG_IMAGE(ddflashexpl);
REG_IMAGE(ddbubble, 11);

}  // namespace marindel
