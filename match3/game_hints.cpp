// Hints for an idle player, the help bomb for a board without moves, and
// the re-roll wave of the second power-up.
#include <cmath>

#include "adventure/menu.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

// Each tip search clears zugpointer first, so these keep their old values when no move is found.
int zugpointer2 = 0;
int zugpointer3 = 0;
int zugrichtung = 0;

// Ordinary items: the only ones the help and the wave change.
static bool plainkind(int k) { return k >= 1 && k <= 998 && k != 6 && k != 7 && k != 10 && k != 12 && k != 18; }

// The board is searched every 150 frames, only while nothing else has hold
// of it and everything has come to rest.
static bool searchframe() {
    // gamerun % 150 == 1 picks frames 1, 151, 301 and so on; every other frame skips the board
    // scan, the hint and the help bomb.
    return inruhe == 1 && winrun == 0 && loserun == 0 && purunning == 0 && ingame == 0 && pause == -1 &&
           gamerun % 150 == 1 && boardsettled();
}

// One random ordinary item becomes a bomb, once until a bomb goes off.
static void nomovehelp(bool search) {
    // Help comes only when this frame's search found no move, nixdo is over 100 and geholfen is 0;
    // setting geholfen below blocks further bombs until it is cleared.
    if (!(geholfen == 0 && zugpointer == 0 && nixdo > 100 && search)) return;
    int h = 0, z = 0;
    // Gives up after about 200 random draws without an ordinary item, so a board with few of them
    // may get no bomb on this frame.
    do {
        h = Rand(1, maxitem);
        z++;
    } while (!plainkind(itema[h]) && z <= 200);
    if (z >= 200 || !plainkind(itema[h])) return;
    itema[h] = 10;
    PlayS(soundpucollect, itemx[h]);
    geholfen = 1;
    for (int n = 0; n < 50; n++) {
        int lx = Rand(-7, 7), ly = Rand(-7, 7);
        insteff(itemx[h], itemy[h], 109, lx, ly);
    }
    insteff(itemx[h], itemy[h], 309, 0, 0);
}

// Finds an item with two neighbours of its own kind: the first neighbour goes to zugpointer3, each
// later one to zugpointer2. The scan runs on, so the last such item in slot order wins; e.g. slot
// 9 with same-kind neighbours 4 and 17 gives 9, 17, 4.
int gt1_gt2_tipp() {
    zugpointer = 0;
    bool search = searchframe();
    int mi = maxitem;
    if (search) {
        for (int i = 1; i <= mi; i++) {
            int k = itema[i];
            if (k < 1 || k > 998 || k == 6 || k == 7 || k == 18) continue;
            int first = 0;
            for (int j = 1; j <= mi; j++) {
                if (itema[j] != k || itemdir(i, j) == 0) continue;
                if (first == 0) {
                    first = j;
                } else {
                    zugpointer = i;
                    zugpointer2 = j;
                    zugpointer3 = first;
                }
            }
        }
    }
    // nixdo counts every call; a hint needs more than 400 frames without a press and then waits
    // for the next search frame.
    nixdo++;
    if (zugpointer > 0 && nixdo > 400 && swapping == 0 && search) {
        nixdo = 0;
        itemtipp[zugpointer] = 1;
        itemtipp[zugpointer2] = 1;
        itemtipp[zugpointer3] = 1;
        // Each pass spreads the mark at least one step through same-kind neighbours of marked
        // items, so seven passes light the group at least seven steps around the three.
        for (int pass = 0; pass < 7; pass++)
            for (int i = 1; i <= mi; i++) {
                if (itemtipp[i] <= 0 || itema[i] <= 0) continue;
                for (int j = 1; j <= mi; j++)
                    if (itema[j] == itema[i] && itemdir(i, j) > 0) itemtipp[j] = 1;
            }
        PlayS(soundhint, itemx[zugpointer]);
    }
    nomovehelp(search);
    return 0;
}

