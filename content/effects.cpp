// Pictures of the effect pool under data/effects/: glowing particles,
// soft glows, dirt chips, sparkle stars, the bomb flare, the dynamite and
// the rising bubbles. Every picture is drawn centred on its effect.
//
// The nine colours of the particle, glow, dirt and star tables, matching
// what the game sends in them:
//   1 sea green (green items, mushroom blasts)   2 coral red (red items)
//   3 pale aqua (the moss shot)                   4 sun yellow (yellow items,
//   5 violet (violet items, lilac pearls)           rose pearls, the shot)
//   6 turquoise (aqua pearls, doors)             7 sand (stones)
//   8 rose                                        9 deep blue (blue items,
//                                                   bombs, hints)
#include <algorithm>

#include "content/gamepics_draw.h"

namespace databuild {

static const uint32_t kColour[10] = {0,        0x3ad06a, 0xff5a48, 0x8ff0ff, 0xffd23a,
                                     0xb468ff, 0x2fd8c6, 0xcdb894, 0xff86c4, 0x4a86ff};

static void Rgb(uint32_t c, double& r, double& g, double& b) {
    r = ((c >> 16) & 255) / 255.0;
    g = ((c >> 8) & 255) / 255.0;
    b = (c & 255) / 255.0;
}

// Particle: a glowing ball with a white-hot core and a soft rim.
static void Particle(cairo_t* cr, uint32_t col, double size) {
    double c = size / 2, r, g, b;
    Rgb(col, r, g, b);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c - 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.00, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.22, Mix(r, 1, 0.6), Mix(g, 1, 0.6), Mix(b, 1, 0.6), 1);
    cairo_pattern_add_color_stop_rgba(p, 0.50, r, g, b, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.75, r, g, b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1.00, r, g, b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Glow: a bright soft halo with a faint ring at its edge.
static void Glow(cairo_t* cr, uint32_t col, double size) {
    double c = size / 2, r, g, b;
    Rgb(col, r, g, b);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c - 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0.00, Mix(r, 1, 0.75), Mix(g, 1, 0.75), Mix(b, 1, 0.75), 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.30, Mix(r, 1, 0.2), Mix(g, 1, 0.2), Mix(b, 1, 0.2), 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.65, r, g, b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.72, Mix(r, 1, 0.35), Mix(g, 1, 0.35), Mix(b, 1, 0.35), 0.4);
    cairo_pattern_add_color_stop_rgba(p, 0.82, r, g, b, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 1.00, r, g, b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Dirt: a small irregular chip, lit at the top-left. Moss (2) is a tufted
// clump, the door (6) a wooden splinter, the stone (7) a grey rock chip.
static void Dirt(cairo_t* cr, int n, double size) {
    uint32_t col = kColour[n];
    if (n == 2) col = 0x4f9a34;  // moss
    if (n == 6) col = 0xa8702e;  // door wood
    if (n == 7) col = 0x9a968c;  // stone
    double c = size / 2;
    Rng rng(100 + n);
    auto path = [&, seed = 100 + n](cairo_t* k) {
        Rng rr(seed);
        cairo_new_path(k);
        int corners = n == 6 ? 5 : 7;
        for (int q = 0; q < corners; q++) {
            double a = 2 * M_PI * q / corners + rr.range(-0.25, 0.25);
            double rad = (n == 6) ? (q % 2 == 0 ? c * 0.9 : c * 0.55) : c * rr.range(0.55, 0.85);
            double x = c + rad * std::cos(a), y = c + rad * std::sin(a) * (n == 6 ? 0.7 : 1.0);
            if (q == 0) cairo_move_to(k, x, y);
            else cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Glossy(cr, path, col, c, c, c * 0.8, 1.0, 0.45);
    if (n == 2) {  // a few blades on the moss clump
        for (int q = 0; q < 3; q++) {
            double x = c - 3 + 3 * q;
            cairo_move_to(cr, x, c);
            cairo_line_to(cr, x + rng.range(-1.5, 1.5), 2);
            cairo_set_line_width(cr, 1.1);
            SetRGBMix(cr, col, 0.35);
            cairo_stroke(cr);
        }
    }
}

// Sparkle star: four long points and four short ones over a round glow.
static void Star(cairo_t* cr, uint32_t col, double size) {
    double c = size / 2, r, g, b;
    Rgb(col, r, g, b);
    cairo_pattern_t* halo = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 0, Mix(r, 1, 0.5), Mix(g, 1, 0.5), Mix(b, 1, 0.5), 0.75);
    cairo_pattern_add_color_stop_rgba(halo, 1, r, g, b, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    for (int pass = 0; pass < 2; pass++) {
        double len = pass == 0 ? c - 2 : c * 0.55, w = pass == 0 ? c * 0.13 : c * 0.08;
        double turn = pass == 0 ? 0 : M_PI / 4;
        StarPath(cr, c, c, 4, len, w, turn - M_PI / 2);
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, len);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 0.35, Mix(r, 1, 0.55), Mix(g, 1, 0.55), Mix(b, 1, 0.55), 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0.1);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_arc(cr, c, c, c * 0.09, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
}

// Bomb flare (drawn with light blending): a warm round burst with rays.
static void Flare(cairo_t* cr, double size) {
    double c = size / 2;
    Rng rng(77);
    for (int q = 0; q < 14; q++) {
        double a = 2 * M_PI * q / 14 + rng.range(-0.1, 0.1), w = rng.range(0.05, 0.1), l = c * rng.range(0.7, 0.98);
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, l, a - w, a + w);
        cairo_close_path(cr);
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, l);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.55, 0.15, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 0.92, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 1, 0.86, 0.45, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 0.5, 0.15, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.9, 0.3, 0.1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Dynamite: a red stick with a fuse and a bright spark, lying diagonal so
// it reads while it spins.
static void Dynamite(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 20, 22);
    cairo_rotate(cr, -M_PI / 4);
    auto stick = [](cairo_t* k) { RoundedRect(k, -13, -6, 26, 12, 5); };
    Glossy(cr, stick, 0xd8342a, 0, 0, 12, 1.4, 0.55);
    for (int s = -1; s <= 1; s += 2) {  // paper bands
        cairo_rectangle(cr, s * 7 - 1.5, -6, 3, 12);
        cairo_set_source_rgba(cr, 0.98, 0.9, 0.72, 0.9);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 13, 0);
    cairo_curve_to(cr, 17, -2, 16, -6, 19, -7);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 0.35, 0.25, 0.15, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(32, 8, 0, 32, 8, 7);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 0.8, 0.2, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.4, 0.1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 32, 8, 7, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Bubble (drawn with light blending): a thin bright rim, a faint inside and
// a highlight at the top-left.
static void BubblePic(cairo_t* cr, double size) {
    double c = size / 2, rad = c - 1;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, rad * 0.2, c, c, rad);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 0.55, 0.85, 0.95, 0.06);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0.6, 0.9, 1.0, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 0.93, 0.85, 0.98, 1.0, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 0.7, 0.95, 1.0, 0.0);
    cairo_arc(cr, c, c, rad, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, c - rad * 0.38, c - rad * 0.38, std::max(1.0, rad * 0.22), 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    cairo_fill(cr);
}

BUILD_STEP("effects") {
    // bomb flare: 200 x 200; drawn at scale 0.2..1.2 it spreads over the
    // 110-pixel reach of a bomb
    SavePicture(ctx, 200, 200, "data/effects/bombflare.png", [](cairo_t* cr) { Flare(cr, 200); });
    // sparkle star: 128 x 128, drawn at scale up to 0.4
    SavePicture(ctx, 128, 128, "data/effects/glowstar.png", [](cairo_t* cr) { Star(cr, 0xffe9a0, 128); });
    for (int n = 1; n <= 9; n++) {
        std::string s = std::to_string(n);
        uint32_t col = kColour[n];
        // particle: 32 x 32; sparks and debris at scale up to 1.3, shots
        // and blasts at 0.9..2.4, the order ball at 0.3..1.1
        SavePicture(ctx, 32, 32, "data/effects/glb" + s + ".png", [col](cairo_t* cr) { Particle(cr, col, 32); });
        // glow: 96 x 96, drawn at scale 0.45..0.9 over an item of 48
        SavePicture(ctx, 96, 96, "data/effects/glo" + s + ".png", [col](cairo_t* cr) { Glow(cr, col, 96); });
        // dirt chip: 16 x 16, drawn at scale 1 shrinking to 0
        SavePicture(ctx, 16, 16, "data/effects/dirt" + s + ".png", [n](cairo_t* cr) { Dirt(cr, n, 16); });
        // coloured sparkle star: 128 x 128 like the white one
        SavePicture(ctx, 128, 128, "data/effects/glowstar" + s + ".png", [col](cairo_t* cr) { Star(cr, col, 128); });
    }
    // dynamite: 40 x 40, drawn at scale 0..1 while it spins
    SavePicture(ctx, 40, 40, "data/effects/dynamite.png", Dynamite);
    // bubbles: 6 sizes from 8 to 28 pixels, drawn at scale 1
    static const int kBubble[7] = {0, 8, 11, 14, 18, 22, 28};
    for (int n = 1; n <= 6; n++) {
        int size = kBubble[n];
        SavePicture(ctx, size, size, "data/effects/bubble" + std::to_string(n) + ".png",
                [size](cairo_t* cr) { BubblePic(cr, size); });
    }
}

}  // namespace databuild
