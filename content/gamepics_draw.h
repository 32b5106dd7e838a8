// Drawing helpers for the board, item, power-up and interface pictures:
// glossy rounded shapes with a highlight at the top-left, a soft shadow at
// the bottom-right and a darker outline.
#pragma once

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "content/builder.h"

namespace databuild {

using PathFn = std::function<void(cairo_t*)>;

inline double Mix(double a, double b, double t) { return a + (b - a) * t; }

inline void SetRGBMix(cairo_t* cr, uint32_t rgb, double toWhite, double a = 1.0) {
    double r = ((rgb >> 16) & 255) / 255.0, g = ((rgb >> 8) & 255) / 255.0, b = (rgb & 255) / 255.0;
    if (toWhite >= 0) {
        r = Mix(r, 1, toWhite), g = Mix(g, 1, toWhite), b = Mix(b, 1, toWhite);
    } else {
        r = Mix(r, 0.02, -toWhite), g = Mix(g, 0.03, -toWhite), b = Mix(b, 0.06, -toWhite);
    }
    cairo_set_source_rgba(cr, r, g, b, a);
}

inline void AddStop(cairo_pattern_t* p, double at, uint32_t rgb, double toWhite, double a = 1.0) {
    double r = ((rgb >> 16) & 255) / 255.0, g = ((rgb >> 8) & 255) / 255.0, b = (rgb & 255) / 255.0;
    if (toWhite >= 0) {
        r = Mix(r, 1, toWhite), g = Mix(g, 1, toWhite), b = Mix(b, 1, toWhite);
    } else {
        r = Mix(r, 0.02, -toWhite), g = Mix(g, 0.03, -toWhite), b = Mix(b, 0.06, -toWhite);
    }
    cairo_pattern_add_color_stop_rgba(p, at, r, g, b, a);
}

// An ellipse added to the path as a sub-path of its own.
inline void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// `count` dots of one colour scattered over the box x0..x1, y0..y1, each of
// a radius between r0 and r1.
inline void ScatterDots(cairo_t* cr, Rng& rng, int count, double x0, double x1, double y0, double y1, double r0,
                        double r1, double r, double g, double b, double a) {
    for (int k = 0; k < count; k++) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, rng.range(x0, x1), rng.range(y0, y1), rng.range(r0, r1), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, r, g, b, a);
        cairo_fill(cr);
    }
}

// A glossy body: shadow offset to the bottom-right, a radial fill lit from
// the top-left of the box (cx, cy, radius rad), an outline and a highlight.
inline void Glossy(cairo_t* cr, const PathFn& path, uint32_t base, double cx, double cy, double rad,
                   double outline = 1.6, double highlight = 0.55) {
    cairo_save(cr);
    cairo_translate(cr, 1.6, 2.0);
    path(cr);
    cairo_set_source_rgba(cr, 0.0, 0.06, 0.12, 0.30);
    cairo_fill(cr);
    cairo_restore(cr);

    path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - rad * 0.35, cy - rad * 0.4, rad * 0.1, cx, cy, rad * 1.15);
    AddStop(g, 0.0, base, 0.55);
    AddStop(g, 0.45, base, 0.08);
    AddStop(g, 1.0, base, -0.35);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBMix(cr, base, -0.6);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);

    if (highlight > 0) {
        cairo_save(cr);
        path(cr);
        cairo_clip(cr);
        cairo_translate(cr, cx - rad * 0.32, cy - rad * 0.45);
        cairo_scale(cr, rad * 0.45, rad * 0.26);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* h = cairo_pattern_create_linear(0, cy - rad * 0.75, 0, cy - rad * 0.15);
        cairo_pattern_add_color_stop_rgba(h, 0, 1, 1, 1, highlight);
        cairo_pattern_add_color_stop_rgba(h, 1, 1, 1, 1, 0.0);
        cairo_set_source(cr, h);
        cairo_fill(cr);
        cairo_pattern_destroy(h);
    }
}

