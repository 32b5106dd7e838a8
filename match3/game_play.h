// Playing the board: the special items (moss, stones, doors, bombs,
// mushrooms). (Placeholder: the rules come with the moves.)
#pragma once

namespace marindel {

// ---- special items
extern int doorcheck;                 // 1 when the last stonecheck opened a door, else 0
int mosscheck(int i);                 // clears the moss under item i
int mosscheckpu3(int c);              // clears the moss of cell c
int stonecheck(int j);                // breaks stone j or opens door j; returns doorcheck
int bombcheck(int i, int ausloeser);  // detonates bomb i (set off by ausloeser, 0 none)
int sprengpilzcheck(int i);           // fires mushroom i

}  // namespace marindel
