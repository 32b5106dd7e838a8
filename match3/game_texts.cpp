// The level's heads-up display: the title line and the counters on the top
// frame, the move-type buttons on the bottom frame, the menu label, and the
// menu and help buttons of the picture phase.
#include <cmath>

#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "shell/buttons.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

double sindeg(double deg) { return std::sin(deg * M_PI / 180.0); }

// The three move-type buttons: picture slot, centre x and the move type a
// click chooses.
struct MoveTypeButton {
    int face, x, type;
};
constexpr MoveTypeButton movetypebuttons[3] = {{5, 402, 3}, {6, 512, 1}, {7, 622, 2}};
constexpr int movetypebuttony = 717;

bool profileok() { return aktplayer >= 1 && aktplayer <= 15; }

}  // namespace

std::string leveltitle(int lvl, int numberinstage) {
    int st = (lvl - 1) / 10 + 1;
    if (st < 1 || st > 12) return "";
    return tt_text[67 + st] + " - " + tt_text[66] + " " + Str(numberinstage);
}

std::string picturetitle(int lvl) {
    int st = (lvl - 1) / 10 + 1;
    if (st < 1 || st > 12) return "";
    return tt_text[67 + st] + " - " + tt_text[90];
}

int ordersleft() {
    if (!profileok()) return 0;
    int n = omax - playerordercount[aktplayer];
    return n < 0 ? 0 : n;
}

int drawgamebuttons() {
    double al = GetAlpha();

    if (miniart == 0) {
        bool idle = winrun > 0 || gamerun < 150;
        int l = idle ? -1 : layer1;
        for (const MoveTypeButton& b : movetypebuttons) {
            if (butt2(b.x, movetypebuttony, b.face, l, "") == 3 && profileok()) gtgametype[aktplayer] = b.type;
        }
        // the current type glows: pulsing while the board is playable,
        // steady while it is not
        for (const MoveTypeButton& b : movetypebuttons) {
            if (!profileok() || gtgametype[aktplayer] != b.type) continue;
            double a = al * (0.3 + 0.3 * sindeg(7.0 * frame));
            if (idle || ingame > 0) a = 0.3 * al;
            SetBlend(LIGHTBLEND);
            SetAlpha(a);
            DrawImage(ddbutt2[b.face], b.x, movetypebuttony);
        }
    }
    SetAlpha(al);
    SetBlend(ALPHABLEND);

    if (winrun == 0 && ingame == 0 && esc == 1) pop(popingame);

    if (miniart == 0) {
        bool over = ingame == 0 && winrun == 0 && pause == -1 && mx > 472 && mx < 552 && my > 30 && my < 62;
        SetAlpha(over ? al : 0.5 * al);
        textout(tt_text[50], 512, 30.0f, 3, 1);
        SetAlpha(al);
        if (over && fireleft == 1) pop(popingame);
    }

    if (miniart > 0) {
        if (butt2(87, 743, 3, layer1, tt_text[50]) == 3) pop(popingame);
        if (butt2(937, 743, 3, layer1, tt_text[62]) == 3) pop(popminiintro);
    }
    return 0;
}

int drawleveltexts() {
    mapsigny = 45.0f;
    SetAlpha(1.0);

    if (miniart == 0) {
        textout(leveltitle(showlevel, alevel), 512, float(double(mapsigny) - 45.0), 3, 1);
        if (showlevel >= 1 && showlevel <= 120 && leveltype[showlevel] == 1) {
            numbersout(mosscount, 159, 22, 2, 1, 0);
            numbersout(ordersleft(), 323, 22, 2, 1, 0);
        }
        int total = (profileok() ? playerpoints[aktplayer] : 0) + points;
        numbersout(total, 810, 22, 2, 1, total >= 100000 ? 1 : 0);
        drawtime(933, 22, 1);
    } else {
        textout(picturetitle(showlevel), 512, float(double(mapsigny) - 28.0), 3, 1);
    }

    SetAlpha(1.0);
    return 0;
}

}  // namespace marindel