// The line test sees i's cell as the top or middle of a column, or the left end or middle of a
// row. E.g. i at (240,240), with a partner on its left whose kind also sits at (240,288) and
// (240,336), can be found with d 1.
int gt3_tipp() {
    zugpointer = 0;
    bool search = searchframe();
    int mi = maxitem;
    if (mi > 500) mi = 500;
    if (search) {
        static int ca[501];
        // Only swaps the swap move accepts: two ordinary items at rest.
        auto swappable = [&](int i) { return itema[i] >= 1 && itema[i] <= 5 && itemf[i] == 0 && itemcell[i] > 0; };
        auto kindat = [&](int k, int x, int y) {
            for (int j = 1; j <= mi; j++)
                if (ca[j] == k && itemx[j] == x && itemy[j] == y) return true;
            return false;
        };
        // direction d: the partner lies 1 left, 2 right, 3 above, 4 below of i
        static const int px[5] = {0, -48, 48, 0, 0}, py[5] = {0, 0, 0, -48, 48};
        for (int d = 1; d <= 4 && zugpointer == 0; d++)
            for (int i = 1; i <= mi && zugpointer == 0; i++) {
                if (!swappable(i)) continue;
                // Refreshed before every trial, so ca holds one trial swap at a time.
                for (int j = 1; j <= mi; j++) ca[j] = itema[j];
                int partner = 0;
                for (int j = 1; j <= mi && partner == 0; j++)
                    if (swappable(j) && itemx[j] == itemx[i] + px[d] && itemy[j] == itemy[i] + py[d]) partner = j;
                if (partner == 0) continue;
                std::swap(ca[i], ca[partner]);
                int k = ca[i], x = itemx[i], y = itemy[i];
                bool line = kindat(k, x, y + 48) && (kindat(k, x, y - 48) || kindat(k, x, y + 96));
                if (!line) line = kindat(k, x + 48, y) && (kindat(k, x - 48, y) || kindat(k, x + 96, y));
                if (line) {
                    zugpointer = partner;
                    zugpointer2 = i;
                    zugrichtung = d;
                }
            }
    }
    nixdo++;
    if (inruhe == 1 && zugpointer > 0 && nixdo > 400 && swapping == 0 && search) {
        nixdo = 0;
        itemtipp[zugpointer] = 1;
        if (itemcell[zugpointer] > 0) cellri[itemcell[zugpointer]] = zugrichtung;
        itemtipp[zugpointer2] = 1;
        PlayS(soundhint, itemx[zugpointer]);
    }
    nomovehelp(search);
    return 0;
}

// An item at distance d from (512,384) gets a new kind while swapping lies strictly between d-50
// and d; the ring moves 15 per call but is 50 wide, so an item may change three or four times.
// E.g. d 240 changes for swapping 191..239.
int gt1_gt2_gt3_swapping() {
    if (swapping <= 0) return 0;
    if (swapping < 30) PlayS(soundshuffle, 512);
    for (int i = 1; i <= maxitem; i++) {
        if (!plainkind(itema[i])) continue;
        double dx = double(itemx[i] - 512), dy = double(itemy[i] - 384);
        int d = int(std::sqrt(dx * dx + dy * dy));
        if (d - 50 < swapping && swapping < d) {
            itema[i] = itemauswahl(0);
            int kind = 100 + Rand(1, 9);
            int lx = Rand(-10, 10), ly = Rand(-10, 10);
            insteff(itemx[i], itemy[i], kind, lx, ly);
            insteff(itemx[i], itemy[i], 1300 + Rand(1, 9), 0, 0);
        }
    }
    swapping += 15;
    // Past 600 swapping returns to 0, which lets the moves and the hints run again.
    if (swapping > 600) swapping = 0;
    return 0;
}

REG_INT(zugpointer2);
REG_INT(zugpointer3);
REG_INT(zugrichtung);

}  // namespace marindel
