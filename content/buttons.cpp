// Button faces, the move-type buttons, the slider knob and the two pointer
// hit masks.
//
// Captions are drawn by the game over the faces: 21-22 px above the centre
// for the flat faces (their text sits across the middle), 48 px below the
// centre for the round faces 6 and 7 and 55 px below for face 8 (so those
// stay within about 44 and 50 px of their centre). Faces 1, 3 and 9 carry
// the dark caption font, so they are light (sand and pearl); the others
// carry the light caption font, so they are deep sea colours.
#include <cmath>

#include "content/builder.h"

namespace databuild {

namespace {

struct FaceColours {
    uint32_t top, bottom, rim, shine;
};

constexpr FaceColours kSand{0xfff3d2, 0xe6c98c, 0x8a5f24, 0xffffff};
constexpr FaceColours kTeal{0x3bb7c4, 0x0d5c73, 0x06313f, 0xd9fbff};
constexpr FaceColours kCoral{0xff9f7a, 0xc9503a, 0x5a1d12, 0xfff0e6};
constexpr FaceColours kDeep{0x3a7fd0, 0x163f86, 0x0a1f48, 0xe0f0ff};
constexpr FaceColours kKelp{0x7fd36a, 0x2f7d3a, 0x133a1a, 0xf0ffe8};

void Gradient(cairo_t* cr, double y0, double y1, uint32_t a, uint32_t b) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, ((a >> 16) & 255) / 255.0, ((a >> 8) & 255) / 255.0, (a & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((b >> 16) & 255) / 255.0, ((b >> 8) & 255) / 255.0, (b & 255) / 255.0);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

// A glossy rounded bar filling the picture (2 px kept for the soft shadow).
void FlatFace(cairo_t* cr, int w, int h, const FaceColours& c) {
    double r = h * 0.45;
    RoundedRect(cr, 3, 4, w - 4, h - 5, r);
    SetRGBA(cr, 0x021820, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 1.5, 1.5, w - 5, h - 5, r);
    Gradient(cr, 1, h - 4, c.top, c.bottom);
    cairo_fill_preserve(cr);
    SetRGBA(cr, c.rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, 6, 4, w - 15, (h - 6) * 0.42, r * 0.7);
    SetRGBA(cr, c.shine, 0.38);
    cairo_fill(cr);
}

// A round bubble face with an emblem drawn by `emblem` around the centre.
template <typename F>
void RoundFace(cairo_t* cr, int w, int h, const FaceColours& c, F emblem) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 4;
    cairo_arc(cr, cx + 2, cy + 3, r, 0, 2 * M_PI);
    SetRGBA(cr, 0x021820, 0.35);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, ((c.top >> 16) & 255) / 255.0, ((c.top >> 8) & 255) / 255.0,
                                     (c.top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((c.bottom >> 16) & 255) / 255.0, ((c.bottom >> 8) & 255) / 255.0,
                                     (c.bottom & 255) / 255.0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBA(cr, c.rim);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    emblem(cx, cy, r);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.3, cy - r * 0.55);
    cairo_scale(cr, r * 0.5, r * 0.22);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRGBA(cr, c.shine, 0.35);
    cairo_fill(cr);
}

void Save(const Context& ctx, cairo_surface_t* s, const char* path) {
    SavePng(s, OutPath(ctx, path));
    cairo_surface_destroy(s);
}

template <typename F>
void Picture(const Context& ctx, const char* path, int w, int h, F draw) {
    cairo_surface_t* s = NewSurface(w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr, w, h);
    cairo_destroy(cr);
    Save(ctx, s, path);
}

// A five-pointed star.
void Star(cairo_t* cr, double cx, double cy, double ro, double ri) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; i++) {
        double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? ri : ro;
        if (i == 0)
            cairo_move_to(cr, cx + r * cos(a), cy + r * sin(a));
        else
            cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
    }
    cairo_close_path(cr);
}

// A small glossy item ball for the move-type emblems.
void Ball(cairo_t* cr, double x, double y, double r, uint32_t col) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetRGBA(cr, col);
    cairo_fill_preserve(cr);
    SetRGBA(cr, 0x06313f);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * M_PI);
    SetRGBA(cr, 0xffffff, 0.7);
    cairo_fill(cr);
}

}  // namespace

