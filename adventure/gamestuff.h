// Shared game pictures, best times, trophies and the play-time counter.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

extern Image ddblack;                 // dark frame-sized picture under the pause texts, centred
extern int besttime[201];             // best time per level 1..200 in seconds, -1 none
extern std::string besttimename[201]; // who set it (at most 12 characters in the file)
extern int trophywin;                 // trophy waiting to be announced, 0 none
extern int oldticks;                  // 1 Hz tick count at which inctime last counted

int loadgamestuff();
int loadbesttimes(int how);
int savebesttimes();
int inctime();

}  // namespace marindel
