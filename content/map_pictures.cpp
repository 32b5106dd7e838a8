// Pictures of the adventure map and its stage pop-up: the map frame, the
// twelve stage signs (empty and full) with their overlay, the stage
// pictures, the pop-up panel, the level strip and the two level buttons.
#include "content/gamepics_draw.h"

namespace databuild {
namespace {

// Stage colours, in the mood of each stage's background.
const uint32_t kStageColour[13] = {0,        0x3cc8e8, 0x5cc878, 0xf07a8c, 0x4aa85a, 0xe8c878, 0x8c6a4c,
                                   0x44b8a0, 0x8a70c8, 0x7ad8e8, 0x3a68b8, 0x60e0c8, 0x707c8c};

void Circle(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void Fill(cairo_t* cr, uint32_t rgb, double a = 1.0) {
    SetRGBA(cr, rgb, a);
    cairo_fill(cr);
}

void Outline(cairo_t* cr, double w, double a = 0.9) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 0.04, 0.16, 0.26, a);
    cairo_stroke(cr);
}

// The emblem of stage n inside a circle of radius r at (cx, cy), the
// landmark its name promises.
void Emblem(cairo_t* cr, int n, double cx, double cy, double r) {
    cairo_save(cr);
    // water disc
    Circle(cr, cx, cy, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    AddStop(g, 0, kStageColour[n], 0.45);
    AddStop(g, 1, kStageColour[n], -0.45);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r / 30.0, r / 30.0);
    // sand floor
    cairo_move_to(cr, -32, 18);
    cairo_curve_to(cr, -10, 12, 10, 22, 32, 15);
    cairo_line_to(cr, 32, 32);
    cairo_line_to(cr, -32, 32);
    cairo_close_path(cr);
    Fill(cr, 0xe8d49a);
    switch (n) {
        case 1:  // the sun above the shallows
            Circle(cr, 0, -6, 12);
            Fill(cr, 0xffe066);
            for (int k = 0; k < 8; k++) {
                double a = k * M_PI / 4;
                cairo_move_to(cr, 16 * std::cos(a), -6 + 16 * std::sin(a));
                cairo_line_to(cr, 22 * std::cos(a), -6 + 22 * std::sin(a));
            }
            cairo_set_line_width(cr, 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetRGBA(cr, 0xffe066);
            cairo_stroke(cr);
            break;
        case 2:  // seagrass blades
            for (int k = -3; k <= 3; k++) {
                cairo_move_to(cr, k * 7, 20);
                cairo_curve_to(cr, k * 7 - 6, 5, k * 7 + 6, -8, k * 7 + 2 * (k % 2 ? 1 : -1), -20 + std::abs(k) * 3);
                cairo_set_line_width(cr, 4);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                SetRGBA(cr, k % 2 ? 0x3a9a4a : 0x6ad07a);
                cairo_stroke(cr);
            }
            break;
        case 3:  // a branching coral
            cairo_move_to(cr, 0, 20);
            cairo_line_to(cr, 0, 0);
            cairo_move_to(cr, 0, 6);
            cairo_line_to(cr, -14, -10);
            cairo_line_to(cr, -16, -20);
            cairo_move_to(cr, 0, 2);
            cairo_line_to(cr, 13, -12);
            cairo_line_to(cr, 18, -18);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 2, -22);
            cairo_move_to(cr, -14, -10);
            cairo_line_to(cr, -22, -8);
            cairo_set_line_width(cr, 6);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            SetRGBA(cr, 0xff6f86);
            cairo_stroke(cr);
            break;
        case 4:  // kelp stems with leaves
            for (int k = -1; k <= 1; k++) {
                cairo_move_to(cr, k * 14, 22);
                cairo_curve_to(cr, k * 14 - 8, 0, k * 14 + 8, -10, k * 14, -30);
                cairo_set_line_width(cr, 3);
                SetRGBA(cr, 0x2e7a3a);
                cairo_stroke(cr);
                for (int l = 0; l < 3; l++) {
                    cairo_save(cr);
                    cairo_translate(cr, k * 14 + (l % 2 ? 5 : -5), 10 - l * 12);
                    cairo_scale(cr, 6, 3);
                    Circle(cr, 0, 0, 1);
                    cairo_restore(cr);
                    Fill(cr, 0x5ab84a);
                }
            }
            break;
        case 5:  // a starfish on the sand
            StarPath(cr, 0, 4, 5, 17, 7, -M_PI / 2);
            Fill(cr, 0xff9a4a);
            StarPath(cr, 0, 4, 5, 17, 7, -M_PI / 2);
            Outline(cr, 1.5);
            break;
        case 6:  // the sunken ship
            cairo_move_to(cr, -24, 4);
            cairo_line_to(cr, 24, 0);
            cairo_line_to(cr, 16, 18);
            cairo_line_to(cr, -18, 20);
            cairo_close_path(cr);
            Fill(cr, 0x7a4a2a);
            cairo_move_to(cr, -2, 2);
            cairo_line_to(cr, 4, -26);
            cairo_set_line_width(cr, 3);
            SetRGBA(cr, 0x5a3a1a);
            cairo_stroke(cr);
            cairo_move_to(cr, 4, -24);
            cairo_line_to(cr, 18, -16);
            cairo_line_to(cr, 3, -10);
            cairo_close_path(cr);
            Fill(cr, 0xd8ccb0);
            break;
        case 7:  // a turtle
            cairo_save(cr);
            cairo_scale(cr, 1.0, 0.7);
            Circle(cr, 0, 0, 15);
            cairo_restore(cr);
            Fill(cr, 0x4a8a3a);
            Circle(cr, 19, -3, 6);
            Fill(cr, 0x8ac86a);
            for (int k : {-1, 1}) {
                Circle(cr, k * 11, 11, 5);
                Fill(cr, 0x8ac86a);
                Circle(cr, k * 11, -10, 5);
                Fill(cr, 0x8ac86a);
            }
            cairo_save(cr);
            cairo_scale(cr, 1.0, 0.7);
            Circle(cr, 0, 0, 15);
            cairo_restore(cr);
            Outline(cr, 1.5);
            break;
        case 8:  // cliffs under a moon
            Circle(cr, 12, -16, 7);
            Fill(cr, 0xfff4c0);
            cairo_move_to(cr, -32, 32);
            cairo_line_to(cr, -20, -8);
            cairo_line_to(cr, -8, 0);
            cairo_line_to(cr, 0, -20);
            cairo_line_to(cr, 10, 10);
            cairo_line_to(cr, 32, 6);
            cairo_line_to(cr, 32, 32);
            cairo_close_path(cr);
            Fill(cr, 0x4a3a6a);
            break;
        case 9:  // a pearl in an open shell
            cairo_move_to(cr, -22, 8);
            cairo_curve_to(cr, -20, 24, 20, 24, 22, 8);
            cairo_close_path(cr);
            Fill(cr, 0xf0b8c8);
            cairo_move_to(cr, -22, 6);
            cairo_curve_to(cr, -20, -20, 20, -20, 22, 6);
            cairo_close_path(cr);
            Fill(cr, 0xe8a0b8);
            Circle(cr, 0, 6, 8);
            Fill(cr, 0xfdfaf0);
            Circle(cr, -2, 4, 3);
            Fill(cr, 0xffffff);
            break;
        case 10:  // the deep canyon
            cairo_move_to(cr, -32, -30);
            cairo_line_to(cr, -6, 32);
            cairo_line_to(cr, -32, 32);
            cairo_close_path(cr);
            Fill(cr, 0x243e6e);
            cairo_move_to(cr, 32, -30);
            cairo_line_to(cr, 6, 32);
            cairo_line_to(cr, 32, 32);
            cairo_close_path(cr);
            Fill(cr, 0x243e6e);
            break;
        case 11:  // glowing jellies in the grotto
            for (int k : {-1, 1}) {
                cairo_arc(cr, k * 10, -4 + k * 4, 9, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                Fill(cr, 0xa0ffe8, 0.9);
                for (int t = -1; t <= 1; t++) {
                    cairo_move_to(cr, k * 10 + t * 4, -4 + k * 4);
                    cairo_line_to(cr, k * 10 + t * 5, 12 + k * 4);
                }
                cairo_set_line_width(cr, 1.5);
                SetRGBA(cr, 0xa0ffe8, 0.8);
                cairo_stroke(cr);
            }
            break;
        case 12:  // the tanker's wreck, leaking
            cairo_move_to(cr, -28, 6);
            cairo_line_to(cr, 26, 2);
            cairo_line_to(cr, 22, 16);
            cairo_line_to(cr, -24, 18);
            cairo_close_path(cr);
            Fill(cr, 0x9a3a2a);
            cairo_rectangle(cr, 10, -10, 10, 13);
            Fill(cr, 0xd8d8d8);
            cairo_move_to(cr, -6, -2);
            cairo_curve_to(cr, -10, -16, 2, -22, -4, -30);
            cairo_set_line_width(cr, 5);
            SetRGBA(cr, 0x202428, 0.8);
            cairo_stroke(cr);
            break;
        default: break;
    }
    cairo_restore(cr);
    Circle(cr, cx, cy, r);
    Outline(cr, 2.5);
}

// mapsignN.png / mapsignNfull.png, 200 x 120, centred on the sign's centre.
// The map draws the empty sign, then the full one over it clipped from the
// left to centre - 76 (x 24 here) + 15 px per won level, and writes the
// stage's name with its baseline on the bottom row (x 97, caps from about
// y 105). The empty sign is the whole sign: dry slate in the plaque, ten dark
// level sockets, the emblem and the light name band at the bottom. The full
// sign holds only the stage's water, which fills the plaque up to a wavy
// surface around the emblem and above the band, and ten lit pearls, one in
// each 15 px step of the fill; elsewhere on the sign it is a veil of the
// least alpha, so the whole sign still takes the pointer. The fill then
// reads as water running in level by level, and neither a clip edge nor the
// pulse of the stage being played ever cuts the emblem, the frame or the
// name band.
constexpr double kPlaqueX = 10, kPlaqueY = 6, kPlaqueW = 180, kPlaqueH = 100, kPlaqueR = 20, kPlaqueLine = 3;
constexpr double kEmblemX = 100, kEmblemY = 56, kEmblemR = 26, kEmblemLine = 2.5;
constexpr double kBandTop = 96, kBandLine = 1.5;  // the name band runs from kBandTop to the bottom edge

void PlaquePath(cairo_t* cr, double inset = 0) {
    RoundedRect(cr, kPlaqueX + inset, kPlaqueY + inset, kPlaqueW - 2 * inset, kPlaqueH - 2 * inset, kPlaqueR - inset);
}

void NameBandPath(cairo_t* cr) {
    const double x0 = 3, x1 = 197, y0 = kBandTop, y1 = 120, r = 9, rb = 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - rb, y1 - rb, rb, 0, M_PI / 2);
    cairo_arc(cr, x0 + rb, y1 - rb, rb, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ShadowPath(cairo_t* cr) { RoundedRect(cr, 12, 10, 178, 100, 20); }

// The water surface across the plaque, 22 px below its top.
void SurfacePath(cairo_t* cr) {
    for (int x = 0; x <= 200; x += 2) {
        double y = kPlaqueY + 22 + 1.6 * std::sin(x * 0.16);
        if (x == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
}

// The stage's water filling the plaque.
void Water(cairo_t* cr, int n) {
    uint32_t c = kStageColour[n];
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kPlaqueY, 0, kBandTop);
    AddStop(g, 0, c, 0.6);
    AddStop(g, 0.25, c, 0.3);
    AddStop(g, 1, c, -0.1);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // the bright air over the surface
    SurfacePath(cr);
    cairo_line_to(cr, 200, 0);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    SetRGBMix(cr, c, 0.75);
    cairo_fill(cr);
    SurfacePath(cr);
    cairo_set_line_width(cr, 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    // slanting light and bubbles under the surface
    for (int k = 0; k < 3; k++) {
        double x = 30 + 60 * k;
        cairo_move_to(cr, x, kPlaqueY + 24);
        cairo_line_to(cr, x + 14, kPlaqueY + 24);
        cairo_line_to(cr, x - 6, kBandTop);
        cairo_line_to(cr, x - 24, kBandTop);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
        cairo_fill(cr);
    }
    Rng rng(n * 31 + 7);
    ScatterDots(cr, rng, 9, 18, 182, 40, 90, 1.2, 2.6, 0.92, 1, 1, 0.55);
}

// The dry plaque of a sign not yet filled: dark slate, the old water mark.
void Slate(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kPlaqueY, 0, kBandTop);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.46, 0.51, 0.58);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.29, 0.36);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    Rng rng(17);
    ScatterDots(cr, rng, 60, 10, 190, 8, 96, 0.6, 1.6, 0.05, 0.07, 0.1, 0.25);
    SurfacePath(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.75, 0.8, 0.85, 0.25);
    cairo_stroke(cr);
}

// The band the name is written on: light sand, flush with the bottom edge.
void NameBand(cairo_t* cr, int n) {
    NameBandPath(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kBandTop, 0, 120);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.97, 0.87);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.95, 0.88, 0.70);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // rimmed at the top and the sides only: the name stands on the bottom row
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 200, 114);
    cairo_clip(cr);
    Outline(cr, kBandLine);
    cairo_restore(cr);
    cairo_new_path(cr);
    // a thin line of the stage's colour under the band's top edge
    cairo_move_to(cr, 12, kBandTop + 3);
    cairo_line_to(cr, 188, kBandTop + 3);
    cairo_set_line_width(cr, 1.5);
    SetRGBA(cr, kStageColour[n], 0.9);
    cairo_stroke(cr);
}

