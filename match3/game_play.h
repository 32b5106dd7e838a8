// Playing the board: the three move types, the swap slide, the removal of
// a selection, the special items (moss, stones, doors, bombs, mushrooms)
// and the hints. The board tables themselves live in match3/game.h.
#pragma once

namespace marindel {

// ---- hints
extern int zugpointer2;     // hint move: second item slot 1..150, 0 none
extern int zugpointer3;     // hint move of chains and groups: third item slot 1..150, 0 none
extern int zugrichtung;     // swap hint: 1..4, the item to move lies 1 left, 2 right, 3 above,
                            // 4 below its partner (also the arrow it gets: 1 right .. 4 up)

// ---- swap partners as they were when chosen (kind and position), so a
// partner that changes under the pointer cancels the choice or the slide
extern int gt3partner1a, gt3partner1x, gt3partner1y;  // kind 1..5, pixel position
extern int gt3partner2a, gt3partner2x, gt3partner2y;  // kind 1..5, pixel position

// ---- special items
extern int doorcheck;                 // 1 when the last stonecheck opened a door, else 0
int mosscheck(int i);                 // clears the moss under item i
int mosscheckpu3(int c);              // clears the moss of cell c
int stonecheck(int j);                // breaks stone j or opens door j; returns doorcheck
int bombcheck(int i, int ausloeser);  // detonates bomb i (set off by ausloeser, 0 none)
int sprengpilzcheck(int i);           // fires mushroom i

// ---- swaps
int gt3checkmove();         // the line test of the swap move type

// ---- shared helpers of the move and hint routines
// Direction of item b seen from item a: 1 right, 2 left, 3 below, 4 above,
// 0 when they are not neighbours (48 px apart on one axis, equal on the other).
int itemdir(int a, int b);
// 1 when every movable item (kinds 1..998 other than stones and doors) is at
// rest on a cell: nothing falls, nothing waits above the board.
int boardsettled();
// Is item i under the pointer's tip (never during a level's first 150 frames)?
bool itemhovered(int i);
// Selects bomb i on its own: a complete selection of three by itself.
void lonebomb(int i);

}  // namespace marindel
