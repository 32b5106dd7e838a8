// Level files and the set-up of a board: cells, floor markers, borders, the
// first fill, pearls, stones, doors, order places, or a saved board.
#include <cstdio>

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "match3/game_borders.h"
#include "platform/platform.h"

namespace marindel {

// Pads the number to three digits, so n = 7 gives "data/levelz/m3/lvla007.lvl"; the 64-byte buffer
// is large enough for any int.
std::string levelfilename(int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "data/levelz/m3/lvla%03d.lvl", n);
    return buf;
}

// A level code the game knows: empty (-1 or less, 98), a cell (0..97) or
// an order place of 1..3 items (100..102).
static bool levelcode(int v) { return v <= 98 || (v >= 100 && v <= 102); }

// The 300 values of a level file into hla[1..300] as value + 1. A missing
// file, or a damaged one (cut short, or a code the game does not know),
// leaves every position empty.
void readlevelfile(int n) {
    // Cleared first so that a missing file leaves every position empty, with no codes left over
    // from the previous level.
    for (int k = 1; k <= 300; k++) hla[k] = 0;
    const std::string file = levelfilename(n);
    int f = ReadDataFile(file);
    if (f == 0) return;
    std::string damage;
    for (int k = 1; k <= 300 && damage.empty(); k++) {
        unsigned v = 0;
        int got = 0;
        // Each code is four bytes, least significant first: bytes 5, 0, 0, 0 give 5, which is
        // stored as hla 6 (a door cell). Eof is checked before every byte, so a got below 4 means
        // the file ended inside this code. Because v is cast to int, codes with the top bit set
        // become negative and pass as empty.
        for (; got < 4 && !Eof(f); got++) v |= unsigned(ReadByte(f) & 255) << (8 * got);
        if (got < 4) {
            damage = "cut short at code " + Str(k) + " of 300";
        } else if (!levelcode(int(v))) {
            // Reading stops at the first bad code, and the message names its position and value;
            // 99 and 103 or more are rejected here.
            damage = "code " + Str(k) + " is " + Str(int(v));
        } else {
            hla[k] = int(v) + 1;
        }
    }
    CloseFile(f);
    if (damage.empty()) return;
    // Any damage drops all 300 positions, including those read correctly before it.
    DamagedDataFile(file, damage);
    for (int k = 1; k <= 300; k++) hla[k] = 0;
}

int instcell(int x, int y, int a, int moss, int kaefer, int stone, int door) {
    // Takes the lowest slot with cella 0, searching from 1. It resets the cell's flash, mark,
    // arrow and border; the cell's item link is reset by preparelevelmatch3 and rebuilt by
    // item_slide.
    int c = 1;
    while (c < 500 && cella[c] != 0) c++;
    cella[c] = a;
    cellx[c] = x;
    celly[c] = y;
    cellmoss[c] = moss;
    cellbug[c] = kaefer;
    cellstone[c] = stone;
    celldoor[c] = door;
    cellglow[c] = 0;
    cellfumm[c] = 0;
    cellri[c] = 0;
    cellbord[c] = 0;
    return c;
}

int institem(int x, int y, int a, int fall) {
    int i = 1;
    while (i <= 150 && itema[i] != 0) i++;
    // Items live only in slots 1..150. A full table returns 151 and changes nothing.
    if (i > 150) return 151;
    itema[i] = a;
    itemx[i] = x;
    itemy[i] = y;
    itemf[i] = fall;
    // Every new item starts with no pearl colour (-1) and age 0, so drawitems fades it in over the
    // next 20 drawn frames.
    itemkaefcol[i] = -1;
    itemglow[i] = 0;
    itemfalldynamic[i] = 0;
    itemrumble[i] = 0;
    itembef[i] = 0;
    itemtipp[i] = 0;
    itemalter[i] = 0;
    itembombspreng[i] = 0;
    return i;
}

static bool validkind(int k) {
    // The kinds a saved board may hold: free, 1..7, bomb, mushroom, door and floor marker.
    return k == 0 || (k >= 1 && k <= 7) || k == 10 || k == 12 || k == 18 || k == 999;
}

