// The win sequence of a level and the level start sign.
#pragma once

namespace marindel {

extern int timebonus;          // time bonus in points (0..2000), counted down into `points`
extern int timebonusminuten;   // minute limit the play time beat, 2..10, 0 no bonus
extern int newbesttime;        // 1 this win set the level's best time
extern int newbesttimepoints;  // best-time bonus 0..2000, counted down into `points`

// The time bonus for a level played in `seconds`: sets `timebonus` and
// `timebonusminuten` (both 0 from 600 seconds on).
void worktimebonus(int seconds);
// The best time of level `lvl` after a win in `seconds` by the active
// profile: records it (and saves the table) when it beats the old one or
// none was set; sets `newbesttime` and `newbesttimepoints`.
void workbesttime(int lvl, int seconds);

}  // namespace marindel
