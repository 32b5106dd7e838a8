// The main menu and the pop-up layer. (Placeholder menu: an empty screen
// with the pop-up layer; the quit pop-up confirms on Enter or a click.)
#include "adventure/menu.h"

#include "adventure/gamestuff.h"
#include "adventure/instructions.h"
#include "adventure/map.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

int ingameshow = 0;
int ingame = 0;
int ingamedir = 0;
int layer = 0;
int soundbuttonhold = 0;
int musikbuttonhold = 0;
Image ddbutt[50];
Image ddbutt2[11];
Image ddbutt3[11];
int sx[7], sy[7];
float sb[7];

int instmenu() {
    showalt = show;
    ingame = 0;
    mouseok = 1;
    pause = -1;
    if (showalt != loadd) reload_menu_BG();
    if (showalt != adventuremap && showalt != loadd && showalt != trophyroom && showalt != pictureroom) {
        musiklaut = 0;
        playmusic("titel.ogg");
    }
    if (show != loadd) fadein();
    show = menu;
    return 0;
}

int showmenu() {
    layer = ingame > 0 ? 2 : 1;
    showingamemenu();
    return 0;
}

int pop(int w) {
    if (w == popquit) {
        if (show > 0 && aktplayer > -1) saveplayer(aktplayer);
        savesettings(0);
    }
    soundbuttonhold = 0;
    musikbuttonhold = 0;
    PlayS(soundturnup, 512);
    ingame = 1;
    ingamedir = 1;
    ingameshow = w;
    return 0;
}

int showingamemenu() {
    if (ingame == 0) {
        ingameshow = 0;
        return 0;
    }
    if (ingamedir == 1 && ingame < 16) ingame++;
    if (ingamedir == 2) {
        ingame--;
        if (ingame < 0) {
            ingame = 0;
            pause = -1;
            return 0;
        }
    }
    const double a = GetAlpha();
    SetAlpha(a * ingame / 16.0);
    if (ingameshow == popquit)
        showquit();
    else if (ingameshow == popstage)
        showmapstage();
    else if (ingameshow == popinstructions)
        showinstructions();
    else if (ingameshow == poptrophywin)
        showtrophywin();
    else
        showplaceholder();
    SetAlpha(a);
    return 0;
}

// Pop-ups whose bodies are not there yet close on a click, Enter or Escape.
int showplaceholder() {
    if (ingamedir != 1 || ingame < 16) return 0;  // not the click that opened it
    if (fireleft == 1 || enter == 1 || esc == 1) {
        fireleft = 0;
        ingamedir = 2;
    }
    return 0;
}

// The trophy announcement (placeholder body): a click once it is fully
// open lets the win sequence end the level.
int showtrophywin() {
    if (ingamedir != 1 || ingame < 16) return 0;
    if (fireleft == 1 || enter == 1) {
        fireleft = 0;
        ingamedir = 2;
        winrun = 919;
        trophywin = 0;
    }
    return 0;
}

int showquit() {
    if (ingamedir != 1) return 0;
    if (enter == 1 || fireleft == 1) {
        stopmusic();
        fadeout(exxx, 0, 0);
    } else if (esc == 1) {
        ingamedir = 2;
    }
    return 0;
}

REG_INT(ingameshow);
REG_INT(ingame);
REG_INT(ingamedir);
REG_INT(layer);
REG_INT(soundbuttonhold);
REG_INT(musikbuttonhold);

}  // namespace marindel