int savedboardvalid(int slot) {
    // Slots 1..15 index the per-player save tables; any other slot is refused before an array is
    // read.
    if (slot < 1 || slot > 15) return 0;
    for (int c = 1; c <= 200; c++) {
        // The moss, stone and door flags of each saved cell must each be 0 or 1.
        for (int v : {cellloadmoss[slot][c], cellloadstone[slot][c], cellloaddoor[slot][c]})
            if (v != 0 && v != 1) return 0;
    }
    for (int i = 1; i <= 200; i++) {
        int k = itemloada[slot][i];
        if (!validkind(k)) return 0;
        if (k == 0) continue;
        int col = itemloadkaefcol[slot][i];
        // A pearl (kind 6) needs colour 1..4; every other kind must carry -1.
        if (k == 6 ? (col < 1 || col > 4) : col != -1) return 0;
        int x = itemloadx[slot][i];
        // x must be a board column, 48 i - 20 for i = 1..20 (28..940). y is only range-checked:
        // from -20, where new items appear above the board, to 748, the floor marker under the
        // last row (700 + 48).
        if ((x + 20) % 48 != 0 || x < 28 || x > 940) return 0;
        int y = itemloady[slot][i];
        if (y < -20 || y > 748) return 0;
    }
    // The orders are checked last and against omax, so omax must already be set for the level
    // being restored.
    return savedordersvalid(slot) ? 1 : 0;
}

// An order place is a level-file anchor (column/row on the 48-pixel grid).
static bool onanchor(int x, int y) {
    // Example: x = 76 gives (76 + 20) % 48 = 0, which is column 2. The y limit of 700 is row 15,
    // the last row of the level file.
    return (x + 20) % 48 == 0 && x >= 28 && x <= 940 && (y + 20) % 48 == 0 && y >= 28 && y <= 700;
}

bool savedordersvalid(int slot) {
    if (slot < 1 || slot > 15) return false;
    // After the count passes omax with moss still left, the orders already
    // on the board may complete too: at most eleven more.
    if (playerordercount[slot] < 0 || playerordercount[slot] > omax + 11) return false;
    for (int j = 1; j <= 12; j++) {
        int size = ordsize[slot][j];
        // Size 0 marks an unused order slot; only slots in use are tested for position, wait and
        // client.
        if (size < 0 || size > 3) return false;
        if (size > 0 && !onanchor(ordx[slot][j], ordy[slot][j])) return false;
        if (size > 0 && (ordwait[slot][j] < -50 || ordwait[slot][j] > maxordwait)) return false;
        if (playerorderprev[slot][j] != 0 && playerorderprev[slot][j] != 1) return false;
        int client = playerorderclient[slot][j];
        // Accepted client numbers are 1..4, 7, 8 and 13..16.
        if (size > 0 && !(client >= 1 && client <= 4) && client != 7 && client != 8 && !(client >= 13 && client <= 16))
            return false;
        for (int k = 1; k <= 6; k++) {
            int a = pof[slot][j][k], served = pofserve[slot][j][k];
            if (served != 0 && served != 1) return false;
            if (k > size && (a != 0 || (size > 0 && served != 0))) return false;
            // Wanted values are 0..5 or 101..105; values of 101..105 are accepted only with served
            // set to 1.
            if (!(a >= 0 && a <= 5) && !(a >= 101 && a <= 105)) return false;
            if (a > 100 && served != 1) return false;
        }
    }
    return true;
}


static int borderfor(int c) {
    // The offsets follow the column order of borderrules: above, below, left, right, then the four
    // diagonals.
    static const int dx[8] = {0, 0, -48, 48, -48, 48, -48, 48};
    static const int dy[8] = {-48, 48, 0, 0, -48, -48, 48, 48};
    bool has[8] = {};
    for (int d = 0; d < 8; d++) {
        // Neighbours are found by exact pixel position among cells 1..200, so the cell 48 px to
        // the right in the same row counts as the right neighbour whatever its slot.
        for (int k = 1; k <= 200; k++) {
            if (k != c && cella[k] > 0 && cellx[k] == cellx[c] + dx[d] && celly[k] == celly[c] + dy[d]) {
                has[d] = true;
                break;
            }
        }
    }
    return borderpiece(has);
}

// Stone or door in item slot j on cell c: empty the cells below it in its
// run, counting what it will release.
static void clearbelow(int j, int c) {
    // itemnew starts at 1 for the blocker itself and grows by one for each item removed: three
    // items removed gives 4.
    itemnew[j] = 1;
    for (int k = 1; k <= 200; k++) {
        // Items are visited in slot order, not by height, and the walk ends at the first floor
        // marker, stone or door met in that order.
        if (itema[k] > 0 && itemx[k] == cellx[c] && itemy[k] > celly[c]) {
            if (itema[k] == 999 || itema[k] == 7 || itema[k] == 18) break;
            itema[k] = 0;
            itemnew[j]++;
        }
    }
}

