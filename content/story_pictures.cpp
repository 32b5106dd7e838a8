// Pictures of the story pages: the tanker scene of the second page, the
// parchment, the frame over the whole screen, a strip of spreading oil and
// the four friends.
#include "content/gamepics_draw.h"

namespace databuild {
namespace {

void Disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void Ink(cairo_t* cr, double w) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.05, 0.12, 0.2, 0.95);
    cairo_stroke(cr);
}

// A friendly eye looking to the right.
void Eye(cairo_t* cr, double x, double y, double r) {
    Disc(cr, x, y, r);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    Ink(cr, 1.5);
    Disc(cr, x + r * 0.3, y, r * 0.55);
    cairo_set_source_rgb(cr, 0.05, 0.08, 0.12);
    cairo_fill(cr);
    Disc(cr, x + r * 0.1, y - r * 0.25, r * 0.2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

// bgtanker.png, 1024 x 768: the second page: a tanker run aground on the
// rocks above the reef, oil pouring from its torn hull into the water.
void TankerScene(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.36, 0.44);
    cairo_pattern_add_color_stop_rgb(g, 0.16, 0.45, 0.52, 0.58);
    cairo_pattern_add_color_stop_rgb(g, 0.17, 0.16, 0.42, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.04, 0.14, 0.24);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // storm clouds
    Rng rng(31);
    for (int k = 0; k < 14; k++) {
        Ellipse(cr, rng.range(0, 1024), rng.range(10, 90), rng.range(60, 140), rng.range(18, 36));
        cairo_set_source_rgba(cr, 0.2, 0.22, 0.28, 0.55);
        cairo_fill(cr);
    }
    // rocks breaking the surface
    cairo_move_to(cr, 520, 768);
    cairo_line_to(cr, 560, 300);
    cairo_line_to(cr, 610, 110);
    cairo_line_to(cr, 680, 150);
    cairo_line_to(cr, 760, 120);
    cairo_line_to(cr, 820, 320);
    cairo_line_to(cr, 900, 768);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.22, 0.24, 0.28);
    cairo_fill(cr);
    // the tanker, tilted on the rocks
    cairo_save(cr);
    cairo_translate(cr, 430, 118);
    cairo_rotate(cr, 0.12);
    cairo_move_to(cr, -300, -40);
    cairo_line_to(cr, 290, -40);
    cairo_line_to(cr, 250, 40);
    cairo_line_to(cr, -270, 40);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.58, 0.16, 0.12);
    cairo_fill_preserve(cr);
    Ink(cr, 3);
    cairo_rectangle(cr, -300, -40, 590, 18);
    cairo_set_source_rgb(cr, 0.18, 0.2, 0.24);
    cairo_fill(cr);
    cairo_rectangle(cr, 170, -110, 80, 72);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.88);
    cairo_fill_preserve(cr);
    Ink(cr, 2.5);
    for (int k = 0; k < 3; k++) {
        cairo_rectangle(cr, 180 + 22 * k, -96, 14, 12);
        cairo_set_source_rgb(cr, 0.3, 0.5, 0.6);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 205, -150, 16, 40);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.32);
    cairo_fill(cr);
    // the tear in the hull
    cairo_move_to(cr, 60, 0);
    cairo_line_to(cr, 90, 36);
    cairo_line_to(cr, 110, 8);
    cairo_line_to(cr, 130, 38);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // oil pouring down and spreading
    cairo_move_to(cr, 520, 170);
    cairo_curve_to(cr, 480, 300, 560, 420, 420, 560);
    cairo_curve_to(cr, 300, 680, 160, 600, 60, 720);
    cairo_line_to(cr, 0, 768);
    cairo_line_to(cr, 420, 768);
    cairo_curve_to(cr, 520, 620, 600, 420, 560, 170);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.06, 0.05, 0.05, 0.85);
    cairo_fill(cr);
    for (int k = 0; k < 9; k++) {
        Ellipse(cr, rng.range(60, 560), rng.range(260, 720), rng.range(30, 80), rng.range(12, 26));
        cairo_set_source_rgba(cr, 0.08, 0.06, 0.07, 0.7);
        cairo_fill(cr);
    }
    // greyed corals under the oil
    for (int k = 0; k < 7; k++) {
        double x = 60 + 140 * k;
        cairo_move_to(cr, x, 768);
        cairo_line_to(cr, x, 700);
        cairo_line_to(cr, x - 20, 660);
        cairo_move_to(cr, x, 710);
        cairo_line_to(cr, x + 22, 670);
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgb(cr, 0.45, 0.45, 0.47);
        cairo_stroke(cr);
    }
}

