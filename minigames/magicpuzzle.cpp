// The jigsaw: pieces dealt into trays at both sides are carried onto the
// picture and lock when put down close to home.
#include <algorithm>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "minigames/jigsaw_homes.h"
#include "minigames/magiccanvas.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

// Inclusive at both ends, so within(5, 0, 5) is true.
bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The player's piece count, held to 0..100 so that piece loops stay inside the 101-entry local
// arrays held and loose.
int piececount(int p) { return std::clamp(anzpuz[p], 0, 100); }

// Tray rows are 140 px apart at difficulty 3 (five slots a side) and 170 px apart otherwise, so
// row 2 at difficulty 1 sits at y = 350.
int trayy(int diff, int i) { return (diff == 3 ? 140 : 170) * i + 10; }

// A null image is never hovered; otherwise the pointer image ddcoll is tested for collision with
// img drawn at (x, y).
bool hovered(const Image& img, int x, int y) { return img && ImagesCollide(ddcoll, mx, my, 0, img, x, y, 0); }

// A random piece not dealt yet; 0 when every piece has been dealt.
int undealt(int p, int n) {
    // Checks first that some piece is still undealt, so the random retry loop below always ends;
    // with n = 0 it returns 0 straight away.
    bool any = false;
    for (int h = 1; h <= n; h++) any = any || pstat[p][h] == 0;
    if (!any) return 0;
    int h = Rand(1, n);
    while (pstat[p][h] != 0) h = Rand(1, n);
    return h;
}

// Thirty effects scattered inside the piece rectangle, inset 5 px from each edge: a piece 60 px
// wide (hw 30) gives sx from x+5 to x+55.
void sparkles(int x, int y, int hw, int hh) {
    for (int k = 1; k <= 30; k++) {
        int sx = x + Rand(5, 2 * hw - 5);
        int sy = y + Rand(5, 2 * hh - 5);
        insteff(float(sx), float(sy), 4000 + Rand(1, 9), 0, 0);
    }
}

}  // namespace

// Sets n to 20, 30 or 42 pieces for difficulty 1, 2 or 3 and returns their homes as flat x,y
// pairs; any other difficulty returns null with n = 0.
const int* jigsawhomes(int diff, int& n) {
    if (diff == 1) return n = 20, &jigsaw::homes20[0][0];
    if (diff == 2) return n = 30, &jigsaw::homes30[0][0];
    if (diff == 3) return n = 42, &jigsaw::homes42[0][0];
    n = 0;
    return nullptr;
}

// A saved jigsaw is kept only when the game could have written it.
bool jigsawsaveok(int p) {
    int n = anzpuz[p], places = anzrest[p];
    // The tray slots must split evenly into a left and a right half, and there must never be more
    // slots than pieces.
    if (!within(places, 0, n) || !within(n, 0, 100) || places % 2 != 0) return false;
    if (!within(puzhang[p], 0, n) || pzzz[p] < 0) return false;
    // held[h] is the slot that holds piece h, which catches a piece sitting in two slots.
    int held[101] = {};
    int half = places / 2;
    for (int i = 1; i <= places; i++) {
        bool left = i <= half;
        int k = left ? i : i - half;
        // A left slot rests at x 75 and hides at -100; a right slot rests at 949 and hides at
        // 1124. k restarts at 1 for the right half, so slot half+1 shares row 1.
        if (prestsx[p][i] != (left ? 75 : 949) || prestsx2[p][i] != (left ? -100 : 1124)) return false;
        if (presty[p][i] != trayy(minidiff, k)) return false;
        if (!within(prestx[p][i], left ? -100 : 949, left ? 75 : 1124)) return false;
        if (!within(prestfumm[p][i], 0, 5)) return false;
        int h = presthold[p][i];
        if (!within(h, 0, n)) return false;
        if (h > 0) {
            if (pstat[p][h] != 1 || held[h]) return false;
            held[h] = i;
        }
    }
    // Piece states: 0 undealt, 1 in a tray, 2 carried, 3 loose on the board, 4 locked at home.
    for (int h = 1; h <= n; h++) {
        int st = pstat[p][h];
        if (!within(st, 0, 4)) return false;
        if ((st == 1) != (held[h] > 0)) return false;
        // Only the piece named by puzhang may be carried, so at most one piece is ever in the
        // hand.
        if ((st == 2) != (h == puzhang[p])) return false;
        // A loose piece's stacking number must lie between 1 and pzzz, the count of put-downs so
        // far.
        if (st == 3 && !within(pz[p][h], 1, pzzz[p])) return false;
        // a loose piece was put down centred on the pointer, inside the frame
        if (st == 3 && (!within(px[p][h] + ImageWidth(ddpuzz[h]) / 2, 0, 1023) ||
                        !within(py[p][h] + ImageHeight(ddpuzz[h]) / 2, 0, 767)))
            return false;
    }
    return true;
}

