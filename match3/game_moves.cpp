// Chain and group moves: dragging a chain of neighbouring items of one kind
// (bombs and mushrooms join any chain), or clicking a connected group.
#include "adventure/menu_images.h"
#include "adventure/menu.h"
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/platform.h"
#include "shell/easysound.h"
#include "shell/marindel.h"

namespace marindel {

// Needs exact 48-pixel steps, so an item caught between grid positions, such as one still falling,
// has no neighbours.
int itemdir(int a, int b) {
    if (itemy[b] == itemy[a]) {
        if (itemx[b] == itemx[a] + 48) return 1;
        if (itemx[b] == itemx[a] - 48) return 2;
    }
    if (itemx[b] == itemx[a]) {
        if (itemy[b] == itemy[a] + 48) return 3;
        if (itemy[b] == itemy[a] - 48) return 4;
    }
    return 0;
}

// Returns 0 at the first item still moving (itemf not 0) or without a cell; empty slots and kinds
// 7 and 18 are skipped.
int boardsettled() {
    for (int i = 1; i <= maxitem; i++) {
        int k = itema[i];
        if (k < 1 || k > 998 || k == 7 || k == 18) continue;
        if (itemf[i] != 0 || itemcell[i] == 0) return 0;
    }
    return 1;
}

// The moves look at the board only while nothing else has hold of it.
static bool movesallowed() {
    return inruhe == 1 && winrun == 0 && loserun == 0 && purunning == 0 && ingame == 0 && swapping == 0;
}

// Candidates of the chain and group moves: ordinary items, bombs, mushrooms.
static bool movecandidate(int k) {
    return k >= 1 && k <= 998 && k != 6 && k != 7 && k != 13 && k != 14 && k != 15 && k != 16 && k != 18;
}

// Is item i under the pointer's tip? (The pointer is ignored during the
// first 150 frames of a level.)
bool itemhovered(int i) {
    if (gamerun <= 150) return false;
    return ImagesCollide(ddcellmask, itemx[i], itemy[i], 0, ddcoll, mx, my, 0);
}

// Appends i after the last member and marks the item and its cell; cellfumm is how the chain move
// tells members from new items.
static void addtoselection(int i) {
    fummcount++;
    fummpipe[fummcount] = i;
    itembef[i] = 1;
    cellfumm[itemcell[i]] = 1;
}

// Writes slot 3 directly and sets the count to 3, leaving slots 1 and 2 as they were.
void lonebomb(int i) {
    fummcount = 3;
    fummpipe[3] = i;
    itembef[i] = 1;
    cellfumm[itemcell[i]] = 1;
}

// While the button is held, each hovered neighbour of the last member joins the chain; with no
// last member d is 99, so the first item joins wherever it is. fummcol is fixed by the first
// member that is neither 10 nor 12, so a chain started with a bomb takes the next item's colour.
int make_chains() {
    abwahl = 0;
    if (movesallowed()) {
        int mi = maxitem;
        for (int i = 1; i <= mi; i++) {
            int k = itema[i];
            if (!movecandidate(k) || !itemhovered(i)) continue;
            int c = itemcell[i];
            cellglow[c] = 9;
            if (leftdown != 1) continue;
            if (k == 10 && fummcount == 0) {
                lonebomb(i);
                abwahl = 1;
                continue;
            }
            nixdo = 0;
            int d = letztfumm > 0 ? itemdir(letztfumm, i) : 99;
            if (cellfumm[c] == 0) {
                if (d > 0 && (fummcol == 0 || k == fummcol || k == 10 || k == 12)) {
                    if (fummcol == 0 && k != 10 && k != 12) fummcol = k;
                    // The previous member's cell points toward the new one; the first member (d
                    // 99) sets no arrow.
                    if (d < 7) cellri[itemcell[letztfumm]] = d;
                    letztfumm = i;
                    addtoselection(i);
                    PlayS(soundmark2, itemx[i]);
                }
            } else if (i != letztfumm) {
                // back onto the chain: cut it back to this member
                PlayS(soundmark1, itemx[i]);
                // Cutting back: chain A,B,C,D hovered at B gives n 2; C and D lose their marks,
                // the count becomes 2, and B, now last, loses its arrow.
                int n = 0;
                for (int p = 1; p <= 200; p++)
                    if (fummpipe[p] == i) n = p;
                if (n > 0) {
                    for (int p = n + 1; p <= 200; p++) {
                        int m = fummpipe[p];
                        if (m > 0) {
                            itembef[m] = 0;
                            cellri[itemcell[m]] = 0;
                            cellfumm[itemcell[m]] = 0;
                        }
                        fummpipe[p] = 0;
                    }
                    fummcount = n;
                    letztfumm = fummpipe[n];
                    cellri[itemcell[letztfumm]] = 0;
                }
            }
        }
    }
    // abwahl is 1 on every frame the button is up and after a lone bomb pick, 0 otherwise.
    if (leftdown == 0) abwahl = 1;
    return 0;
}

// Acts only on the first frame of a press. The group grows over seven passes through unselected
// neighbours of exactly the clicked kind, so no item is added twice and bombs join no group.
int make_groups() {
    abwahl = 0;
    if (!movesallowed()) return 0;
    int mi = maxitem;
    for (int i = 1; i <= mi; i++) {
        int k = itema[i];
        if (!movecandidate(k) || !itemhovered(i)) continue;
        cellglow[itemcell[i]] = 9;
        if (leftdown != 1 || leftdowncount != 1) continue;
        nixdo = 0;
        if (k == 10) {
            lonebomb(i);
        } else {
            addtoselection(i);
            for (int pass = 0; pass < 7; pass++)
                for (int ki = 1; ki <= mi; ki++) {
                    if (itembef[ki] <= 0 || itema[ki] <= 0) continue;
                    for (int kj = 1; kj <= mi; kj++)
                        if (itema[kj] > 0 && itema[kj] == itema[ki] && itembef[kj] == 0 && itemdir(ki, kj) > 0)
                            addtoselection(kj);
                }
        }
        abwahl = 1;
    }
    return 0;
}

}  // namespace marindel
