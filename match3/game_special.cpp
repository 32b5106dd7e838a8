// Special items: moss under items and on cells, stones and doors that break
// open, bombs that blast everything near them, mushrooms that fire four
// blasts across the board.
#include <cmath>

#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

// Set to 1 by stonecheck when a door opens and reset to 0 on its other paths; bombcheck also
// clears it before calling stonecheck and reads it afterwards, so an item whose door just opened
// is not removed.
int doorcheck = 0;

// A ring of n particles of effect `kind` flying outward from (x, y).
static void particlering(int x, int y, int kind, int n) {
    // Particle k flies at 36·k degrees, so the directions repeat every ten particles (k=1 and k=11
    // both at 36°); each has a random speed factor of 1 to 7.
    for (int k = 1; k <= n; k++) {
        double a = double(36 * k) * M_PI / 180.0;
        double lx = double(Rand(1, 7)) * std::cos(a);
        double ly = double(Rand(1, 7)) * std::sin(a);
        insteff(x, y, kind, lx, ly);
    }
}

// Records the x position for the moss sound, counts one cleared moss for the current player and
// clears the cell's moss flag.
static void clearmoss(int c, int x, int y) {
    mosssoundx = x;
    anzmoss[aktplayer] += 1;
    insteff(x, y, 302, 0, 0);
    particlering(x, y, 1002, 20);
    cellmoss[c] = 0;
}

int mosscheck(int i) {
    int c = itemcell[i];
    if (c > 0 && cellmoss[c] == 1) clearmoss(c, itemx[i], itemy[i]);
    return 0;
}

// Takes a cell number rather than an item and uses the cell's own position, so it works on a cell
// that has no item.
int mosscheckpu3(int c) {
    if (c > 0 && cellmoss[c] == 1) clearmoss(c, cellx[c], celly[c]);
    return 0;
}

int stonecheck(int j) {
    doorcheck = 0;
    int c = itemcell[j];
    // A stone removes its item completely: itemnew[j] replacements drop in from y = -20, the cell
    // is emptied, 500 points are awarded and 0 is returned.
    if (c > 0 && cellstone[c] == 1) {
        stonesoundx = itemx[j];
        cellstone[c] = 0;
        celldoor[c] = 0;
        insteff(itemx[j], itemy[j], 307, 0, 0);
        particlering(itemx[j], itemy[j], 1007, 50);
        for (int n = 0; n < itemnew[j]; n++) institem(itemx[j], -20, itemauswahl(0), 0);
        trophycheck(7);
        insteff(itemx[j], itemy[j], itema[j] + 10000, 0, 0);
        incpoints(itemx[j] - 5, itemy[j] - 7, 500);
        cellitem[c] = 0;
        itemcell[j] = 0;
        itema[j] = 0;
        anzitems[aktplayer] += 1;
        return doorcheck;
    }
    // An opened door keeps its item, so it spawns one replacement fewer than a stone. The item
    // then turns into kind 10 or kind 12, and on stage 9 it is always kind 10.
    if (c > 0 && celldoor[c] == 1) {
        doorsoundx = itemx[j];
        doorcheck = 1;
        celldoor[c] = 0;
        cellstone[c] = 0;
        insteff(itemx[j], itemy[j], 306, 0, 0);
        particlering(itemx[j], itemy[j], 1006, 50);
        for (int n = 0; n < itemnew[j] - 1; n++) institem(itemx[j], -20, itemauswahl(0), 0);
        insteff(itemx[j], itemy[j], itema[j] + 10000, 0, 0);
        incpoints(itemx[j] - 5, itemy[j] - 7, 500);
        itema[j] = (Rand(1, 2) == 1 || stage == 9) ? 10 : 12;
        anzitems[aktplayer] += 1;
    }
    return doorcheck;
}

