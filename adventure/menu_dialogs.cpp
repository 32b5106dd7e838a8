// The pop-ups that steer the game from screen to screen: the quit question,
// resume or start anew, the in-game menu, the trophy announcement, and the
// bodies nothing opens (level outro, skip question and notice, an empty
// pair of buttons).
#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_links.h"
#include "minigames/magiccanvas.h"
#include "platform/registry.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

// Takes trophywin on the first frame the announcement draws. The same trophy therefore stays on
// screen after OK sets trophywin to 0 during the fade-out.
int trophywinsave = 0;
int ingameautohelp = 0;

namespace {

// The small dialog: panel, a title and up to two lines, centred on x 512.
void smalldialog(int title, int line1, int y1, int line2, int y2) {
    // Every small dialog shares these panel and text positions. Only the text ids and the y of the
    // two lines vary.
    SetScale(1, 1);
    DrawImage(ddminipopup, 512, 369);
    textout(tt_text[title], 512, 234, 3, 4);
    textout(tt_text[line1], 512, float(y1), 3, 7);
    textout(tt_text[line2], 512, float(y2), 3, 7);
}

// All dialog buttons here sit on layer2 with face 3. The result 3 sets off the action.
bool clicked(int x, int y, int caption) { return butt2(x, y, 3, layer2, tt_text[caption]) == 3; }

}  // namespace

int showquit() {
    // the reassurance only while every save went through
    smalldialog(1, 2, 324, savefail > 0 ? quitunsavedtext : 3, 364);
    // The left button only fades the dialog out.
    if (clicked(427, 484, 4)) ingamedir = 2;
    if (clicked(597, 484, 5)) {
        // The profile is saved again at the moment of confirming, then the music stops and the
        // fade goes to exxx.
        if (aktplayer > -1) saveplayer(aktplayer);
        stopmusic();
        fadeout(exxx, 0, 0);
    }
    return 0;
}

int resumegame() {
    smalldialog(9, 10, 294, 11, 339);
    // Changing ingameshow swaps the body without a new fade, at the current opacity. popnewgame
    // comes later in popupbodies, so its body already draws in this frame.
    if (clicked(427, 484, 13)) ingameshow = popnewgame;
    // Resuming needs an active profile and continues at the profile's adlevel on the map.
    if (clicked(597, 484, 12) && profileactive()) {
        adventure = 1;
        level = adlevel[aktplayer];
        fadeout(adventuremap, 0, 0);
    }
    if (clicked(512, 424, 4)) ingamedir = 2;
    return 0;
}

int newgame() {
    smalldialog(380, 381, 304, 382, 349);
    // Starting anew clears the adventure progress through deleteplayerfornewadventure. Points
    // survive only from level 100 on. The story intro then follows.
    if (clicked(427, 484, 383) && profileactive()) {
        adventure = 1;
        deleteplayerfornewadventure(aktplayer);
        fadeout(storyintro, 0, 0);
    }
    // popresume comes earlier in popupbodies, so the resume question shows from the next frame.
    if (clicked(597, 484, 384)) ingameshow = popresume;
    return 0;
}

int showingamem() {
    SetScale(1, 1);
    DrawImage(ddminipopup, 512, 369);
    textout(tt_text[59], 512, 234, 3, 4);
    if (clicked(432, 354, 54)) {
        page = 1;
        // Match-3 play (miniart 0) opens the instructions with helpwanted set. Any other miniart
        // opens its mini-game intro instead. Both start on page 1.
        if (miniart == 0) {
            helpwanted = 1;
            ingameshow = popinstructions;
        } else {
            ingameshow = popminiintro;
        }
    }
    if (clicked(592, 354, 55)) ingameshow = popoptions;
    if (clicked(592, 414, 56)) {
        saveplayer(aktplayer);
        fadeout(menu, 0, 0);
    }
    if (clicked(432, 414, 342)) {
        saveplayer(aktplayer);
        fadeout(adventuremap, 0, 0);
    }
    if (clicked(512, 474, 124)) ingamedir = 2;
    return 0;
}

