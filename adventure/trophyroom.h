#pragma once

#include "platform/platform.h"

namespace marindel {

extern Image ddtrophybg;      // trophy room background, top-left handle
extern Image ddtrophyframe;   // its frame, top-left handle
extern Image ddtrophypopup;   // description panel, centred
extern Image ddtrophy[21];    // trophies 1..19, centred

int insttrophyroom();
int showtrophyroom();
int trophycheck(int n);  // awards trophy n (1..19) to the active profile, once
int loadtrophystuff();

}  // namespace marindel