int preparelevelmatch3() {
    // The player slot, used for both the saved board and the order tables.
    int ak = aktplayer;
    trophywin = 0;
    geholfen = 0;
    gamerun = 0;

    // A level outside 1..200 reads level file 0 and gets an omax of 6.
    int n = (level >= 1 && level <= 200) ? levelzeiger[level] : 0;
    maxorderplaces = 0;
    // Orders to win grow by two per level file: file 1 needs 8, and file 22 and later are capped
    // at 50.
    omax = 2 * n + 6;
    if (omax > 50) omax = 50;

    // All 500 slots are cleared because instcell and institem take the first free slot.
    for (int i = 1; i <= 500; i++) {
        cella[i] = 0;
        itema[i] = 0;
        itemalter[i] = 0;
    }
    readlevelfile(n);

    // One test decides whether a saved board is taken over; a saved board
    // with impossible values is dropped and the level starts fresh.
    bool restore = adventure == 1 && adload[ak] == 1 && savedboardvalid(ak) == 1;
    // A save that is refused is forgotten, so it is not tried again.
    if (adload[ak] == 1 && !restore) adload[ak] = 0;

    // Order tables are reset only on a fresh start. A restore keeps the saved orders and count and
    // places no order places from the file.
    if (!restore) {
        for (int o = 1; o <= 22; o++) ordsize[ak][o] = 0;
        for (int o = 1; o <= 12; o++) {
            ordsize[ak][o] = 0;
            for (int p = 1; p <= 6; p++) {
                pof[ak][o][p] = 0;
                pofserve[ak][o][p] = 0;
                playerordercoin[ak][o][p] = 0;
            }
            playerorderrun[ak][o] = 0;
            playerorderrundir[ak][o] = 0;
            playerorderprev[ak][o] = 0;
            playerorderclient[ak][o] = 0;
            playerorderpartner[ak][o] = 0;
            ordx[ak][o] = 0;
            ordy[ak][o] = 0;
        }
        playerordercount[ak] = 0;
    }

    bugcount = 0;
    mosscount = 0;
    int orderplaces = 0;
    for (int j = 1; j <= 15; j++) {
        for (int i = 1; i <= 20; i++) {
            // Row j and column i of the level file, 20 codes per row. hla holds code + 1, so 1..98
            // are cells, 101..103 are order places, and 99 or 0 and below are empty.
            int h = hla[(j - 1) * 20 + i];
            int x = 48 * i - 20, y = 48 * j - 20;
            if (h > 0 && h < 99) {
                int moss = 0, bug = 0, stone = 0, door = 0;
                // h 4 is moss, 3 a pearl start (except on a restore, where pearls come from the
                // save), 5 a stone and 6 a door; any other cell code gives a plain cell.
                if (h == 4) {
                    moss = 1;
                    mosscount++;
                }
                if (h == 3 && !restore) {
                    bug = 1;
                    bugcount++;
                }
                if (h == 5) stone = 1;
                if (h == 6) door = 1;
                // The first row and column (x or y of 28) never get a cell, so on a board they
                // hold only order places.
                if (x > 50 && y > 50) instcell(x, y, 1, moss, bug, stone, door);
            } else if (h >= 101 && h <= 103 && !restore) {
                // order places of 1..3 items; the order tables serve twelve
                if (orderplaces < 12) {
                    orderplaces++;
                    // h - 100 gives the order size, 1..3.
                    instorder(x, y, h - 100, 0);
                }
            }
        }
    }

    // A floor marker goes one row below every cell. The next loop removes the markers covered by a
    // cell, leaving them only under the lowest cell of each column run, where falling stops and
    // pearls are rescued.
    for (int c = 1; c <= 200; c++)
        if (cella[c] > 0 && cellx[c] > 0) institem(cellx[c], celly[c] + 48, 999, 0);

    for (int c = 1; c <= 200; c++)
        if (cella[c] > 0) cellbord[c] = borderfor(c);

    for (int c = 1; c <= 200; c++) {
        if (cella[c] <= 0) continue;
        for (int j = 1; j <= 200; j++)
            if (itema[j] == 999 && itemx[j] == cellx[c] && itemy[j] == celly[c]) itema[j] = 0;
        // Each cell gets a random item; itemauswahl(0) can also return a bomb here.
        institem(cellx[c], celly[c], itemauswahl(0), 0);
    }

    for (int c = 1; c <= 200; c++) {
        if (cella[c] <= 0) continue;
        for (int j = 1; j <= 200; j++) {
            if (itema[j] <= 0 || itemx[j] != cellx[c] || itemy[j] != celly[c]) continue;
            if (cellbug[c] > 0) {
                itema[j] = 6;
                // The pearl colours widen with the level file: files 1..3 give only colour 1, file
                // 4 colours 1..2, file 5 colours 1..3, and file 6 and later all four.
                itemkaefcol[j] = Rand(1, 4);
                if (n < 6) itemkaefcol[j] = Rand(1, 3);
                if (n < 5) itemkaefcol[j] = Rand(1, 2);
                if (n < 4) itemkaefcol[j] = 1;
            }
            // A stone or door replaces the cell's item and empties the column below it through
            // clearbelow.
            if (cellstone[c] == 1) {
                itema[j] = 7;
                clearbelow(j, c);
            }
            if (celldoor[c] == 1) {
                itema[j] = 18;
                clearbelow(j, c);
            }
        }
    }

    // On a restore the fresh fill is thrown away, and slots 1..200 take the saved items, floor
    // markers included. Moss, stone and door flags come from the save, while the cells and their
    // borders stay as built from the level file.
    if (restore) {
        for (int i = 1; i <= 500; i++) itema[i] = 0;
        for (int i = 1; i <= 200; i++) {
            cellmoss[i] = cellloadmoss[ak][i];
            cellstone[i] = cellloadstone[ak][i];
            celldoor[i] = cellloaddoor[ak][i];
            itemx[i] = itemloadx[ak][i];
            itemy[i] = itemloady[ak][i];
            itema[i] = itemloada[ak][i];
            itemkaefcol[i] = itemloadkaefcol[ak][i];
        }
        points = adloadpoints[ak];
        // Balls in flight are not saved: their places wait for an item again.
        for (int o = 1; o <= 12; o++)
            for (int p = 1; p <= 6; p++)
                if (pof[ak][o][p] > 0 && pof[ak][o][p] < 100) pofserve[ak][o][p] = 0;
    }

    winrun = 0;
    loserun = 0;
    erstfumm = 0;
    fummcol = 0;
    letztfumm = 0;
    fummcount = 0;
    for (int i = 1; i <= 200; i++) fummpipe[i] = 0;
    // The links between items and cells are cleared here and rebuilt by item_slide for items at
    // rest.
    for (int i = 1; i <= 500; i++) {
        cellitem[i] = 0;
        itemcell[i] = 0;
    }
    gt3partner1 = 0;
    gt3partner2 = 0;
    gt3swap = 0;
    gt3swapdir = 0;
    gt3partner1fumm = 0;
    gt3partner2fumm = 0;
    // The save is used up: adload is cleared whether or not it was restored.
    adload[ak] = 0;
    sprengpilzrun = 0;
    gamerun = 0;
    return 0;
}