// The ten level pearls along the top, one in each 15 px step of the fill:
// dark sockets, or lit pearls of the stage's colour.
void LevelPearls(cairo_t* cr, int n, bool lit) {
    for (int k = 0; k < 10; k++) {
        double x = 24 + 7.5 + 15 * k, y = 17;
        Circle(cr, x, y, 4.5);
        if (lit) SetRGBMix(cr, kStageColour[n], 0.45);
        else cairo_set_source_rgb(cr, 0.13, 0.15, 0.19);
        cairo_fill_preserve(cr);
        Outline(cr, 1);
        if (lit) {
            Circle(cr, x - 1.4, y - 1.4, 1.5);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
            cairo_fill(cr);
        }
    }
}

void EmptySign(cairo_t* cr, int n) {
    ShadowPath(cr);
    cairo_set_source_rgba(cr, 0, 0.05, 0.1, 0.35);
    cairo_fill(cr);
    cairo_save(cr);
    PlaquePath(cr);
    cairo_clip(cr);
    Slate(cr);
    cairo_restore(cr);
    PlaquePath(cr);
    Outline(cr, kPlaqueLine);
    LevelPearls(cr, n, false);
    Emblem(cr, n, kEmblemX, kEmblemY, kEmblemR);
    NameBand(cr, n);
}

