// Customer orders: fish waiting on the board, each with a bubble asking for
// one to three items. A removed item of a wanted kind flies to its order as
// a glowing ball; when everything an order asks for has arrived the customer
// swims away and, while more orders are needed, a new one takes its place.
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "shell/easysound.h"

namespace marindel {

static bool profileslot(int p) { return p >= 1 && p <= 16; }

int instorder(int x, int y, int size, int sollon) {
    int ak = aktplayer;
    if (!profileslot(ak)) return 0;
    int on = sollon;
    if (on == 0) {
        on = 1;
        while (on <= 22 && ordsize[ak][on] != 0) on++;
    }
    // every slot taken (or a slot out of range): no order
    if (on < 1 || on > 22) return 0;
    if (size < 1) size = 1;
    if (size > 3) size = 3;
    ordsize[ak][on] = size;
    ordx[ak][on] = x;
    ordy[ak][on] = y;
    ordwait[ak][on] = -Rand(20, 50);
    for (int j = 1; j <= 6; j++) {
        pof[ak][on][j] = j <= size ? itemauswahl(1) : 0;
        pofserve[ak][on][j] = 0;
    }
    int client;
    if (size == 1) {
        if (Rand(1, 5) < 3)
            client = Rand(7, 8);
        else
            client = Rand(13, 16);
    } else if (size == 2) {
        client = Rand(1, 2);
    } else {
        client = Rand(3, 4);
    }
    playerorderclient[ak][on] = client;
    if (on > maxorderplaces) maxorderplaces = on;
    return 0;
}

// Glow colour of the ball that carries an item of kind 1..5.
static int orderglow(int a) {
    static const int hc[6] = {0, 2, 4, 1, 9, 5};
    return hc[a];
}

int ordercheck(int x, int y, int a) {
    int ak = aktplayer;
    if (a < 1 || a >= 6 || !profileslot(ak)) return 0;
    int ami = 0, amj = 0;
    // orders of the first service class first; within a class the order
    // waiting longest, ties to the lowest slot and its first position
    for (int prev = 1; prev >= 0 && ami == 0; prev--) {
        int amlaengsten = 0;
        for (int i = 1; i <= 12; i++) {
            if (ordsize[ak][i] <= 0 || ordx[ak][i] <= 30 || playerorderprev[ak][i] != prev) continue;
            for (int j = 1; j <= 6; j++) {
                int p = pof[ak][i][j];
                if (p <= 0 || p >= 100 || pofserve[ak][i][j] != 0 || p != a) continue;
                if (ordwait[ak][i] > amlaengsten) {
                    amlaengsten = ordwait[ak][i];
                    ami = i;
                    amj = j;
                }
            }
        }
    }
    if (ami == 0) return 0;
    pofserve[ak][ami][amj] = 1;
    int hc = orderglow(a);
    int e = insteff(float(x), float(y), 10400 + hc, 0, 0);
    effami[e] = ami;
    effamj[e] = amj;
    insteff(float(x), float(y), 200 + hc, 0, 0);
    return 0;
}

// Angles (degrees, 90 straight below the bubble) of the positions of an
// order of `size` items; the positions left close up toward the middle.
static void orderangles(int size, const bool done[4], int r[4]) {
    if (size == 1) {
        r[1] = 90;
    } else if (size == 2) {
        r[1] = 72;
        r[2] = 108;
        if (done[2]) r[1] = 90;
        if (done[1]) r[2] = 90;
    } else {
        r[1] = 64;
        r[2] = 90;
        r[3] = 116;
        bool d1 = done[1], d2 = done[2], d3 = done[3];
        if (d1 && !d2 && !d3) r[2] = 76, r[3] = 104;
        if (!d1 && d2 && !d3) r[1] = 76, r[3] = 104;
        if (!d1 && !d2 && d3) r[1] = 76, r[2] = 104;
        if (d1 && d2 && !d3) r[3] = 90;
        if (d1 && !d2 && d3) r[2] = 90;
        if (!d1 && d2 && d3) r[1] = 90;
    }
}

static void orderbubbles(double x, double y, int n) {
    for (int k = 0; k < n; k++) insteff(float(x), float(y), 21000, 0, 0);
}

int draworders() {
    int ak = aktplayer;
    if (!profileslot(ak)) return 0;
    for (int i = 1; i <= 22; i++) {
        int size = ordsize[ak][i];
        if (size <= 0) continue;
        if (size > 3) size = 3;
        double posx = ordx[ak][i];
        double posy = ordy[ak][i] + 2 * effsin(double(ordwait[ak][i] * 3 + i * 188));
        if (gamerun > 100) ordwait[ak][i] += 1;
        int w = ordwait[ak][i];
        float sc = float(w * double(0.05f));
        if (sc > 1) sc = 1;
        if (w <= 0) continue;

        float scx = float((1 + double(0.02f) * effsin(w * 5.0)) * sc);
        float scy = float((1 + double(0.02f) * effcos(w * 5.0)) * sc);
        int risc = ordx[ak][i] > 512 ? -1 : 1;
        int client = playerorderclient[ak][i];
        SetScale(double(scx) * risc, scy);
        if (client >= 0 && client <= 20) DrawImage(ddfisch[client][1], posx, posy);
        SetScale(scx, scy);
        DrawImage(ddorderbubble[size], posx, posy);

        bool done[4] = {false, false, false, false};
        for (int j = 1; j <= size; j++) done[j] = pof[ak][i][j] == 0;
        int r[4] = {0, 0, 0, 0};
        orderangles(size, done, r);
        static const int radius[4] = {0, 63, 86, 111};
        double d = radius[size] * double(sc);
        SetScale(1, 1);

        int set = match3set[ak] >= 0 && match3set[ak] <= 4 ? match3set[ak] : 1;
        for (int j = 1; j <= size; j++) {
            int a = pof[ak][i][j];
            if (a < 100) {
                double ang = r[j] + 15 * effsin(w * double(2.2f));
                pofx[i][j] = float(posx + d * effcos(ang));
                pofy[i][j] = float(posy + d * effsin(ang));
                if (a > 0 && a < 10) {
                    SetScale(double(0.8f) * sc, double(0.8f) * sc);
                    DrawImage(dditem[set][zyklusitem(a)], pofx[i][j], double(pofy[i][j]) + 2);
                }
                if (a > 0) {
                    SetScale(sc, sc);
                    DrawImage(ddpofbubble, pofx[i][j], pofy[i][j]);
                }
                SetScale(1, 1);
            } else if (a > 100) {
                pof[ak][i][j] = 0;
                orderbubbles(pofx[i][j], pofy[i][j], 3);
            }
        }

        int frei = 1;
        for (int j = 1; j <= size; j++)
            if (pof[ak][i][j] > 0) frei = 0;
        if (frei == 1) {
            instfisch(int(posx), int(posy), 10, client);
            orderbubbles(posx, posy, 10);
            playerordercount[ak] += 1;
            PlayS(soundbutt, int(posx));
            if (playerordercount[ak] <= omax - maxorderplaces)
                instorder(ordx[ak][i], ordy[ak][i], size, i);
            else
                ordsize[ak][i] = 0;
        }
    }
    SetScale(1, 1);
    return 0;
}

}  // namespace marindel