BUILD_STEP("buttons") {
    // Flat faces. button1: the map's play button (200 x 60); button2 and
    // button4: spare deep faces (170 x 54); button3: the pop-ups' and menus'
    // button (146 x 48: its neighbours stand 150 px apart); button9: a small
    // button (140 x 40, caption 17 px above the centre).
    Picture(ctx, "data/ui/button1.png", 200, 60, [](cairo_t* cr, int w, int h) { FlatFace(cr, w, h, kSand); });
    Picture(ctx, "data/ui/button2.png", 170, 54, [](cairo_t* cr, int w, int h) { FlatFace(cr, w, h, kTeal); });
    Picture(ctx, "data/ui/button3.png", 146, 48, [](cairo_t* cr, int w, int h) { FlatFace(cr, w, h, kSand); });
    Picture(ctx, "data/ui/button4.png", 170, 54, [](cairo_t* cr, int w, int h) { FlatFace(cr, w, h, kCoral); });
    Picture(ctx, "data/ui/button9.png", 140, 40, [](cairo_t* cr, int w, int h) { FlatFace(cr, w, h, kSand); });

    // Round main-menu faces: 6 the trophy room (a cup), 7 the champions (a
    // star), both 88 x 88; 8 the play button (a play arrow), 100 x 100.
    Picture(ctx, "data/ui/button6.png", 88, 88, [](cairo_t* cr, int w, int h) {
        RoundFace(cr, w, h, kCoral, [cr](double cx, double cy, double r) {
            double s = r / 40;
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 16 * s, cy - 18 * s);
            cairo_line_to(cr, cx + 16 * s, cy - 18 * s);
            cairo_curve_to(cr, cx + 16 * s, cy + 2 * s, cx + 8 * s, cy + 6 * s, cx + 3 * s, cy + 7 * s);
            cairo_line_to(cr, cx + 3 * s, cy + 13 * s);
            cairo_line_to(cr, cx + 11 * s, cy + 19 * s);
            cairo_line_to(cr, cx - 11 * s, cy + 19 * s);
            cairo_line_to(cr, cx - 3 * s, cy + 13 * s);
            cairo_line_to(cr, cx - 3 * s, cy + 7 * s);
            cairo_curve_to(cr, cx - 8 * s, cy + 6 * s, cx - 16 * s, cy + 2 * s, cx - 16 * s, cy - 18 * s);
            cairo_close_path(cr);
            SetRGBA(cr, 0xffd24a);
            cairo_fill_preserve(cr);
            SetRGBA(cr, 0x5a3200);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        });
    });
    Picture(ctx, "data/ui/button7.png", 88, 88, [](cairo_t* cr, int w, int h) {
        RoundFace(cr, w, h, kDeep, [cr](double cx, double cy, double r) {
            Star(cr, cx, cy + r * 0.05, r * 0.55, r * 0.24);
            SetRGBA(cr, 0xffe066);
            cairo_fill_preserve(cr);
            SetRGBA(cr, 0x5a3a00);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        });
    });
    Picture(ctx, "data/ui/button8.png", 100, 100, [](cairo_t* cr, int w, int h) {
        RoundFace(cr, w, h, kKelp, [cr](double cx, double cy, double r) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 0.28, cy - r * 0.45);
            cairo_line_to(cr, cx + r * 0.5, cy);
            cairo_line_to(cr, cx - r * 0.28, cy + r * 0.45);
            cairo_close_path(cr);
            SetRGBA(cr, 0xfffbe8);
            cairo_fill_preserve(cr);
            SetRGBA(cr, 0x133a1a);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        });
    });

    // Move-type buttons on the board's bottom frame, 110 px apart: 100 x 56
    // each, in the order swaps, chains, groups.
    Picture(ctx, "data/texts/gtbutt1.png", 100, 56, [](cairo_t* cr, int w, int h) {
        FlatFace(cr, w, h, kTeal);
        Ball(cr, 32, 27, 10, 0xffb13b);
        Ball(cr, 66, 27, 10, 0x7ad3ff);
        SetRGBA(cr, 0xffffff);
        cairo_set_line_width(cr, 2.5);
        cairo_arc(cr, 49, 30, 16, M_PI * 1.15, M_PI * 1.85);
        cairo_stroke(cr);
        cairo_arc_negative(cr, 49, 24, 16, M_PI * 0.85, M_PI * 0.15);
        cairo_stroke(cr);
    });
    Picture(ctx, "data/texts/gtbutt2.png", 100, 56, [](cairo_t* cr, int w, int h) {
        FlatFace(cr, w, h, kTeal);
        SetRGBA(cr, 0xffffff);
        cairo_set_line_width(cr, 3);
        cairo_move_to(cr, 24, 34);
        cairo_line_to(cr, 42, 20);
        cairo_line_to(cr, 60, 34);
        cairo_line_to(cr, 76, 20);
        cairo_stroke(cr);
        Ball(cr, 24, 34, 8, 0xff7aa8);
        Ball(cr, 42, 20, 8, 0xff7aa8);
        Ball(cr, 60, 34, 8, 0xff7aa8);
        Ball(cr, 76, 20, 8, 0xff7aa8);
    });
    Picture(ctx, "data/texts/gtbutt3.png", 100, 56, [](cairo_t* cr, int w, int h) {
        FlatFace(cr, w, h, kTeal);
        Ball(cr, 40, 20, 9, 0x9be36a);
        Ball(cr, 58, 20, 9, 0x9be36a);
        Ball(cr, 40, 37, 9, 0x9be36a);
        Ball(cr, 58, 37, 9, 0x9be36a);
    });

    // The slider knob: a pearl, 36 x 36.
    Picture(ctx, "data/ui/bnmove2.png", 36, 36, [](cairo_t* cr, int, int) {
        cairo_arc(cr, 19, 20, 15, 0, 2 * M_PI);
        SetRGBA(cr, 0x021820, 0.35);
        cairo_fill(cr);
        cairo_pattern_t* g = cairo_pattern_create_radial(13, 12, 2, 18, 18, 16);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.86, 0.92);
        cairo_arc(cr, 18, 18, 15, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetRGBA(cr, 0x0b5e6e);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    });

    // Pointer hit masks, light grey. coll3 (centred on the pointer): a dot
    // 6 px across in an 8 x 8 picture. coll (top-left at the pointer): a
    // 4 x 4 square.
    Picture(ctx, "data/ui/coll3.png", 8, 8, [](cairo_t* cr, int, int) {
        cairo_arc(cr, 4, 4, 3, 0, 2 * M_PI);
        SetRGBA(cr, 0xf0f0f0);
        cairo_fill(cr);
    });
    Picture(ctx, "data/ui/coll.png", 4, 4, [](cairo_t* cr, int, int) {
        cairo_rectangle(cr, 0, 0, 4, 4);
        SetRGBA(cr, 0xf0f0f0);
        cairo_fill(cr);
    });
}

}  // namespace databuild