// Candidates for the opening re-roll: ordinary items, bombs and mushrooms.
static bool rerollable(int k) { return k > 0 && k < 999 && k != 6 && k != 7 && k != 18; }

static bool samekindat(int a, int x, int y) {
    // Matches only the exact kind at the exact pixel position.
    for (int j = 1; j <= maxitem; j++)
        if (itema[j] == a && itemx[j] == x && itemy[j] == y) return true;
    return false;
}

void makeno3groups() {
    bool changed = true;
    // Whole sweeps repeat until one changes nothing, because a re-rolled item can itself complete
    // a new line of three.
    while (changed) {
        changed = false;
        for (int pass = 0; pass < 2; pass++) {
            // Pass 0 tests the items above and below (dy 48); pass 1 tests those to the left and
            // right.
            int dx = pass == 0 ? 0 : 48, dy = pass == 0 ? 48 : 0;
            for (int i = 1; i <= maxitem; i++) {
                if (!rerollable(itema[i])) continue;
                if (!samekindat(itema[i], itemx[i] + dx, itemy[i] + dy)) continue;
                if (!samekindat(itema[i], itemx[i] - dx, itemy[i] - dy)) continue;
                // Only an item with a same-kind neighbour on both sides, the middle of three, is
                // re-rolled.
                itema[i] = itemauswahl(0);
                changed = true;
            }
        }
    }
}

}  // namespace marindel