void FullSign(cairo_t* cr, int n) {
    // the veil: the empty sign's whole shape at the least alpha
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    ShadowPath(cr);
    PlaquePath(cr, -kPlaqueLine / 2);
    NameBandPath(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 1.0 / 255);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);  // also over the soft rims
    cairo_stroke(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // the water, inside the frame, around the emblem, above the band
    cairo_save(cr);
    PlaquePath(cr, kPlaqueLine / 2);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 200, kBandTop - kBandLine / 2);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 200, 120);
    Circle(cr, kEmblemX, kEmblemY, kEmblemR + kEmblemLine / 2);
    cairo_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Water(cr, n);
    cairo_restore(cr);
    LevelPearls(cr, n, true);
}

void SaveSign(const Context& ctx, int n, bool full) {
    SavePicture(ctx, 200, 120, "data/map/mapsign" + std::to_string(n) + (full ? "full" : "") + ".png",
                [n, full](cairo_t* cr) {
                    if (full) FullSign(cr, n);
                    else EmptySign(cr, n);
                });
}

// mapperg.png, 200 x 120: the glossy rim laid over every sign.
void SignOverlay(cairo_t* cr) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, 200, kBandTop);
    cairo_clip(cr);
    PlaquePath(cr);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 0.92, 0.55);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    RoundedRect(cr, 14, 9, 172, 30, 14);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 9, 0, 39);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// stagesignN.png, 340 x 230, centred at (512, 314) in the stage pop-up,
