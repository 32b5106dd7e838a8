// Starting an adventure level straight after the loading screen.
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "shell/fader.h"
#include "shell/marindel.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

// An in-memory profile; the profile files are left as they are.
static void testprofile(int lvl, int next, int movetype) {
    aktplayer = 1;
    player[1] = "Test";
    adlevel[1] = lvl;
    playernextlevel[1] = next;
    gtgametype[1] = movetype;
    playertrialsad[1] = 3;
    match3set[1] = 1;
    adventure = 1;
    level = lvl;
}

void StartAdventureLevel(int lvl, int movetype, int nextlevel) {
    testprofile(lvl, nextlevel > 0 ? nextlevel : lvl, movetype);
    fadeout(game, 0, 0);
}

static int screenid(const std::string& name) {
    if (name == "map") return adventuremap;
    if (name == "trophies") return trophyroom;
    if (name == "intro") return storyintro;
    if (name == "outro") return storyoutro;
    return -1;
}

bool KnownScreen(const std::string& name) { return screenid(name) >= 0; }

void StartScreen(const std::string& name, int nextlevel, int movetype) {
    int lvl = nextlevel > 120 ? 120 : nextlevel;
    testprofile(name == "intro" ? 0 : lvl, nextlevel, movetype);
    fadeout(screenid(name), 0, 0);
}

void PictureKindAfterFrame(int kind, int diff) {
    static bool done = false;
    static int saved = 0;  // the profile's picture game in progress, used up by the level's own set-up
    if (done || aktplayer < 1 || aktplayer > 15) return;
    if (show != game || winrun < 540) saved = miniload[aktplayer];
    if (show != game || winrun != 540 || miniart == 0) return;
    done = true;
    miniload[aktplayer] = saved;
    instmini(stage, kind, diff);
}

}  // namespace harness
