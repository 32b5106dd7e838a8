// The screen fader.
#include "shell/fader.h"

#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/storyintro.h"
#include "adventure/storyoutro.h"
#include "adventure/trophyroom.h"
#include "match3/game.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

int fade = 0;
int fadecolor = 0;
int fadeshow = 0;
int fadeparam1 = 0;
int fadeparam2 = 0;

static bool adventurescreen(int sh) {
    return sh == game || sh == adventuremap || sh == storyintro || sh == storyoutro;
}

int fadeout(int sh, int param1, int param2) {
    fadeshow = sh;
    fadeparam1 = param1;
    fadeparam2 = param2;
    fade = out;
    fadecolor = 256;
    fireleft = 0;
    FlushKeys();
    return 0;
}

int fadein() {
    fadecolor = 0;
    fade = in;
    return 0;
}

int fading() {
    if (fade == out) {
        if (fadecolor > -16) fadecolor = fadecolor - fadestep;
        if (fadecolor == -16) {
            // The story, the map and the levels all play on the active
            // profile: with none, the fade ends on the main menu instead.
            if (adventurescreen(fadeshow) && !profileactive()) fadeshow = menu;
            switch (fadeshow) {
                case roka: instroka(fadeparam1); break;
                case loadd: instload(); break;
                case menu: instmenu(); break;
                case game: instgame(); break;
                case adventuremap: instadventuremap(); break;
                case storyintro: inststoryintro(); break;
                case storyoutro: inststoryoutro(); break;
                case trophyroom: insttrophyroom(); break;
                case exxx: close = 1; break;
                default:
                    // No screen has this id: bring the old screen back
                    // instead of staying black for ever.
                    fadein();
                    break;
            }
        }
    } else {
        if (fadecolor < 255) fadecolor = fadecolor + fadestep;
    }
    SetColor(fadecolor, fadecolor, fadecolor);
    return 0;
}

int drawfader() { return 0; }

REG_INT(fade);
REG_INT(fadecolor);
REG_INT(fadeshow);
REG_INT(fadeparam1);
REG_INT(fadeparam2);

}  // namespace marindel
