// The effect pool: sparks, debris, glows, dirt, stars, bubbles, vanishing
// items, holder flares, the balls that carry items to the orders, and the
// blasts and shots that change the board. Every screen shares one pool of
// 2000 slots; the kind number of a slot picks its behaviour by range.
#pragma once

#include "platform/platform.h"

namespace marindel {

// ---- the effect record, slots 1..2000 (slot 0 holds nothing)
extern int efa[2001];          // kind; 0 the slot is free
extern float efx[2001];        // position in frame pixels, picture drawn centred on it
extern float efy[2001];
extern float eflx[2001];       // velocity in pixels per frame, x right, y down
extern float efly[2001];
extern int efr[2001];          // age; each kind steps it its own way and ends at its own limit
extern int efftarget[2001];    // target: item slot 1..150, cell slot 1..200 or effect slot 1..2000
extern int efftargeted[2001];  // cleared on start, read by nothing
extern int effami[2001];       // flying order item: order slot 1..22
extern int effamj[2001];       // flying order item: order position 1..6
extern int efwinkel[2001];     // colour drops: angle in degrees
extern int efd[2001];          // colour drops: radius, always 0

// ---- pictures of the pool (the spark, glow, dirt and coloured star
// tables `ddgl`, `ddglo`, `dddirt`, `ddglowstarcolor`, `ddcolordrop` are
// tables of the level screen, match3/game.h)
extern Image ddbombflare;   // bomb flare, kind 2000
extern Image ddglowstar;    // sparkle star, kinds 4000..4099
extern Image dddynamite;    // dynamite shot, kind 13205
extern Image ddbubble[11];  // rising bubbles 1..6, kind 21000
extern Image ddflashexpl;   // flash, kind 6000; never loaded

// Starts an effect of kind a at (x, y) with velocity (lx, ly) in the first
// free slot (slot 2000 when none is free) and returns the slot 1..2000.
int insteff(float x, float y, int a, float lx, float ly);
// Moves, draws and retires every live effect once; leaves scale 1, opacity
// `globalph`, alpha blending and the whole frame as clip.
int draweff();
// Frees every slot; positions and targets stay as they were.
int killeffs();
// Loads the pool's pictures, each centred.
int loadeffects();

// ---- one frame of one live slot i, by kind range (called by draweff)
void effspark(int i);          // 1..99
void effdebris(int i);         // 100..149
void efflargedebris(int i);    // 150..199
void effglow(int i, int base, float factor);  // 200..299, 300..399, 3000..3099
void effspinglow(int i);       // 400..499
void effdirt(int i);           // 1000..1099
void effpulseglow(int i);      // 1300..1399
void effbombflare(int i);      // 2000
void effstar(int i);           // 4000..4099
void effcolordrop(int i);      // 5500..5599
void effflash(int i);          // 6000
void effvanish(int i);         // 10001..10099
void effchargeglow(int i);     // 10301..10399
void efforderitem(int i);      // 10401..10499
void effblast(int i);          // 12000
void effdynamite(int i);       // 13205
void effshot(int i);           // 13001..13099
void efffallingitem(int i);    // 20200..20299
void effbubble(int i);         // 21000
void effholderflare(int i);    // 22001..22999
void effrocket(int i);         // 30000

// ---- shared helpers of the kind blocks
double effsin(double deg);     // sine of degrees
double effcos(double deg);     // cosine of degrees
double effjitter();            // Rand(-10, 10) x 0.05
bool effchance3in10();         // Rand(1, 10) below 4
int effcolour(int c);          // colour index: above 9 becomes 1
// Scale with each axis drawn by its own random number: base + Rand(0, n) x step.
void effrandomscale(double base, int n, double step);
const Image& effparticle(int c);  // `ddgl`[c], empty past the nine loaded pictures
void efffree(int i);           // frees slot i
bool effoutside(int i);        // outside x -100..1124, y -100..868
// Ten or twenty debris pieces flying out in a ring of 36 degree steps.
void effring(float x, float y, int kind, int n);

}  // namespace marindel
