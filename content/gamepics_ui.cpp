// Pictures of the level screen around the board and of the shared
// interface: order bubbles, the picture-game frame, the level start sign,
// the pop-up panels and the small interface pieces (check box, tick,
// slider track, skip meter, menu frame, champions table, profile list, name
// field, help markers).
#include "content/gamepics_draw.h"

namespace databuild {

// A soap-like bubble of diameter d on a d + 8 square picture.
static void Bubble(cairo_t* cr, double d) {
    double c = (d + 8) / 2, r = d / 2;
    cairo_arc(cr, c, c, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, r * 0.55, c, c, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.75, 0.95, 1.0, 0.06);
    cairo_pattern_add_color_stop_rgba(g, 0.85, 0.75, 0.95, 1.0, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 1.0, 1.0, 0.55);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_arc(cr, c, c, r - 1, 0, 2 * M_PI);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.92, 1.0, 1.0, 0.85);
    cairo_stroke(cr);
    cairo_arc(cr, c, c, r * 0.78, M_PI * 1.1, M_PI * 1.45);
    cairo_set_line_width(cr, r * 0.1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
}

static void PlaySign(cairo_t* cr) {
    Panel(cr, 10, 14, 400, 112, 40);
    SignText(cr, "Dive in!", 210, 70, 54, 0xfff2b8);
}

// A check box (cb.png, 36 x 36) and its tick (h.png, 40 x 40).
static void CheckBox(cairo_t* cr) {
    RoundedRect(cr, 3, 3, 30, 30, 8);
    cairo_set_source_rgba(cr, 0.02, 0.12, 0.2, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2.5);
    cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 1);
    cairo_stroke(cr);
}
static void Tick(cairo_t* cr) {
    cairo_move_to(cr, 8, 22);
    cairo_line_to(cr, 17, 31);
    cairo_line_to(cr, 34, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 8);
    cairo_set_source_rgba(cr, 0.05, 0.25, 0.1, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_set_source_rgba(cr, 0.55, 0.95, 0.45, 1);
    cairo_stroke(cr);
}

// optionstrack.png, 310 x 24: the slider track (the knob runs x 372..652).
static void Track(cairo_t* cr) {
    RoundedRect(cr, 3, 6, 304, 12, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 310, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.25, 0.35, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.45, 0.85, 0.90, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.85, 1, 1, 0.9);
    cairo_stroke(cr);
}

// The skip meter button, 72 x 72: frame, fill and empty.
static void SkipFrame(cairo_t* cr) {
    cairo_arc(cr, 36, 36, 32, 0, 2 * M_PI);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 0.85, 0.95, 1, 1);
    cairo_stroke(cr);
    cairo_arc(cr, 36, 36, 34.5, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.05, 0.2, 0.3, 1);
    cairo_stroke(cr);
}
static void SkipDisc(cairo_t* cr, bool full) {
    auto disc = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, 36, 36, 30, 0, 2 * M_PI);
    };
    Glossy(cr, disc, full ? 0x4cc7e8 : 0x2a4654, 36, 36, 30, 1.2, full ? 0.6 : 0.2);
}

// A help marker, 56 x 56, laid over one cell of a rules diagram: a
// pointing ring (tiles) or a burst of cracks (stones).
static void HelpTile(cairo_t* cr) {
    cairo_arc(cr, 28, 28, 24, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 1.0, 0.9, 0.35, 0.95);
    cairo_stroke(cr);
    cairo_arc(cr, 28, 28, 20, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
}
static void HelpStone(cairo_t* cr) {
    StarPath(cr, 28, 28, 8, 26, 10, 0.2);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.4, 0.8);
    cairo_fill(cr);
    StarPath(cr, 28, 28, 8, 16, 7, 0.6);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.9);
    cairo_fill(cr);
}

// menuframe.png, 1024 x 768, top-left handle: the main menu's frame, a
// rim of kelp-green and sea-blue around an open middle, with a tab hanging
// from the top rim that carries the welcome line (light text centred at
// (512, 20), its letters from y 29 to 47) over the bright surface water.
static void MenuFrame(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    RoundedRect(cr, 18, 18, 988, 732, 40);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.04, 0.28, 0.40, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.14, 0.24, 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, 302, 4, 420, 54, 16);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    RoundedRect(cr, 18, 18, 988, 732, 40);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 0.95);
    cairo_stroke(cr);
    RoundedRect(cr, 302, 4, 420, 54, 16);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Rng rng(77);
    for (int k = 0; k < 40; k++) {  // pebbles along the rim
        double t = rng.uniform();
        double x, y;
        if (k % 4 == 0) x = t * 1024, y = 9;
        else if (k % 4 == 1) x = t * 1024, y = 759;
        else if (k % 4 == 2) x = 9, y = t * 768;
        else x = 1015, y = t * 768;
        cairo_arc(cr, x, y, rng.range(2, 5), 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.55, 0.85, 0.85, 0.5);
        cairo_fill(cr);
    }
}

