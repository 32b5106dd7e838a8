// The picture level's two pop-ups: the intro that explains the game and
// the outro whose button ends the level.
#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "shell/buttons.h"
#include "shell/fonter.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

void backdrop() {
    DrawImage(ddblack, 512, 384);
    SetScale(1.5, 1.5);
    DrawImage(ddlogoglow, 512, 384);
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 384);
}

// Seven lines from text `first` on: the title in font 5, the rest in font 1.
void lines(int first, const int (&y)[7]) {
    for (int k = 0; k < 7; k++) textout(tt_text[first + k], 512, float(y[k]), 3, k == 0 ? 5 : 1);
}

}  // namespace

int miniintrotexts() { return miniart == miniswap ? 351 : (miniart == minipuzzle ? 358 : 0); }
int minioutrotexts() { return level < 119 ? 365 : 372; }

int showminiintro() {
    backdrop();
    if (aktplayer >= 1 && aktplayer <= 15) {
        if (adlevel[aktplayer] == 30) trophycheck(5);
        if (adlevel[aktplayer] == 120) trophycheck(15);
    }
    static const int swapy[7] = {174, 264, 334, 364, 394, 444, 474};
    static const int jigsawy[7] = {174, 244, 314, 344, 374, 404, 454};
    int first = miniintrotexts();
    if (first > 0) lines(first, miniart == miniswap ? swapy : jigsawy);
    if (butt2(512, 570, 3, 2, tt_text[5]) == 3) ingamedir = 2;
    return 0;
}

int showminioutro() {
    backdrop();
    static const int y[7] = {174, 264, 334, 364, 394, 424, 454};
    lines(minioutrotexts(), y);
    if (butt2(512, 570, 3, 2, tt_text[5]) == 3) {
        winrun = 900;
        ingamedir = 2;
    }
    return 0;
}

}  // namespace marindel
