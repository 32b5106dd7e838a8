// The start-up pictures: the splash pages and their configuration, the
// title logo, the load bar, the glow sprite and the light rays.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "content/backgrounds.h"
#include "content/builder.h"

namespace databuild {

static const char* kRoundBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
static const char* kRoundRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

static cairo_font_face_t* Face(const char* path) {
    static FT_Library lib = nullptr;
    if (!lib && FT_Init_FreeType(&lib)) {
        std::fprintf(stderr, "databuild: freetype failed\n");
        std::exit(1);
    }
    FT_Face face;
    if (FT_New_Face(lib, path, 0, &face)) {
        std::fprintf(stderr, "databuild: cannot open font %s\n", path);
        std::exit(1);
    }
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// Path of a text centred at (cx, baseline y).
static void CentredTextPath(cairo_t* cr, const char* font, double size, const std::string& text, double cx, double y) {
    cairo_font_face_t* f = Face(font);
    cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, y);
    cairo_text_path(cr, text.c_str());
}

static void Bubble(cairo_t* cr, double x, double y, double r, double a) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.30 * a);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.6, 0.92, 1, 0.20 * a);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.85, 1, 1, 0.75 * a);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, x - r * 0.4, y - r * 0.4, r * 0.18, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85 * a);
    cairo_fill(cr);
}

// The title: "Marindel" in rounded lettering on a bubble-and-wave emblem,
// drawn into a box of 560 x 300 at the current origin.
static void DrawLogo(cairo_t* cr) {
    // the big bubble behind the lettering
    Bubble(cr, 280, 150, 138, 1.0);
    // the wave band across the bubble: a ribbon with rounded ends, its
    // outline along the two wavy edges only
    auto top = [](double x) { return 186 + 14 * std::sin((x - 40) / 40.0); };
    auto bottom = [](double x) { return 226 + 10 * std::sin((x - 40) / 34.0 + 1.2); };
    auto band = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 48, top(48));
        for (int x = 56; x <= 512; x += 8) cairo_line_to(c, x, top(x));
        double ry = (bottom(512) - top(512)) / 2;
        cairo_curve_to(c, 520 + ry * 0.5, top(512), 520 + ry * 0.5, bottom(512), 512, bottom(512));
        for (int x = 504; x >= 48; x -= 8) cairo_line_to(c, x, bottom(x));
        double ly = (bottom(48) - top(48)) / 2;
        cairo_curve_to(c, 40 - ly * 0.5, bottom(48), 40 - ly * 0.5, top(48), 48, top(48));
        cairo_close_path(c);
    };
    cairo_save(cr);
    band(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 170, 0, 240);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.92, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.50, 0.70, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_source_rgba(cr, 0.03, 0.27, 0.40, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // foam on the crest, following the top edge and fading at both ends
    band(cr);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 64, top(64) + 4);
    for (int x = 72; x <= 496; x += 8) cairo_line_to(cr, x, top(x) + 4);
    cairo_pattern_t* foam = cairo_pattern_create_linear(56, 0, 504, 0);
    cairo_pattern_add_color_stop_rgba(foam, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(foam, 0.12, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(foam, 0.88, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(foam, 1, 1, 1, 1, 0);
    cairo_set_source(cr, foam);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_pattern_destroy(foam);
    cairo_restore(cr);
    // small bubbles rising on the right
    Bubble(cr, 470, 70, 16, 1.0);
    Bubble(cr, 500, 40, 10, 1.0);
    Bubble(cr, 446, 36, 7, 1.0);
    Bubble(cr, 92, 84, 11, 1.0);
    // the lettering: shadow, dark outline, gradient fill, highlight
    for (int pass = 0; pass < 4; pass++) {
        cairo_new_path(cr);
        double dy = pass == 0 ? 6 : 0;
        CentredTextPath(cr, kRoundBold, 112, "Marindel", 280 + (pass == 0 ? 4 : 0), 176 + dy);
        if (pass == 0) {
            cairo_set_source_rgba(cr, 0.01, 0.12, 0.2, 0.45);
            cairo_fill(cr);
        } else if (pass == 1) {
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 12);
            cairo_set_source_rgb(cr, 0.03, 0.23, 0.36);
            cairo_stroke(cr);
        } else if (pass == 2) {
            cairo_pattern_t* t = cairo_pattern_create_linear(0, 90, 0, 180);
            cairo_pattern_add_color_stop_rgb(t, 0, 1.0, 0.98, 0.78);
            cairo_pattern_add_color_stop_rgb(t, 0.5, 1.0, 0.80, 0.34);
            cairo_pattern_add_color_stop_rgb(t, 1, 0.95, 0.52, 0.20);
            cairo_set_source(cr, t);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(t);
            cairo_set_line_width(cr, 2);
            cairo_set_source_rgba(cr, 1, 1, 0.9, 0.6);
            cairo_stroke(cr);
        } else {
            // gloss on the upper half of the letters
            cairo_save(cr);
            cairo_clip(cr);
            cairo_rectangle(cr, 0, 80, 560, 52);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.28);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
}

// The studio page: "Veldrisk" under a nautilus emblem on deep water.
static void StudioPage(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(512, 330, 40, 512, 384, 700);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.09, 0.36, 0.46);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.08, 0.15);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // the spiral shell
    cairo_save(cr);
    cairo_translate(cr, 512, 300);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 2; k++) {
        cairo_new_path(cr);
        for (double t = 0; t < 4.2 * M_PI; t += 0.05) {
            double r = 8 * std::exp(0.19 * t);
            double x = r * std::cos(t), y = r * std::sin(t);
            if (t == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        if (k == 0) {
            cairo_set_line_width(cr, 20);
            cairo_set_source_rgba(cr, 0.0, 0.05, 0.1, 0.5);
        } else {
            cairo_set_line_width(cr, 12);
            cairo_set_source_rgb(cr, 0.96, 0.84, 0.60);
        }
        cairo_stroke(cr);
    }
    // chamber lines
    for (double t = 1.2; t + 2 * M_PI < 4.2 * M_PI; t += 0.62) {
        double r = 8 * std::exp(0.19 * t), r2 = 8 * std::exp(0.19 * (t + 2 * M_PI));
        cairo_move_to(cr, r * std::cos(t), r * std::sin(t));
        cairo_line_to(cr, r2 * std::cos(t), r2 * std::sin(t));
    }
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 0.96, 0.84, 0.60, 0.7);
    cairo_stroke(cr);
    cairo_restore(cr);
    // wordmark
    CentredTextPath(cr, kRoundBold, 86, "Veldrisk", 512, 530);
    cairo_set_source_rgb(cr, 0.96, 0.90, 0.78);
    cairo_fill(cr);
    cairo_move_to(cr, 372, 560);
    cairo_line_to(cr, 652, 560);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.96, 0.84, 0.60, 0.6);
    cairo_stroke(cr);
    CentredTextPath(cr, kRoundRegular, 26, "games from the deep", 512, 600);
    cairo_set_source_rgba(cr, 0.70, 0.88, 0.92, 0.9);
    cairo_fill(cr);
}

