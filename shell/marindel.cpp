// The main program: start-up, the 40 Hz main loop and the per-frame driver.
#include "shell/marindel.h"

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/storyintro.h"
#include "adventure/storyoutro.h"
#include "adventure/trophyroom.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/eigener_commoncode.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/loading.h"

namespace marindel {

int close = 0;
int frame = 0;
int stage = 0;
int frametimer = 0;
int timetimer = 0;
int sprache = 0;
std::string osname;
int show = 0;
int showalt = 0;

int Marindel() {
    // 1. services
    PlatformInit();
    // 2. title
    AppTitle("Marindel");
    // 3. single instance
    ccCreateMutex("MRD");
    // without its data the game would show a black window
    checkfirstscreenfiles();
    // 4. timers
    frametimer = CreateTimer(40.0);
    timetimer = CreateTimer(1.0);
    // 5. every table is a static array, allocated and zeroed with the program
    // 6.
    osname = ccGetVersionString();
    // 7. per-user folder
    findUserPath();
    // 8.
    instmain();
    // 9. one language
    sprache = english;
    // 10. main loop
    do {
        Cls();
        inputter();
        doall();
        Flip(1);
        WaitTimer(frametimer);
    } while (close != 1);
    // 11. shutdown
    StopChannel(soundchannel);
    return 0;
}

int instmain() {
    if (virginizer == 1) savesettings(1);
    loadsettings();
    if (virginizer == 1) {
        loadplayers(def);
        loadbesttimes(def);
    } else {
        loadplayers(0);
        loadbesttimes(0);
    }
    pause = -1;
    frame = 0;
    mouseok = 0;
    SeedRnd(MilliSecs());
    instgraphic();
    schriftentod();
    fadecolor = 0;
    loadload();
    instroka(1);
    return 0;
}

// The pause overlay: drawn while the window is active and the game paused,
// except on the splash pages and the loading screen.
static void drawpause() {
    if (SuspendedEvent != 0 || pause != 1 || show == loadd || show == roka) return;
    DrawImage(ddblack, hwidth, hheight);
    textout(tt_text[92], 512, 354, 3, 4);
    textout(tt_text[93], 512, 404, 3, 1);
    textout(tt_text[92], 512, 353, 3, 4);
    textout(tt_text[93], 512, 403, 3, 1);
    if (fireleft == 1) pause = -1;
}

int doall() {
    frame = frame + 1;
    fading();
    stage = 1;
    if (aktplayer > -1) stage = whatstage();
    switch (show) {
        case roka: showroka(); break;
        case loadd: showload(); break;
        case menu: showmenu(); break;
        case game: showgame(); break;
        case adventuremap: showadventuremap(); break;
        case storyintro: showstoryintro(); break;
        case storyoutro: showstoryoutro(); break;
        case trophyroom: showtrophyroom(); break;
        default: break;
    }
    if (frame > 30) sounds();
    drawpause();
    // the game's own pointer
    int ok = 0;
    if (ddcursor) {
        ok = 1;
        if (show == game && winrun > 500 && winrun < 891 && miniart == 1) {
            ok = 0;
            if (ingame > 0) ok = 1;
        }
        if (show == loadd || show == roka) ok = 0;
        SetAlpha(1.0);
        if (ok == 1) DrawImage(ddcursor, mx + 32, my + 44);
    }
    return 0;
}

REG_INT(close);
REG_INT(frame);
REG_INT(stage);
REG_INT(sprache);
REG_STRING(osname);
REG_INT(show);
REG_INT(showalt);

}  // namespace marindel
