// Drawing the board (cells, moss, flashes, marks, items, arrows) and the
// level's points.
#include <cmath>

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "match3/game_links.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"

namespace marindel {

// Degree forms of sin and cos; every angle in the drawing code is in degrees.
static double sind(double deg) { return std::sin(deg * M_PI / 180.0); }
static double cosd(double deg) { return std::cos(deg * M_PI / 180.0); }

int zyklusitem(int a) {
    // variant picture of kinds 1, 2, 3 and 5 by the last digit of the level
    static const int variant[10][4] = {
        {1, 2, 3, 5},    {1, 2, 3, 5},    {1, 2, 3, 5},    {11, 2, 3, 5},   {11, 12, 3, 5},
        {11, 12, 13, 5}, {11, 12, 13, 15}, {1, 12, 13, 15}, {1, 2, 13, 15}, {1, 2, 3, 15},
    };
    // Adding 10 keeps m in 0..9 for negative levels too. Example: level 14 gives m = 4, so kinds 1
    // and 2 show pictures 11 and 12, while 3 and 5 keep pictures 3 and 5.
    int m = ((level % 10) + 10) % 10;
    switch (a) {
        case 1: return variant[m][0];
        case 2: return variant[m][1];
        case 3: return variant[m][2];
        case 5: return variant[m][3];
        default: return a;
    }
}

int incpoints(int x, int y, int p) {
    points += p;
    // The score never drops below 0, but the message still shows the full p: 30 points minus 50
    // gives 0 and shows "-50". A negative x skips the message.
    if (points < 0) points = 0;
    if (x > -1) instmeldung(x, y, Str(p));
    return 0;
}

int drawcells() {
    double al = GetAlpha();
    // Both moss counts are rebuilt from zero while drawing, so they are current only after this
    // frame's drawcells.
    mossda = 0;
    mosscount = 0;
    // Borders are drawn before the cells, so the cells are drawn over them.
    for (int c = 1; c <= 200; c++)
        if (cella[c] > 0 && cellbord[c] > 0 && cellbord[c] <= 30)
            DrawImage(ddcellborder[cellbord[c]], cellx[c], celly[c]);
    SetBlend(ALPHABLEND);
    for (int c = 1; c <= 200; c++) {
        if (cella[c] <= 0) continue;
        DrawImage(ddcell, cellx[c], celly[c]);
        if (cellmoss[c] == 1) {
            DrawImage(ddmoss, cellx[c], celly[c]);
            // The glow sweep lights each moss cell whose x equals wholeglow.
            if (wholeglow == cellx[c]) cellglow[c] = 18;
            mossda++;
            mosscount++;
        }
    }
    for (int c = 1; c <= 200; c++) {
        if (cella[c] <= 0) continue;
        if (cellglow[c] > 0) {
            cellglow[c]--;
            SetBlend(LIGHTBLEND);
            // The counter drops before drawing, so the strength is sin(10 g). From 18 it runs from
            // 17 (weak, sin 170°) through 9 (full) to 0. A hover value of 9 starts near full at 8
            // and fades.
            SetAlpha(al * sind(10.0 * cellglow[c]));
            DrawImage(ddcell, cellx[c], celly[c]);
            SetAlpha(al);
            SetBlend(ALPHABLEND);
        }
        if (cellfumm[c] > 0) {
            // The mark fades in over four frames: after the increment, values 2 to 5 give an alpha
            // of 0.4 to 1.0.
            if (cellfumm[c] < 5) cellfumm[c]++;
            SetAlpha(al * cellfumm[c] * double(0.2f));
            DrawImage(ddcellmark, cellx[c], celly[c]);
            SetAlpha(al);
        }
    }
    return 0;
}

int drawitems() {
    int set = match3set[aktplayer];
    if (set < 1 || set > 4) set = 1;
    for (int i = 1; i <= 200; i++) {
        int k = itema[i];
        // Free slots, floor markers (999) and the two swap partners are skipped.
        if (k < 1 || k > 998 || i == gt3partner1 || i == gt3partner2) continue;
        int rx = 0, ry = 0;
        if (itemrumble[i] > 0) {
            itemrumble[i]--;
            // Shake: a rumble of 30 gives r = 29 / 5 = 5, an offset of -5..5 px that shrinks as
            // the counter falls.
            int r = itemrumble[i] / 5;
            rx = Rand(-r, r);
            ry = Rand(-r, r);
        }
        if (itemfalldynamic[i] > 0) itemfalldynamic[i]--;
        // While falling (-1) the item is drawn 1 px high. After landing it counts down from 6 and
        // is drawn that many px lower until it settles at 0.
        int hy = itemfalldynamic[i];
        double x = itemx[i] + rx, y = itemy[i] + hy + ry;
        // Pearls, bombs and mushrooms get a rotating glow under them. Bombs and mushrooms also
        // pulse by 2 %, with the phase shifted per slot so they do not pulse in step.
        if (k == 6 || k == 10 || k == 12) {
            SetScale(double(0.15f), double(0.15f));
            SetRotation(2.0 * gamerun);
            SetAlpha(globalph);
            DrawImage(ddlogoglow, x, y);
            SetRotation(0);
            if (k == 6) {
                SetScale(1, 1);
            } else {
                double w = 10.0 * frame + 80.0 * i;
                SetScale(1 + double(0.02f) * sind(w), 1 + double(0.02f) * cosd(w));
            }
        }
        if (itemtipp[i] > 0) {
            itemtipp[i]++;
            // A hint wobble runs until the phase reaches 72, about two full swings of 10 sin(10 t)
            // degrees.
            if (itemtipp[i] >= 72) itemtipp[i] = 0;
        }
        if (itemalter[i] < 20) itemalter[i]++;
        // Fade-in at 0.05 per frame of age, reaching full after 20 frames.
        SetAlpha(itemalter[i] * double(0.05f) * globalph);
        SetRotation(10.0 * sind(10.0 * itemtipp[i]));
        int col = itemkaefcol[i];
        // A colour of -1 or 0 draws the item picture from the player's set; any other colour draws
        // the pearl of that colour at 80 %.
        if (col == -1 || col == 0) {
            int pic = zyklusitem(k);
            if (pic >= 1 && pic < 30) DrawImage(dditem[set][pic], x, y);
        } else {
            SetScale(double(0.8f), double(0.8f));
            if (col >= 1 && col <= 4) DrawImage(ddpearl[col], x, y + 1);
            SetBlend(ALPHABLEND);
            SetAlpha(globalph);
        }
        SetAlpha(globalph);
        SetRotation(0);
        SetScale(1, 1);
    }
    SetAlpha(double(0.75f) * globalph);
    for (int c = 1; c <= 200; c++) {
        if (cella[c] <= 0) continue;
        switch (cellri[c]) {
            // Arrows sit 24 px from the centre, on the edge they point at, at 75 % opacity.
            case 1: DrawImage(ddcellarrow[1], cellx[c] + 24, celly[c]); break;
            case 2: DrawImage(ddcellarrow[2], cellx[c] - 24, celly[c]); break;
            case 3: DrawImage(ddcellarrow[3], cellx[c], celly[c] + 24); break;
            case 4: DrawImage(ddcellarrow[4], cellx[c], celly[c] - 24); break;
            default: break;
        }
    }
    SetAlpha(globalph);
    return 0;
}

}  // namespace marindel
