// Shared game pictures, best times, trophies and the play-time counter.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

extern Image ddblack;                 // dark frame-sized picture under the pause texts, centred
extern Image ddhelpline;              // help line, centred
extern Image ddleinwand;              // big pop-up panel, centred
extern Image ddminipopup;             // small pop-up panel, centred
extern Image ddplaysign;              // level start sign, centred
extern Image ddpusleep[5][8], ddpuawake[5][8], ddpumove[5][8];  // [power-up 1..4, frame 1..7]
extern Image ddpueyes[5][5];          // [power-up 1..4, blink 1..2]
extern Image ddpushell[5], ddpearl[5];// power-ups / pearl colours 1..4
extern int besttime[201];             // best time per level 1..200 in seconds, -1 none
extern std::string besttimename[201]; // who set it (at most 12 characters in the file)
extern int trophywin;                 // trophy waiting to be announced, 0 none
extern int oldticks;                  // 1 Hz tick count at which inctime last counted

int loadgamestuff();
int loadbesttimes(int how);
int savebesttimes();
int inctime();

}  // namespace marindel
