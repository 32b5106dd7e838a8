// Splash pages and the loading screen, with the pictures they load.
#pragma once

#include "platform/platform.h"

namespace marindel {

extern Image ddcursor;   // the game's own pointer, centred handle

int loadload();
int instroka(int p);
int showroka();
int instload();
int showload();
int reload_menu_BG();

}  // namespace marindel
