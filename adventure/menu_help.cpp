// Pop-ups of fixed texts: credits, the help pages of the map, the trophy
// room and the picture levels, and the chooser of the board's item set.
#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

// OK only starts the fade-out. The body keeps drawing until ingame reaches 0.
void okbutton(int y) {
    if (butt2(512, y, 3, layer2, tt_text[5]) == 3) ingamedir = 2;
}

// Title and nine lines on the medium panel, OK below.
void helppage(int title, int firstline, const int (&ys)[9]) {
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 384);
    textout(tt_text[title], 512, 165, 3, 4);
    // Draws text ids firstline to firstline+8, one per y in ys.
    for (int k = 0; k < 9; k++) textout(tt_text[firstline + k], 512, float(ys[k]), 3, 7);
    okbutton(586);
}

}  // namespace

int credits() {
    // The credits use their own panel and nine lines with ids 132..140, with OK lower at y 610.
    DrawImage(ddleinwand, 512, 384);
    textout(tt_text[131], 512, 139, 3, 4);
    const int ys[] = {214, 244, 294, 334, 374, 424, 464, 494, 524};
    for (int k = 0; k < 9; k++) textout(tt_text[132 + k], 512, float(ys[k]), 3, 7);
    okbutton(610);
    return 0;
}

int adventurehelp() {
    // The larger gaps (45 px instead of 34) split the nine lines into groups.
    helppage(331, 332, {226, 260, 294, 339, 373, 407, 441, 486, 520});
    return 0;
}

int showpicturehelp() {
    helppage(391, 392, {226, 260, 294, 339, 373, 407, 441, 475, 509});
    return 0;
}

int showtrophyhelp() {
    helppage(391, 392, {246, 280, 314, 348, 382, 416, 450, 484, 518});
    return 0;
}

int showstoneset() {
    // The opacity is captured so each blend change below can restore the pop-up's fade.
    const double a = GetAlpha();
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 384);
    textout(tt_text[300], 512, 165, 3, 4);
    textout(tt_text[301], 512, 212, 3, 7);
    // Index 0 is unused. Set 1 sits top centre, and sets 2 and 3 sit below it to the left and
    // right.
    const int setx[4] = {0, 512, 402, 622}, sety[4] = {0, 334, 484, 484};
    // Out-of-range levels or slots fall back to 0 instead of indexing the tables.
    const int lt = (level >= 1 && level <= 200) ? leveltype[level] : 0;
    const int set = (aktplayer >= 1 && aktplayer <= 15) ? match3set[aktplayer] : 0;
    for (int i = 1; i <= 3; i++) {
        const int x = setx[i], y = sety[i];
        // Only match-3 levels draw a preview. Other level types show just the caption.
        if (lt == match3) {
            // border pieces around two rows of three cells
            const int piece[6] = {2, 1, 5, 6, 8, 7};
            const int px[6] = {x, x, x - 48, x + 48, x - 48, x + 48};
            const int py[6] = {y, y - 48, y - 48, y - 48, y, y};
            auto frameset = [&]() {
                for (int k = 0; k < 6; k++) DrawImage(ddcellborder[piece[k]], px[k], py[k]);
            };
            frameset();
            if (i == set) {
                SetBlend(LIGHTBLEND);
                // The chosen set's frame pulses between 70% and 100% of the opacity on a 36-frame
                // cycle (10 degrees per frame).
                SetAlpha(a * (0.7 + 0.3 * std::sin(double(frame) * 10.0 * M_PI / 180.0)));
                frameset();
                SetBlend(ALPHABLEND);
                SetAlpha(a);
                DrawImage(ddhook, x + 105, y - 34);
            }
            // The hover box runs ±80 px in x and from 80 above to 30 below the preview's y. A left
            // click there selects the set for the active profile.
            if (x - 80 < mx && mx < x + 80 && y - 80 < my && my < y + 30) {
                SetBlend(LIGHTBLEND);
                SetAlpha(a);
                frameset();
                SetBlend(ALPHABLEND);
                SetAlpha(a);
                if (fireleft == 1 && aktplayer >= 1 && aktplayer <= 15) {
                    match3set[aktplayer] = i;
                    PlayS(soundlaypart, mx);
                }
            }
            const int cx[6] = {x - 48, x, x + 48, x - 48, x, x + 48};
            const int cy[6] = {y, y, y, y - 48, y - 48, y - 48};
            for (int k = 0; k < 6; k++) DrawImage(ddcell, cx[k], cy[k]);
            // only set 1 of the items is loaded; the others show nothing
            const int kind[6] = {1, 7, 3, 4, 5, 2};
            for (int k = 0; k < 6; k++) DrawImage(dditem[i][kind[k]], cx[k], cy[k]);
        }
        // The caption id depends on the level type. For example, type 2 and set 3 give 301+3+3 =
        // 307.
        textout(tt_text[301 + i + 3 * (lt - 1)], x, float(y + 35), 3, 7);
    }
    okbutton(586);
    return 0;
}

}  // namespace marindel
