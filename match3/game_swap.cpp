// The swap move: choose an item, then a neighbour; the two slide into each
// other's place and stay there only when the exchange makes a line of
// three. The line test also removes lines that form by themselves.
#include <cmath>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

int gt3partner1a = 0, gt3partner1x = 0, gt3partner1y = 0;
int gt3partner2a = 0, gt3partner2x = 0, gt3partner2y = 0;

static bool restingitem(int i) { return itemf[i] == 0 && itemcell[i] > 0; }

// Does the slot still hold the partner as it was chosen, at rest?
static bool partnerstill(int slot, int a, int x, int y) {
    return itema[slot] == a && itemx[slot] == x && itemy[slot] == y && restingitem(slot);
}

static void dropswap() {
    gt3partner1 = 0;
    gt3partner2 = 0;
    gt3partner1fumm = 0;
    gt3partner2fumm = 0;
    gt3swap = 0;
    gt3swapdir = 0;
    gt3swaplx1 = gt3swaply1 = gt3swaplx2 = gt3swaply2 = 0;
}

// Cancels the choice or the slide when a partner changed kind or place,
// started to fall, or the player left the swap move type.
static void checkpartners() {
    if (gt3partner1 == 0 && gt3partner2 == 0) return;
    bool ok = aktplayer >= 1 && aktplayer <= 15 && gtgametype[aktplayer] == 3;
    if (gt3partner1 > 0 && !partnerstill(gt3partner1, gt3partner1a, gt3partner1x, gt3partner1y)) ok = false;
    if (gt3partner2 > 0 && !partnerstill(gt3partner2, gt3partner2a, gt3partner2x, gt3partner2y)) ok = false;
    if (!ok) dropswap();
}

static void choosepartner1(int i) {
    gt3partner1 = i;
    gt3partner1fumm = 0;
    gt3partner1a = itema[i];
    gt3partner1x = itemx[i];
    gt3partner1y = itemy[i];
}

int make_swaps() {
    abwahl = 0;
    checkpartners();
    if (!(inruhe == 1 && winrun == 0 && loserun == 0 && purunning == 0 && ingame == 0 && swapping == 0 && gt3swap == 0))
        return 0;
    int mi = maxitem;
    for (int i = 1; i <= mi; i++) {
        int k = itema[i];
        if (!((k >= 1 && k <= 5) || k == 10) || !itemhovered(i)) continue;
        cellglow[itemcell[i]] = 9;
        if (leftdown != 1) continue;
        nixdo = 0;
        bool ordinary = k >= 1 && k <= 5;
        // Only items at rest can be partners (a bomb still goes off alone).
        if (ordinary && !restingitem(i)) continue;
        if (ordinary || (k == 10 && gt3partner1 > 0)) {
            if (gt3partner1 == 0) {
                choosepartner1(i);
            } else {
                int d = itemdir(gt3partner1, i);
                if (d > 0 && k == 10) {
                    lonebomb(i);
                    abwahl = 1;
                    gt3partner1 = 0;
                    gt3partner1fumm = 0;
                } else if (d > 0) {
                    gt3partner2 = i;
                    gt3partner2fumm = 0;
                    gt3partner2a = k;
                    gt3partner2x = itemx[i];
                    gt3partner2y = itemy[i];
                    gt3swap = 6;
                    gt3swapdir = 1;
                    PlayS(soundturnup, itemx[gt3partner1]);
                    static const int lx1[5] = {0, 6, -6, 0, 0}, ly1[5] = {0, 0, 0, 6, -6};
                    gt3swaplx1 = lx1[d];
                    gt3swaplx2 = -lx1[d];
                    gt3swaply1 = ly1[d];
                    gt3swaply2 = -ly1[d];
                } else if (i != gt3partner1 || leftdowncount == 1) {
                    gt3partner1 = 0;
                    gt3partner1fumm = 0;
                }
            }
        }
        if (k == 10 && gt3partner1 == 0) {
            lonebomb(i);
            abwahl = 1;
        }
    }
    return 0;
}

// One step of an offset: further in its own sign, or back toward 0.
static int stepoffset(int v, bool going) {
    if (v == 0) return 0;
    if (going) return v > 0 ? v + 6 : v - 6;
    return v > 0 ? v - 6 : v + 6;
}

