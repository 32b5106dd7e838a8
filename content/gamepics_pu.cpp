// The four power-up creatures, one per pearl colour, with their holders,
// shells, blinking eyes and animation frames:
//   1 a rose octopus, 2 a golden pufferfish, 3 an aqua sea turtle,
//   4 a lilac jellyfish.
// They sleep in their holder until a pearl of their colour charges them.
#include <tuple>

#include "content/gamepics_draw.h"

namespace databuild {

static const uint32_t kCreature[5] = {0, 0xf07aa8, 0xf2b93a, 0x35c4b5, 0xa585ee};

// Eyes of a creature centred at (cx, cy): open 1, half 2, closed 0.
static void Eyes(cairo_t* cr, double cx, double cy, double s, int open) {
    for (int side = -1; side <= 1; side += 2) {
        double x = cx + side * 7 * s, y = cy;
        if (open == 0) {
            cairo_arc(cr, x, y - 1 * s, 4 * s, 0.2 * M_PI, 0.8 * M_PI);
            cairo_set_line_width(cr, 1.8 * s);
            cairo_set_source_rgba(cr, 0.1, 0.05, 0.15, 1);
            cairo_stroke(cr);
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, open == 2 ? 0.45 : 1);
        cairo_arc(cr, 0, 0, 5 * s, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2 * s);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.15, 1);
        cairo_stroke(cr);
        cairo_arc(cr, x + 0.8 * s, y + (open == 2 ? 0.5 : 1) * s, (open == 2 ? 1.8 : 2.6) * s, 0, 2 * M_PI);
        cairo_fill(cr);
        if (open == 1) {
            cairo_arc(cr, x + 1.8 * s, y - 0.5 * s, 1.0 * s, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 1);
            cairo_fill(cr);
        }
    }
}

// Where the eyes of creature p sit, relative to its centre, at scale s.
static double EyeY(int p) { return p == 3 ? -4 : (p == 4 ? -6 : -3); }

// Where the marking sits on creature p, below its eyes.
static double MarkY(int p) { return p == 3 ? 14 : (p == 4 ? 5.5 : (p == 2 ? 10 : 8)); }

