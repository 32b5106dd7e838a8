// The board: cell tile, moss, hit mask, selection mark, the 24 border
// pieces, the chain arrows, and the two heads-up frames of a board level.
#include "content/gamepics_draw.h"
#include "match3/game_borders.h"

namespace databuild {

// Board palette
static const uint32_t kTile = 0x08364a;      // deep sea glass
static const uint32_t kRim = 0xbfe9e4;       // pale aqua rim
static const uint32_t kRimDark = 0x0b3d52;

// cell2.png, 48 x 48: the tile of one cell, a nearly opaque rounded glass
// square (the board pitch is 48, so neighbouring tiles touch).
static void DrawTile(cairo_t* cr) {
    RoundedRect(cr, 0.5, 0.5, 47, 47, 7);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 48, 48);
    AddStop(g, 0, kTile, 0.14, 0.93);
    AddStop(g, 1, kTile, -0.30, 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // soft inner bevel: light top-left, dark bottom-right
    RoundedRect(cr, 2, 2, 44, 44, 6);
    cairo_set_line_width(cr, 1.4);
    cairo_pattern_t* b = cairo_pattern_create_linear(0, 0, 48, 48);
    cairo_pattern_add_color_stop_rgba(b, 0, 0.75, 0.95, 1.0, 0.40);
    cairo_pattern_add_color_stop_rgba(b, 0.5, 0.75, 0.95, 1.0, 0.05);
    cairo_pattern_add_color_stop_rgba(b, 1, 0.0, 0.05, 0.10, 0.35);
    cairo_set_source(cr, b);
    cairo_stroke(cr);
    cairo_pattern_destroy(b);
}

// moss.png, 48 x 48: tufts of sea moss covering the cell, thickest at its
// rim so it still shows around the item that rests on it.
static void DrawMoss(cairo_t* cr) {
    Rng rng(4242);
    RoundedRect(cr, 1, 1, 46, 46, 7);
    cairo_set_source_rgba(cr, 0.16, 0.42, 0.12, 0.78);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, 0, 0, 48, 48, 8);
    cairo_clip(cr);
    static const uint32_t greens[] = {0x2f7d1f, 0x4fa52c, 0x76c43a, 0x2a6a2a, 0x9bd65a};
    for (int k = 0; k < 150; k++) {
        double x = rng.range(0, 48), y = rng.range(0, 48);
        double edge = std::min(std::min(x, 48 - x), std::min(y, 48 - y));
        if (edge > 14 && rng.uniform() < 0.6) continue;
        double r = rng.range(1.5, 4.2);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetRGBMix(cr, greens[rng.next() % 5], 0.0, 0.85);
        cairo_fill(cr);
    }
    // a few light tips
    for (int k = 0; k < 26; k++) {
        double x = rng.range(2, 46), y = rng.range(2, 46);
        cairo_arc(cr, x, y, 1.0, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.82, 0.96, 0.55, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    RoundedRect(cr, 1, 1, 46, 46, 7);
    cairo_set_source_rgba(cr, 0.08, 0.25, 0.06, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// cellmask.png, 48 x 48: the pointer hit area of a cell, an opaque 46 x 46
// square so the areas of neighbouring cells never touch.
static void DrawMask(cairo_t* cr) {
    cairo_rectangle(cr, 1, 1, 46, 46);
    cairo_set_source_rgba(cr, 0.5, 0.8, 0.9, 1.0);
    cairo_fill(cr);
}

// cellmark.png, 48 x 48: the selection mark, a glowing golden frame.
static void DrawMark(cairo_t* cr) {
    for (int k = 3; k >= 1; k--) {
        RoundedRect(cr, 2, 2, 44, 44, 7);
        cairo_set_line_width(cr, 2.0 * k + 1);
        cairo_set_source_rgba(cr, 1.0, 0.86, 0.35, 0.22);
        cairo_stroke(cr);
    }
    RoundedRect(cr, 3, 3, 42, 42, 6);
    cairo_set_line_width(cr, 2.4);
    cairo_set_source_rgba(cr, 1.0, 0.95, 0.62, 1.0);
    cairo_stroke(cr);
    RoundedRect(cr, 5, 5, 38, 38, 5);
    cairo_set_source_rgba(cr, 1.0, 0.93, 0.55, 0.22);
    cairo_fill(cr);
}

// Outline of a border piece: the cell (8..56 in a 64 x 64 picture) grown by
// 8 px on each open side; sides with a neighbour run to the picture's edge
// (the neighbour's tile covers them). Corners where two open sides meet are
// rounded.
static void BorderShape(cairo_t* cr, const bool open[4], double inset) {
    // open: above, below, left, right
    double t = open[0] ? inset : -12, b = open[1] ? 64 - inset : 76;
    double l = open[2] ? inset : -12, r = open[3] ? 64 - inset : 76;
    double rad = 14 - inset;
    bool tl = open[0] && open[2], tr = open[0] && open[3], bl = open[1] && open[2], br = open[1] && open[3];
    cairo_new_path(cr);
    cairo_move_to(cr, l + (tl ? rad : 0), t);
    if (tr) cairo_arc(cr, r - rad, t + rad, rad, -M_PI / 2, 0);
    else cairo_line_to(cr, r, t);
    if (br) cairo_arc(cr, r - rad, b - rad, rad, 0, M_PI / 2);
    else cairo_line_to(cr, r, b);
    if (bl) cairo_arc(cr, l + rad, b - rad, rad, M_PI / 2, M_PI);
    else cairo_line_to(cr, l, b);
    if (tl) cairo_arc(cr, l + rad, t + rad, rad, M_PI, 3 * M_PI / 2);
    else cairo_line_to(cr, l, t);
    cairo_close_path(cr);
}

// border1..24.png, 64 x 64, drawn centred on the cell: the board's rim on
// the sides its rule finds open.
static void DrawBorder(cairo_t* cr, int rule) {
    bool open[4];
    for (int d = 0; d < 4; d++) open[d] = marindel::borderrules[rule][d] == -1;
    BorderShape(cr, open, 0);
    SetRGBA(cr, kRimDark, 0.95);
    cairo_fill(cr);
    BorderShape(cr, open, 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 20, 32, 32, 46);
    AddStop(g, 0, kRim, -0.2, 1.0);
    AddStop(g, 0.6, kRim, 0.15, 1.0);
    AddStop(g, 1, kRim, -0.25, 1.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    BorderShape(cr, open, 4.5);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
}

// arrow1..4.png, 26 x 26: a chain arrow on the edge between two cells,
// pointing right, left, down, up.
static void DrawArrow(cairo_t* cr, int dir) {
    static const double turn[5] = {0, 0, M_PI, M_PI / 2, -M_PI / 2};
    cairo_translate(cr, 13, 13);
    cairo_rotate(cr, turn[dir]);
    auto path = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, -9, -5);
        cairo_line_to(c, 1, -5);
        cairo_line_to(c, 1, -10);
        cairo_line_to(c, 11, 0);
        cairo_line_to(c, 1, 10);
        cairo_line_to(c, 1, 5);
        cairo_line_to(c, -9, 5);
        cairo_close_path(c);
    };
    path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.03, 0.2, 0.3, 1);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, 1.0, 0.97, 0.82, 1);
    cairo_fill(cr);
}

// Fills the current path as a heads-up band of deep glass, darkest at the
// screen edge (the top for the upper band), and outlines it.
static void GlassBand(cairo_t* cr, double y0, double y1, bool darkTop) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    double dark[4] = {0.02, 0.16, 0.27, 0.93}, light[4] = {0.05, 0.32, 0.45, 0.81};
    const double* a = darkTop ? dark : light;
    const double* b = darkTop ? light : dark;
    cairo_pattern_add_color_stop_rgba(g, 0, a[0], a[1], a[2], a[3]);
    cairo_pattern_add_color_stop_rgba(g, 1, b[0], b[1], b[2], b[3]);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 0.9);
    cairo_stroke(cr);
}