// between the title and the level strip: the stage's landmark.
void StagePicture(cairo_t* cr, int n) {
    RoundedRect(cr, 6, 6, 328, 218, 24);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 6, 0, 224);
    AddStop(g, 0, kStageColour[n], 0.55);
    AddStop(g, 1, kStageColour[n], -0.55);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 0.95, 0.85, 0.6, 1);
    cairo_stroke(cr);
    Rng rng(n * 97 + 5);
    ScatterDots(cr, rng, 14, 20, 320, 20, 200, 2, 6, 0.9, 1, 1, 0.35);
    Emblem(cr, n, 170, 115, 90);
}

// mappopup3.png, 640 x 630, centred at (512, 411): the stage pop-up's
// panel, from y 96 to 726, holding the title (y 114), the stage picture,
// the level strip (y 557) and the close button (y 624).
void StagePanel(cairo_t* cr) {
    Panel(cr, 6, 4, 624, 618, 36, 0.97);
    RoundedRect(cr, 150, 6, 336, 34, 14);
    cairo_set_source_rgba(cr, 0.02, 0.12, 0.22, 0.55);
    cairo_fill(cr);
}

// stagemap.png, 560 x 80, centred at (512, 550): the strip of ten level
// places at x 275 + 53 k, y 557.
void LevelStrip(cairo_t* cr) {
    RoundedRect(cr, 4, 10, 552, 64, 30);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 10, 0, 74);
    AddStop(g, 0, 0xe8c880, 0.1);
    AddStop(g, 1, 0xa07838, 0);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Outline(cr, 2.5);
    for (int k = 0; k < 10; k++) {
        Circle(cr, 275 + 53 * k - 512 + 280, 557 - 550 + 40, 25);
        cairo_set_source_rgba(cr, 0.05, 0.2, 0.3, 0.45);
        cairo_fill(cr);
    }
}

