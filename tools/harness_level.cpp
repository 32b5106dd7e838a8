// Starting an adventure level straight after the loading screen.
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "shell/fader.h"
#include "shell/marindel.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

void StartAdventureLevel(int lvl, int movetype) {
    // An in-memory profile; the profile files are left as they are.
    aktplayer = 1;
    player[1] = "Test";
    adlevel[1] = lvl;
    playernextlevel[1] = lvl;
    gtgametype[1] = movetype;
    playertrialsad[1] = 3;
    match3set[1] = 1;
    adventure = 1;
    level = lvl;
    fadeout(game, 0, 0);
}

void PictureKindAfterFrame(int kind, int diff) {
    static bool done = false;
    if (done || show != game || winrun != 540 || miniart == 0) return;
    done = true;
    instmini(stage, kind, diff);
}

}  // namespace harness