int showtrophywin() {
    const double a = GetAlpha();
    // showingamemenu raises ingame before the body runs, so the body first sees ingame 2 and the
    // sound plays once. Bursts then follow while ingame is 2..15, which is 14 frames.
    if (ingamedir == 1 && ingame == 2) PlayS(soundglitter, 512);
    if (ingamedir == 1 && ingame < 16) {
        for (int burst = 1; burst <= 2; burst++) {
            float x = float(Rand(0, 1024)), y = float(Rand(0, 768));
            // Each burst is one effect of kind 4001..4009 plus ten of kind 101..109, all from one
            // random point with speeds in −7..7.
            insteff(x, y, 4000 + Rand(1, 9), 0, 0);
            for (int k = 1; k <= 10; k++) insteff(x, y, 100 + Rand(1, 9), float(Rand(-7, 7)), float(Rand(-7, 7)));
        }
    }
    // The large glow's scale equals the pop-up's current opacity, so it grows with the fade-in
    // while it turns with frame.
    SetScale(a, a);
    SetRotation(double(frame));
    DrawImage(ddlogoglow, 512, 384);
    SetRotation(0);
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 369);
    if (trophywinsave == 0) trophywinsave = trophywin;
    const int n = trophywinsave;
    textout(tt_text[401], 512, 159, 3, 4);
    SetScale(double(0.3f), double(0.3f));
    SetRotation(double(frame));
    DrawImage(ddlogoglow, 512, 299);
    SetRotation(0);
    SetScale(1, 1);
    // Only trophies 1..19 have a picture and texts. Trophy n uses text ids 402+3(n−1) to
    // 404+3(n−1); for n = 2 that is 405, 406 and 407.
    if (n >= 1 && n <= 19) {
        DrawImage(ddtrophy[n], 512, 299);
        textout(tt_text[402 + 3 * (n - 1)], 512, 404, 3, 1);
        textout(tt_text[403 + 3 * (n - 1)], 512, 444, 3, 2);
        textout(tt_text[404 + 3 * (n - 1)], 512, 474, 3, 2);
    }
    if (clicked(512, 564, 5)) {
        ingamedir = 2;
        winrun = 919;
        trophywin = 0;
    }
    return 0;
}

int showleveloutro() {
    DrawImage(ddblack, 512, 384);
    SetScale(1.5, 1.5);
    DrawImage(ddlogoglow, 512, 424);
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 424);
    textout(tt_text[365], 512, 214, 3, 5);
    const int ys[] = {304, 374, 404, 434, 464, 494};
    for (int k = 0; k < 6; k++) textout(tt_text[366 + k], 512, float(ys[k]), 3, 1);
    if (clicked(512, 610, 5)) winrun = 919;
    return 0;
}

int showskip() {
    smalldialog(82, 83, 304, 84, 364);
    if (clicked(427, 484, 28)) ingamedir = 2;
    if (clicked(597, 484, 29)) {
        ingamedir = 2;
        // The skip applies only to profile slots 1..15. winrun is set only when the level is not
        // yet behind the profile, and its value depends on whether the level ends the current
        // stage.
        if (aktplayer >= 1 && aktplayer <= 15) {
            playerskipfill[aktplayer] = 2;
            if (level >= playernextlevel[aktplayer]) winrun = level == stagefinish[stage] ? 891 : 1;
        }
    }
    return 0;
}

int showskipfull() {
    SetScale(1, 1);
    // This notice sits off-centre at x 844 and has no button of its own.
    DrawImage(ddminipopup, 844, 449);
    textout(tt_text[82], 844, 314, 3, 4);
    textout(tt_text[83], 844, 384, 3, 7);
    textout(tt_text[84], 844, 444, 3, 7);
    return 0;
}

int showbgend() {
    SetScale(1, 1);
    // The results of both buttons are ignored.
    butt2(402, 470, 3, layer2, tt_text[6]);
    butt2(622, 470, 3, layer2, tt_text[6]);
    return 0;
}

int showlevelhelp() {
    // Fills the pop-up state directly instead of calling pop. No sound plays, and the slider holds
    // and namingslot are left as they are.
    if (aktplayer >= 1 && aktplayer <= 15 && playerhelp[aktplayer] == 1 && show > 0) {
        ingameautohelp = 1;
        ingameshow = 6;
        pause = 1;
        ingame = 1;
        ingamedir = 1;
    }
    return 0;
}

REG_INT(trophywinsave);
REG_INT(ingameautohelp);

}  // namespace marindel