void setupjigsaw(int w, int diff) {
    int p = aktplayer;
    int n = 0;
    const int* homes = jigsawhomes(diff, n);
    if (homes) {
        for (int h = 1; h <= n; h++) {
            // Pieces count from 1 but the pairs count from 0, so piece 3 reads homes[4] and
            // homes[5].
            pzx[p][h] = homes[2 * (h - 1)];
            pzy[p][h] = homes[2 * (h - 1) + 1];
        }
        // Ten tray slots at difficulty 3, eight otherwise.
        anzrest[p] = diff == 3 ? 10 : 8;
        anzpuz[p] = n;
    }
    n = piececount(p);
    for (int h = 1; h <= n; h++) {
        ddpuzz[h] = nullptr;
        ddpuzzs[h] = nullptr;
        ddpuzz[h] = LoadImage("data/puzzles/m" + Str(w) + "/p" + Str(h) + ".png");
        ddpuzzs[h] = LoadImage("data/puzzles/m" + Str(w) + "/s" + Str(h) + ".png");
    }
    // the saved pieces are judged by the sizes of their pictures
    if (miniload[p] != 0 && !jigsawsaveok(p)) miniload[p] = 0;
    // A save that passed the check resumes as it stands; everything below deals a fresh game.
    if (miniload[p] != 0) return;
    puzhang[p] = 0;
    pzzz[p] = 0;
    for (int h = 1; h <= n; h++) pstat[p][h] = 0;
    int half = std::clamp(anzrest[p], 0, 100) / 2;
    // Fills slot i on the left and slot i+half on the right. Each starts hidden offscreen and
    // slides in. When there are fewer pieces than slots, undealt returns 0 and the slot stays
    // empty.
    for (int i = 1; i <= half; i++) {
        for (int side = 0; side < 2; side++) {
            int k = side == 0 ? i : i + half;
            prestx[p][k] = side == 0 ? -100 : 1124;
            prestsx[p][k] = side == 0 ? 75 : 949;
            prestsx2[p][k] = side == 0 ? -100 : 1124;
            presty[p][k] = trayy(diff, i);
            int h = undealt(p, n);
            presthold[p][k] = h;
            if (h > 0) pstat[p][h] = 1;
            prestfumm[p][k] = 0;
        }
    }
}

