// The match-three level screen.
#pragma once

namespace marindel {

extern int level;    // adventure level being played 1..120
extern int winrun;   // win sequence phase, 0 while the level is played
extern int gamerun;  // frames of the running level
extern int loserun;  // 0 while the level is not lost

int instgame();
int showgame();
int loadmatch3stuff();
int load_for_preview_match3();

}  // namespace marindel
