// The picture mini-games played as the tenth level of each stage: the
// tile swap (the one the adventure plays), the jigsaw and the painting.
#pragma once

#include "platform/platform.h"

namespace marindel {

constexpr int minipaint = 1, miniswap = 2, minipuzzle = 3;  // kinds of `miniart`

extern int miniart;  // running picture game kind: 0 none, 1 painting, 2 tile swap, 3 jigsaw
extern Image ddstorybg;  // the picture of the last picture game (released by the story screens)

// Per-profile picture game state [profile 1..15, tile or piece 1..100],
// kept in the profile files.
extern int mksx[17][101], mksy[17][101];   // tile target place, picture pixels
extern int mkx[17][101], mky[17][101];     // tile drawn position, picture pixels
extern int mklx[17][101], mkly[17][101];   // kept in the file, 0
extern int mkf[17][101];                   // tile hover glow 0..10
extern int mkm[17][101];                   // kept in the file, 0
extern int mkmarkrun[17][101];             // tile lift 0..6
extern int mkmarkdir[17][101];             // tile lift direction 0..2
extern int mklay[17][101];                 // 1 tile locked at home
extern int kachfumm[17], zweitfumm[17];    // first and second picked tile, 0 none
extern int px[17][101], py[17][101];       // jigsaw piece position, frame pixels
extern int pzx[17][101], pzy[17][101];     // jigsaw piece home offset
extern int pstat[17][101];                 // jigsaw piece state 0..4
extern int pz[17][101];                    // jigsaw stacking number
extern int prestx[17][101], presty[17][101];      // tray place position [place 1..100]
extern int prestsx[17][101], prestsx2[17][101];   // tray place x shown / hidden
extern int presthold[17][101];             // piece lying in the tray place, 0 none
extern int prestfumm[17][101];             // hover lift of the tray piece 0..5
extern int anzrest[17], anzpuz[17];        // tray places, pieces (0..100)
extern int puzhang[17];                    // piece in hand, 0 none
extern int pzzz[17];                       // last stacking number given out

// The running game (not per profile).
extern int xcount, ycount;                 // tile columns and rows
extern int kachw, kachh;                   // tile size in pixels
extern int mkrx[101], mkry[101];           // tile home place, picture pixels
extern int mkofx[101], mkofy[101];         // top-left of the tile's part of the picture
extern int pox, poy;                       // screen position of the picture's top-left corner
extern int bgbuildrun;                     // frames of the completion sequence
extern int altx, alty;                     // pointer at set-up / brush position of the last frame
extern int minidiff;                       // difficulty of the running game
extern int pix[1025][868];                 // painting canvas: 0 bare, 1 painted, 2 in a full 2x2 block
extern int feldcount;                      // full 8x8 blocks of the painting this frame
// Painting block pyramid [bx][by]: 1 = that k x k block is complete and not
// part of a complete block of the next size (k = 2 .. 64).
extern int rectopti2[500][500], rectopti4[500][500], rectopti8[500][500], rectopti16[500][500],
    rectopti32[500][500], rectopti64[500][500];

extern Image ddstorybg;                    // the running picture, 640 x 480, top-left handle
extern Image ddkach128x120, ddkach80x80, ddkach64x64, ddkach60x60;  // tile frames
extern Image ddsh128x120, ddsh80x80, ddsh64x64, ddsh60x60;          // tile shadows
extern Image ddpuzzlepreview[13];          // half-size pictures 1..12
extern Image ddpuzz[201], ddpuzzs[201];    // jigsaw pieces and their shadows
extern Image ddpholder;                    // jigsaw tray holder
extern Image ddpinsel1, ddpinsel2, ddpinsel3;  // painting brush parts

int instmini(int w, int art, int diff);
int minigame();
int loadministuff();
int draw_preview_swappuzzle(int l);
int showminiintro();   // pop-up 445
int showminioutro();   // pop-up 446
// First of the seven texts of the intro (0: none, the painting) and outro.
int miniintrotexts();
int minioutrotexts();

// One frame of each kind.
int magicswap();
int magicpuzzle();
int magicpainting();

// Set-up of the jigsaw (fresh or resumed).
void setupjigsaw(int w, int diff);
// Does the active profile's saved game look like one the game could have
// written for the grid (tile swap) or piece count (jigsaw) just set up?
bool swapsaveok(int p);
bool jigsawsaveok(int p);
// Does a tile travelling from the place (fromx, fromy) to the place (tx, ty)
// pass (x, y), from its start up to its snap onto the target?
bool onswapjourney(int fromx, int fromy, int tx, int ty, int x, int y);
// Jigsaw home offsets for difficulty 1..3 (nullptr otherwise): `n` pieces,
// pairs of x, y.
const int* jigsawhomes(int diff, int& n);

}  // namespace marindel
