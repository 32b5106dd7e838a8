// The fish pool: decorative fish that swim through the background of the
// menu, the map, the trophy room, the story pages and the level screen, and
// the customers of completed orders swimming off the board.
#pragma once

#include "platform/platform.h"

namespace marindel {

constexpr int maxfisch = 100;   // fish slots 1..100
constexpr int maxfischa = 101;  // size of every fish table (slot 0 unused)

// ---- one entry per fish slot, slots 1..100 (index 0 unused)
extern float fischx[maxfischa];    // [101] centre x in frame pixels
extern float fischy[maxfischa];    // [101] centre y in frame pixels
extern float fischzx[maxfischa];   // [101] not used by the pool
extern float fischzy[maxfischa];   // [101] not used by the pool
extern float fischlx[maxfischa];   // [101] current horizontal speed, signed, px/frame before depth
extern float fischlxs[maxfischa];  // [101] target horizontal speed of the current burst, signed
extern float fischly[maxfischa];   // [101] vertical speed before depth (positive = down)
extern int fischri[maxfischa];     // [101] direction: 1 swims right, -1 swims left (mirrored)
extern int fischa[maxfischa];      // [101] kind 1..4, 7, 8, 13..16; 0 = free slot
extern int fischani[maxfischa];    // [101] animation frame 1..4 (1..6 for kinds 5 and 6)
extern float fischr[maxfischa];    // [101] current tilt
extern float fischrz[maxfischa];   // [101] target tilt of the current burst
extern int fischtod[maxfischa];    // [101] 0 swimming; 1..10 dying (bubble closing around it)
extern int fischz[maxfischa];      // [101] depth layer 7 (far) .. 10 (near), drawn at scale z * 0.1

// fish pictures [kind 0..20][frame 0..10]; kinds 1..4, 7, 8, 13..16 with
// frames 1..4 are loaded, all with a centred handle
extern Image ddfisch[21][11];

int loadfischstuff();
// Starts a fish of kind a at (x, y) in depth layer z (7..10).
int instfisch(int x, int y, int z, int a);
// Moves, draws and retires every fish, far layers first.
int drawfisches();
// Frees every slot (only the kinds are cleared).
int killfisches();

}  // namespace marindel