// Creature p centred at (cx, cy), scale s; phase (degrees) moves arms and
// fins; eyes as Eyes().
static void Creature(cairo_t* cr, int p, double cx, double cy, double s, double phase, int eyes) {
    uint32_t col = kCreature[p];
    double ph = phase * M_PI / 180;
    cairo_save(cr);
    if (p == 1) {  // octopus: dome head and wavy arms
        for (int k = 0; k < 5; k++) {
            double bx = cx + (k - 2) * 7 * s;
            cairo_move_to(cr, bx, cy + 6 * s);
            cairo_curve_to(cr, bx + 6 * s * std::sin(ph + k), cy + 14 * s, bx - 6 * s * std::sin(ph + k + 1),
                           cy + 20 * s, bx + 4 * s * std::sin(ph + k), cy + 26 * s);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 6 * s);
        SetRGBMix(cr, col, -0.45);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 4 * s);
        SetRGBMix(cr, col, -0.05);
        cairo_stroke(cr);
        auto head = [cx, cy, s](cairo_t* c) {
            cairo_new_path(c);
            cairo_save(c);
            cairo_translate(c, cx, cy - 2 * s);
            cairo_scale(c, 18 * s, 16 * s);
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c);
        };
        Glossy(cr, head, col, cx, cy - 2 * s, 17 * s);
    } else if (p == 2) {  // pufferfish: spiky ball with fins and tail
        StarPath(cr, cx, cy, 16, 23 * s, 17 * s, ph * 0.1);
        SetRGBMix(cr, col, -0.4);
        cairo_fill(cr);
        cairo_move_to(cr, cx + 16 * s, cy);
        cairo_line_to(cr, cx + 28 * s, cy - (8 + 3 * std::sin(ph)) * s);
        cairo_line_to(cr, cx + 28 * s, cy + (8 + 3 * std::sin(ph)) * s);
        cairo_close_path(cr);
        SetRGBMix(cr, col, -0.2);
        cairo_fill(cr);
        auto body = [cx, cy, s](cairo_t* c) {
            cairo_new_path(c);
            cairo_arc(c, cx, cy, 18 * s, 0, 2 * M_PI);
        };
        Glossy(cr, body, col, cx, cy, 18 * s);
    } else if (p == 3) {  // turtle: flippers, head, patterned shell
        for (int side = -1; side <= 1; side += 2) {
            for (int fb = -1; fb <= 1; fb += 2) {
                cairo_save(cr);
                cairo_translate(cr, cx + side * 16 * s, cy + fb * 9 * s);
                cairo_rotate(cr, side * (0.5 + 0.3 * std::sin(ph + fb)) * fb);
                cairo_scale(cr, 10 * s, 5 * s);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                SetRGBMix(cr, col, 0.1);
                cairo_fill_preserve(cr);
                SetRGBMix(cr, col, -0.5);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            }
        }
        auto shell = [cx, cy, s](cairo_t* c) {
            cairo_new_path(c);
            cairo_save(c);
            cairo_translate(c, cx, cy + 4 * s);
            cairo_scale(c, 18 * s, 14 * s);
            cairo_arc(c, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c);
        };
        Glossy(cr, shell, 0x2f8f6a, cx, cy + 4 * s, 16 * s);
        for (int k = 0; k < 6; k++) {
            double a = M_PI * k / 3;
            cairo_arc(cr, cx + 9 * s * std::cos(a), cy + 4 * s + 7 * s * std::sin(a), 3.2 * s, 0, 2 * M_PI);
            SetRGBMix(cr, 0x8fe0b0, 0, 0.55);
            cairo_fill(cr);
        }
        auto head = [cx, cy, s](cairo_t* c) {
            cairo_new_path(c);
            cairo_arc(c, cx, cy - 9 * s, 10 * s, 0, 2 * M_PI);
        };
        Glossy(cr, head, col, cx, cy - 9 * s, 10 * s);
        cy -= 6 * s;
    } else {  // jellyfish: bell and trailing ribbons
        for (int k = 0; k < 4; k++) {
            double bx = cx + (k - 1.5) * 8 * s;
            cairo_move_to(cr, bx, cy + 4 * s);
            cairo_curve_to(cr, bx + 5 * s * std::sin(ph + k), cy + 14 * s, bx - 5 * s * std::sin(ph + k), cy + 22 * s,
                           bx, cy + 30 * s);
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 2.5 * s);
        SetRGBMix(cr, col, 0.2, 0.9);
        cairo_stroke(cr);
        auto bell = [cx, cy, s, ph](cairo_t* c) {
            double w = 19 * s * (1 + 0.06 * std::sin(ph));
            cairo_new_path(c);
            cairo_move_to(c, cx - w, cy + 5 * s);
            cairo_curve_to(c, cx - w, cy - 24 * s, cx + w, cy - 24 * s, cx + w, cy + 5 * s);
            for (int k = 3; k >= -3; k--) {
                double x = cx + w * k / 3.0;
                cairo_line_to(c, x, cy + (k % 2 == 0 ? 5 : 8) * s);
            }
            cairo_close_path(c);
        };
        Glossy(cr, bell, col, cx, cy - 6 * s, 18 * s);
    }
    Eyes(cr, cx, cy + EyeY(p) * s, s, eyes);
    // the marking of the creature's pearl colour, on its front
    PearlMark(cr, p, cx, cy + MarkY(p) * s, 4.8 * s, col);
    if (eyes != 0) {
        // rosy cheeks
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, cx + side * 12 * s, cy + (EyeY(p) + 6) * s, 2.6 * s, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 0.45, 0.5, 0.45);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

// Size of the creature in its holder.
static const double kHolderScale = 1.35;

// The holder: a round shell cradle, 104 x 112, the creature's centre at
// (52, 50). lit: glowing rim and the creature awake (eyes as Eyes(), open
// unless told); otherwise dark and asleep.
static void Holder(cairo_t* cr, int p, bool lit, int eyes = 1) {
    uint32_t col = kCreature[p];
    if (lit) {
        cairo_pattern_t* g = cairo_pattern_create_radial(52, 54, 10, 52, 54, 52);
        AddStop(g, 0, col, 0.5, 0.7);
        AddStop(g, 1, col, 0.5, 0.0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 52, 54, 52, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // back of the cradle
    cairo_arc(cr, 52, 54, 42, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, lit ? 0.08 : 0.03, lit ? 0.30 : 0.12, lit ? 0.42 : 0.18, 0.85);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    if (lit) SetRGBMix(cr, col, 0.3);
    else cairo_set_source_rgba(cr, 0.35, 0.45, 0.5, 0.9);
    cairo_stroke(cr);
    Creature(cr, p, 52, 48, kHolderScale, 30, lit ? eyes : 0);
    if (!lit) {
        cairo_arc(cr, 52, 54, 41, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.02, 0.08, 0.14, 0.55);
        cairo_fill(cr);
        // two little "z" of a sleeper
        cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.8);
        cairo_set_line_width(cr, 1.8);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (auto [x, y, w] : {std::tuple{70.0, 20.0, 9.0}, {81.0, 11.0, 6.0}}) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + w, y);
            cairo_line_to(cr, x, y + w);
            cairo_line_to(cr, x + w, y + w);
            cairo_stroke(cr);
        }
    }
    // front lip of the cradle
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 52, 92);
    cairo_scale(cr, 44, 14);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* lip = cairo_pattern_create_linear(0, 78, 0, 106);
    AddStop(lip, 0, lit ? col : 0x6a7f88, 0.35, 1);
    AddStop(lip, 1, lit ? col : 0x6a7f88, -0.45, 1);
    cairo_set_source(cr, lip);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(lip);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.05, 0.12, 0.2, 0.9);
    cairo_stroke(cr);
    // the pearl colour's marking on the lip, in the same place lit or dark
    PearlMark(cr, p, 52, 93, 8, col, lit ? 1.0 : 0.8);
}