// storyperg.png, 760 x 300, centred on the parchment's y (settling at 678):
// a scroll of parchment whose four text lines run from 75 px above to 37 px
// below its centre.
void Parchment(cairo_t* cr) {
    RoundedRect(cr, 26, 20, 708, 268, 18);
    cairo_set_source_rgba(cr, 0.1, 0.06, 0.02, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 20, 14, 720, 264, 18);
    cairo_pattern_t* g = cairo_pattern_create_radial(380, 140, 60, 380, 140, 420);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.99, 0.95, 0.82);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.88, 0.76, 0.52);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.52, 0.36, 0.18);
    cairo_stroke(cr);
    // rolled ends
    for (double x : {14.0, 746.0}) {
        RoundedRect(cr, x - 14, 4, 28, 284, 14);
        cairo_pattern_t* r = cairo_pattern_create_linear(x - 14, 0, x + 14, 0);
        cairo_pattern_add_color_stop_rgb(r, 0, 0.66, 0.5, 0.3);
        cairo_pattern_add_color_stop_rgb(r, 0.5, 0.96, 0.88, 0.68);
        cairo_pattern_add_color_stop_rgb(r, 1, 0.6, 0.44, 0.24);
        cairo_set_source(cr, r);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(r);
        cairo_set_line_width(cr, 2);
        cairo_set_source_rgb(cr, 0.45, 0.3, 0.15);
        cairo_stroke(cr);
    }
    // the text stays on a mid-toned ground, so the light heading and the
    // dark lines read alike
    RoundedRect(cr, 70, 58, 620, 164, 14);
    cairo_set_source_rgba(cr, 0.39, 0.50, 0.56, 0.9);
    cairo_fill(cr);
}

// storyborder.png, 1024 x 768: a thin frame around the whole screen, so
// the parchment's lower lines and the buttons stay in the open.
void StoryBorder(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    RoundedRect(cr, 12, 12, 1000, 744, 30);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.34, 0.46, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.18, 0.32, 0.97);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, 12, 12, 1000, 744, 30);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 0.93, 0.80, 0.52, 1);
    cairo_stroke(cr);
}

// oil.png, 1120 x 64: one strip of the spreading oil, wide enough to sway
// 30 px to each side and still cover the screen. Sixteen strips lie edge to
// edge down the screen, so the film covers the whole strip height and its
// darker blotches vary only across.
void OilStrip(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 1120, 64);
    cairo_pattern_t* base = cairo_pattern_create_linear(0, 0, 0, 64);
    cairo_pattern_add_color_stop_rgba(base, 0, 0.12, 0.10, 0.10, 0.30);
    cairo_pattern_add_color_stop_rgba(base, 0.5, 0.10, 0.08, 0.08, 0.38);
    cairo_pattern_add_color_stop_rgba(base, 1, 0.12, 0.10, 0.10, 0.30);
    cairo_set_source(cr, base);
    cairo_fill(cr);
    cairo_pattern_destroy(base);
    Rng rng(77);
    for (int k = 0; k < 26; k++) {
        double x = rng.range(0, 1120), w = rng.range(50, 130), y = rng.range(16, 48);
        Ellipse(cr, x, y, w, rng.range(10, 18));
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 2, x, y, w);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.05, 0.06, 0.30);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.05, 0.06, 0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // a faint rainbow sheen
    for (int k = 0; k < 6; k++) {
        Ellipse(cr, rng.range(50, 1070), rng.range(20, 44), rng.range(30, 60), 5);
        cairo_set_source_rgba(cr, 0.5, 0.3, 0.7, 0.15);
        cairo_fill(cr);
    }
}