// A regular star / polygon path centred at (cx, cy).
inline void StarPath(cairo_t* cr, double cx, double cy, int points, double r1, double r2, double turn) {
    cairo_new_path(cr);
    for (int k = 0; k < points * 2; k++) {
        double a = turn + M_PI * k / points;
        double r = (k % 2 == 0) ? r1 : r2;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (k == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// The marking of pearl colour n (1..4), shared by the pearl, its power-up's
// holder and its creature, so the pairing reads without colour:
//   1 a heart, 2 a five-pointed star, 3 a triangle, 4 a crescent.
// Centred at (cx, cy), about 2r across; a light inlay with a dark rim.
inline void PearlMarkPath(cairo_t* cr, int n, double cx, double cy, double r) {
    cairo_new_path(cr);
    if (n == 1) {
        cairo_move_to(cr, cx, cy + r * 0.95);
        cairo_curve_to(cr, cx - r * 1.25, cy + r * 0.05, cx - r * 0.95, cy - r * 1.15, cx, cy - r * 0.45);
        cairo_curve_to(cr, cx + r * 0.95, cy - r * 1.15, cx + r * 1.25, cy + r * 0.05, cx, cy + r * 0.95);
        cairo_close_path(cr);
    } else if (n == 2) {
        StarPath(cr, cx, cy + r * 0.08, 5, r * 1.05, r * 0.45, -M_PI / 2);
    } else if (n == 3) {
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx + r * 0.98, cy + r * 0.72);
        cairo_line_to(cr, cx - r * 0.98, cy + r * 0.72);
        cairo_close_path(cr);
    } else {
        cairo_arc(cr, cx, cy, r, 0.25 * M_PI, 1.75 * M_PI);
        cairo_arc_negative(cr, cx + r * 0.55, cy - r * 0.05, r * 0.78, 1.62 * M_PI, 0.38 * M_PI);
        cairo_close_path(cr);
    }
}

inline void PearlMark(cairo_t* cr, int n, double cx, double cy, double r, uint32_t colour, double alpha = 1.0) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    PearlMarkPath(cr, n, cx, cy, r);
    SetRGBMix(cr, colour, -0.65, alpha);
    cairo_set_line_width(cr, std::max(1.2, r * 0.32));
    cairo_stroke_preserve(cr);
    SetRGBMix(cr, colour, 0.85, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A rounded panel of the interface: deep sea-blue glass with a light rim.
inline void Panel(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.92) {
    RoundedRect(cr, x + 3, y + 5, w, h, r);
    cairo_set_source_rgba(cr, 0.0, 0.05, 0.1, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.42, 0.55, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.05, 0.27, 0.42, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.03, 0.16, 0.30, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 0.95);
    cairo_stroke(cr);
    RoundedRect(cr, x + 6, y + 6, w - 12, h - 12, r > 6 ? r - 5 : 1);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.85, 0.98, 1.0, 0.35);
    cairo_stroke(cr);
}

// A panel whose body is a mid sea-glass tone inside the deep-blue rim, for
// pop-ups that write dark text (font 2) as well as light text on it: both
// stand out from the mid tone about equally.
inline void MidTonePanel(cairo_t* cr, double x, double y, double w, double h, double r) {
    Panel(cr, x, y, w, h, r);
    RoundedRect(cr, x + 10, y + 10, w - 20, h - 20, r > 8 ? r - 8 : 1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y + 10, 0, y + h - 10);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.40, 0.54, 0.60, 0.96);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.38, 0.52, 0.58, 0.96);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.85, 0.98, 1.0, 0.5);
    cairo_stroke(cr);
}

// The rounded font of signs and titles in pictures, opened once.
inline cairo_font_face_t* SignFont() {
    static cairo_font_face_t* face = [] {
        static FT_Library lib;
        static FT_Face ft;
        const char* path = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
        if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, path, 0, &ft) != 0) {
            std::fprintf(stderr, "databuild: missing font %s\n", path);
            std::exit(1);
        }
        return cairo_ft_font_face_create_for_ft_face(ft, 0);
    }();
    return face;
}

// Text in a picture (titles, signs) from a free rounded font.
inline void SignText(cairo_t* cr, const char* text, double cx, double cy, double size, uint32_t fill) {
    cairo_set_font_face(cr, SignFont());
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    double x = cx - e.width / 2 - e.x_bearing, y = cy - e.height / 2 - e.y_bearing;
    cairo_move_to(cr, x + 2, y + 3);
    cairo_text_path(cr, text);
    cairo_set_source_rgba(cr, 0.0, 0.08, 0.15, 0.45);
    cairo_fill(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    cairo_set_line_width(cr, size * 0.12);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 0.03, 0.18, 0.30, 1);
    cairo_stroke_preserve(cr);
    SetRGBA(cr, fill);
    cairo_fill(cr);
}

}  // namespace databuild