// pushell: the scallop fan behind a holder, 136 x 96, drawn 12 px lower.
static void ShellFan(cairo_t* cr, int p) {
    uint32_t col = kCreature[p];
    auto fan = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 68, 92);
        cairo_arc(c, 68, 70, 64, M_PI * 1.05, M_PI * 1.95);
        cairo_close_path(c);
    };
    Glossy(cr, fan, col, 68, 40, 50, 2, 0.35);
    for (int k = -4; k <= 4; k++) {
        double a = -M_PI / 2 + k * 0.17;
        cairo_move_to(cr, 68, 88);
        cairo_line_to(cr, 68 + 60 * std::cos(a), 70 + 60 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.4);
    SetRGBMix(cr, col, -0.5, 0.6);
    cairo_stroke(cr);
}

BUILD_STEP("gamepics_pu") {
    for (int p = 1; p <= 4; p++) {
        std::string ps = std::to_string(p);
        SavePicture(ctx, 104, 112, "data/pu/puholder" + ps + ".png", [p](cairo_t* cr) { Holder(cr, p, true); });
        SavePicture(ctx, 104, 112, "data/pu/puholder" + ps + "off.png", [p](cairo_t* cr) { Holder(cr, p, false); });
        SavePicture(ctx, 104, 112, "data/pu/puholder" + ps + "glow.png", [p](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_radial(52, 54, 20, 52, 54, 52);
            AddStop(g, 0, kCreature[p], 0.6, 0.8);
            AddStop(g, 1, kCreature[p], 0.6, 0.0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        });
        SavePicture(ctx, 136, 96, "data/pu/pushell" + ps + ".png", [p](cairo_t* cr) { ShellFan(cr, p); });
        // the charged holder's blink: drawn instead of the lit holder, so each
        // is the whole lit holder, eyes half shut (1) and shut (2)
        for (int k = 1; k <= 2; k++)
            SavePicture(ctx, 104, 112, "data/pu/pu" + ps + "eyes" + std::to_string(k) + ".png",
                        [p, k](cairo_t* cr) { Holder(cr, p, true, k == 1 ? 2 : 0); });
        // firing frames, 100 x 100: the creature swells and sways
        int moves = (p == 1 || p == 3) ? 7 : 6;
        for (int f = 1; f <= moves; f++)
            SavePicture(ctx, 100, 100, "data/pu/pu" + ps + "/m" + std::to_string(f) + ".png", [p, f, moves](cairo_t* cr) {
                double t = double(f - 1) / (moves - 1);
                Creature(cr, p, 50, 46, 1.1 + 0.25 * std::sin(t * M_PI), 360 * t, 1);
            });
        // sleeping and waking frames, 100 x 100
        for (int f = 1; f <= 4; f++) {
            SavePicture(ctx, 100, 100, "data/pu/pu" + ps + "/s" + std::to_string(f) + ".png",
                    [p, f](cairo_t* cr) { Creature(cr, p, 50, 48 + (f % 2), 1.0, 20 * f, 0); });
            SavePicture(ctx, 100, 100, "data/pu/pu" + ps + "/a" + std::to_string(f) + ".png",
                    [p, f](cairo_t* cr) { Creature(cr, p, 50, 48 - f, 1.0 + 0.03 * f, 60 * f, f < 3 ? 2 : 1); });
        }
    }
}

}  // namespace databuild
