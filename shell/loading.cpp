// Splash pages and loading screen. (Placeholder: start-up goes straight to
// the menu until the splash pages and the loading screen arrive.)
#include "shell/loading.h"

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "match3/game.h"
#include "adventure/menu.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

Image ddcursor;

int loadload() {
    ddcursor = LoadImage("data/UI/cursor.png");
    MidHandleImage(ddcursor);
    loadcodetexts();
    loadfonts();
    return 0;
}

int instroka(int) {
    show = roka;
    fadein();
    return 0;
}

int showroka() {
    if (fade != out) fadeout(loadd, 0, 0);
    return 0;
}

int instload() {
    show = loadd;
    fadein();
    loadmenustuff();
    loadmatch3stuff();
    instleveltypes();
    loadgamestuff();
    return 0;
}

int showload() {
    instmenu();
    return 0;
}

int reload_menu_BG() { return 0; }

}  // namespace marindel