// The page that presents the game: the title over a bright reef.
static void TitlePage(cairo_t* cr) {
    Mood m{0x94ecf4, 0x34a9d0, 0x16689e,       0xfffaf0, 1.0, 0xf5e2b8, 0xcfb07e, 0x3b7fa8,
           0xff8a7a, 0xffb05a, Plants::Corals, 0,        0,   0,        31337};
    PaintScene(cr, m);
    cairo_save(cr);
    cairo_translate(cr, 512 - 280 * 1.3, 300 - 150 * 1.3);
    cairo_scale(cr, 1.3, 1.3);
    DrawLogo(cr);
    cairo_restore(cr);
    RoundedRect(cr, 262, 462, 500, 56, 28);
    cairo_set_source_rgba(cr, 0.02, 0.18, 0.30, 0.55);
    cairo_fill(cr);
    for (int pass = 0; pass < 2; pass++) {
        CentredTextPath(cr, kRoundBold, 30, "An underwater puzzle adventure", 512 + (pass ? 0 : 2),
                        500 + (pass ? 0 : 3));
        if (pass == 0)
            cairo_set_source_rgba(cr, 0.02, 0.15, 0.25, 0.6);
        else
            cairo_set_source_rgb(cr, 1.0, 0.98, 0.9);
        cairo_fill(cr);
    }
}

BUILD_STEP("startup_splash") {
    WriteText(OutPath(ctx, "data/branding/splashconfig.txt"), ReadText(ctx.sources + "/branding/splashconfig.txt"));
    // both pages 1024 x 768, the frame's size
    SaveFrameJpeg(ctx, "data/branding/veldrisk.jpg", StudioPage);
    SaveFrameJpeg(ctx, "data/branding/marindel.jpg", TitlePage);
}