// storych1..4.png, 130 x 130: the four friends. 1 a little orange fish,
// 2 a turtle, 3 a round pufferfish, 4 an octopus; each with the marking
// colour of the power-up it brings.
void Friend(cairo_t* cr, int n) {
    const uint32_t body[5] = {0, 0xff9a3a, 0x5cc06a, 0x5ab0f0, 0xc070e0};
    switch (n) {
        case 1:
            cairo_move_to(cr, 22, 65);
            cairo_line_to(cr, 4, 40);
            cairo_line_to(cr, 4, 90);
            cairo_close_path(cr);
            SetRGBA(cr, 0xff7a2a);
            cairo_fill_preserve(cr);
            Ink(cr, 2);
            Glossy(cr, [](cairo_t* c) { Ellipse(c, 70, 65, 48, 34); }, body[1], 70, 65, 48);
            for (int k = 0; k < 2; k++) {
                cairo_move_to(cr, 55 + 16 * k, 34);
                cairo_curve_to(cr, 50 + 16 * k, 60, 60 + 16 * k, 80, 55 + 16 * k, 96);
                cairo_set_line_width(cr, 6);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
                cairo_stroke(cr);
            }
            Eye(cr, 96, 56, 10);
            cairo_arc(cr, 104, 76, 7, 0.2, 1.6);
            Ink(cr, 2);
            break;
        case 2:
            for (int k = 0; k < 4; k++) {
                Ellipse(cr, k < 2 ? 36 : 94, k % 2 ? 96 : 44, 16, 10);
                SetRGBA(cr, 0x9ad88a);
                cairo_fill_preserve(cr);
                Ink(cr, 1.5);
            }
            Disc(cr, 112, 66, 14);
            SetRGBA(cr, 0x9ad88a);
            cairo_fill_preserve(cr);
            Ink(cr, 2);
            Glossy(cr, [](cairo_t* c) { Ellipse(c, 62, 70, 44, 34); }, body[2], 62, 70, 44);
            for (int k = -1; k <= 1; k++) {
                StarPath(cr, 62 + 24 * k, 70, 6, 12, 10, 0);
                cairo_set_source_rgba(cr, 0.1, 0.35, 0.15, 0.45);
                cairo_fill(cr);
            }
            Eye(cr, 116, 62, 5);
            break;
        case 3:
            for (int k = 0; k < 12; k++) {
                double a = k * M_PI / 6;
                cairo_move_to(cr, 65 + 44 * std::cos(a), 65 + 44 * std::sin(a));
                cairo_line_to(cr, 65 + 56 * std::cos(a), 65 + 56 * std::sin(a));
            }
            Ink(cr, 3);
            Glossy(cr, [](cairo_t* c) { Disc(c, 65, 65, 46); }, body[3], 65, 65, 46);
            Eye(cr, 80, 52, 11);
            Eye(cr, 52, 52, 9);
            Disc(cr, 70, 84, 6);
            Ink(cr, 2);
            break;
        default:
            for (int k = 0; k < 6; k++) {
                double x = 22 + 17 * k;
                cairo_move_to(cr, x, 70);
                cairo_curve_to(cr, x - 10, 95, x + 12, 105, x - 4, 124);
                cairo_set_line_width(cr, 9);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                SetRGBA(cr, 0xa858c8);
                cairo_stroke(cr);
            }
            Glossy(cr, [](cairo_t* c) { Ellipse(c, 65, 52, 44, 42); }, body[4], 65, 52, 44);
            Eye(cr, 80, 52, 10);
            Eye(cr, 50, 52, 10);
            cairo_arc(cr, 65, 70, 10, 0.3, M_PI - 0.3);
            Ink(cr, 2);
            break;
    }
}

}  // namespace

BUILD_STEP("story pictures") {
    {
        cairo_surface_t* s = NewSurface(1024, 768);
        cairo_t* cr = cairo_create(s);
        TankerScene(cr);
        cairo_destroy(cr);
        SavePng(s, OutPath(ctx, "data/bg/bgtanker.png"));
        cairo_surface_destroy(s);
    }
    SavePicture(ctx, 760, 300, "data/story/storyperg.png", Parchment);
    SavePicture(ctx, 1024, 768, "data/story/storyborder.png", StoryBorder);
    SavePicture(ctx, 1120, 64, "data/story/oil.png", OilStrip);
    for (int n = 1; n <= 4; n++)
        SavePicture(ctx, 130, 130, "data/story/storych" + std::to_string(n) + ".png",
                    [n](cairo_t* cr) { Friend(cr, n); });
}

}  // namespace databuild
