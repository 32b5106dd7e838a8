// The painting: the picture starts hidden and shows wherever the brush has
// passed with the button held. Painted areas are drawn through a pyramid of
// ever larger complete square blocks, so a painted area costs few draws.
#include <cmath>

#include "adventure/menu.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "shell/marindel.h"

namespace marindel {

// Only the first w x h cells listed in levels are used, all within the 640 x 448 area.
int rectopti2[500][500], rectopti4[500][500], rectopti8[500][500], rectopti16[500][500], rectopti32[500][500],
    rectopti64[500][500];

namespace {

// One step of the pyramid holds its cell table, its block side in pixels, and its number of blocks
// across and down. Each step halves the counts, from 320 x 224 blocks of size 2 down to 10 x 7
// blocks of size 64.
struct Level {
    int (*cells)[500];
    int size, w, h;
};
const Level levels[6] = {{rectopti2, 2, 320, 224},  {rectopti4, 4, 160, 112}, {rectopti8, 8, 80, 56},
                         {rectopti16, 16, 40, 28}, {rectopti32, 32, 20, 14}, {rectopti64, 64, 10, 7}};

// Marks bare pixels within radius 25 of (tx, ty), in picture pixels, as painted. Pixels already at
// 1 or 2 keep their value, and pixels outside 0..1024 by 0..838 are skipped.
void stamp(int tx, int ty) {
    for (int x = tx - 25; x <= tx + 25; x++)
        for (int y = ty - 25; y <= ty + 25; y++) {
            if (x < 0 || x > 1024 || y < 0 || y > 838) continue;
            double dx = x - tx, dy = y - ty;
            if (std::sqrt(dx * dx + dy * dy) < 25 && pix[x][y] == 0) pix[x][y] = 1;
        }
}

void paintstroke() {
    int dx = mx - altx, dy = my - alty;
    // A stamp falls about every 10 pixels of movement, both ends included. A 30-pixel move gives
    // count 4, with stamps at 0, 7.5, 15, 22.5 and 30 pixels. Subtracting pox and poy turns screen
    // pixels into picture pixels.
    float count = float(std::sqrt(double(dx) * dx + double(dy) * dy) * double(0.1f) + 1);
    for (int i = 0; i <= int(count); i++) {
        int tx = int(double(altx) + double(dx) * i / count - pox);
        int ty = int(double(alty) + double(dy) * i / count - poy);
        stamp(tx, ty);
    }
}

void buildpyramid() {
    // A 2 x 2 block counts when its top-left and bottom-right pixels are painted. All four of its
    // pixels then become 2, so reveal stops drawing them one by one. The pyramid is rebuilt from
    // scratch each frame.
    for (int bx = 0; bx < 320; bx++)
        for (int by = 0; by < 224; by++) {
            rectopti2[bx][by] = 0;
            if (pix[2 * bx][2 * by] > 0 && pix[2 * bx + 1][2 * by + 1] > 0) {
                pix[2 * bx][2 * by] = pix[2 * bx + 1][2 * by] = pix[2 * bx][2 * by + 1] = pix[2 * bx + 1][2 * by + 1] = 2;
                rectopti2[bx][by] = 1;
            }
        }
    feldcount = 0;
    // Each level merges four complete blocks from the level below into one and clears them, so
    // each pixel is drawn by at most one block. feldcount counts every 8 x 8 block formed, even
    // one later merged into a larger block.
    for (int l = 1; l < 6; l++) {
        const Level& up = levels[l];
        int(*low)[500] = levels[l - 1].cells;
        for (int bx = 0; bx < up.w; bx++)
            for (int by = 0; by < up.h; by++) {
                up.cells[bx][by] = 0;
                if (low[2 * bx][2 * by] == 1 && low[2 * bx + 1][2 * by] == 1 && low[2 * bx][2 * by + 1] == 1 &&
                    low[2 * bx + 1][2 * by + 1] == 1) {
                    low[2 * bx][2 * by] = low[2 * bx + 1][2 * by] = low[2 * bx][2 * by + 1] = low[2 * bx + 1][2 * by + 1] = 0;
                    up.cells[bx][by] = 1;
                    if (up.size == 8) feldcount++;
                }
            }
    }
}

// Draws the whole picture clipped to each complete block at every size, then clipped to each pixel
// still marked 1.
void reveal() {
    for (const Level& l : levels)
        for (int bx = 0; bx < l.w; bx++)
            for (int by = 0; by < l.h; by++) {
                if (l.cells[bx][by] != 1) continue;
                SetViewport(pox + l.size * bx, poy + l.size * by, l.size, l.size);
                DrawImage(ddstorybg, pox, poy);
            }
    for (int x = 0; x <= 640; x++)
        for (int y = 0; y <= 448; y++) {
            if (pix[x][y] != 1) continue;
            SetViewport(pox + x, poy + y, 1, 1);
            DrawImage(ddstorybg, pox, poy);
        }
}

}  // namespace

int magicpainting() {
    bool playing = winrun > 580 && ingame == 0 && pause == -1;
    feldcount = 0;
    if (playing) {
        if (leftdown == 1) paintstroke();
        buildpyramid();
        reveal();
        // The picture counts as done when more than 99% of its 80 x 56 = 4480 blocks of size 8 are
        // complete, that is 4436 or more. Setting 891 starts the completion sequence.
        if (feldcount > 4435.2) winrun = 891;
    }
    SetAlpha(1);
    SetViewport(0, 0, 1024, 768);
    // Outside play, the brush rests at (512, 484).
    int cx = playing ? mx : 512, cy = playing ? my : 484;
    double sx = 0, sy = 0;
    int press = 0;
    if (leftdown == 1 && ingame == 0) {
        // While the button is held, the brush head stretches by 0.02 per pixel moved since the
        // last frame, capped at ±0.2. A 15-pixel move right gives 0.3, which is held at 0.2 for a
        // scale of 1.2. The brush also dips 2 pixels and sparkles.
        sx = (cx - altx) * double(0.02f);
        sy = (cy - alty) * double(0.02f);
        press = 2;
        int ex = Rand(cx - 20, cx + 20);
        int ey = Rand(cy - 20, cy + 20);
        insteff(float(ex), float(ey), 4000 + Rand(1, 9), 0, 0);
    }
    sx = std::fmax(-0.2, std::fmin(0.2, sx));
    sy = std::fmax(-0.2, std::fmin(0.2, sy));
    double scx = 1 + sx, scy = 1 + sy;
    DrawImage(ddpinsel2, cx - 23, cy - 17 - press);
    SetScale(scx, scy);
    DrawImage(ddpinsel1, cx + 16 - scx * 32, cy + 16 - scy * 36 + press);
    SetScale(1, 1);
    DrawImage(ddpinsel3, cx + 11, cy + 11 + press);
    // The position is kept for the next frame's stroke and stretch.
    altx = cx;
    alty = cy;
    return 0;
}

}  // namespace marindel
