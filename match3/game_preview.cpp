// The level previews of the adventure map: every board level's file read
// once at loading time into a small preview board (cells, borders, order
// anchors, a sample filling), and its half-size drawing in the stage pop-up.
#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "match3/game_borders.h"
#include "shell/marindel.h"

namespace marindel {

// Takes the first slot of level l whose kind is 0, so a cell of kind 0 is never kept; 501 means l
// is outside 0..200 or all 500 slots are taken.
int instpreviewcell(int l, int x, int y, int a, int moss, int kaefer, int stone, int door) {
    if (l < 0 || l > 200) return 501;
    int c = 1;
    while (c <= 500 && preview_cella[l][c] != 0) c++;
    if (c > 500) return 501;
    preview_cella[l][c] = a;
    preview_cellx[l][c] = x;
    preview_celly[l][c] = y;
    preview_cellmoss[l][c] = moss;
    preview_cellbug[l][c] = kaefer;
    preview_cellstone[l][c] = stone;
    preview_celldoor[l][c] = door;
    preview_cellbord[l][c] = 0;
    return c;
}

// Same slot search over 150 item slots, 151 on failure; colour -1 marks an item drawn as an item
// picture rather than a pearl.
int instpreviewitem(int l, int x, int y, int a) {
    if (l < 0 || l > 200) return 151;
    int i = 1;
    while (i <= 150 && preview_itema[l][i] != 0) i++;
    if (i > 150) return 151;
    preview_itema[l][i] = a;
    preview_itemx[l][i] = x;
    preview_itemy[l][i] = y;
    preview_itemkaefcol[l][i] = -1;
    return i;
}

// Border piece of preview cell c: every preview cell counts as a
// neighbour, order anchors included.
static int previewborder(int l, int c) {
    // Offsets of the eight neighbours: above, below, left, right, then the four corners; only
    // slots 1..200 are searched.
    static const int dx[8] = {0, 0, -48, 48, -48, 48, -48, 48};
    static const int dy[8] = {-48, 48, 0, 0, -48, -48, 48, 48};
    bool has[8] = {};
    for (int d = 0; d < 8; d++) {
        for (int k = 1; k <= 200; k++) {
            if (k != c && preview_cella[l][k] > 0 && preview_cellx[l][k] == preview_cellx[l][c] + dx[d] &&
                preview_celly[l][k] == preview_celly[l][c] + dy[d]) {
                has[d] = true;
                break;
            }
        }
    }
    return borderpiece(has);
}

// Cells and items are cleared first because both insert functions take the first empty slot.
static void buildpreview(int l) {
    for (int s = 1; s <= 500; s++) {
        preview_cella[l][s] = 0;
        preview_itema[l][s] = 0;
    }
    readlevelfile(l);
    for (int j = 1; j <= 15; j++) {
        for (int i = 1; i <= 20; i++) {
            // hla, filled by readlevelfile, is a grid of 20 columns by 15 rows; entry i,j lands at
            // (48i,48j), and x>50 && y>50 drops column 1 and row 1. Entries 4, 3 and 5 set moss,
            // the kaefer flag and stone.
            int h = hla[(j - 1) * 20 + i];
            if (h <= 0) continue;
            int x = 48 * i, y = 48 * j;
            if (x > 50 && y > 50) instpreviewcell(l, x, y, h, h == 4 ? 1 : 0, h == 3 ? 1 : 0, h == 5 ? 1 : 0, 0);
        }
    }
    // Borders are worked out only after every cell exists, since each piece depends on all eight
    // neighbours.
    for (int c = 1; c <= 200; c++)
        if (preview_cella[l][c] > 0) preview_cellbord[l][c] = previewborder(l, c);
    // Cells of kind 99 and up, such as the order anchors above 100, get no sample item; the rest
    // get a random kind 1..5.
    for (int c = 1; c <= 200; c++)
        if (preview_cella[l][c] > 0 && preview_cella[l][c] < 99)
            instpreviewitem(l, preview_cellx[l][c], preview_celly[l][c], Rand(1, 5));
    for (int c = 1; c <= 200; c++) {
        if (preview_cella[l][c] <= 0) continue;
        int cx = preview_cellx[l][c], cy = preview_celly[l][c];
        for (int j = 1; j <= 200; j++) {
            if (preview_itema[l][j] <= 0 || preview_itemx[l][j] != cx || preview_itemy[l][j] != cy) continue;
            if (preview_cellbug[l][c] == 1) {
                preview_itema[l][j] = 6;
                int col = Rand(1, 4);
                // The checks run in order, so levels 1..3 get colour 1, level 4 colours 1..2,
                // level 5 colours 1..3 and later levels 1..4.
                if (l < 6) col = Rand(1, 3);
                if (l < 5) col = Rand(1, 2);
                if (l < 4) col = 1;
                preview_itemkaefcol[l][j] = col;
            }
            if (preview_cellstone[l][c] == 1) {
                preview_itema[l][j] = 7;
                // a preview has no floor: everything below the stone goes
                for (int k = 1; k <= 200; k++)
                    if (preview_itema[l][k] > 0 && preview_itemx[l][k] == cx && preview_itemy[l][k] > cy)
                        preview_itema[l][k] = 0;
            }
        }
    }
}

int load_for_preview_match3() {
    for (int l = 1; l <= 108; l++) buildpreview(l);
    return 0;
}

// zyklusitem runs with level set to l, and level is put back afterwards.
int mapzyklusitem(int l, int a) {
    int keep = level;
    level = l;
    int r = zyklusitem(a);
    level = keep;
    return r;
}

// A full-size board point in the preview: halved toward zero, then moved
// into the pop-up.
static int previewx(int x) { return x / 2 + 240; }
// E.g. the point (480,240) lands at (480,240); odd values lose their half pixel.
static int previewy(int y) { return y / 2 + 120; }

// Draws in layers: borders, then cells with moss and order anchors, then a spinning glow under
// each kaefer item, then the items on top.
int draw_preview_match3(int l, int mapl) {
    if (l < 1 || l > 200) return 0;
    SetScale(0.5, 0.5);
    for (int i = 1; i <= 200; i++) {
        int a = preview_cella[l][i], b = preview_cellbord[l][i];
        if (a >= 1 && a <= 98 && b > 0 && b <= 30)
            DrawImage(ddcellborder[b], previewx(preview_cellx[l][i]), previewy(preview_celly[l][i]));
    }
    for (int i = 1; i <= 200; i++) {
        int a = preview_cella[l][i];
        int x = previewx(preview_cellx[l][i]), y = previewy(preview_celly[l][i]);
        if (a >= 1 && a <= 98) {
            DrawImage(ddcell, x, y);
            if (preview_cellmoss[l][i] == 1) DrawImage(ddmoss, x, y);
        } else if (a > 100) {
            // anchors whose order size no level knows show nothing
            if (a > 103) continue;
            // Anchors 101..103 show an order of size a-100 with one of two fish chosen by slot
            // parity, e.g. 102 shows fish 1 or 2; anchors on the right half are mirrored.
            if (x < 512)
                SetScale(0.5, 0.5);
            else
                SetScale(-0.5, 0.5);
            static const int firstkind[4] = {0, 7, 1, 3};
            DrawImage(ddfisch[firstkind[a - 100] + i % 2][1], x, y);
            SetScale(0.5, 0.5);
            DrawImage(ddorderbubble[a - 100], x, y);
            SetScale(0.5, 0.5);
        }
    }
    for (int i = 1; i <= 200; i++) {
        if (preview_itema[l][i] != 6) continue;
        SetScale(0.075, 0.075);
        SetRotation(2.0 * frame);
        DrawImage(ddlogoglow, previewx(preview_itemx[l][i]), previewy(preview_itemy[l][i]));
    }
    SetRotation(0);
    SetScale(1, 1);
    for (int i = 1; i <= 200; i++) {
        SetScale(0.5, 0.5);
        int a = preview_itema[l][i], col = preview_itemkaefcol[l][i];
        int x = previewx(preview_itemx[l][i]), y = previewy(preview_itemy[l][i]);
        // Plain items use the item pictures mapped for map level mapl; kaefer items show the pearl
        // of their colour at 0.4 instead.
        if (a > 0 && col == -1) DrawImage(dditem[1][mapzyklusitem(mapl, a)], x, y);
        if (col > 0 && col <= 4) {
            SetScale(0.4, 0.4);
            DrawImage(ddpearl[col], x, y);
            SetRotation(0);
            SetBlend(ALPHABLEND);
            SetScale(1, 1);
        }
    }
    SetBlend(ALPHABLEND);
    SetScale(1, 1);
    return 0;
}

}  // namespace marindel