// A recessed counter pod of the heads-up frames.
static void Pod(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, h / 2);
    cairo_set_source_rgba(cr, 0.01, 0.10, 0.18, 0.75);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.55, 0.88, 0.92, 0.8);
    cairo_stroke(cr);
}

// m3uiup.png, 1024 x 88, drawn centred at (512, 44): the top band with the
// level title (y 0..30), the menu label (472..552, 30..62) and pods for the
// moss counter (digits right-aligned at x 159, y 22..52), the orders counter
// (x 323), the points (x 810) and the play time (x 933).
static void DrawTopFrame(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 1024, 0);
    cairo_line_to(cr, 1024, 58);
    for (int x = 1024; x >= 0; x -= 8) cairo_line_to(cr, x, 60 + 3 * std::sin(x * 0.025));
    cairo_close_path(cr);
    GlassBand(cr, 0, 64, true);
    // title plate in the middle
    RoundedRect(cr, 352, -20, 320, 50, 18);
    cairo_set_source_rgba(cr, 0.02, 0.12, 0.22, 0.55);
    cairo_fill(cr);
    Pod(cr, 66, 19, 104, 34);
    Pod(cr, 230, 19, 104, 34);
    Pod(cr, 676, 19, 146, 34);
    Pod(cr, 880, 19, 104, 34);  // the time is drawn from about x 893 to 971
    // moss tuft icon
    for (int k = 0; k < 7; k++) {
        cairo_arc(cr, 82 + k * 3.2, 40 - (k % 2) * 4, 4.5, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.30 + 0.05 * k, 0.68, 0.22, 1);
        cairo_fill(cr);
    }
    // order icon: a small bubble with a dot
    cairo_arc(cr, 253, 36, 9, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.75, 0.95, 1.0, 0.5);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.9, 1, 1, 0.95);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, 253, 37, 4, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1.0, 0.75, 0.3, 1);
    cairo_fill(cr);
}