BUILD_STEP("startup_logo") {
    // 560 x 300: drawn at scale 1.2 to 0.8, centred.
    SavePicture(ctx, 560, 300, "data/ui/logo3.png", DrawLogo);
}

// The load bar. The filling is centred at x 512 and revealed from the left
// up to x 960, so it is 896 wide (x 64..960); the empty bar frames it and the
// backing lies under both and the caption.
BUILD_STEP("startup_loadbar") {
    // backing: 1000 x 96, drawn centred 20 px above the bar; at rest (bar at
    // 743) it spans y 678..774 of the frame, so the panel ends 8 px above the
    // picture's bottom (at y 766) and shows whole, rim and corners.
    SavePicture(ctx, 1000, 96, "data/ui/loaduidown.png", [](cairo_t* cr) {
        RoundedRect(cr, 4, 3, 992, 85, 26);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 96);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.42, 0.55, 0.80);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.16, 0.26, 0.90);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        cairo_set_source_rgba(cr, 0.70, 0.95, 1.0, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // a row of small bubbles along the top rim
        for (int i = 0; i < 12; i++) Bubble(cr, 60 + i * 80, 14, 4 + (i % 3), 0.8);
    });
    // empty bar: 916 x 44, drawn centred at y 746; a glass tube (outline
    // y 1..37 of the picture) whose inside (896 x 28) matches the filling,
    // clear of the backing's bottom rim
    SavePicture(ctx, 916, 44, "data/ui/loadbar.png", [](cairo_t* cr) {
        RoundedRect(cr, 2, 1.5, 912, 36, 18);
        cairo_set_source_rgba(cr, 0.02, 0.14, 0.22, 0.95);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.80, 0.97, 1.0, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        RoundedRect(cr, 10, 5.5, 896, 28, 14);
        cairo_set_source_rgba(cr, 0.05, 0.25, 0.36, 1.0);
        cairo_fill(cr);
    });
    // filling: 896 x 28 inside a 916 x 44 picture, so it lines up with the empty bar
    SavePicture(ctx, 916, 44, "data/ui/loadfill.png", [](cairo_t* cr) {
        RoundedRect(cr, 10, 5.5, 896, 28, 14);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 5.5, 0, 33.5);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.70, 1.0, 0.95);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 0.15, 0.80, 0.85);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.50, 0.68);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // gloss stripe and a few bubbles inside the liquid
        RoundedRect(cr, 22, 9, 872, 7, 3.5);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
        cairo_fill(cr);
        Rng rng(55);
        for (int i = 0; i < 40; i++) Bubble(cr, rng.range(24, 892), rng.range(17, 29), rng.range(2, 3.5), 0.9);
    });
}

BUILD_STEP("startup_effects") {
    // glow: 128 x 128, a soft round light
    SavePicture(ctx, 128, 128, "data/effects/logoglow.png", [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 0, 64, 64, 63);
        cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 1.0, 0.92, 1.0);
        cairo_pattern_add_color_stop_rgba(g, 0.25, 1.0, 0.95, 0.70, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 0.6, 0.7, 0.95, 1.0, 0.25);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.9, 1.0, 0.0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
    // Ray fans: beams all around the centre, so some always point down
    // whichever way the picture swings.
    auto rays = [&](int size, int beams, double inner, uint64_t seed, const std::string& rel) {
        SavePicture(ctx, size, size, rel, [&](cairo_t* cr) {
            double c = size / 2.0, len = size / 2.0 - 2;
            Rng rng(seed);
            for (int i = 0; i < beams; i++) {
                double a = i * 2 * M_PI / beams + rng.range(-0.12, 0.12);
                double w = rng.range(0.05, 0.11);
                double l = len * rng.range(0.75, 1.0);
                cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, l);
                cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 1.0, 0.95, 0.0);
                cairo_pattern_add_color_stop_rgba(g, inner, 0.92, 1.0, 1.0, 0.85);
                cairo_pattern_add_color_stop_rgba(g, 0.6, 0.65, 0.95, 1.0, 0.45);
                cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.9, 1.0, 0.0);
                cairo_move_to(cr, c, c);
                cairo_arc(cr, c, c, l, a - w, a + w);
                cairo_close_path(cr);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
        });
    };
    // large rays: 800 x 800; at scale 2 and centre (512, -300) the beams
    // reach about 500 px into the frame
    rays(800, 18, 0.35, 12, "data/effects/rays.png");
    // small ray star: 256 x 256, with a bright core
    rays(256, 12, 0.08, 21, "data/effects/rays2.png");
}

}  // namespace databuild
