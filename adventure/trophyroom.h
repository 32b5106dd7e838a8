#pragma once

#include "platform/platform.h"

namespace marindel {

extern Image ddtrophybg;      // trophy room background, top-left handle
extern Image ddtrophyframe;   // its frame, top-left handle
extern Image ddtrophypopup;   // description panel, centred
extern Image ddtrophy[21];    // trophies 1..19, centred

extern int trophyfumm;        // frames the pointer has rested on trophies
extern int trophysound;       // 1: a reveal started this frame
extern const int trophyplace[20][2];  // shelf place (centre) of trophies 1..19

// Where the description of trophy h (1..19) is written: its shelf place
// moved clear of the trophy.
void trophypanelpoint(int h, int& px, int& py);
int insttrophyroom();
int showtrophyroom();
int trophycheck(int n);  // awards trophy n (1..19) to the active profile, once
int loadtrophystuff();

}  // namespace marindel
