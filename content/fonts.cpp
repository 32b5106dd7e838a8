// The eight bitmap font sheets and the digit strip, rendered from free fonts
// (Comfortaa, DejaVu) into the game's fixed cell grid.
//
// Each sheet has 29 x 15 cells in the order of the game's glyph table. A
// glyph's ink starts at the left edge of its window (cell left, or cell
// left + 2 for the three big fonts), is condensed where needed so that it
// spans about the font's advance (a hard-squeezed letter or digit may take a
// few pixels more), and is clipped to the window the game shows (the glyph
// width + 3 px), so no outline or shadow leaks into a neighbour's window.
// Letters and digits keep the font's full height in every cell.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "content/builder.h"
#include "shell/glyphtable.h"

namespace databuild {

namespace gt = marindel::glyphtable;

namespace {

constexpr const char* kRounded = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kDisplay = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
constexpr const char* kFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Face {
    FT_Face ft = nullptr;
    cairo_font_face_t* cf = nullptr;
};

FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType did not start");
        return l;
    }();
    return lib;
}

Face OpenFace(const char* path) {
    static const cairo_user_data_key_t key{};
    Face f;
    if (FT_New_Face(Library(), path, 0, &f.ft) != 0) throw std::runtime_error(std::string("missing font ") + path);
    f.cf = cairo_ft_font_face_create_for_ft_face(f.ft, 0);
    cairo_font_face_set_user_data(f.cf, &key, f.ft, [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    return f;
}

// One text style: fill gradient, outline, drop shadow.
struct Style {
    uint32_t top, bottom;     // fill, top to bottom of the cell
    uint32_t outline;         // outline colour
    double outlineAlpha;
    double ow;                // outline stroke width (half of it lies outside the fill)
    uint32_t shadow;
    double shadowAlpha;
    double sd;                // shadow offset right and down
};

struct Sheet {
    const char* file;
    int font;                 // the game's font number 1..8 (selects the metric rules)
    int cw, ch;               // cell size
    const char* face;
    double size;              // pixel size before condensing
    double baseline;          // from the cell's top
    Style st;
};

// Metric rules of the game's fonts (same as its installer).
int LetterW(int font, int w) {
    if (font >= 4 && font <= 6) return 46;
    if (font == 8) return int(double(w) * double(0.75f));
    return w;
}
int Advance(int font, int w) {
    switch (font) {
        case 1:
        case 2: return w - 1;
        case 3: return w - 2;
        case 4:
        case 5:
        case 6: return w - 3;
        case 7: return w - 3;
        case 8: return int(double(w) * double(0.75f)) - 2;
        default: return w;
    }
}
int WindowLeft(int font) { return (font >= 4 && font <= 6) ? 2 : 0; }

void SetColour(cairo_t* cr, uint32_t rgb, double a) { SetRGBA(cr, rgb, a); }

// Draws one glyph (character code c) with its ink confined to the box
// [x, x + fillmax + outline + shadow] x [top, top + h), centred in its advance.
struct GlyphBox {
    double x, top;            // window's top-left in the sheet
    double fillmax;           // widest fill allowed
    double slack;             // extra width a symbol may take (it is mostly followed by a blank)
    double letterSlack = 0;   // extra width a hard-squeezed letter or digit may take
    double winw, winh;        // the window the game shows
    double baseline;
};

void DrawGlyph(cairo_t* cr, const Face& primary, const Face& fallback, double size, uint32_t c, const GlyphBox& b,
               const Style& st) {
    const Face* f = &primary;
    FT_UInt gi = FT_Get_Char_Index(primary.ft, c);
    if (gi == 0) {
        f = &fallback;
        gi = FT_Get_Char_Index(fallback.ft, c);
    }
    if (gi == 0) return;
    cairo_set_font_face(cr, f->cf);
    cairo_set_font_size(cr, size);
    cairo_glyph_t g{gi, 0, 0};
    cairo_text_extents_t e;
    cairo_glyph_extents(cr, &g, 1, &e);
    if (e.width <= 0 || e.height <= 0) return;

    double pad = st.ow / 2;
    // Symbols keep their shape: beyond a little condensing they shrink as a
    // whole; letters and digits are only condensed, so they keep the line's height.
    bool symbol = (c < 128 && !std::isalnum(int(c))) || (c >= 0xa0 && c < 0xc0) || c >= 0x2000 || c == 0xd7;
    double fillmax = b.fillmax;
    if (symbol) fillmax = std::max(fillmax, std::min(e.width * 0.8, b.fillmax + b.slack));
    // A letter or digit that would be squeezed hard may reach a little into
    // the next glyph's room, so it keeps the look of its neighbours.
    else if (e.width * 0.8 > fillmax) fillmax = std::min(e.width * 0.8, fillmax + b.letterSlack);
    fillmax = std::min(fillmax, b.winw - st.ow - st.sd);
    double sx = std::min(1.0, std::max(0.2, fillmax) / e.width);
    // Keep the ink (with its outline) inside the cell's height. Letters and
    // digits are never made shorter than their neighbours: only the shadow
    // of a deep descender may be cut by the cell's edge.
    double sy = 1.0;
    if (symbol && sx < 0.75) sy = sx / 0.75;
    double above = -e.y_bearing, below = e.y_bearing + e.height;
    double roomAbove = b.baseline - pad - 1;
    double roomBelow = b.winh - b.baseline - pad - (symbol ? st.sd + 1 : 0.5);
    if (above * sy > roomAbove && above > 0) sy = std::min(sy, roomAbove / above);
    if (below * sy > roomBelow && below > 0) sy = std::min(sy, roomBelow / below);
    double inkw = e.width * sx;
    double centre = std::max(0.0, (fillmax - inkw) / 2);
    double ox = b.x + pad + centre - e.x_bearing * sx;
    double oy = b.top + b.baseline;

    auto path = [&](double dx, double dy) {
        cairo_save(cr);
        cairo_translate(cr, ox + dx, oy + dy);
        cairo_scale(cr, sx, sy);
        cairo_new_path(cr);
        cairo_glyph_path(cr, &g, 1);
        cairo_restore(cr);
    };
    cairo_save(cr);
    cairo_rectangle(cr, b.x, b.top, b.winw, b.winh);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (st.shadowAlpha > 0 && st.sd > 0) {
        path(st.sd, st.sd);
        SetColour(cr, st.shadow, st.shadowAlpha);
        cairo_fill_preserve(cr);
        if (st.ow > 0) {
            cairo_set_line_width(cr, st.ow);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
    path(0, 0);
    if (st.ow > 0 && st.outlineAlpha > 0) {
        SetColour(cr, st.outline, st.outlineAlpha);
        cairo_set_line_width(cr, st.ow);
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* grad = cairo_pattern_create_linear(0, b.top + b.baseline - size * 0.75, 0, b.top + b.baseline);
    cairo_pattern_add_color_stop_rgb(grad, 0, ((st.top >> 16) & 255) / 255.0, ((st.top >> 8) & 255) / 255.0,
                                     (st.top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(grad, 1, ((st.bottom >> 16) & 255) / 255.0, ((st.bottom >> 8) & 255) / 255.0,
                                     (st.bottom & 255) / 255.0);
    cairo_set_source(cr, grad);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
    cairo_restore(cr);
}

void RenderSheet(const Context& ctx, const Sheet& sh) {
    Face primary = OpenFace(sh.face);
    Face fallback = OpenFace(kFallback);
    int table = (sh.font >= 4 && sh.font <= 6) ? 2 : 1;
    cairo_surface_t* s = NewSurface(gt::columns * sh.cw, gt::rows * sh.ch);
    cairo_t* cr = cairo_create(s);
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, fo);
    for (int j = 1; j <= gt::cells; j++) {
        int c = gt::CellChar(j);
        if (c == 0 || c == ' ') continue;
        int w = gt::CellWidth(j, table);
        int col = (j - 1) % gt::columns, row = (j - 1) / gt::columns;
        GlyphBox b;
        b.x = col * sh.cw + WindowLeft(sh.font);
        b.top = row * sh.ch;
        b.winw = LetterW(sh.font, w) + 3;
        b.winh = sh.ch;
        b.baseline = sh.baseline;
        // Fill plus outline plus shadow spans the advance (+1), never the window.
        double full = std::min<double>(Advance(sh.font, w), b.winw);
        b.fillmax = std::max(1.0, full + 1 - sh.st.ow - sh.st.sd);
        b.slack = (sh.font >= 4 && sh.font <= 6) ? 6 : 1;
        b.letterSlack = (sh.font >= 4 && sh.font <= 6) ? 4 : 1;
        DrawGlyph(cr, primary, fallback, sh.size, uint32_t(c), b, sh.st);
    }
    cairo_font_options_destroy(fo);
    cairo_destroy(cr);
    SavePng(s, OutPath(ctx, sh.file));
    cairo_surface_destroy(s);
    cairo_font_face_destroy(primary.cf);
    cairo_font_face_destroy(fallback.cf);
}

// Text styles.
// Light: pearl white to pale aqua with a deep-teal outline and shadow; reads
// on dark panels and over the sea.
constexpr Style kLight{0xffffff, 0xc8f3f6, 0x06394a, 1.0, 2.0, 0x021820, 0.45, 1.0};
// Dark: deep-sea navy with a thin sand-coloured halo; for light panels,
// sandy buttons and the story parchment.
constexpr Style kDark{0x1d4b6b, 0x0c2538, 0xfff4d6, 0.85, 2.0, 0x000000, 0.0, 0.0};
// Warm: sunny gold to coral-orange with a dark brown outline; for titles.
constexpr Style kWarm{0xfff3a0, 0xf39a2c, 0x4a2308, 1.0, 2.0, 0x1a0c02, 0.45, 1.0};
// Big warm titles: thicker outline and shadow.
constexpr Style kWarmBig{0xfff6b0, 0xf08a20, 0x3e1c06, 1.0, 3.0, 0x140800, 0.5, 2.0};
// Big light titles: white to aqua, deep-blue outline.
constexpr Style kLightBig{0xffffff, 0x9fe8f0, 0x08304a, 1.0, 3.0, 0x01121c, 0.5, 2.0};
// Big dark titles: navy with a sand halo.
constexpr Style kDarkBig{0x24587a, 0x0c2538, 0xfff4d6, 0.9, 3.0, 0x000000, 0.0, 0.0};
// Small light text: pale aqua-white with a thin deep-teal outline; the body
// text of every dialog, drawn on the dark pop-up panels.
constexpr Style kLightSmall{0xfbfeff, 0xd2eff4, 0x042636, 1.0, 1.6, 0x021820, 0.35, 1.0};

// Sheet sizes follow the cell grids: 29 x 15 cells of 40 x 40 (1160 x 600),
// 52 x 53 (1508 x 795) and 30 x 30 (870 x 450).
const Sheet kSheets[8] = {
    // font 1: light body text and captions of the dark button faces
    {"data/texts/font26.png", 1, 40, 40, kRounded, 18.0, 28.0, kLight},
    // font 2: dark text for light panels, the story parchment and sandy buttons
    {"data/texts/font26b.png", 2, 40, 40, kRounded, 18.0, 28.0, kDark},
    // font 3: warm gold
    {"data/texts/font26c.png", 3, 40, 40, kRounded, 18.0, 28.0, kWarm},
    // font 4: warm titles
    {"data/texts/font40.png", 4, 52, 53, kDisplay, 40.0, 41.0, kWarmBig},
    // font 5: light titles
    {"data/texts/font40b.png", 5, 52, 53, kDisplay, 40.0, 41.0, kLightBig},
    // font 6: dark titles
    {"data/texts/font40c.png", 6, 52, 53, kDisplay, 40.0, 41.0, kDarkBig},
    // font 7: small light text of dialogs and instruction pages
    {"data/texts/font26d.png", 7, 40, 40, kRounded, 16.0, 27.0, kLightSmall},
    // font 8: tiny light labels of dialogs
    {"data/texts/font17.png", 8, 30, 30, kRounded, 12.0, 20.0, kLightSmall},
};

// The digit strip: 12 cells of 16 x 30 (192 x 30): digits 0-9, the thousands
// separator (a low dot) and the colon. Digits stand 10 px apart (8 in the
// narrow mode of point counts), and a separator or colon sits 8 px after the
// digit before it and 8 px before the next one. So each digit's ink starts at
// its cell's left edge and is 8 px wide (outline included), and the dot and
// the colon are centred 4.25 px into their cell: the gaps on both sides match
// and a time reads "00:01:12", a count "12.345", as one piece.
void RenderDigits(const Context& ctx) {
    Face primary = OpenFace(kRounded);
    Face fallback = OpenFace(kFallback);
    cairo_surface_t* s = NewSurface(192, 30);
    cairo_t* cr = cairo_create(s);
    Style st{0xffffff, 0xbdf0f5, 0x06394a, 1.0, 2.0, 0x021820, 0.0, 0.0};
    const double kDigitFill = 6.0, kMarkFill = 2.0, kMarkCentre = 4.25;
    for (int k = 0; k < 12; k++) {
        GlyphBox b;
        bool digit = k < 10;
        double left = digit ? 0.0 : kMarkCentre - st.ow / 2 - kMarkFill / 2;
        b.x = 16 * k + left;
        b.top = 0;
        b.winw = 16 - left;
        b.winh = 30;
        b.baseline = 23;
        b.fillmax = digit ? kDigitFill : kMarkFill;
        b.slack = 0;
        uint32_t c = digit ? uint32_t('0' + k) : (k == 10 ? uint32_t('.') : uint32_t(':'));
        DrawGlyph(cr, primary, fallback, 20.0, c, b, st);
    }
    cairo_destroy(cr);
    SavePng(s, OutPath(ctx, "data/texts/numbers1.png"));
    cairo_surface_destroy(s);
    cairo_font_face_destroy(primary.cf);
    cairo_font_face_destroy(fallback.cf);
}

}  // namespace

// The text table is authored as ISO 8859-1 text and copied byte for byte.
BUILD_STEP("texts") {
    WriteText(OutPath(ctx, "data/texts/codetexts.txt"), ReadText(ctx.sources + "/texts/codetexts.txt"));
}

BUILD_STEP("fonts") {
    for (const Sheet& sh : kSheets) RenderSheet(ctx, sh);
    RenderDigits(ctx);
}

}  // namespace databuild