int magicpuzzle() {
    int p = aktplayer;
    if (p < 1 || p > 15) return 0;
    int n = piececount(p);
    double al = GetAlpha();

    // winrun slides the canvas in: at winrun 500, x is -500, and from 540 on it stays at -100.
    int x = (winrun - 500) * 10 - 500;
    if (x > -100) x = -100;
    // The same canvas image frames both sides, turned a quarter turn each way and mirrored about x
    // = 1024.
    SetRotation(90);
    DrawImage(ddleinwand, 1024 - x, 384);
    SetRotation(-90);
    DrawImage(ddleinwand, x, 384);
    SetRotation(0);

    int places = std::clamp(anzrest[p], 0, 100);
    int half = places / 2;
    for (int i = 1; i <= places; i++) {
        bool left = i <= half;
        int h = presthold[p][i];
        // A filled slot eases toward its resting x; an emptied one eases back out to its hidden x.
        int target = h > 0 ? prestsx[p][i] : prestsx2[p][i];
        // Each frame moves the slot a tenth of the remaining distance, truncated: from -100 toward
        // 75 the first step lands on -82.
        prestx[p][i] = int(double(prestx[p][i]) - double(prestx[p][i] - target) * double(0.1f));
        SetScale(left ? 1 : -1, 1);
        DrawImage(ddpholder, prestx[p][i], presty[p][i]);
        SetScale(1, 1);
        if (h > 0 && h <= n) {
            int hw = ImageWidth(ddpuzz[h]) / 2, hh = ImageHeight(ddpuzz[h]) / 2;
            int o = left ? 15 : -15;
            // Hovering sets the lift to 5. It decays by one each frame, raising the piece and
            // widening its shadow offset.
            if (prestfumm[p][i] > 0) prestfumm[p][i]--;
            int lift = prestfumm[p][i];
            DrawImage(ddpuzzs[h], prestx[p][i] - hw + o - 8 - lift, presty[p][i] - hh - 60 - 8 - lift);
            int dx = prestx[p][i] - hw + o, dy = presty[p][i] - hh - 60 + lift / 2;
            DrawImage(ddpuzz[h], dx, dy);
            // A piece is taken from a tray only after gamerun passes 140, while ingame is 0 and
            // nothing is carried. The slot empties at once and starts sliding out.
            if (ingame == 0 && gamerun > 140 && puzhang[p] == 0 && hovered(ddpuzz[h], dx, dy)) {
                prestfumm[p][i] = 5;
                if (fireleft == 1) {
                    puzhang[p] = h;
                    pstat[p][h] = 2;
                    presthold[p][i] = 0;
                    PlayS(soundmark2, prestx[p][i]);
                }
            }
        }
        // An empty slot that has slid within 15 px of its hidden x is refilled with a random
        // undealt piece and then slides back in.
        if (presthold[p][i] == 0 && prestx[p][i] > prestsx2[p][i] - 15 && prestx[p][i] < prestsx2[p][i] + 15 && n > 0) {
            int found = 0;
            // The random draws are capped, so a frame never waits; when none lands on an undealt
            // piece, the slot tries again next frame.
            for (int d = 1; d <= 501; d++) {
                int c = Rand(1, n);
                if (pstat[p][c] == 0) {
                    found = d <= 499 ? c : 0;
                    break;
                }
            }
            if (found > 0) {
                presthold[p][i] = found;
                pstat[p][found] = 1;
                prestfumm[p][i] = 0;
            }
        }
    }

    // Every locked shadow is drawn before any locked piece, so no shadow falls over a neighbour.
    // locked counts the pieces for the win test.
    int locked = 0;
    for (int h = 1; h <= n; h++)
        if (pstat[p][h] == 4) DrawImage(ddpuzzs[h], px[p][h] - 12, py[p][h] - 12);
    for (int h = 1; h <= n; h++)
        if (pstat[p][h] == 4) {
            DrawImage(ddpuzz[h], px[p][h], py[p][h]);
            locked++;
        }

    // loose pieces, bottom to top: by stacking number, ties in piece order
    int loose[101];
    int nl = 0;
    for (int h = 1; h <= n; h++)
        if (pstat[p][h] == 3) loose[nl++] = h;
    std::stable_sort(loose, loose + nl, [p](int a, int b) { return pz[p][a] < pz[p][b]; });
    // Only while nothing is carried: the last hovered piece in draw order wins, which is the
    // topmost one under the pointer.
    int top = 0;
    if (puzhang[p] == 0)
        for (int k = 0; k < nl; k++)
            if (hovered(ddpuzz[loose[k]], px[p][loose[k]], py[p][loose[k]])) top = loose[k];
    for (int k = 0; k < nl; k++) {
        int h = loose[k];
        DrawImage(ddpuzzs[h], px[p][h] - 8, py[p][h] - 8);
        DrawImage(ddpuzz[h], px[p][h], py[p][h]);
        if (h != top) continue;
        SetBlend(LIGHTBLEND);
        SetAlpha(al * 0.5);
        DrawImage(ddpuzz[h], px[p][h], py[p][h]);
        SetAlpha(al);
        SetBlend(ALPHABLEND);
        if (fireleft == 1 && puzhang[p] == 0) {
            puzhang[p] = h;
            pstat[p][h] = 2;
            // The click is used up here so that the carried-piece step below does not see it in
            // the same frame and drop the piece at once.
            fireleft = 0;
            PlayS(soundmark2, px[p][h]);
        }
    }

    int h = puzhang[p];
    if (h > 0 && h <= n) {
        int hw = ImageWidth(ddpuzz[h]) / 2, hh = ImageHeight(ddpuzz[h]) / 2;
        px[p][h] = mx - hw;
        py[p][h] = my - hh;
        int homex = pox + pzx[p][h], homey = poy + pzy[p][h];
        // The whole piece must lie within the board rectangle plus a 50 px margin before it can
        // snap.
        bool inside = mx - hw > pox - 50 && mx + hw < pox + 690 && my - hh > poy - 50 && my + hh < poy + 498;
        // The piece snaps when its top left is within 19 px of home on both axes, and is then
        // shown exactly at home.
        bool snap = inside && px[p][h] > homex - 20 && px[p][h] < homex + 20 && py[p][h] > homey - 20 &&
                    py[p][h] < homey + 20;
        if (snap) {
            px[p][h] = homex;
            py[p][h] = homey;
        }
        // A click puts the piece down. Unsnapped, it turns loose and takes the next stacking
        // number, so it draws above every earlier loose piece. Snapped, it locks and can never be
        // picked again.
        if (fireleft == 1) {
            if (!snap) {
                pzzz[p]++;
                px[p][h] = mx - hw;
                py[p][h] = my - hh;
                pz[p][h] = pzzz[p];
                pstat[p][h] = 3;
                PlayS(soundmark1, px[p][h]);
            } else {
                pstat[p][h] = 4;
                sparkles(px[p][h], py[p][h], hw, hh);
                PlayS(soundpuready, px[p][h]);
            }
            puzhang[p] = 0;
        }
        // The carried piece is drawn last, so it is on top; its shadow has no offset.
        DrawImage(ddpuzzs[h], px[p][h], py[p][h]);
        DrawImage(ddpuzz[h], px[p][h], py[p][h]);
    }

    // locked was counted before this frame's drop, so a piece locked now counts next frame. With n
    // = 0 the level is won at once.
    if (locked == n) winrun = 891;
    return 0;
}

}  // namespace marindel