int bombcheck(int i, int ausloeser) {
    if (itema[i] != 10) return 0;
    // When the bomb was set off by another bomb (i differs from ausloeser), trophy 8 is checked.
    if (i != ausloeser) trophycheck(8);
    geholfen = 0;
    // Marks this bomb as blasted, so the recursive bombcheck calls below skip it and a chain of
    // bombs cannot loop.
    itembombspreng[i] = 1;
    PlayS(soundbomb, itemx[i]);
    insteff(itemx[i], itemy[i], 2000, 0, 0);
    for (int n = 0; n < 30; n++) {
        int lx = Rand(-7, 7), ly = Rand(-7, 7);
        insteff(itemx[i], itemy[i], 109, lx, ly);
    }

    // the kinds caught, each with the position of its last item
    int caught[10] = {0}, caughtx[10] = {0}, caughty[10] = {0};
    int mi = maxitem;
    for (int j = 1; j <= mi; j++) {
        int k = itema[j];
        // Skips blasted bombs, kind 6, the bomb itself, items in the current selection and items
        // near the left or top edge.
        if (itembombspreng[j] != 0 || k < 1 || k > 998 || k == 6 || j == i || itembef[j] != 0 || itemx[j] <= 30 ||
            itemy[j] <= 60)
            continue;
        double dx = double(itemx[j] - itemx[i]), dy = double(itemy[j] - itemy[i]);
        int d = int(std::sqrt(dx * dx + dy * dy));
        if (k != 7 && k != 18) {
            // Every item not skipped rumbles, and the rumble fades with distance: d=100 gives
            // 30-5=25, and d=600 or more gives 0. Kinds 7 and 18 never rumble.
            int r = int(30.0 - double(d) * double(0.05f));
            itemrumble[j] = r < 0 ? 0 : (r > 30 ? 30 : r);
        }
        // Only items closer than 110 pixels are hit.
        if (d >= 110) continue;
        if (k < 10) {
            caught[k] = 1;
            caughtx[k] = itemx[j];
            caughty[k] = itemy[j];
        }
        mosscheck(j);
        // A bomb in the blast sets off its own blast, passing i as the trigger.
        bombcheck(j, i);
        sprengpilzcheck(j);
        doorcheck = 0;
        if (itema[j] == 7 || itema[j] == 18) stonecheck(j);
        // After the nested checks, an item that still exists and did not just open a door is
        // scored at 30 points and replaced.
        if (itema[j] > 0 && doorcheck == 0) {
            incpoints(itemx[j] - 5, itemy[j] - 7, 30);
            institem(itemx[j], -20, itemauswahl(0), 0);
            insteff(itemx[j], itemy[j], itema[j] + 10000, 0, 0);
            anzitems[aktplayer] += 1;
            cellitem[itemcell[j]] = 0;
            itemcell[j] = 0;
            itema[j] = 0;
        }
    }
    // Each ordinary kind that was hit serves at most one order, at the position of its last item
    // hit.
    for (int k = 1; k <= 9; k++)
        if (caught[k]) ordercheck(caughtx[k], caughty[k], k);
    return 0;
}

int sprengpilzcheck(int i) {
    if (itema[i] != 12) return 0;
    insteff(itemx[i], itemy[i], 2000, 0, 0);
    for (int n = 0; n < 50; n++) {
        int lx = Rand(-7, 7), ly = Rand(-7, 7);
        insteff(itemx[i], itemy[i], 101, lx, ly);
    }
    // The four blasts leave in the four diagonal directions at velocity (±5.4, ±3.1). The mushroom
    // item itself stays in place here.
    insteff(itemx[i], itemy[i], 12000, -5.4f, 3.1f);
    insteff(itemx[i], itemy[i], 12000, 5.4f, 3.1f);
    insteff(itemx[i], itemy[i], 12000, -5.4f, -3.1f);
    insteff(itemx[i], itemy[i], 12000, 5.4f, -3.1f);
    PlayS(soundcolorer, itemx[i]);
    PlayS(soundmushroom, itemx[i]);
    PlayS(soundflash, itemx[i]);
    return 0;
}

REG_INT(doorcheck);

}  // namespace marindel
