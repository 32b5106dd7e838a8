// Removal of a selection handed over by a move: stones and doors next to
// the members, moss, bombs and mushrooms, the long kind-4 bomb, points,
// replacements falling in, and one order item served.
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/platform.h"
#include "shell/easysound.h"

namespace marindel {

int remove_items() {
    if (abwahl != 1) return 0;
    int mi = maxitem;

    // 1. clear every selection mark, and the marks that moves over falling
    // items left on cell slot 0
    for (int i = 1; i <= mi; i++) {
        if (itema[i] < 1 || itema[i] > 998) continue;
        cellri[itemcell[i]] = 0;
        cellfumm[itemcell[i]] = 0;
        itembef[i] = 0;
    }
    cellri[0] = 0;
    cellfumm[0] = 0;
    cellglow[0] = 0;

    int lastkind = 0, lastx = 0, lasty = 0;
    if (fummcount > 2) {
        // The members as they are now: a slot that later holds anything else
        // (a replacement that took the slot of a member blasted by an earlier
        // member) no longer holds the member.
        int mema[201], memx[201], memy[201];
        int firstx = -1;
        for (int p = 1; p <= 200; p++) {
            int m = fummpipe[p];
            mema[p] = m > 0 ? itema[m] : 0;
            memx[p] = m > 0 ? itemx[m] : 0;
            memy[p] = m > 0 ? itemy[m] : 0;
            if (m > 0 && firstx < 0) firstx = itemx[m];
        }
        auto present = [&](int p) {
            int m = fummpipe[p];
            return m > 0 && mema[p] > 0 && itema[m] == mema[p] && itemx[m] == memx[p] && itemy[m] == memy[p];
        };

        playerskipfill[aktplayer] += 1;
        PlayS(soundturnup, firstx);
        PlayS(soundpuready, firstx);
        PlayS(soundblubber, firstx);

        if (fummcount == 5) trophycheck(6);
        if (fummcount == 6) trophycheck(9);
        if (fummcount == 7) trophycheck(10);
        if (fummcount == 8) trophycheck(12);
        if (fummcount >= 9) trophycheck(11);

        bool bombmade = false;
        for (int p = 1; p <= 200; p++) {
            int m = fummpipe[p];
            if (m <= 0) continue;
            bool here = present(p);
            int x = memx[p], y = memy[p];

            for (int j = 1; j <= mi; j++) {
                if (itema[j] != 7 && itema[j] != 18) continue;
                bool next = (itemx[j] == x && (itemy[j] == y - 48 || itemy[j] == y + 48)) ||
                            (itemy[j] == y && (itemx[j] == x - 48 || itemx[j] == x + 48));
                if (next) stonecheck(j);
            }
            if (here) {
                mosscheck(m);
                bombcheck(m, 0);
                sprengpilzcheck(m);
                here = present(p);
            }

            bool becamebomb = false;
            if (here && !bombmade && fummcount >= 5 && itema[m] == 4) {
                auto jokerorfour = [&](int q) {
                    if (!present(q)) return false;
                    int k = itema[fummpipe[q]];
                    return k == 4 || k == 10;
                };
                if (jokerorfour(1) && jokerorfour(2)) {
                    PlayS(soundpucollect, itemx[m]);
                    itema[m] = 10;
                    mema[p] = 10;
                    for (int n = 0; n < 50; n++) {
                        int lx = Rand(-7, 7), ly = Rand(-7, 7);
                        insteff(itemx[m], itemy[m], 109, lx, ly);
                    }
                    insteff(itemx[m], itemy[m], 309, 0, 0);
                    bombmade = true;
                    becamebomb = true;
                }
            }

            int rx = Rand(-100, 100), ry = Rand(-100, 100);
            insteff(x, y, 21000, double(rx) * double(0.05f), double(ry) * double(0.05f));
            lastkind = here ? itema[m] : 0;
            lastx = x;
            lasty = y;

            if (!becamebomb && here) {
                institem(itemx[m], -20, itemauswahl(0), 0);
                insteff(itemx[m], itemy[m], itema[m] + 10000, 0, 0);
                anzitems[aktplayer] += 1;
                incpoints(itemx[m] - 5, itemy[m] - 7, fummcount * 5 + 30);
                cellitem[itemcell[m]] = 0;
                itemcell[m] = 0;
                itema[m] = 0;
            }
        }
    }

    letztfumm = 0;
    fummcount = 0;
    fummcol = 0;
    for (int p = 1; p <= 200; p++) fummpipe[p] = 0;
    ordercheck(lastx, lasty, lastkind);
    abwahl = 0;
    return 0;
}

}  // namespace marindel