int gt3swappen() {
    checkpartners();
    if (gt3swap > 0) {
        bool going = gt3swapdir == 1;
        gt3swap += 6;
        gt3swaplx1 = stepoffset(gt3swaplx1, going);
        gt3swaply1 = stepoffset(gt3swaply1, going);
        gt3swaplx2 = stepoffset(gt3swaplx2, going);
        gt3swaply2 = stepoffset(gt3swaply2, going);
        if (!going && gt3swap >= 96) dropswap();
    }
    if (inruhe == 1 && gamerun > 150 && winrun < 30) gt3checkmove();
    return 0;
}

int gt3checkmove() {
    int mi = maxitem;
    if (mi > 500) mi = 500;
    static int ca[501], cx[501], cy[501], cf[501], mark[501];
    for (int i = 1; i <= mi; i++) {
        ca[i] = itema[i];
        cx[i] = itemx[i];
        cy[i] = itemy[i];
        cf[i] = itemf[i];
        mark[i] = 0;
    }
    bool meet = gt3swap == 48 && gt3partner1 > 0 && gt3partner2 > 0;
    if (meet) std::swap(ca[gt3partner1], ca[gt3partner2]);

    // the last slot of kind a, at rest, at (x, y); 0 none
    auto find = [&](int a, int x, int y) {
        int f = 0;
        for (int j = 1; j <= mi; j++)
            if (ca[j] == a && cf[j] == 0 && cx[j] == x && cy[j] == y) f = j;
        return f;
    };
    bool any = false;
    for (int i = 1; i <= mi; i++) {
        int k = ca[i];
        if (k < 1 || k > 998 || k == 6 || k == 7 || k == 18 || cf[i] != 0) continue;
        int b = find(k, cx[i], cy[i] + 48);
        int a = b > 0 ? find(k, cx[i], cy[i] - 48) : 0;
        if (a > 0 && b > 0) mark[i] = mark[a] = mark[b] = 1, any = true;
        a = find(k, cx[i] - 48, cy[i]);
        b = a > 0 ? find(k, cx[i] + 48, cy[i]) : 0;
        if (a > 0 && b > 0) mark[i] = mark[a] = mark[b] = 1, any = true;
    }

    if (any) {
        fummcount = 0;
        for (int i = 1; i <= mi; i++) {
            if (!mark[i]) continue;
            fummcount++;
            fummpipe[fummcount] = i;
            itembef[i] = 1;
            cellfumm[itemcell[i]] = 1;
        }
        abwahl = 1;
    }
    if (meet) {
        // The exchange stays only when one of its own items is in a line;
        // lines elsewhere are removed all the same, as a cascade.
        if (mark[gt3partner1] || mark[gt3partner2]) {
            std::swap(itema[gt3partner1], itema[gt3partner2]);
            dropswap();
        } else {
            gt3swapdir = 2;
            PlayS(soundpuno, itemx[gt3partner1]);
            PlayS(soundturndown, itemx[gt3partner1]);
        }
    }
    return 0;
}

int drawgt3partner() {
    checkpartners();
    double al = GetAlpha();
    int set = (aktplayer >= 1 && aktplayer <= 15) ? match3set[aktplayer] : 1;
    if (set < 0 || set > 4) set = 1;
    const int partners[3] = {0, gt3partner1, gt3partner2};
    int* counters[3] = {nullptr, &gt3partner1fumm, &gt3partner2fumm};
    const int offx[3] = {0, gt3swaplx1, gt3swaplx2}, offy[3] = {0, gt3swaply1, gt3swaply2};
    for (int n = 1; n <= 2; n++) {
        int p = partners[n];
        if (p <= 0) continue;
        int& c = *counters[n];
        if (gt3swapdir < 2) {
            if (c < 10) c++;
        } else if (c > 0) {
            c--;
        }
        double s = 1.0 + double(c) * double(0.02f);
        SetScale(s, s);
        int img = zyklusitem(itema[p]);
        if (img < 0 || img >= 30) continue;
        DrawImage(dditem[set][img], itemx[p] + offx[n], itemy[p] + offy[n]);
        SetBlend(LIGHTBLEND);
        SetAlpha(al * (0.4 + 0.2 * std::sin(double(10 * frame) * M_PI / 180.0)));
        DrawImage(dditem[set][img], itemx[p] + offx[n], itemy[p] + offy[n]);
        SetBlend(ALPHABLEND);
        SetAlpha(al);
    }
    SetScale(1, 1);
    return 0;
}

REG_INT(gt3partner1a);
REG_INT(gt3partner1x);
REG_INT(gt3partner1y);
REG_INT(gt3partner2a);
REG_INT(gt3partner2x);
REG_INT(gt3partner2y);

}  // namespace marindel
