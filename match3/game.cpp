// The match-three level screen. (Placeholder: comes with its own change.)
#include "match3/game.h"

#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

int level = 0;
int winrun = 0;
int gamerun = 0;
int loserun = 0;

int instgame() {
    showalt = show;
    show = game;
    pause = -1;
    fadein();
    return 0;
}

int showgame() { return 0; }
int loadmatch3stuff() { return 0; }
int load_for_preview_match3() { return 0; }

REG_INT(level);
REG_INT(winrun);
REG_INT(gamerun);
REG_INT(loserun);

}  // namespace marindel