// A list panel (champions table, profile list) in a mid sea-glass tone, so
// both the dark text of the rows and the light text of the chosen row and
// the rows under the pointer read on it; row lines at the given heights
// (between the rows, clear of their text). A deep-teal column `darkLeft`
// wide on the left carries light text (the champions' ranks).
static void ListPanel(cairo_t* cr, double w, double h, std::initializer_list<double> lines, double darkLeft = 0) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, 16);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.53, 0.67, 0.71, 0.97);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.46, 0.60, 0.65, 0.97);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    if (darkLeft > 0) {
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 0, 0, darkLeft, h);
        cairo_set_source_rgba(cr, 0.02, 0.16, 0.24, 0.97);
        cairo_fill(cr);
        cairo_restore(cr);
        RoundedRect(cr, 2, 2, w - 4, h - 4, 16);
    }
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.55, 0.88, 0.92, 0.9);
    cairo_stroke(cr);
    for (double y : lines) {
        cairo_move_to(cr, 16, y);
        cairo_line_to(cr, w - 16, y);
    }
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.05, 0.20, 0.30, 0.45);
    cairo_stroke(cr);
}

BUILD_STEP("gamepics_ui") {
    // order bubbles for 1..3 items (96, 112, 128 px), and the small bubble
    // of one wanted item (40 px; the item inside is drawn at 0.8)
    SavePicture(ctx, 104, 104, "data/fishes/orderbubble1.png", [](cairo_t* cr) { Bubble(cr, 96); });
    SavePicture(ctx, 120, 120, "data/fishes/orderbubble2.png", [](cairo_t* cr) { Bubble(cr, 112); });
    SavePicture(ctx, 136, 136, "data/fishes/orderbubble3.png", [](cairo_t* cr) { Bubble(cr, 128); });
    SavePicture(ctx, 48, 48, "data/fishes/pofbubble.png", [](cairo_t* cr) { Bubble(cr, 40); });
    SavePicture(ctx, 420, 140, "data/texts/gameon.png", PlaySign);
    // pop-up panels: small (dialogs, title at y -135 and buttons at +115
    // from the centre), medium (title at -220, OK at +217; mid-toned, as
    // the win tally and a won trophy write dark text on it), big (rules
    // pages, credits and picture game)
    SavePicture(ctx, 500, 330, "data/ui/popupsmall.png", [](cairo_t* cr) { Panel(cr, 6, 6, 486, 314, 30); });
    SavePicture(ctx, 640, 560, "data/ui/popupmedium.png", [](cairo_t* cr) { MidTonePanel(cr, 6, 6, 626, 544, 34); });
    SavePicture(ctx, 820, 600, "data/ui/popupbig.png", [](cairo_t* cr) { Panel(cr, 6, 6, 806, 584, 38); });
    // a thin help line (nothing draws it)
    SavePicture(ctx, 600, 6, "data/ui/helpline.png", [](cairo_t* cr) {
        RoundedRect(cr, 0, 1, 600, 4, 2);
        cairo_set_source_rgba(cr, 0.7, 0.95, 1, 0.7);
        cairo_fill(cr);
    });
    SavePicture(ctx, 36, 36, "data/ui/cb.png", CheckBox);
    SavePicture(ctx, 40, 40, "data/ui/h.png", Tick);
    SavePicture(ctx, 310, 24, "data/ui/optionstrack.png", Track);
    SavePicture(ctx, 72, 72, "data/ui/button72-frame.png", SkipFrame);
    SavePicture(ctx, 72, 72, "data/ui/button72-fill.png", [](cairo_t* cr) { SkipDisc(cr, true); });
    SavePicture(ctx, 72, 72, "data/ui/button72-empty.png", [](cairo_t* cr) { SkipDisc(cr, false); });
    SavePicture(ctx, 56, 56, "data/ui/helptileexpl.png", HelpTile);
    SavePicture(ctx, 56, 56, "data/ui/helpstoneexpl.png", HelpStone);
    SavePicture(ctx, 1024, 768, "data/ui/menuframe.png", MenuFrame);
    // champions table inside the medium panel (drawn at (512, 392), so its
    // top is frame y 222): seven rows of text from y 238 + 46 (r - 1), each
    // about 26 px tall; the lines lie halfway between them. The ranks
    // (light, centred on frame x 318) sit on the dark column, the names
    // from frame x 363 on the light part.
    SavePicture(ctx, 480, 340, "data/ui/scores.png",
                [](cairo_t* cr) { ListPanel(cr, 480, 340, {52, 98, 144, 190, 236, 282}, 76); });
    // profile list (drawn at (512, 364)) and the bar of the active row
    SavePicture(ctx, 500, 380, "data/ui/playermenu.png", [](cairo_t* cr) { ListPanel(cr, 500, 380, {}); });
    SavePicture(ctx, 480, 36, "data/ui/bar.png", [](cairo_t* cr) {
        RoundedRect(cr, 2, 2, 476, 32, 14);
        cairo_set_source_rgba(cr, 0.95, 0.80, 0.35, 0.45);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.9);
        cairo_stroke(cr);
    });
    // the name field of the new-profile pop-up (drawn at (512, 384); the
    // name is written from x 392 at y 369)
    SavePicture(ctx, 320, 56, "data/ui/createplayer.png", [](cairo_t* cr) {
        RoundedRect(cr, 3, 3, 314, 50, 14);
        cairo_set_source_rgba(cr, 0.01, 0.10, 0.18, 0.85);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 1);
        cairo_stroke(cr);
    });
}

}  // namespace databuild
