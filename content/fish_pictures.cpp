// The fish: ten species in four animation frames each, and the three order
// demand fields.
//
// Every fish faces right (the game mirrors it to swim left) and is centred
// on its picture. The frames swing the tail (straight, up, straight, down)
// and flap the side fin, so the four-frame cycle reads as one stroke.
//
// Sizes: a fish of the background is drawn at 0.7..1.0 of its picture by
// depth, and a customer sits at full size inside its order bubble (96, 112
// and 128 px across for orders of 1, 2 and 3 items), so
//   kinds 7, 8, 13..16 (small fish, customers of one-item orders): 84 x 64,
//   kinds 1, 2 (customers of two-item orders):                     96 x 72,
//   kinds 3, 4 (customers of three-item orders):                  108 x 84.
// Colours: 1 clownfish orange, 2 royal blue tang, 3 ochre pufferfish,
// 4 lavender angelfish, 7 lime chromis, 8 coral snapper, 13 teal mackerel,
// 14 sun-yellow butterflyfish, 15 magenta guppy, 16 navy-and-white damsel.
#include "content/gamepics_draw.h"

namespace databuild {

namespace {

enum class Tail { Fork, Fan, Round };
enum class Pattern { None, Bands, Stripes, Spots, Swoosh, EyeBand, BackSpots };

struct Species {
    int kind;
    int w, h;            // picture size
    double len, ht;      // body length and height
    double shift;        // body centre right of the picture centre (room for the tail)
    uint32_t body, fin, belly;
    Tail tail;
    double tailLen, tailHt;
    double dorsalHt, dorsalFrom, dorsalTo;  // fin height; its base from..to as fractions of len
    double analHt;
    Pattern pattern;
    uint32_t mark;       // colour of the pattern
    double eye;          // eye radius
};

const Species kSpecies[] = {
    {1, 96, 72, 62, 38, 8, 0xf27a1a, 0xf08a2a, 0xffc27a, Tail::Round, 20, 17, 11, -0.30, 0.18, 7,
     Pattern::Bands, 0xfdf8f0, 5.2},
    {2, 96, 72, 64, 42, 8, 0x2f64e0, 0x2a50c0, 0x7fb0ff, Tail::Fork, 20, 19, 9, -0.38, 0.30, 8,
     Pattern::Swoosh, 0x14205a, 5.0},
    {3, 108, 84, 70, 64, 8, 0xe0b23a, 0xd8a040, 0xfff1c0, Tail::Fan, 18, 16, 9, -0.30, -0.08, 8,
     Pattern::Spots, 0x8a5a22, 7.5},
    {4, 108, 84, 56, 52, 10, 0xb89cf0, 0xa488e0, 0xeee4ff, Tail::Fan, 18, 18, 24, -0.42, 0.10, 22,
     Pattern::Stripes, 0x5c3c9c, 5.0},
    {7, 84, 64, 50, 28, 6, 0x8fd23a, 0x7cc23a, 0xe0ffb0, Tail::Fork, 18, 14, 8, -0.30, 0.15, 5,
     Pattern::None, 0, 4.4},
    {8, 84, 64, 52, 30, 6, 0xf0584e, 0xe84a4a, 0xffc4b0, Tail::Fork, 18, 15, 9, -0.34, 0.18, 6,
     Pattern::None, 0, 4.4},
    {13, 84, 64, 58, 22, 5, 0x2ab0b0, 0x2a98a8, 0xdff4f0, Tail::Fork, 17, 14, 6, -0.20, 0.05, 4,
     Pattern::BackSpots, 0x13545a, 3.8},
    {14, 84, 64, 44, 38, 7, 0xffd21e, 0xf4c020, 0xfff2a0, Tail::Round, 14, 13, 12, -0.42, 0.12, 10,
     Pattern::EyeBand, 0x3a2410, 4.0},
    {15, 84, 64, 42, 24, 10, 0xe448b4, 0xff8a5a, 0xffc4ec, Tail::Fan, 26, 22, 7, -0.25, 0.05, 4,
     Pattern::None, 0, 4.0},
    {16, 84, 64, 50, 32, 6, 0x2a3e9a, 0x30489e, 0xb8d8ff, Tail::Fork, 17, 15, 9, -0.35, 0.20, 6,
     Pattern::Stripes, 0xf4f8ff, 4.2},
};

// Body outline: a rounded teardrop, nose to the right, narrowing into the
// tail root at the left.
void BodyPath(cairo_t* cr, const Species& s, double cx, double cy) {
    double xr = cx + s.len / 2, xl = cx - s.len / 2, xp = cx + s.len * 0.08;
    double top = s.ht / 2, bot = s.ht / 2 * 1.04, root = s.ht * 0.13;
    cairo_new_path(cr);
    cairo_move_to(cr, xr, cy + s.ht * 0.05);
    cairo_curve_to(cr, xr, cy - top * 0.6, xp + s.len * 0.24, cy - top, xp, cy - top);
    cairo_curve_to(cr, xp - s.len * 0.28, cy - top, xl + s.len * 0.12, cy - root, xl, cy - root);
    cairo_line_to(cr, xl, cy + root);
    cairo_curve_to(cr, xl + s.len * 0.12, cy + root, xp - s.len * 0.28, cy + bot, xp, cy + bot);
    cairo_curve_to(cr, xp + s.len * 0.24, cy + bot, xr, cy + bot * 0.6, xr, cy + s.ht * 0.05);
    cairo_close_path(cr);
}

// Tail at the body's root, turned by `swing` degrees about the root.
void TailPath(cairo_t* cr, const Species& s, double cx, double cy, double swing) {
    double root = s.ht * 0.13, tl = s.tailLen, th = s.tailHt;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx - s.len / 2 + 3, cy);
    cairo_rotate(cr, swing * M_PI / 180);
    cairo_scale(cr, 1 - 0.1 * std::fabs(swing) / 16, 1);
    cairo_move_to(cr, 2, -root);
    switch (s.tail) {
        case Tail::Fork:
            cairo_curve_to(cr, -tl * 0.4, -root, -tl * 0.8, -th, -tl, -th);
            cairo_curve_to(cr, -tl * 0.8, -th * 0.4, -tl * 0.6, -th * 0.1, -tl * 0.62, 0);
            cairo_curve_to(cr, -tl * 0.6, th * 0.1, -tl * 0.8, th * 0.4, -tl, th);
            cairo_curve_to(cr, -tl * 0.8, th, -tl * 0.4, root, 2, root);
            break;
        case Tail::Fan:
            cairo_curve_to(cr, -tl * 0.4, -root, -tl * 0.7, -th * 1.1, -tl, -th);
            cairo_curve_to(cr, -tl * 1.12, -th * 0.5, -tl * 1.12, th * 0.5, -tl, th);
            cairo_curve_to(cr, -tl * 0.7, th * 1.1, -tl * 0.4, root, 2, root);
            break;
        case Tail::Round:
            cairo_curve_to(cr, -tl * 0.3, -root * 1.2, -tl * 0.6, -th, -tl * 0.9, -th * 0.8);
            cairo_curve_to(cr, -tl * 1.1, -th * 0.4, -tl * 1.1, th * 0.4, -tl * 0.9, th * 0.8);
            cairo_curve_to(cr, -tl * 0.6, th, -tl * 0.3, root * 1.2, 2, root);
            break;
    }
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Back fin over the body (its base hides under the body) and the smaller
// fin underneath.
void DorsalPath(cairo_t* cr, const Species& s, double cx, double cy) {
    double x0 = cx + s.len * s.dorsalFrom, x1 = cx + s.len * s.dorsalTo, w = x1 - x0;
    double base = cy - s.ht * 0.32, tip = cy - s.ht / 2 - s.dorsalHt;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    cairo_curve_to(cr, x0 - w * 0.15, tip, x0 + w * 0.35, tip, x1, base);
    cairo_close_path(cr);
}

void AnalPath(cairo_t* cr, const Species& s, double cx, double cy) {
    double x0 = cx - s.len * 0.36, x1 = cx - s.len * 0.02, w = x1 - x0;
    double base = cy + s.ht * 0.32, tip = cy + s.ht / 2 + s.analHt;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, base);
    cairo_curve_to(cr, x0 - w * 0.1, tip, x0 + w * 0.4, tip, x1, base);
    cairo_close_path(cr);
}

// Side fin behind the gill, turned by `flap` degrees about its root.
void PectoralPath(cairo_t* cr, const Species& s, double cx, double cy, double flap) {
    double r = s.ht * 0.22;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + s.len * 0.14, cy + s.ht * 0.1);
    cairo_rotate(cr, (160 + flap) * M_PI / 180);
    cairo_move_to(cr, 0, -r * 0.25);
    cairo_curve_to(cr, r * 0.6, -r * 0.6, r * 1.4, -r * 0.35, r * 1.5, 0);
    cairo_curve_to(cr, r * 1.4, r * 0.35, r * 0.6, r * 0.6, 0, r * 0.25);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A fin or the tail: a flat gradient fill with a thin darker rim.
void Fin(cairo_t* cr, const std::function<void(cairo_t*)>& path, uint32_t col, double cy, double ht, double alpha) {
    path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - ht, 0, cy + ht);
    AddStop(g, 0, col, 0.30, alpha);
    AddStop(g, 1, col, -0.25, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBMix(cr, col, -0.55, 0.9);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Markings(cairo_t* cr, const Species& s, double cx, double cy) {
    double L = s.len, H = s.ht;
    auto band = [&](double x, double w, bool rim) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w / 2 + 2, cy - H);
        cairo_curve_to(cr, x - w / 2 - 3, cy - H * 0.2, x - w / 2 - 3, cy + H * 0.2, x - w / 2 + 2, cy + H);
        cairo_line_to(cr, x + w / 2 + 2, cy + H);
        cairo_curve_to(cr, x + w / 2 - 3, cy + H * 0.2, x + w / 2 - 3, cy - H * 0.2, x + w / 2 + 2, cy - H);
        cairo_close_path(cr);
        SetRGBMix(cr, s.mark, 0);
        cairo_fill_preserve(cr);
        if (rim) {
            cairo_set_line_width(cr, 1.6);
            cairo_set_source_rgba(cr, 0.16, 0.08, 0.05, 0.9);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    };
    switch (s.pattern) {
        case Pattern::None: break;
        case Pattern::Bands:  // clownfish: three white bands with dark rims
            band(cx + L * 0.27, L * 0.13, true);
            band(cx - L * 0.02, L * 0.15, true);
            band(cx - L * 0.40, L * 0.09, true);
            break;
        case Pattern::Stripes:
            for (int k = 0; k < 4; k++) band(cx + L * (0.22 - 0.19 * k), L * 0.075, false);
            break;
        case Pattern::Spots: {
            Rng rng(uint64_t(s.kind) * 977);
            for (int k = 0; k < 16; k++) {
                double a = rng.range(0, 2 * M_PI), r = std::sqrt(rng.uniform()) * 0.42;
                double x = cx + std::cos(a) * r * L, y = cy - H * 0.08 + std::sin(a) * r * H * 0.8;
                cairo_arc(cr, x, y, rng.range(1.6, 2.6), 0, 2 * M_PI);
                SetRGBMix(cr, s.mark, 0, 0.75);
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::Swoosh:  // blue tang: a dark curved band along the flank
            cairo_new_path(cr);
            cairo_move_to(cr, cx + L * 0.30, cy - H * 0.18);
            cairo_curve_to(cr, cx, cy - H * 0.48, cx - L * 0.28, cy - H * 0.05, cx - L * 0.46, cy + H * 0.02);
            cairo_curve_to(cr, cx - L * 0.22, cy + H * 0.10, cx - L * 0.10, cy - H * 0.26, cx + L * 0.30, cy - H * 0.18);
            cairo_close_path(cr);
            SetRGBMix(cr, s.mark, 0, 0.85);
            cairo_fill(cr);
            break;
        case Pattern::EyeBand:  // butterflyfish: a band through the eye, a spot near the tail
            band(cx + L * 0.30, L * 0.11, false);
            cairo_arc(cr, cx - L * 0.22, cy - H * 0.18, H * 0.1, 0, 2 * M_PI);
            SetRGBMix(cr, s.mark, 0, 0.9);
            cairo_fill(cr);
            break;
        case Pattern::BackSpots:
            for (int k = 0; k < 6; k++) {
                cairo_arc(cr, cx - L * 0.32 + k * L * 0.12, cy - H * 0.22 + (k % 2) * 2, 1.8, 0, 2 * M_PI);
                SetRGBMix(cr, s.mark, 0, 0.8);
                cairo_fill(cr);
            }
            break;
    }
}

void DrawFish(cairo_t* cr, const Species& s, int frame) {
    static const double kSwing[4] = {0, 1, 0, -1};  // tail
    static const double kFlap[4] = {1, 0, -1, 0};   // side fin
    double cx = s.w / 2.0 + s.shift, cy = s.h / 2.0 + 1;
    double swing = 16 * kSwing[frame - 1], flap = 18 * kFlap[frame - 1];
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    PathFn tail = [&](cairo_t* c) { TailPath(c, s, cx, cy, swing); };
    PathFn dorsal = [&](cairo_t* c) { DorsalPath(c, s, cx, cy); };
    PathFn anal = [&](cairo_t* c) { AnalPath(c, s, cx, cy); };
    PathFn body = [&](cairo_t* c) { BodyPath(c, s, cx, cy); };

    // soft shadow of the whole fish to the bottom-right
    cairo_push_group(cr);
    cairo_translate(cr, 1.6, 2.2);
    for (const PathFn* p : {&tail, &dorsal, &anal}) {
        (*p)(cr);
        cairo_set_source_rgba(cr, 0.0, 0.06, 0.12, 1);
        cairo_fill(cr);
    }
    body(cr);
    cairo_fill(cr);
    cairo_translate(cr, -1.6, -2.2);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.28);

    Fin(cr, tail, s.fin, cy, s.tailHt, 0.95);
    Fin(cr, dorsal, s.fin, cy, s.ht / 2 + s.dorsalHt, 0.95);
    Fin(cr, anal, s.fin, cy, s.ht / 2 + s.analHt, 0.95);

    // body: lit from the top-left, lighter belly, markings, highlight, rim
    body(cr);
    double rad = std::max(s.len, s.ht) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - rad * 0.3, cy - s.ht * 0.35, rad * 0.1, cx, cy, rad * 1.1);
    AddStop(g, 0.0, s.body, 0.45);
    AddStop(g, 0.5, s.body, 0.05);
    AddStop(g, 1.0, s.body, -0.30);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    cairo_pattern_t* belly = cairo_pattern_create_linear(0, cy, 0, cy + s.ht / 2);
    AddStop(belly, 0.0, s.belly, 0, 0.0);
    AddStop(belly, 0.7, s.belly, 0, 0.75);
    cairo_set_source(cr, belly);
    cairo_paint(cr);
    cairo_pattern_destroy(belly);
    Markings(cr, s, cx, cy);
    // gill line
    cairo_new_path(cr);
    cairo_arc(cr, cx + s.len * 0.02, cy, s.ht * 0.42, -0.9, 0.9);
    SetRGBMix(cr, s.body, -0.5, 0.45);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // highlight top-left
    cairo_save(cr);
    cairo_translate(cr, cx - s.len * 0.02, cy - s.ht * 0.28);
    cairo_scale(cr, s.len * 0.32, s.ht * 0.16);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* hl = cairo_pattern_create_linear(0, cy - s.ht * 0.45, 0, cy - s.ht * 0.12);
    cairo_pattern_add_color_stop_rgba(hl, 0, 1, 1, 1, 0.65);
    cairo_pattern_add_color_stop_rgba(hl, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, hl);
    cairo_fill(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);

    body(cr);
    SetRGBMix(cr, s.body, -0.6);
    cairo_set_line_width(cr, 1.7);
    cairo_stroke(cr);

    // side fin, see-through, over the body
    Fin(cr, [&](cairo_t* c) { PectoralPath(c, s, cx, cy, flap); }, s.fin, cy, s.ht * 0.3, 0.75);

    // eye with a glint, and a small smile
    double ex = cx + s.len / 2 - s.len * 0.17 - s.eye * 0.3, ey = cy - s.ht * 0.12;
    cairo_new_path(cr);
    cairo_arc(cr, ex, ey, s.eye, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.99, 0.99, 0.97);
    cairo_fill_preserve(cr);
    SetRGBMix(cr, s.body, -0.65);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_arc(cr, ex + s.eye * 0.18, ey + s.eye * 0.05, s.eye * 0.62, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.06, 0.08, 0.14);
    cairo_fill(cr);
    cairo_arc(cr, ex - s.eye * 0.05, ey - s.eye * 0.25, s.eye * 0.24, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    double mx = cx + s.len / 2 - 2.5, my = cy + s.ht * 0.12;
    cairo_new_path(cr);
    cairo_arc(cr, mx - 3, my - 3, 3.5, 0.2, 1.4);
    SetRGBMix(cr, s.body, -0.7, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// An order demand field: a glass plaque with one ring per wanted item
// (items sit on the 48-pixel grid), 16 + 48 n wide and 60 high.
void DemandField(cairo_t* cr, int n) {
    double w = 16 + 48 * n;
    Panel(cr, 2, 2, w - 7, 53, 20, 0.75);
    for (int k = 0; k < n; k++) {
        cairo_new_path(cr);
        cairo_arc(cr, 8 + 24 + 48 * k - 2, 28, 19, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.85, 0.98, 1.0, 0.16);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.85, 0.98, 1.0, 0.6);
        cairo_stroke(cr);
    }
}

}  // namespace

BUILD_STEP("fish_pictures") {
    for (const Species& s : kSpecies)
        for (int f = 1; f <= 4; f++)
            SavePicture(ctx, s.w, s.h, "data/fishes/f" + std::to_string(s.kind) + std::to_string(f) + ".png",
                    [&](cairo_t* cr) { DrawFish(cr, s, f); });
    // demand fields for orders of 1..3 items: 64 x 60, 112 x 60, 160 x 60
    for (int n = 1; n <= 3; n++)
        SavePicture(ctx, 16 + 48 * n, 60, "data/fishes/field" + std::to_string(n) + ".png",
                [&](cairo_t* cr) { DemandField(cr, n); });
}

}  // namespace databuild