// m3uidown.png, 1024 x 84, drawn centred at (512, 726): the bottom band
// with a raised plate for the three move-type buttons (x 402, 512, 622 at
// y 717) and sockets for the four power-up holders (x 106, 268, 756, 918).
static void DrawBottomFrame(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 84);
    for (int x = 0; x <= 1024; x += 8) cairo_line_to(cr, x, 30 + 3 * std::sin(x * 0.025 + 1));
    cairo_line_to(cr, 1024, 84);
    cairo_close_path(cr);
    GlassBand(cr, 28, 84, false);
    // button plate
    RoundedRect(cr, 336, 8, 352, 70, 26);
    cairo_set_source_rgba(cr, 0.03, 0.20, 0.32, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 0.9);
    cairo_stroke(cr);
    // holder sockets
    for (double x : {106.0, 268.0, 756.0, 918.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 70);
        cairo_scale(cr, 58, 14);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.01, 0.08, 0.15, 0.6);
        cairo_fill(cr);
    }
}

BUILD_STEP("board_pictures") {
    SavePicture(ctx, 48, 48, "data/match3/cell2.png", DrawTile);
    SavePicture(ctx, 48, 48, "data/match3/moss.png", DrawMoss);
    SavePicture(ctx, 48, 48, "data/match3/cellmask.png", DrawMask);
    SavePicture(ctx, 48, 48, "data/match3/cellmark.png", DrawMark);
    for (int n = 1; n <= 24; n++)
        SavePicture(ctx, 64, 64, "data/match3/border" + std::to_string(n) + ".png",
                [n](cairo_t* cr) { DrawBorder(cr, n); });
    for (int n = 1; n <= 4; n++)
        SavePicture(ctx, 26, 26, "data/match3/arrow" + std::to_string(n) + ".png",
                [n](cairo_t* cr) { DrawArrow(cr, n); });
    SavePicture(ctx, 1024, 88, "data/texts/m3uiup.png", DrawTopFrame);
    SavePicture(ctx, 1024, 84, "data/match3/m3uidown.png", DrawBottomFrame);
}

}  // namespace databuild