// mapss1.png (a board level) and mapss4.png (a picture level), 56 x 56.
void LevelButton(cairo_t* cr, bool picture) {
    uint32_t base = picture ? 0xf0a040 : 0x40b0e0;
    Glossy(cr, [](cairo_t* c) { Circle(c, 28, 28, 24); }, base, 28, 28, 24);
    if (picture) {
        cairo_rectangle(cr, 16, 18, 24, 20);
        Fill(cr, 0xfff8e0);
        cairo_move_to(cr, 17, 37);
        cairo_line_to(cr, 25, 26);
        cairo_line_to(cr, 31, 33);
        cairo_line_to(cr, 35, 29);
        cairo_line_to(cr, 39, 37);
        cairo_close_path(cr);
        Fill(cr, 0x4a9a5a);
        cairo_rectangle(cr, 16, 18, 24, 20);
        Outline(cr, 1.5);
    } else {
        static const uint32_t gem[3] = {0xff5a6a, 0xffe04a, 0x6ae07a};
        for (int k = 0; k < 3; k++) {
            Circle(cr, 18 + 10 * k, 28 + (k == 1 ? -5 : 3), 6);
            SetRGBA(cr, gem[k]);
            cairo_fill_preserve(cr);
            Outline(cr, 1.2);
        }
    }
}

// mapframe2.png, 1024 x 768: the map's frame, open over the scene: a
// title bar at the top (the title line at y 20) and a bar for the three
// buttons at the bottom, joined by thin side rails.
void MapFrame(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    RoundedRect(cr, 14, 44, 996, 652, 28);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.34, 0.46, 0.92);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.06, 0.26, 0.40, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.18, 0.32, 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, 14, 44, 996, 652, 28);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 0.93, 0.80, 0.52, 1);
    cairo_stroke(cr);
    RoundedRect(cr, 9, 39, 1006, 662, 32);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.75, 0.95, 1.0, 0.5);
    cairo_stroke(cr);
    // shells at the corners of the opening
    const double corner[4][2] = {{24, 54}, {1000, 54}, {24, 686}, {1000, 686}};
    for (auto& c : corner) {
        StarPath(cr, c[0], c[1], 5, 15, 6, -M_PI / 2);
        SetRGBA(cr, 0xffa080);
        cairo_fill_preserve(cr);
        Outline(cr, 1.5);
    }
}

}  // namespace

BUILD_STEP("map pictures") {
    for (int n = 1; n <= 12; n++) {
        SaveSign(ctx, n, false);
        SaveSign(ctx, n, true);
        SavePicture(ctx, 340, 230, "data/map/stagesign" + std::to_string(n) + ".png",
                    [n](cairo_t* cr) { StagePicture(cr, n); });
    }
    SavePicture(ctx, 200, 120, "data/map/mapperg.png", SignOverlay);
    SavePicture(ctx, 640, 630, "data/map/mappopup3.png", StagePanel);
    SavePicture(ctx, 560, 80, "data/texts/stagemap.png", LevelStrip);
    SavePicture(ctx, 56, 56, "data/map/mapss1.png", [](cairo_t* cr) { LevelButton(cr, false); });
    SavePicture(ctx, 56, 56, "data/map/mapss4.png", [](cairo_t* cr) { LevelButton(cr, true); });
    SavePicture(ctx, 1024, 768, "data/map/mapframe2.png", MapFrame);
}

}  // namespace databuild
