// Gravity of the board, the rescue of pearls that reach the floor, and the
// choice of every new item's kind.
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

// Items that fall: ordinary items, pearls, bombs and mushrooms.
static bool movable(int k) { return k > 0 && k < 999 && k != 7 && k != 18; }

// A pearl that reaches a floor marker leaves the board. A new item falls in from y = -20 in its
// column, and the player gets 500 points and one more rescued pearl.
static void rescuepearl(int i) {
    int ak = aktplayer;
    institem(itemx[i], -20, itemauswahl(0), 0);
    int c = itemkaefcol[i];
    int g = 1;
    // Each pearl colour picks its own offset for the effects.
    if (c == 1) g = 4;
    if (c == 2) g = 2;
    if (c == 3) g = 6;
    if (c == 4) g = 5;
    PlayS(soundbutt, itemx[i]);
    // Only when that colour's power-up is enabled: playerpusoll is set to 120 unless playerpu
    // already stands at 10000 or more.
    if (c >= 1 && c <= 4 && puenabled[c] == 1) {
        insteff(itemx[i], itemy[i], 200 + g, 0, 0);
        if (playerpu[ak][c] < 10000) playerpusoll[ak][c] = 120;
    }
    insteff(itemx[i], itemy[i], 300 + g, 0, 0);
    for (int k = 1; k <= 20; k++) {
        // 20 particles fly out with speeds of -4..4 on each axis.
        double lx = Rand(-100, 100) * double(0.04f);
        double ly = Rand(-100, 100) * double(0.04f);
        insteff(itemx[i], itemy[i], 100 + g, lx, ly);
    }
    incpoints(itemx[i] - 5, itemy[i] - 7, 500);
    cellitem[itemcell[i]] = 0;
    itemcell[i] = 0;
    itema[i] = 0;
    anzkaefer[ak] += 1;
}

int item_slide() {
    // maxitem only grows, to the highest occupied slot, and bounds the loops below.
    for (int i = 1; i <= 500; i++)
        if (itema[i] > 0 && i > maxitem) maxitem = i;
    for (int i = 1; i <= 500; i++) {
        cellitem[i] = 0;
        itemcell[i] = 0;
    }
    // After the first 50 frames every movable item is set falling again on each call, unless a
    // mushroom blast was alive in the last effect pass. The fall loop clears the flag for items
    // that are held.
    if (sprengpilzrun == 0 && gamerun > 50)
        for (int i = 1; i <= 500; i++)
            if (movable(itema[i])) itemf[i] = 1;

    if (purun[1] == 0 && gamerun > 50) {
        int bound = maxitem;
        for (int i = 1; i <= bound; i++) {
            if (!movable(itema[i])) continue;
            // Up to 12 one-pixel steps per call. An item stops when another item is in its column
            // at most 48 px below it: at y 100 above an item at 160, it moves to 112 and then
            // rests exactly one cell above.
            for (int pass = 1; pass <= 12; pass++) {
                bool blocked = false;
                for (int j = 1; j <= bound; j++) {
                    if (j == i || itema[j] <= 0) continue;
                    if (itemx[j] != itemx[i] || itemy[j] <= itemy[i] || itemy[i] + 48 < itemy[j]) continue;
                    blocked = true;
                    itemf[i] = 0;
                    if (itemfalldynamic[i] == -1) itemfalldynamic[i] = 6;
                    // A pearl held by a floor marker has reached the bottom and is rescued.
                    if (itema[i] == 6 && itema[j] == 999) rescuepearl(i);
                }
                if (blocked) break;
                itemy[i] += 1;
                itemfalldynamic[i] = -1;
            }
        }
    }

    bugcount = 0;
    // Pearls are recounted, and each resting item is linked to the cell at exactly its position;
    // falling items stay unlinked.
    for (int i = 1; i <= maxitem; i++) {
        if (itema[i] == 6) bugcount++;
        if (itema[i] < 1 || itema[i] > 998 || itemf[i] != 0) continue;
        for (int c = 1; c <= 200; c++) {
            if (cella[c] > 0 && cellx[c] == itemx[i] && celly[c] == itemy[i]) {
                itemcell[i] = c;
                cellitem[c] = i;
                break;
            }
        }
    }
    inruhe = 1;
    return 0;
}

int itemauswahl(int orderitems) {
    bool allowed[6] = {false, true, true, true, true, true};
    // Level 1 never deals kind 4. Other levels leave out kind 1 or kind 2, switching every 100
    // frames.
    if (level == 1) {
        allowed[4] = false;
    } else if ((frame / 100) % 2 == 1) {
        allowed[1] = false;
    } else {
        allowed[2] = false;
    }
    int r;
    do {
        // Draws from 1..30 and retries until an allowed kind in 1..5 comes up, so each allowed
        // kind is equally likely.
        r = Rand(1, 30);
    } while (r > 5 || !allowed[r]);
    int n = (level >= 1 && level <= 200) ? levelzeiger[level] : 0;
    // From level file 3 on, one draw in 300 becomes a bomb, except when order items are asked for.
    if (orderitems == 0 && n > 2 && Rand(1, 300) == 2) r = 10;
    return r;
}

}  // namespace marindel
