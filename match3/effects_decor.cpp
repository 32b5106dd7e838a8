// The effects that only move and draw: sparks, debris, glows, dirt, the
// bomb flare, sparkle stars, colour drops, the flash, vanishing and falling
// item pictures, rising bubbles and the flare of a power-up holder.
// Each sets only the drawing state it needs and restores only what it says.
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "shell/marindel.h"

namespace marindel {

// A float field plus a double step, stored back as float.
static void add(float& v, double d) { v = float(double(v) + d); }

// The item picture k of the active profile's picture set (empty outside
// the loaded tables).
static const Image& itempicture(int k) {
    // The empty fallback is a function-local static because a reference to it is returned and must
    // outlive the call; callers get an empty Image rather than an entry outside dditem.
    static const Image none;
    if (aktplayer < 1 || aktplayer > 16) return none;
    int set = match3set[aktplayer];
    // The bounds match dditem[5][30], so sets 0..4 and kinds 0..29 are the only pictures that can
    // be returned.
    if (set < 0 || set > 4 || k < 0 || k > 29) return none;
    return dditem[set][k];
}

void effspark(int i) {
    // The age normally advances one step per frame, and two steps when effchance3in10() is true,
    // so sparks of the same burst die out at slightly different times.
    efr[i] += 1;
    if (effchance3in10()) efr[i] += 1;
    add(efx[i], double(eflx[i]) + effjitter());
    add(efy[i], double(efly[i]) + effjitter());
    // The size shrinks linearly with age: 0.7 at age 0, 0.35 at age 50 and zero at 100; each axis
    // is then multiplied by its own 0.5 plus jitter, so the spark also flickers in shape.
    double size = (1.0 - efr[i] * double(0.01f)) * double(0.7f);
    double sx = size * (0.5 + effjitter());
    double sy = size * (0.5 + effjitter());
    SetScale(sx, sy);
    int c = effcolour(efa[i]);
    double ph = double(globalph);
    // The spark fades in over the first ten age steps (age 5 gives half of globalph) and then
    // fades out, for example to 0.9 of globalph at age 10 and 0.5 at age 50.
    if (efr[i] < 10) SetAlpha(efr[i] * double(0.1f) * ph);
    else SetAlpha(ph * (100 - efr[i]) * double(0.01f));
    DrawImage(ddgl[c], efx[i], efy[i]);
    // Only the alpha is put back; the scale set above is left for whatever draws next.
    SetAlpha(ph);
    // The check is >= rather than == because the age can jump by two and skip past 100.
    if (efr[i] >= 100) efffree(i);
}

// Age and motion shared by both sizes of debris.
static void debrisstep(int i) {
    // Debris ages twice as fast as a spark, two or four steps per frame, so it lives at most 50
    // frames.
    efr[i] += 2;
    if (effchance3in10()) efr[i] += 2;
    // Gravity is added to the vertical speed before the position moves, so the fall speeds up
    // every frame.
    add(efly[i], double(0.3f));
    add(efx[i], double(eflx[i]) + effjitter());
    add(efy[i], double(efly[i]) + effjitter());
}

void effdebris(int i) {
    debrisstep(i);
    double s = (1.0 - efr[i] * double(0.01f)) * double(0.7f);
    SetScale(s, s);
    int c = effcolour(efa[i] - 100);
    // Alpha is set only while the age is below 5 (age 2 gives 0.4 of globalph, age 4 gives 0.8);
    // from then on the debris draws at whatever alpha is current.
    if (efr[i] < 5) SetAlpha(efr[i] * double(0.2f) * double(globalph));
    DrawImage(ddgl[c], efx[i], efy[i]);
    if (efr[i] >= 100) efffree(i);
}

void efflargedebris(int i) {
    debrisstep(i);
    // This uses the same motion as small debris but starts at 1.3 times the size, takes its colour
    // from the kind minus 150 and never sets alpha.
    double s = (1.0 - efr[i] * double(0.01f)) * double(1.3f);
    SetScale(s, s);
    DrawImage(ddgl[effcolour(efa[i] - 150)], efx[i], efy[i]);
    if (efr[i] >= 100) efffree(i);
}

void effglow(int i, int base, float factor) {
    // At four age steps per frame a glow lasts 25 frames, shrinking from factor to zero; the
    // caller picks the kind offset and the start size.
    efr[i] += 4;
    double s = (1.0 - efr[i] * double(0.01f)) * double(factor);
    SetScale(s, s);
    DrawImage(ddglo[effcolour(efa[i] - base)], efx[i], efy[i]);
    if (efr[i] >= 100) efffree(i);
}

void effspinglow(int i) {
    efr[i] += 4;
    // The glow grows from 0 to 0.8 while its alpha falls from globalph to zero, so it swells as it
    // disappears; the rotation follows the global frame counter.
    double s = efr[i] * double(0.01f) * double(0.8f);
    SetScale(s, s);
    SetRotation(double(frame) * 10);
    SetAlpha((1.0 - efr[i] * double(0.01f)) * double(globalph));
    DrawImage(ddglo[effcolour(efa[i] - 400)], efx[i], efy[i]);
    if (efr[i] >= 100) efffree(i);
    SetRotation(0);
    SetAlpha(globalph);
}

void effdirt(int i) {
    efr[i] += 1;
    if (effchance3in10()) efr[i] += 1;
    // The horizontal speed loses 5% each frame and gravity adds 0.23, so dirt arcs outward and
    // then drops.
    eflx[i] = float(double(eflx[i]) * double(0.95f));
    add(efly[i], double(0.23f));
    add(efx[i], double(eflx[i]) + effjitter());
    add(efy[i], double(efly[i]) + effjitter());
    double s = 1.0 - efr[i] * double(0.01f);
    SetScale(s, s);
    SetAlpha(double(0.7f) * double(globalph));
    // The spin rate (i % 4) + 4 gives each slot a rate from 4 to 7 per age step, and adding the
    // slot number offsets the angle, so neighbouring dirt does not turn in step.
    SetRotation(double(efr[i] + i) * ((i % 4) + 4));
    DrawImage(dddirt[effcolour(efa[i] - 1000)], efx[i], efy[i]);
    if (efr[i] >= 100) efffree(i);
    SetRotation(0);
    SetAlpha(globalph);
}

void effpulseglow(int i) {
    efr[i] += 1;
    // The scale follows effsin of nine times the age over a 20-frame life, at 0.6 of full size.
    double s = effsin(efr[i] * 9.0) * double(0.6f);
    SetScale(s, s);
    SetAlpha(double(0.7f) * double(globalph));
    DrawImage(ddglo[effcolour(efa[i] - 1300)], efx[i], efy[i]);
    if (efr[i] >= 20) efffree(i);
    SetAlpha(globalph);
}

void effbombflare(int i) {
    efr[i] += 5;
    // The flare grows from 0.25 at age 5 to 1.2 at age 100 over 20 frames; its alpha factor starts
    // at 1.9 times globalph at age 5, reaches globalph at age 50 and falls to zero at 100.
    double s = efr[i] * double(0.01f) + double(0.2f);
    SetScale(s, s);
    SetAlpha((100 - efr[i]) * double(0.02f) * double(globalph));
    SetRotation(double(frame) * 10);
    SetBlend(LIGHTBLEND);
    DrawImage(ddbombflare, efx[i], efy[i]);
    if (efr[i] >= 100) efffree(i);
    SetAlpha(globalph);
    SetBlend(ALPHABLEND);
    SetRotation(0);
}

// The sparkle star ignores the screen's fade: its opacity is its own.
void effstar(int i) {
    efr[i] += 1;
    if (effchance3in10()) efr[i] += 1;
    // The scale and the opacity follow the same sine, so the star grows as it brightens; the alpha
    // is reset to 1 rather than to globalph at the end.
    double s = effsin(efr[i] * 6.0) * double(0.4f);
    SetScale(s, s);
    SetAlpha(effsin(efr[i] * 6.0));
    SetRotation(double(efr[i] + 11 * i));
    DrawImage(ddglowstar, efx[i], efy[i]);
    if (efr[i] >= 30) efffree(i);
    SetRotation(0);
    SetAlpha(1);
}

void effcolordrop(int i) {
    // The angle moves a fifth of the way toward 3870 each frame, truncated to an int; for example,
    // 3670 becomes 3710.
    efwinkel[i] = int(efwinkel[i] - (efwinkel[i] - 3870) * double(0.2f));
    eflx[i] = float(efd[i] * effcos(efwinkel[i]));
    efly[i] = float(efd[i] * effsin(efwinkel[i]));
    // The velocity is built from the angle and efd and then subtracted from the position, so the
    // drop moves against the direction that the angle gives.
    add(efx[i], -double(eflx[i]));
    add(efy[i], -double(efly[i]));
    double s = 0.5 + (i % 5) * double(0.1f);
    SetScale(s, s);
    SetRotation(efwinkel[i]);
    // Only values of c below 10, the size of ddcolordrop, are drawn; the effect still moves and is
    // still retired when nothing is drawn.
    int c = efa[i] - 5500;
    if (c < 10) DrawImage(ddcolordrop[c], efx[i], efy[i]);
    if (efy[i] > 768) efffree(i);
    SetRotation(0);
    SetAlpha(1);
    SetScale(1, 1);
}

void effflash(int i) {
    efr[i] += 1;
    double s = effsin(efr[i] * 6.0) * double(0.4f);
    SetScale(s, s);
    SetAlpha(effsin(efr[i] * 6.0));
    SetRotation(efr[i] * 5.0);
    DrawImage(ddflashexpl, efx[i], efy[i]);
    if (efr[i] >= 30) efffree(i);
    SetRotation(0);
    SetScale(1, 1);
}

void effvanish(int i) {
    efr[i] += 1;
    // The picture shrinks from 0.9 to zero over ten frames; effblast and effshot create this
    // effect with the item kind plus 10000, so k is that kind.
    double s = 1.0 - efr[i] * double(0.1f);
    SetScale(s, s);
    DrawImage(itempicture(efa[i] - 10000), efx[i], efy[i]);
    if (efr[i] >= 10) efffree(i);
    SetRotation(0);
    SetScale(1, 1);
}

void efffallingitem(int i) {
    efr[i] += 1;
    // Gravity adds one to the falling speed each frame, and the slot is freed once the picture
    // passes the bottom edge at 768.
    add(efly[i], 1.0);
    add(efy[i], double(efly[i]));
    SetAlpha(1);
    SetScale(1, 1);
    DrawImage(itempicture(efa[i] - 20200 + 12), efx[i], efy[i]);
    if (efy[i] > 768) efffree(i);
}

// A bubble sways by a sine of the frame counter and rises; slot numbers
// give each its own sway and speed.
void effbubble(int i) {
    // The sway amplitude is 2 to 5 and its rate is 7 to 46 times the frame counter; the rise is 2
    // plus a tenth of (i % 40) per frame, so slot 15 rises 3.5 per frame.
    add(efx[i], -((2 + (i % 4)) * effsin(double((7 + (i % 40)) * frame))));
    add(efy[i], -(2 + (i % 40) * double(0.1f)));
    SetScale(1, 1);
    SetBlend(LIGHTBLEND);
    SetAlpha(globalph);
    DrawImage(ddbubble[(i % 6) + 1], efx[i], efy[i]);
    if (efy[i] < 0) efffree(i);
    SetRotation(0);
    SetBlend(ALPHABLEND);
    SetAlpha(globalph);
    SetScale(1, 1);
}

void effholderflare(int i) {
    efr[i] += 1;
    SetRotation(0);
    // The holder outline grows 5% per age step while its alpha falls 4% per step, reaching zero at
    // age 25, just before the slot is freed.
    double s = 1 + efr[i] * double(0.05f);
    SetScale(s, s);
    SetBlend(LIGHTBLEND);
    SetAlpha(double(globalph) * (1 - efr[i] * double(0.04f)));
    int h = efa[i] - 22000;
    // Holders 0..4 fit ddpuholderoff and ddpuholder; the off picture and the lit picture are
    // stacked at the same spot.
    if (h < 5) {
        DrawImage(ddpuholderoff[h], efx[i], efy[i]);
        DrawImage(ddpuholder[h], efx[i], efy[i]);
    }
    if (efr[i] > 25) efffree(i);
    SetRotation(0);
    SetAlpha(globalph);
    SetBlend(ALPHABLEND);
    SetScale(1, 1);
}

}  // namespace marindel
