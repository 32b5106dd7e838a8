// The effects that change the board when they reach it: the mushroom blast
// that destroys every item it passes over, the dynamite that turns its
// target into a bomb, and the power-up shots that destroy an item, clear
// moss or break a stone.
#include <cmath>

#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

// Item slots the board tables hold.
static bool itemslot(int t) { return t >= 0 && t <= 500; }

static void move(int i) {
    efx[i] = float(double(efx[i]) + double(eflx[i]));
    efy[i] = float(double(efy[i]) + double(efly[i]));
}

// A trail spark of colour c behind the shot, then the shot itself, drawn at
// a flickering size (the scale stays as set).
static void shotdraw(int i, int c) {
    insteff(efx[i], efy[i], c, 0, 0);
    effrandomscale(double(0.9f), 5, double(0.3f));
    DrawImage(effparticle(c), efx[i], efy[i]);
}

// Is the effect inside the open box of half-width r around (x, y)?
static bool near(int i, double x, double y, double r) {
    return x - r < efx[i] && efx[i] < x + r && y - r < efy[i] && efy[i] < y + r;
}

// Removes item j as a blast or a shot does: 30 points, a refill item from
// above, the vanishing picture, and the slot emptied.
static void removeitem(int j) {
    incpoints(itemx[j] - 5, itemy[j] - 7, 30);
    institem(itemx[j], -20, itemauswahl(0), 0);
    insteff(float(itemx[j]), float(itemy[j]), itema[j] + 10000, 0, 0);
    if (aktplayer >= 1 && aktplayer <= 16) anzitems[aktplayer] += 1;
    cellitem[itemcell[j]] = 0;
    itemcell[j] = 0;
    itema[j] = 0;
}

void effblast(int i) {
    move(i);
    shotdraw(i, 1);
    int last = maxitem;
    for (int j = 1; j <= last && j <= 500; j++) {
        int a = itema[j];
        if (a <= 0 || a == 6 || a >= 999 || itembef[j] != 0 || itemcell[j] <= 0) continue;
        int dx = int(itemx[j] - double(efx[i]));
        int dy = int(itemy[j] - double(efy[i]));
        int d = int(std::sqrt(double(dx) * dx + double(dy) * dy));
        if (d >= 20) continue;
        PlayS(soundpuready, itemx[j]);
        PlayS(soundturnup, itemx[j]);
        mosscheck(j);
        bombcheck(j, 0);
        sprengpilzcheck(j);
        doorcheck = 0;
        if (itema[j] == 7 || itema[j] == 18) stonecheck(j);
        insteff(float(itemx[j]), float(itemy[j]), 1301, 0, 0);
        // a broken stone is empty already, an opened door stays as its bomb
        // or mushroom
        if (itema[j] > 0 && doorcheck == 0) removeitem(j);
    }
    if (effoutside(i)) efffree(i);
    sprengpilzrun = 1;
}

void effdynamite(int i) {
    int t = efftarget[i];
    move(i);
    double sc = 0.5 + 0.5 * effsin(efr[i] * 3.0);
    SetRotation(double(efr[i] + 2 * i) * 10);
    SetScale(sc, sc);
    DrawImage(dddynamite, efx[i], efy[i]);
    SetRotation(0);
    if (!itemslot(t) || itema[t] <= 0) {  // the target has gone
        efffree(i);
        return;
    }
    if (near(i, itemx[t], itemy[t], 28)) {
        if (t > 0 && t < 999) {
            itema[t] = 10;
            bombcheck(t, t);
            institem(itemx[t], -20, itemauswahl(0), 0);
            itema[t] = 0;
        }
        effring(efx[i], efy[i], 101, 20);
        efffree(i);
    }
    SetScale(1, 1);
    efr[i] += 1;
    if (effoutside(i)) efffree(i);
}

void effshot(int i) {
    int kind = efa[i];
    int t = efftarget[i];
    if (!itemslot(t)) t = 0;
    move(i);
    shotdraw(i, kind - 13000);
    if (kind == 13003 && near(i, cellx[t], celly[t], 18)) {
        mosscheckpu3(t);
        efffree(i);
        if (stage == 9) insteff(float(cellx[t]), float(celly[t]), 21000, 0, 0);
    }
    if (kind == 13005 && near(i, itemx[t], itemy[t], 18)) {
        stonecheck(t);
        efffree(i);
        if (stage == 9) insteff(float(itemx[t]), float(itemy[t]), 21000, 0, 0);
    }
    if (kind == 13004 && near(i, itemx[t], itemy[t], 18)) {
        insteff(float(itemx[t]), float(itemy[t]), 21000, 0, 0);
        PlayS(soundturnup, itemx[t]);
        PlayS(soundpuready, itemx[t]);
        ordercheck(itemx[t], itemy[t], itema[t]);
        mosscheckpu3(itemcell[t]);
        bombcheck(t, 0);
        sprengpilzcheck(t);
        stonecheck(t);
        if (itema[t] > 0 && doorcheck == 0) removeitem(t);
        efffree(i);
    }
    if (effoutside(i)) efffree(i);
}

}  // namespace marindel
