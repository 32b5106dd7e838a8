// The frame-sized backgrounds: the loading background, the menu background
// for no profile, and one background per stage (also the menu background by
// progress, the level backgrounds and, for stage 8, the map). Each stage has
// its own mood; the middle stays calm so a board can sit on it.
#include "content/backgrounds.h"
#include "content/gamepics_draw.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>


namespace databuild {

// These take one 8-bit channel of a 0xRRGGBB value as 0..1. For example, 0x336699 gives R 0.2, G
// 0.4 and B 0.6.
static double R(uint32_t c) { return ((c >> 16) & 255) / 255.0; }
static double G(uint32_t c) { return ((c >> 8) & 255) / 255.0; }
static double B(uint32_t c) { return (c & 255) / 255.0; }

// Adds a gradient stop from a packed colour. Without an alpha argument the stop is opaque.
static void Stop(cairo_pattern_t* p, double at, uint32_t c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, R(c), G(c), B(c), a);
}

// Blends each channel linearly and rounds the result. For example, Mix(0xff0000, 0x0000ff, 0.5)
// gives 127.5, rounded to 128, in red and blue, which is 0x800080. A t of 0 returns a and a t of 1
// returns b.
static uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int sh) {
        double x = ((a >> sh) & 255) * (1 - t) + ((b >> sh) & 255) * t;
        return uint32_t(std::lround(x)) << sh;
    };
    return ch(16) | ch(8) | ch(0);
}

// x positions away from the calm middle: the left or right third.
static double SideX(Rng& rng) {
    // For example, a draw of 100 becomes either 100 or 924 with equal chance, so the results fall
    // in -20..300 or in 724..1044.
    double x = rng.range(-20, 300);
    return rng.uniform() < 0.5 ? x : 1024 - x;
}

// Paints three full-frame layers in turn. The first is a vertical gradient from top through mid,
// at 45 % of the height, down to bottom over 768 px. The second is a light glow, and the third is
// an optional glow rising from below.
static void Water(cairo_t* cr, const Mood& m) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    Stop(g, 0, m.top);
    Stop(g, 0.45, m.mid);
    Stop(g, 1, m.bottom);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // the sun (or moon) glow above the surface
    g = cairo_pattern_create_radial(430, -120, 20, 430, -120, 620);
    Stop(g, 0, m.light, 0.75 * m.lightStrength);
    Stop(g, 1, m.light, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A bottomGlow of 0 means no glow, so pure black can never be used as a glow colour.
    if (m.bottomGlow) {
        g = cairo_pattern_create_radial(512, 900, 40, 512, 900, 700);
        Stop(g, 0, m.bottomGlow, 0.55);
        Stop(g, 1, m.bottomGlow, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    }
}

// Slanting shafts of light from the surface, fading with depth.
static void Shafts(cairo_t* cr, const Mood& m, Rng& rng) {
    // Seven shafts are spaced 190 px apart from x -100, each jittered by up to 50 px; shaft 3, for
    // example, starts near 470. Each shaft is a quadrilateral from y -10 down to y 700. It is w0
    // wide at the top, 2.5 to 4 times that at the bottom, and shifted right by its slant. The
    // gradient fades it to nothing at y 700.
    int n = 7;
    for (int i = 0; i < n; i++) {
        double x = -100 + i * 190 + rng.range(-50, 50);
        double w0 = rng.range(20, 60), w1 = w0 * rng.range(2.5, 4.0);
        double slant = rng.range(120, 220);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 700);
        Stop(g, 0, m.light, 0.22 * m.lightStrength);
        Stop(g, 1, m.light, 0);
        cairo_move_to(cr, x, -10);
        cairo_line_to(cr, x + w0, -10);
        cairo_line_to(cr, x + w0 + slant + w1, 700);
        cairo_line_to(cr, x + slant, 700);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// Wavy glints just under the surface.
static void Caustics(cairo_t* cr, const Mood& m, Rng& rng, double y0, double y1, double alpha) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Draws seventy short S-shaped strokes with random places, widths and opacities between y0 and
    // y1. PaintScene places them from 6 to 90, just under the surface.
    for (int i = 0; i < 70; i++) {
        double x = rng.range(-40, 1064), y = rng.range(y0, y1);
        double len = rng.range(20, 60);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 6, x + len * 0.6, y + 6, x + len, y);
        cairo_set_line_width(cr, rng.range(1.0, 2.5));
        SetRGBA(cr, m.light, alpha * m.lightStrength * rng.range(0.4, 1.0));
        cairo_stroke(cr);
    }
}

// Far hills along the bottom, hazy.
static void FarHills(cairo_t* cr, const Mood& m, Rng& rng) {
    // Draws two ridges, with bases at y 560 and 610 and a point every 64 px. Between x 300 and 724
    // each point sits 30 px lower and varies by only 10 px, so the ridge flattens behind the board
    // area.
    for (int layer = 0; layer < 2; layer++) {
        double base = 560 + layer * 50;
        cairo_move_to(cr, 0, 768);
        cairo_line_to(cr, 0, base);
        for (int x = 0; x <= 1024; x += 64) {
            double y = base + rng.range(-40, 30);
            // flatter in the middle
            if (x > 300 && x < 724) y = base + 30 + rng.range(-10, 10);
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, 1024, 768);
        cairo_close_path(cr);
        // Layer 0 mixes 45 % of mid into far, and layer 1, drawn on top, mixes only 25 %, so the
        // nearer ridge keeps more of the far colour.
        SetRGBA(cr, Mix(m.far, m.mid, 0.45 - layer * 0.2), 0.75);
        cairo_fill(cr);
    }
}

// The sand rises from y 700 at the left to about 680 at the right, with a random dip in between.
// It is shaded from sand at y 660 to sandShade at 768, and 26 pale ripples follow between y 712
// and 760.
static void SandFloor(cairo_t* cr, const Mood& m, Rng& rng) {
    cairo_move_to(cr, 0, 768);
    cairo_line_to(cr, 0, 700);
    cairo_curve_to(cr, 250, 660 + rng.range(-15, 15), 600, 720, 1024, 680 + rng.range(-15, 15));
    cairo_line_to(cr, 1024, 768);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 660, 0, 768);
    Stop(g, 0, m.sand);
    Stop(g, 1, m.sandShade);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // ripples
    for (int i = 0; i < 26; i++) {
        double x = rng.range(0, 1024), y = rng.range(712, 760);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 12, y - 4, x + 28, y - 4, x + 40, y);
        cairo_set_line_width(cr, 1.5);
        SetRGBA(cr, Mix(m.sand, 0xffffff, 0.4), 0.35);
        cairo_stroke(cr);
    }
}

// Draws a tapered leaf that is 2w wide at its base on y, with its tip at (x + bend, y - h). It is
// filled with colour c at opacity a.
static void Blade(cairo_t* cr, double x, double y, double h, double bend, double w, uint32_t c, double a) {
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w, y - h * 0.4, x + bend * 0.5, y - h * 0.8, x + bend, y - h);
    cairo_curve_to(cr, x + bend * 0.5 + w * 0.3, y - h * 0.8, x + w, y - h * 0.4, x + w, y);
    cairo_close_path(cr);
    SetRGBA(cr, c, a);
    cairo_fill(cr);
}

// Each clump stands at a side position with its own sand depth. Every blade gets a random height,
// lean, width and a colour between plant and plant2.
static void Seagrass(cairo_t* cr, const Mood& m, Rng& rng, int clumps) {
    for (int i = 0; i < clumps; i++) {
        double x = SideX(rng), y = rng.range(700, 770);
        int blades = 5 + int(rng.range(0, 6));
        for (int b = 0; b < blades; b++) {
            double h = rng.range(80, 220);
            Blade(cr, x + rng.range(-18, 18), y, h, rng.range(-40, 40), rng.range(3, 6),
                  Mix(m.plant, m.plant2, rng.uniform()), 0.9);
        }
    }
}

// The stem starts at y 780, below the frame, and climbs h px in 20 px steps. It sways up to 18 px
// either way, with one full sway every 60 × 2π, about 377 px.
static void KelpStrand(cairo_t* cr, const Mood& m, Rng& rng, double x, double h) {
    double y = 780;
    double phase = rng.range(0, 6.28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    double px = x, py = y;
    for (double t = 0; t <= h; t += 20) {
        double nx = x + 18 * std::sin(phase + t / 60.0), ny = y - t;
        cairo_line_to(cr, nx, ny);
        px = nx;
        py = ny;
    }
    cairo_set_line_width(cr, 6);
    SetRGBA(cr, m.plant2, 0.95);
    cairo_stroke(cr);
    (void)px;
    (void)py;
    // leaves on alternating sides
    for (double t = 40; t < h; t += rng.range(28, 44)) {
        double nx = x + 18 * std::sin(phase + t / 60.0), ny = y - t;
        double side = (int(t / 30) % 2) ? 1 : -1;
        // The ellipse path is built under the translate, rotate and squash. Cairo fixes path
        // points as they are added, so the leaf keeps its shape after cairo_restore, and the fill
        // then runs in normal coordinates.
        cairo_save(cr);
        cairo_translate(cr, nx, ny);
        cairo_rotate(cr, side * rng.range(0.5, 1.0));
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, side * 22, 0, 24, 0, 2 * M_PI);
        cairo_restore(cr);
        SetRGBA(cr, Mix(m.plant, m.plant2, rng.range(0, 0.5)), 0.9);
        cairo_fill(cr);
    }
}

// ang is measured from straight up, positive to the right; for example, ang 0 with len 40 ends 40
// px above the start. Lines get thinner with depth, from 10.5 px at depth 3 to 3 px at depth 0.
// Each level then spawns two children, or three with a 30 % chance, each 60 to 80 % as long. Depth
// 0 ends in a dot. The colour is the source that the caller set beforehand.
static void CoralBranch(cairo_t* cr, double x, double y, double len, double ang, int depth, Rng& rng) {
    double ex = x + len * std::sin(ang), ey = y - len * std::cos(ang);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_set_line_width(cr, 3 + depth * 2.5);
    cairo_stroke(cr);
    if (depth == 0) {
        cairo_arc(cr, ex, ey, 4, 0, 2 * M_PI);
        cairo_fill(cr);
        return;
    }
    int kids = 2 + (rng.uniform() < 0.3 ? 1 : 0);
    for (int k = 0; k < kids; k++)
        CoralBranch(cr, ex, ey, len * rng.range(0.6, 0.8), ang + rng.range(-0.7, 0.7), depth - 1, rng);
}

// The trunk is 40 × scale long, nearly upright, and three levels deep, so each coral has at least
// 15 segments.
static void Coral(cairo_t* cr, double x, double y, uint32_t c, double scale, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRGBA(cr, c, 0.95);
    CoralBranch(cr, x, y, 40 * scale, rng.range(-0.2, 0.2), 3, rng);
}

// Draws 13 ribs spread from -1.1 to +1.1 rad around straight up, about 0.183 rad apart with small
// jitter. Each rib curves out to about (r sin a, -r cos a) from the foot.
static void Fan(cairo_t* cr, double x, double y, uint32_t c, double r, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRGBA(cr, c, 0.8);
    for (int i = 0; i < 13; i++) {
        double a = -1.1 + i * (2.2 / 12) + rng.range(-0.05, 0.05);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + r * 0.3 * std::sin(a), y - r * 0.5, x + r * std::sin(a), y - r * 0.7,
                       x + r * std::sin(a) * 1.05, y - r * std::cos(a) * 0.95);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // the mesh between the ribs
    for (int k = 1; k <= 4; k++) {
        cairo_arc(cr, x, y, r * k / 4.5, -M_PI / 2 - 1.1, -M_PI / 2 + 1.1);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_new_path(cr);
    }
}

// Draws a dome of width w and height h standing on y, with each shoulder at a random height. A
// diagonal gradient lightens the top-left and darkens the bottom-right.
static void Rock(cairo_t* cr, double x, double y, double w, double h, uint32_t c, Rng& rng) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 2, y - h * rng.range(0.6, 1.0), x - w * 0.2, y - h, x, y - h);
    cairo_curve_to(cr, x + w * 0.3, y - h, x + w / 2, y - h * rng.range(0.5, 0.9), x + w / 2, y);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x - w / 2, y - h, x + w / 2, y);
    Stop(g, 0, Mix(c, 0xffffff, 0.25));
    Stop(g, 1, Mix(c, 0x000000, 0.35));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Draws a column w px wide at y 780 that narrows to 0.4 w at its mouth, h px higher, in plant2. A
// radial plant-coloured glow 40 px wide is drawn over the mouth.
static void Chimney(cairo_t* cr, double x, double h, const Mood& m, Rng& rng) {
    double w = rng.range(40, 70);
    cairo_move_to(cr, x - w / 2, 780);
    cairo_curve_to(cr, x - w * 0.4, 780 - h * 0.5, x - w * 0.25, 780 - h * 0.9, x - w * 0.2, 780 - h);
    cairo_line_to(cr, x + w * 0.2, 780 - h);
    cairo_curve_to(cr, x + w * 0.25, 780 - h * 0.9, x + w * 0.4, 780 - h * 0.5, x + w / 2, 780);
    cairo_close_path(cr);
    SetRGBA(cr, m.plant2, 1.0);
    cairo_fill(cr);
    // warm glow and rising bubbles at the mouth
    cairo_pattern_t* g = cairo_pattern_create_radial(x, 780 - h, 2, x, 780 - h, 40);
    Stop(g, 0, m.plant, 0.8);
    Stop(g, 1, m.plant, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, 780 - h, 40, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Draws a prism 18 to 28 % as wide as it is tall. It has straight sides up to 0.8 h and then a
// point. It leans up to 0.3 rad about its base, and its gradient across the width is palest in the
// middle.
static void Crystal(cairo_t* cr, double x, double y, double h, const Mood& m, Rng& rng) {
    double w = h * rng.range(0.18, 0.28), lean = rng.range(-0.3, 0.3);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, lean);
    cairo_move_to(cr, -w / 2, 0);
    cairo_line_to(cr, -w / 2, -h * 0.8);
    cairo_line_to(cr, 0, -h);
    cairo_line_to(cr, w / 2, -h * 0.8);
    cairo_line_to(cr, w / 2, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
    Stop(g, 0, m.plant, 0.85);
    Stop(g, 0.5, Mix(m.plant, 0xffffff, 0.5), 0.9);
    Stop(g, 1, m.plant2, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

static void Plantlife(cairo_t* cr, const Mood& m, Rng& rng) {
    // The mood's plants value picks the ground cover. Every case draws a fixed count, and every
    // case but Chimneys and Crystals adds a few seagrass clumps.
    switch (m.plants) {
        case Plants::Seagrass:
            Seagrass(cr, m, rng, 14);
            break;
        case Plants::Kelp:
            for (int i = 0; i < 9; i++) KelpStrand(cr, m, rng, SideX(rng), rng.range(300, 640));
            Seagrass(cr, m, rng, 5);
            break;
        case Plants::Corals:
            for (int i = 0; i < 10; i++)
                Coral(cr, SideX(rng), rng.range(705, 760), Mix(m.plant, m.plant2, rng.uniform()), rng.range(1.4, 2.4),
                      rng);
            Seagrass(cr, m, rng, 4);
            break;
        case Plants::Rocks:
            for (int i = 0; i < 7; i++)
                Rock(cr, SideX(rng), 775, rng.range(90, 200), rng.range(60, 160), m.plant2, rng);
            Seagrass(cr, m, rng, 5);
            break;
        case Plants::Fans:
            for (int i = 0; i < 5; i++) Rock(cr, SideX(rng), 775, rng.range(90, 180), rng.range(50, 110), m.far, rng);
            for (int i = 0; i < 7; i++)
                Fan(cr, SideX(rng), rng.range(710, 750), Mix(m.plant, m.plant2, rng.uniform()), rng.range(60, 120),
                    rng);
            break;
        case Plants::Chimneys:
            for (int i = 0; i < 5; i++) Chimney(cr, SideX(rng), rng.range(120, 300), m, rng);
            break;
        case Plants::Crystals:
            for (int i = 0; i < 9; i++) Crystal(cr, SideX(rng), rng.range(720, 770), rng.range(50, 150), m, rng);
            break;
    }
}

// Shells and starfish on the sand, off the middle.
static void Shells(cairo_t* cr, const Mood& m, Rng& rng) {
    // Even i (0, 2 and 4) draw three starfish and odd i draw two scallops. Every colour is derived
    // from plant, with 60 % of a warm tone mixed in.
    for (int i = 0; i < 5; i++) {
        double x = SideX(rng), y = rng.range(735, 760);
        uint32_t c = Mix(m.plant, 0xffd0a0, 0.6);
        if (i % 2 == 0) {
            // starfish
            cairo_move_to(cr, x, y - 11);
            // The move_to already places tip 0 at 11 px above the centre. k 1 to 9 then alternate
            // inner corners at 4.5 px with tips at 11 px, and y is squashed to 0.7 so the star
            // lies flat.
            for (int k = 1; k < 10; k++) {
                double a = k * M_PI / 5, r = (k % 2) ? 4.5 : 11;
                cairo_line_to(cr, x + r * std::sin(a), y - r * std::cos(a) * 0.7);
            }
            cairo_close_path(cr);
            SetRGBA(cr, Mix(c, 0xff7a5a, 0.5), 0.95);
        } else {
            // scallop
            cairo_move_to(cr, x, y + 4);
            cairo_arc(cr, x, y + 4, 10, M_PI * 1.1, M_PI * 1.9);
            cairo_close_path(cr);
            SetRGBA(cr, Mix(c, 0xfff2e0, 0.6), 0.95);
        }
        cairo_fill(cr);
    }
}

// Each column starts at a side position between y 450 and 700. Nine bubbles then each climb 18 to
// 40 px and drift up to 6 px sideways, so a column rises 162 to 360 px.
static void Bubbles(cairo_t* cr, Rng& rng, int columns) {
    for (int c = 0; c < columns; c++) {
        double x = SideX(rng);
        double y = rng.range(450, 700);
        for (int i = 0; i < 9; i++) {
            double r = rng.range(2, 7);
            x += rng.range(-6, 6);
            y -= rng.range(18, 40);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 0.85, 0.97, 1.0, 0.18);
            // fill_preserve keeps the disc's path, so the same circle is then stroked as a
            // brighter rim before the highlight dot, offset up and left.
            cairo_fill_preserve(cr);
            cairo_set_source_rgba(cr, 0.9, 1.0, 1.0, 0.55);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
            cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
            cairo_fill(cr);
        }
    }
}

static void GlowDots(cairo_t* cr, const Mood& m, Rng& rng) {
    for (int i = 0; i < m.glowDots; i++) {
        double x = rng.range(0, 1024), y = rng.range(0, 740);
        double r = rng.range(1.5, 4.5);
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 3);
        Stop(g, 0, m.glowColour, 0.9);
        Stop(g, 1, m.glowColour, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r * 3, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// A jellyfish: a glowing bell with trailing tentacles.
static void Jelly(cairo_t* cr, double x, double y, double r, uint32_t c, Rng& rng) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r * 2.6);
    Stop(g, 0, c, 0.35);
    Stop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r * 2.6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 5; k++) {
        double tx = x - r * 0.7 + k * r * 0.35, len = r * rng.range(1.6, 2.6);
        cairo_move_to(cr, tx, y);
        cairo_curve_to(cr, tx + r * 0.3, y + len * 0.3, tx - r * 0.3, y + len * 0.6, tx + r * 0.1, y + len);
        cairo_set_line_width(cr, 1.6);
        SetRGBA(cr, Mix(c, 0xffffff, 0.4), 0.55);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, x - r, y);
    cairo_curve_to(cr, x - r, y - r * 1.3, x + r, y - r * 1.3, x + r, y);
    cairo_curve_to(cr, x + r * 0.5, y + r * 0.2, x - r * 0.5, y + r * 0.2, x - r, y);
    cairo_pattern_t* b = cairo_pattern_create_linear(0, y - r, 0, y);
    Stop(b, 0, Mix(c, 0xffffff, 0.6), 0.85);
    Stop(b, 1, c, 0.6);
    cairo_set_source(cr, b);
    cairo_fill(cr);
    cairo_pattern_destroy(b);
}

// The darkening is transparent within 300 px of the centre and reaches 0.45 at 720 px. A corner
// lies 640 px out, about 81 % of the way, so it gets roughly 0.36.
static void Vignette(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(512, 384, 300, 512, 384, 720);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0.02, 0.06, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0.02, 0.06, 0.45);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// ---- Landmarks: one focal object per stage, kept to the sides and the sand
// so the middle (where the board, the menu's buttons and the map's signs
// sit) stays calm.

static void VGrad(cairo_t* cr, double y0, double y1, uint32_t c0, uint32_t c1, double a0 = 1, double a1 = 1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Stop(g, 0, c0, a0);
    Stop(g, 1, c1, a1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

static void HGrad(cairo_t* cr, double x0, double x1, uint32_t c0, uint32_t c1, double a0 = 1, double a1 = 1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    Stop(g, 0, c0, a0);
    Stop(g, 1, c1, a1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A soft-edged rock mass along a polygon of points.
static void RockMass(cairo_t* cr, const std::vector<std::pair<double, double>>& pts, uint32_t lit, uint32_t dark,
                     double x0, double x1) {
    cairo_new_path(cr);
    for (size_t i = 0; i < pts.size(); i++) {
        auto [x, y] = pts[i];
        auto [px, py] = pts[(i + pts.size() - 1) % pts.size()];
        if (i == 0) cairo_move_to(cr, (x + px) / 2, (y + py) / 2);
        auto [nx, ny] = pts[(i + 1) % pts.size()];
        cairo_curve_to(cr, x, y, x, y, (x + nx) / 2, (y + ny) / 2);
    }
    cairo_close_path(cr);
    HGrad(cr, x0, x1, lit, dark);
}

// The bright underside of the sea surface, seen from below.
static void SurfaceBand(cairo_t* cr, const Mood& m, Rng& rng) {
    cairo_move_to(cr, 0, 0);
    // The lower edge waves about y 26, by up to 11 px either way. It is filled from white at 0.55
    // down to the light colour at 0.25 by y 36.
    for (int x = 0; x <= 1024; x += 16) cairo_line_to(cr, x, 26 + 7 * std::sin(x / 47.0) + 4 * std::sin(x / 13.0 + 1));
    cairo_line_to(cr, 1024, 0);
    cairo_close_path(cr);
    VGrad(cr, 0, 36, 0xffffff, m.light, 0.55, 0.25);
    // the net of light the waves throw down
    cairo_set_line_width(cr, 1.6);
    // Draws 46 faint white squiggles between y 40 and 120.
    for (int i = 0; i < 46; i++) {
        double x = rng.range(0, 1024), y = rng.range(40, 120);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 10, y - 8, x + 24, y + 8, x + 36, y - 2);
        SetRGBA(cr, 0xffffff, 0.22);
        cairo_stroke(cr);
    }
}

// The vertex angle is turn - π/2 + kπ/5, so with turn 0 vertex 0 points straight up. Even vertices
// are tips at r and odd ones sit at 0.42 r.
static void Starfish(cairo_t* cr, double x, double y, double r, double turn, uint32_t c) {
    cairo_new_path(cr);
    for (int k = 0; k < 10; k++) {
        double a = turn - M_PI / 2 + k * M_PI / 5, rr = (k % 2) ? r * 0.42 : r;
        if (k == 0) cairo_move_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        else cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetRGBA(cr, Mix(c, 0x000000, 0.3));
    cairo_set_line_width(cr, r * 0.28);
    // The darker outline, 0.28 r wide, is stroked first and the fill goes over its inner half, so
    // only a thin rim shows.
    cairo_stroke_preserve(cr);
    SetRGBA(cr, c);
    cairo_fill(cr);
}

// A spiral conch lying on its side, opening to the right.
static void Conch(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.25);
    // body: a cone with knobs
    cairo_move_to(cr, -60, 0);
    cairo_curve_to(cr, -30, -34, 30, -44, 50, -18);
    cairo_curve_to(cr, 60, 0, 50, 24, 20, 26);
    cairo_curve_to(cr, -10, 26, -40, 14, -60, 0);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -40, 0, 26);
    Stop(g, 0, 0xfff1d8);
    Stop(g, 1, 0xd9a470);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBA(cr, 0x8a5a30, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // whorl lines
    for (int k = 0; k < 4; k++) {
        double xx = -44 + k * 18;
        cairo_move_to(cr, xx, -12 - k * 4);
        cairo_curve_to(cr, xx + 6, -2, xx + 4, 8, xx - 2, 14 + k * 2);
        SetRGBA(cr, 0xb07a48, 0.8);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // the pink opening
    Ellipse(cr, 34, 6, 20, 14);
    cairo_pattern_t* p = cairo_pattern_create_radial(38, 8, 2, 34, 6, 22);
    Stop(p, 0, 0xffd6de);
    Stop(p, 1, 0xe88aa0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// 1 Sunny Shallows: the surface close overhead, a sunny rock with a conch.
static void LandShallows(cairo_t* cr, const Mood& m, Rng& rng) {
    // The rock mass runs from x 780 to the right edge, with the conch resting on its top near
    // (905, 580). The forty pale dapples can fall anywhere on the sand between y 700 and 765.
    SurfaceBand(cr, m, rng);
    RockMass(cr, {{780, 770}, {790, 640}, {850, 585}, {930, 575}, {1010, 610}, {1040, 770}}, 0xc8b48a, 0x7a6a50,
             780, 1040);
    Conch(cr, 905, 580, 1.35);
    Starfish(cr, 820, 650, 18, 0.3, 0xff7a52);
    Starfish(cr, 120, 728, 14, -0.2, 0xffb04a);
    // sun-speckled sand: bright dapples
    for (int i = 0; i < 40; i++) {
        double x = rng.range(0, 1024), y = rng.range(700, 765);
        Ellipse(cr, x, y, rng.range(8, 20), rng.range(2, 4));
        SetRGBA(cr, 0xffffff, 0.18);
        cairo_fill(cr);
    }
}

// A seahorse facing right, about 100 px tall at s = 1.
static void Seahorse(cairo_t* cr, double x, double y, double s, uint32_t c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // body as a chain of discs along an S, thinning into a curled tail
    const double pts[][3] = {{0, 0, 12},  {-3, 12, 11}, {2, 24, 13}, {6, 36, 13}, {4, 48, 11}, {-2, 58, 8},
                             {-6, 66, 6}, {-6, 74, 4.5}, {-1, 79, 3.5}, {4, 76, 3},  {3, 71, 2.5}};
    cairo_new_path(cr);
    for (auto& p : pts) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * M_PI);
    }
    // snout
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 4, -6);
    cairo_line_to(cr, 26, -2);
    cairo_line_to(cr, 26, 4);
    cairo_line_to(cr, 4, 6);
    cairo_close_path(cr);
    // crest
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -8, -6);
    cairo_line_to(cr, -4, -18);
    cairo_line_to(cr, 4, -9);
    cairo_close_path(cr);
    // Every sub-path winds the same way, so the nonzero rule fills the overlapping discs, snout
    // and crest as one shape. The setting is undone by the cairo_restore at the end.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    SetRGBA(cr, c, 0.95);
    cairo_fill(cr);
    // dorsal fin
    Ellipse(cr, -12, 34, 6, 10);
    SetRGBA(cr, Mix(c, 0xffffff, 0.4), 0.8);
    cairo_fill(cr);
    // belly rings
    for (int k = 0; k < 5; k++) {
        cairo_move_to(cr, 2 + k, 20 + k * 7);
        cairo_line_to(cr, 16 - k, 22 + k * 7);
        SetRGBA(cr, Mix(c, 0x000000, 0.3), 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 3, -2, 2.6, 0, 2 * M_PI);
    SetRGBA(cr, 0x102020);
    cairo_fill(cr);
    cairo_restore(cr);
}

// 2 Seagrass Meadow: a tall, dense meadow at both sides with seahorses.
static void LandMeadow(cairo_t* cr, const Mood& m, Rng& rng) {
    // Draws 70 blades on each side, at x -20..250 and 770..1040, from y 775. They are 160 to 380
    // px tall, so the meadow frames the middle and leaves it open.
    for (int side = 0; side < 2; side++) {
        for (int i = 0; i < 70; i++) {
            double x = side ? rng.range(770, 1040) : rng.range(-20, 250);
            double h = rng.range(160, 380);
            Blade(cr, x, 775, h, rng.range(-50, 50), rng.range(3, 6), Mix(m.plant, m.plant2, rng.uniform()), 0.85);
        }
    }
    Seahorse(cr, 150, 380, 1.1, 0xf2b84a);
    Seahorse(cr, 890, 420, 0.9, 0xf08a6a);
}

// cairo angles π to 2π with y pointing down give the upper half, so the scale by ry / rx turns a
// half circle into a dome of width 2 rx and height ry.
static void BrainCoral(cairo_t* cr, double x, double y, double rx, double ry, uint32_t c, Rng& rng) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, ry / rx);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, rx, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - rx * 0.3, y - ry * 0.7, 5, x, y, rx);
    Stop(g, 0, Mix(c, 0xffffff, 0.35));
    Stop(g, 1, Mix(c, 0x000000, 0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // meandering grooves
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, ry / rx);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, rx - 3, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 2.2);
    for (double yy = y - ry; yy < y; yy += 9) {
        cairo_move_to(cr, x - rx, yy);
        for (double xx = x - rx; xx <= x + rx; xx += 10) cairo_line_to(cr, xx, yy + rng.range(-4, 4));
        SetRGBA(cr, Mix(c, 0x000000, 0.4), 0.55);
        cairo_stroke(cr);
    }
    cairo_reset_clip(cr);
}

static void TableCoral(cairo_t* cr, double x, double y, double w, uint32_t c) {
    // The darker stem runs from the plate at y down to 760. The plate is an ellipse w/2 wide and
    // w/9 tall.
    RoundedRect(cr, x - 8, y, 16, 760 - y, 6);
    SetRGBA(cr, Mix(c, 0x000000, 0.35));
    cairo_fill(cr);
    Ellipse(cr, x, y, w / 2, w / 9);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y - w / 9, 0, y + w / 9);
    Stop(g, 0, Mix(c, 0xffffff, 0.3));
    Stop(g, 1, Mix(c, 0x000000, 0.25));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

static void Anemone(cairo_t* cr, double x, double y, double r, uint32_t c) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 15; k++) {
        // Fifteen tentacles spread 0.17 rad apart, about 1.19 rad either side of straight up. Each
        // tentacle's tip bends sideways through a control point offset by (6, 4).
        double a = -M_PI / 2 + (k - 7) * 0.17;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + r * 0.4 * std::cos(a), y + r * 0.6 * std::sin(a), x + r * std::cos(a) + 6,
                       y + r * std::sin(a) + 4, x + r * std::cos(a), y + r * std::sin(a));
        cairo_set_line_width(cr, 5);
        SetRGBA(cr, c, 0.9);
        cairo_stroke(cr);
    }
    Ellipse(cr, x, y + 6, r * 0.35, r * 0.18);
    SetRGBA(cr, Mix(c, 0x000000, 0.35));
    cairo_fill(cr);
}

// A small striped reef fish facing right (or left when s < 0).
static void ReefFish(cairo_t* cr, double x, double y, double s, uint32_t c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Using |s| for y mirrors the fish only horizontally when s is negative, so the eye stays on
    // top.
    cairo_scale(cr, s, std::fabs(s));
    Ellipse(cr, 0, 0, 16, 9);
    cairo_move_to(cr, -12, 0);
    cairo_line_to(cr, -26, -9);
    cairo_line_to(cr, -26, 9);
    cairo_close_path(cr);
    SetRGBA(cr, c);
    cairo_fill(cr);
    cairo_move_to(cr, 2, -9);
    cairo_line_to(cr, 2, 9);
    cairo_set_line_width(cr, 3);
    SetRGBA(cr, 0xffffff, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, 9, -2, 1.8, 0, 2 * M_PI);
    SetRGBA(cr, 0x101010);
    cairo_fill(cr);
    cairo_restore(cr);
}

// 3 Coral Garden: a brain coral, a table coral and an anemone with its fish.
static void LandCoralGarden(cairo_t* cr, const Mood& m, Rng& rng) {
    (void)m;
    BrainCoral(cr, 130, 700, 120, 90, 0xe8a05a, rng);
    TableCoral(cr, 900, 560, 190, 0xb87ad8);
    TableCoral(cr, 960, 640, 120, 0x6ac8b8);
    Anemone(cr, 250, 735, 48, 0xff9ab0);
    ReefFish(cr, 250, 660, 0.9, 0xff8a2a);
    ReefFish(cr, 870, 470, -0.8, 0xffc02a);
    ReefFish(cr, 930, 500, -0.7, 0xffc02a);
}

// 4 Kelp Forest: giant kelp columns rising to the surface, with their floats.
static void LandKelp(cairo_t* cr, const Mood& m, Rng& rng) {
    // Draws six columns, three near each edge, each 800 px tall from y 780, so they run past the
    // top of the frame. They sway 22 px with one full sway every 110 × 2π, about 690 px.
    const double xs[] = {30, 120, 210, 820, 910, 990};
    for (double x0 : xs) {
        double phase = rng.range(0, 6.28);
        cairo_move_to(cr, x0, 780);
        for (double t = 0; t <= 800; t += 20) cairo_line_to(cr, x0 + 22 * std::sin(phase + t / 110.0), 780 - t);
        cairo_set_line_width(cr, 9);
        SetRGBA(cr, Mix(m.plant2, 0x000000, 0.2), 0.95);
        cairo_stroke(cr);
        // Blades come every 34 to 50 px, each with a float at its foot. The side follows the
        // parity of int(t / 40), and the same rotate-then-restore approach as the kelp leaves
        // keeps each ellipse's shape.
        for (double t = 30; t < 780; t += rng.range(34, 50)) {
            double x = x0 + 22 * std::sin(phase + t / 110.0), y = 780 - t;
            double side = (int(t / 40) % 2) ? 1 : -1;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, side * rng.range(0.6, 1.0) - 0.3);
            Ellipse(cr, side * 30, 0, 32, 8);
            cairo_restore(cr);
            SetRGBA(cr, Mix(m.plant, m.plant2, rng.range(0, 0.6)), 0.92);
            cairo_fill(cr);
            // the gas float at the blade's foot
            cairo_arc(cr, x + side * 6, y, 5, 0, 2 * M_PI);
            SetRGBA(cr, Mix(m.plant, 0xffe080, 0.4), 0.95);
            cairo_fill(cr);
        }
    }
    ReefFish(cr, 880, 300, -1.0, 0xff7a1a);
}

// The anchor is about 200 px tall at s = 1, turned by turn rad around (x, y). Each line is stroked
// twice, 13 px dark and then 8 px in c, which gives it an outline.
static void Anchor(cairo_t* cr, double x, double y, double s, double turn, uint32_t c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_scale(cr, s, s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -90);
    cairo_line_to(cr, 0, 60);
    cairo_move_to(cr, -30, -62);
    cairo_line_to(cr, 30, -62);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 10, 52, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 13);
    SetRGBA(cr, Mix(c, 0x000000, 0.45));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    SetRGBA(cr, c);
    cairo_stroke(cr);
    // flukes
    for (int side = -1; side <= 1; side += 2) {
        // The flukes sit at the two ends of the arm arc. cos 0.15π is about 0.891 and sin about
        // 0.454, so they are at about (±46, 34).
        double ex = side * 52 * std::cos(0.15 * M_PI), ey = 10 + 52 * std::sin(0.15 * M_PI);
        cairo_move_to(cr, ex, ey);
        cairo_line_to(cr, ex + side * 14, ey - 18);
        cairo_line_to(cr, ex - side * 4, ey - 8);
        cairo_close_path(cr);
        SetRGBA(cr, c);
        cairo_fill(cr);
    }
    cairo_arc(cr, 0, -102, 12, 0, 2 * M_PI);
    cairo_set_line_width(cr, 6);
    SetRGBA(cr, Mix(c, 0x000000, 0.3));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// 5 Sandy Bay: wide dunes, an old anchor and its chain, a bottle, sand dollars.
static void LandSandyBay(cairo_t* cr, const Mood& m, Rng& rng) {
    // dunes rising at both sides
    cairo_move_to(cr, 0, 768);
    // Dunes rise to y 600 at the left and 620 at the right. The floor stays low at y 700 between x
    // 420 and 600, which keeps the middle open.
    cairo_line_to(cr, 0, 600);
    cairo_curve_to(cr, 120, 590, 260, 660, 420, 700);
    cairo_line_to(cr, 600, 700);
    cairo_curve_to(cr, 760, 660, 900, 600, 1024, 620);
    cairo_line_to(cr, 1024, 768);
    cairo_close_path(cr);
    VGrad(cr, 590, 768, Mix(m.sand, 0xffffff, 0.15), m.sandShade);
    for (int i = 0; i < 30; i++) {
        double x = rng.range(0, 1024), y = rng.range(660, 760);
        // Ripples are skipped in the middle band above y 700, where that band is open water over
        // the low floor.
        if (x > 300 && x < 720 && y < 700) continue;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 14, y - 5, x + 30, y - 5, x + 44, y);
        SetRGBA(cr, Mix(m.sand, 0x000000, 0.25), 0.35);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    Anchor(cr, 150, 600, 1.1, 0.35, 0x7a8a90);
    // the chain curling away over the sand
    for (int k = 0; k < 16; k++) {
        double x = 190 + k * 16, y = 690 + 10 * std::sin(k * 0.6);
        Ellipse(cr, x, y, 9, 5);
        cairo_set_line_width(cr, 3.5);
        SetRGBA(cr, 0x5a6a70);
        cairo_stroke(cr);
    }
    // a bottle with a message
    cairo_save(cr);
    cairo_translate(cr, 900, 640);
    cairo_rotate(cr, -0.5);
    RoundedRect(cr, -34, -14, 58, 28, 12);
    RoundedRect(cr, 20, -6, 24, 12, 4);
    SetRGBA(cr, 0x7ad8b0, 0.55);
    cairo_fill(cr);
    RoundedRect(cr, -24, -7, 34, 14, 3);
    SetRGBA(cr, 0xfff2d0, 0.9);
    cairo_fill(cr);
    RoundedRect(cr, 42, -5, 8, 10, 2);
    SetRGBA(cr, 0x9a6a3a);
    cairo_fill(cr);
    cairo_restore(cr);
    // Each sand dollar is a pale ellipse with a small 6 px starfish pattern on it.
    for (auto [x, y] : {std::pair{820.0, 720.0}, {980.0, 700.0}, {60.0, 740.0}}) {
        Ellipse(cr, x, y, 16, 7);
        SetRGBA(cr, 0xf6ead0);
        cairo_fill(cr);
        Starfish(cr, x, y, 6, 0, 0xd8c8a8);
    }
}

// 6 Sunken Ship: a wooden sailing ship resting on its side, broken mast.
static void LandShip(cairo_t* cr, const Mood& m, Rng& rng) {
    (void)rng;
    // The ship is drawn in its own coordinates around (950, 665), tilted -0.18 rad. The mast and
    // sail come first, so the hull covers the mast's foot.
    cairo_save(cr);
    cairo_translate(cr, 950, 665);
    cairo_rotate(cr, -0.18);
    // the broken mast with a torn sail
    cairo_move_to(cr, -10, -90);
    cairo_line_to(cr, -40, -330);
    cairo_set_line_width(cr, 12);
    SetRGBA(cr, 0x5a3a22);
    cairo_stroke(cr);
    cairo_move_to(cr, -80, -290);
    cairo_line_to(cr, 30, -300);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_move_to(cr, -70, -285);
    cairo_curve_to(cr, -60, -220, -30, -200, -20, -160);
    cairo_line_to(cr, 20, -170);
    cairo_curve_to(cr, 10, -220, 20, -260, 24, -296);
    cairo_close_path(cr);
    SetRGBA(cr, 0xe8d8b0, 0.55);
    cairo_fill(cr);
    // the hull
    cairo_move_to(cr, -220, -110);
    cairo_line_to(cr, 190, -120);
    cairo_curve_to(cr, 200, -40, 170, 40, 120, 80);
    cairo_line_to(cr, -160, 90);
    cairo_curve_to(cr, -200, 40, -215, -40, -220, -110);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -120, 0, 90);
    Stop(g, 0, 0x9a6a40);
    Stop(g, 1, 0x4a2c18);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBA(cr, 0x2e1a0e);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // planks and the rail
    for (int k = 1; k < 6; k++) {
        double y = -110 + k * 32;
        cairo_move_to(cr, -215 + k * 6, y);
        cairo_curve_to(cr, -60, y + 4, 80, y + 2, 192 - k * 12, y - 6);
        SetRGBA(cr, 0x3a2212, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    RoundedRect(cr, -226, -124, 424, 14, 5);
    SetRGBA(cr, 0x6a4426);
    cairo_fill(cr);
    // portholes and a broken hole in the side
    for (int k = 0; k < 4; k++) {
        cairo_arc(cr, -150 + k * 80, -60, 13, 0, 2 * M_PI);
        SetRGBA(cr, 0xc8a060);
        cairo_fill(cr);
        cairo_arc(cr, -150 + k * 80, -60, 8, 0, 2 * M_PI);
        // Each porthole has a brass rim and a dark inside taken from the stage's own bottom
        // colour, darkened by 40 %.
        SetRGBA(cr, Mix(m.bottom, 0x000000, 0.4));
        cairo_fill(cr);
    }
    cairo_move_to(cr, -40, 10);
    cairo_line_to(cr, 10, -8);
    cairo_line_to(cr, 40, 20);
    cairo_line_to(cr, 20, 50);
    cairo_line_to(cr, -30, 46);
    cairo_close_path(cr);
    SetRGBA(cr, 0x1e120a);
    cairo_fill(cr);
    cairo_restore(cr);
    // a treasure chest on the sand at the left
    RoundedRect(cr, 70, 690, 90, 52, 6);
    SetRGBA(cr, 0x7a4a22);
    cairo_fill(cr);
    RoundedRect(cr, 66, 672, 98, 26, 12);
    SetRGBA(cr, 0x9a6030);
    cairo_fill(cr);
    for (double x : {84.0, 146.0}) {
        cairo_rectangle(cr, x - 4, 672, 8, 70);
        SetRGBA(cr, 0xd8b040);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; i++) {
        cairo_arc(cr, 90 + i * 10, 670 - (i % 2) * 4, 5, 0, 2 * M_PI);
        SetRGBA(cr, 0xffd84a);
        cairo_fill(cr);
    }
}

// A sea turtle swimming to the right.
static void Turtle(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.15);
    const uint32_t skin = 0x8ac27a, shell = 0x5a7a3a;
    // flippers
    for (auto [fx, fy, rot, len] : {std::tuple{30.0, -28.0, -0.9, 52.0}, {30.0, 28.0, 0.7, 40.0},
                                    {-40.0, -22.0, -2.3, 26.0}, {-40.0, 22.0, 2.4, 24.0}}) {
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, rot);
        Ellipse(cr, len / 2, 0, len / 2 + 4, 10);
        cairo_restore(cr);
        SetRGBA(cr, skin);
        cairo_fill(cr);
    }
    // head
    Ellipse(cr, 70, -4, 20, 14);
    SetRGBA(cr, skin);
    cairo_fill(cr);
    cairo_arc(cr, 78, -9, 3, 0, 2 * M_PI);
    SetRGBA(cr, 0x102010);
    cairo_fill(cr);
    // shell
    Ellipse(cr, 0, 0, 58, 40);
    cairo_pattern_t* g = cairo_pattern_create_radial(-10, -16, 5, 0, 0, 60);
    Stop(g, 0, Mix(shell, 0xffffff, 0.3));
    Stop(g, 1, Mix(shell, 0x000000, 0.3));
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBA(cr, 0x2a3a1a);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // scutes
    for (auto [sx, sy] : {std::pair{0.0, 0.0}, {-30.0, -14.0}, {-30.0, 14.0}, {28.0, -14.0}, {28.0, 14.0}}) {
        cairo_new_path(cr);
        for (int k = 0; k < 6; k++) {
            double a = k * M_PI / 3;
            if (k == 0) cairo_move_to(cr, sx + 12 * std::cos(a), sy + 10 * std::sin(a));
            else cairo_line_to(cr, sx + 12 * std::cos(a), sy + 10 * std::sin(a));
        }
        cairo_close_path(cr);
        SetRGBA(cr, 0xc8b060, 0.55);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// 7 Turtle Reef: a big sea turtle gliding over reef rocks and fans.
static void LandTurtleReef(cairo_t* cr, const Mood& m, Rng& rng) {
    // The reef rock takes the stage's far colour, lightened toward its left end and darkened
    // toward its right. Four pink fans and one coral stand on it, with a larger turtle high on the
    // left and a smaller, more distant one on the right.
    RockMass(cr, {{760, 770}, {780, 650}, {850, 600}, {950, 590}, {1040, 630}, {1040, 770}},
             Mix(m.far, 0xffffff, 0.2), Mix(m.far, 0x000000, 0.2), 760, 1040);
    for (int i = 0; i < 4; i++) Fan(cr, rng.range(800, 1000), rng.range(610, 640), 0xff8ab0, rng.range(50, 80), rng);
    Coral(cr, 820, 600, 0xffb05a, 1.3, rng);
    Turtle(cr, 150, 250, 1.25);
    Turtle(cr, 920, 180, 0.6);
}

// 8 Twilight Cliffs: steep cliff walls at both edges, layered and quiet.
static void LandCliffs(cairo_t* cr, const Mood& m, Rng& rng) {
    for (int side = 0; side < 2; side++) {
        // dir points into the frame: +1 from the left edge at 0 and -1 from the right edge at
        // 1024. Every x is edge + dir × distance, so one loop builds both walls as mirror images.
        double dir = side ? -1 : 1, edge = side ? 1024 : 0;
        std::vector<std::pair<double, double>> pts;
        pts.push_back({edge - dir * 40, -40});
        double w = 120;
        for (double y = -20; y <= 780; y += 60) {
            // The wall width wanders by up to 30 px every 60 px of height and is held within
            // 100..200. For example, 190 plus a draw of 25 gives 215, which is clamped to 200.
            w = std::clamp(w + rng.range(-30, 30), 100.0, 200.0);
            pts.push_back({edge + dir * w, y});
        }
        pts.push_back({edge - dir * 40, 800});
        uint32_t lit = Mix(m.far, m.light, 0.25), dark = Mix(m.far, 0x000000, 0.25);
        // The gradient runs lit to dark on the left and dark to lit on the right, so both walls
        // are lit at the screen edge and darken toward the middle.
        RockMass(cr, pts, side ? dark : lit, side ? lit : dark, side ? 800 : 0, side ? 1024 : 224);
        // ledges: pale strata lines
        for (int k = 0; k < 9; k++) {
            double y = 60 + k * 78 + rng.range(-10, 10);
            cairo_move_to(cr, edge, y);
            cairo_line_to(cr, edge + dir * rng.range(60, 110), y + rng.range(-6, 6));
            SetRGBA(cr, m.light, 0.18);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

// A giant clam, opened, with a glowing pearl.
static void Clam(cairo_t* cr, double x, double y, double s, uint32_t c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // glow
    cairo_pattern_t* g = cairo_pattern_create_radial(0, -30, 5, 0, -30, 140);
    Stop(g, 0, 0xffffff, 0.55);
    Stop(g, 1, 0xffffff, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, -30, 140, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // upper shell, opened back
    cairo_move_to(cr, -90, -20);
    // Nine points run across the top half of a 90 by 80 ellipse around (0, -20), from left to
    // right. Each odd point is raised 8 px, which scallops the edge of the opened shell.
    for (int k = 0; k <= 8; k++) {
        double a = M_PI + k * M_PI / 8;
        cairo_line_to(cr, 90 * std::cos(a) + ((k % 2) ? 0 : 0), -20 + 80 * std::sin(a) - ((k % 2) ? 8 : 0));
    }
    cairo_close_path(cr);
    cairo_pattern_t* u = cairo_pattern_create_linear(0, -110, 0, -20);
    Stop(u, 0, Mix(c, 0xffffff, 0.3));
    Stop(u, 1, Mix(c, 0x000000, 0.3));
    cairo_set_source(cr, u);
    cairo_fill(cr);
    cairo_pattern_destroy(u);
    // lower shell
    cairo_move_to(cr, -92, -18);
    cairo_curve_to(cr, -80, 40, 80, 40, 92, -18);
    cairo_close_path(cr);
    cairo_pattern_t* l = cairo_pattern_create_linear(0, -18, 0, 30);
    Stop(l, 0, Mix(c, 0xffffff, 0.15));
    Stop(l, 1, Mix(c, 0x000000, 0.4));
    cairo_set_source(cr, l);
    cairo_fill(cr);
    cairo_pattern_destroy(l);
    // inner mantle
    Ellipse(cr, 0, -18, 84, 12);
    SetRGBA(cr, 0x7ad0e0);
    cairo_fill(cr);
    // the pearl
    cairo_arc(cr, 0, -30, 20, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_radial(-6, -37, 2, 0, -30, 20);
    Stop(p, 0, 0xffffff);
    Stop(p, 1, 0xd8e0f0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// 9 Pearl Lagoon: a giant clam with its glowing pearl on a sunlit shelf.
static void LandLagoon(cairo_t* cr, const Mood& m, Rng& rng) {
    SurfaceBand(cr, m, rng);
    // A sunlit shelf runs from x 740 to the right edge. A large clam sits on it, a small one lies
    // at the left, and six loose pearls are scattered near x 260..330.
    RockMass(cr, {{740, 770}, {770, 660}, {860, 630}, {980, 640}, {1040, 680}, {1040, 770}}, Mix(m.sand, 0xffffff, 0.1),
             m.sandShade, 740, 1040);
    Clam(cr, 890, 650, 1.1, 0xb8a0e0);
    Clam(cr, 120, 735, 0.5, 0x9ad0c8);
    for (int i = 0; i < 6; i++) {
        cairo_arc(cr, rng.range(260, 330), rng.range(735, 760), 4, 0, 2 * M_PI);
        SetRGBA(cr, 0xffffff, 0.85);
        cairo_fill(cr);
    }
}

// 10 Deep Canyon: walls falling away on both sides towards a dark cleft.
static void LandCanyon(cairo_t* cr, const Mood& m, Rng& rng) {
    for (int side = 0; side < 2; side++) {
        double dir = side ? -1 : 1, edge = side ? 1024 : 0;
        std::vector<std::pair<double, double>> pts = {{edge - dir * 40, -40}, {edge + dir * 150, -20}};
        // The wall width grows with depth as 150 + (y / 680) × 130, plus or minus 20; for example,
        // 150 at the top and 280 at y 680. The base then flares to 470 at y 790, leaving the cleft
        // between.
        for (double y = 80; y <= 680; y += 80) pts.push_back({edge + dir * (150 + (y / 680) * 130 + rng.range(-20, 20)), y});
        pts.push_back({edge + dir * 470, 790});
        pts.push_back({edge - dir * 40, 800});
        // The left wall gets 18 % of the glow colour and the right wall only 5 %.
        RockMass(cr, pts, Mix(m.far, m.glowColour, side ? 0.05 : 0.18), Mix(m.far, 0x000000, 0.3),
                 side ? 600 : 0, side ? 1024 : 420);
    }
    // the cleft far below glows faintly
    Ellipse(cr, 512, 770, 110, 30);
    // The ellipse path is filled with a radial glow that is strongest at its centre and fades out
    // by 120 px.
    cairo_pattern_t* g = cairo_pattern_create_radial(512, 770, 5, 512, 770, 120);
    Stop(g, 0, m.glowColour, 0.6);
    Stop(g, 1, m.glowColour, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

static void GlowMushroom(cairo_t* cr, double x, double y, double s, uint32_t c) {
    // The stem is 8 s wide and 30 s tall. The cap has a halo of 50 s radius and a dome 40 s wide
    // on top of the stem.
    RoundedRect(cr, x - 4 * s, y - 30 * s, 8 * s, 30 * s, 3 * s);
    SetRGBA(cr, Mix(c, 0xffffff, 0.6), 0.8);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y - 30 * s, 2, x, y - 30 * s, 50 * s);
    Stop(g, 0, c, 0.5);
    Stop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y - 30 * s, 50 * s, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, x - 20 * s, y - 28 * s);
    cairo_curve_to(cr, x - 18 * s, y - 50 * s, x + 18 * s, y - 50 * s, x + 20 * s, y - 28 * s);
    cairo_close_path(cr);
    SetRGBA(cr, Mix(c, 0xffffff, 0.3));
    cairo_fill(cr);
}

// 11 Glowing Grotto: a cave mouth with hanging rock, glowing crystals and caps.
static void LandGrotto(cairo_t* cr, const Mood& m, Rng& rng) {
    uint32_t rock = Mix(m.far, 0x000000, 0.15);
    // the roof with stalactites, thicker at the corners
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, -10, 420);
    // Each 34 px step draws one tooth that drops drip px at x + 10 and returns to the base at x +
    // 20. edge is the distance to the nearer side.
    for (double x = 0; x <= 1030; x += 34) {
        double edge = std::min(x, 1024 - x);
        // Within 260 px of either side the roof hangs as base 420 - 1.35 × edge; for example, x
        // 102 gives 420 - 137.7, about 282. Farther in it stays at 60, or 40 beyond 400 px. Drips
        // near the sides are 1.4 times longer, and the middle ones are 0.6 times as long.
        double base = edge < 260 ? 420 - edge * 1.35 : 60 + (edge > 400 ? -20 : 0);
        double drip = rng.range(10, 50) * (edge < 300 ? 1.4 : 0.6);
        cairo_line_to(cr, x, base);
        cairo_line_to(cr, x + 10, base + drip);
        cairo_line_to(cr, x + 20, base);
    }
    cairo_line_to(cr, 1034, 420);
    cairo_line_to(cr, 1034, -10);
    cairo_close_path(cr);
    VGrad(cr, 0, 420, Mix(rock, 0x000000, 0.3), rock);
    for (int i = 0; i < 7; i++) {
        // Draws four crystals on the left, at x 20..240, and three on the right, at x 790..1000.
        double x = i < 4 ? rng.range(20, 240) : rng.range(790, 1000);
        Crystal(cr, x, rng.range(720, 770), rng.range(70, 160), m, rng);
    }
    GlowMushroom(cr, 210, 745, 1.2, 0x7affd8);
    GlowMushroom(cr, 250, 755, 0.8, 0x7affd8);
    GlowMushroom(cr, 820, 750, 1.0, 0xffa8ff);
}

// 12 Tanker Wreck: the rusting tanker rises steeply along the left edge, bow up.
static void LandTanker(cairo_t* cr, const Mood& m, Rng& rng) {
    (void)m;
    // The tanker is drawn in its own coordinates at (60, 640), rotated -1.05 rad, about 60
    // degrees, and scaled by 1.1. Its long axis therefore runs up the left edge, with the raked +x
    // end high.
    cairo_save(cr);
    cairo_translate(cr, 60, 640);
    cairo_rotate(cr, -1.05);
    cairo_scale(cr, 1.1, 1.1);
    // hull: a long slab with a raked bow
    cairo_move_to(cr, -400, -80);
    cairo_line_to(cr, 230, -80);
    cairo_line_to(cr, 300, -120);
    cairo_line_to(cr, 270, 60);
    cairo_line_to(cr, -400, 90);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -120, 0, 90);
    Stop(g, 0, 0x8a5a44);
    Stop(g, 0.5, 0x6a3e30);
    Stop(g, 1, 0x3a2420);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBA(cr, 0x20140e);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // the waterline band and rivet seams
    cairo_rectangle(cr, -400, 20, 660, 18);
    SetRGBA(cr, 0x8a2a22, 0.8);
    cairo_fill(cr);
    for (int k = -3; k <= 2; k++) {
        cairo_move_to(cr, k * 90, -78);
        cairo_line_to(cr, k * 90 + 4, 80);
        SetRGBA(cr, 0x2a1a14, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // rust streaks running down
    for (int i = 0; i < 14; i++) {
        double x = rng.range(-380, 240);
        cairo_move_to(cr, x, -70);
        cairo_line_to(cr, x + rng.range(-4, 4), rng.range(-20, 60));
        SetRGBA(cr, 0xc8642a, 0.5);
        cairo_set_line_width(cr, rng.range(2, 5));
        cairo_stroke(cr);
    }
    // portholes
    for (int k = 0; k < 5; k++) {
        cairo_arc(cr, -320 + k * 110, -40, 10, 0, 2 * M_PI);
        SetRGBA(cr, 0xb0a080);
        cairo_fill(cr);
        cairo_arc(cr, -320 + k * 110, -40, 6, 0, 2 * M_PI);
        SetRGBA(cr, 0x10181a);
        cairo_fill(cr);
    }
    // the deck rail and a bridge house on the stern
    for (int k = 0; k < 16; k++) {
        cairo_move_to(cr, -390 + k * 40, -80);
        cairo_line_to(cr, -390 + k * 40, -100);
    }
    cairo_move_to(cr, -392, -100);
    cairo_line_to(cr, 222, -100);
    SetRGBA(cr, 0x5a4036);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, -190, -170, 90, 90);
    SetRGBA(cr, 0xd8d0c0);
    cairo_fill(cr);
    for (int k = 0; k < 3; k++) {
        cairo_rectangle(cr, -182 + k * 28, -156, 18, 14);
        SetRGBA(cr, 0x203038);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // oil drums spilled on the right, overgrown with weed
    for (auto [x, y, t] : {std::tuple{870.0, 700.0, 0.2}, {940.0, 722.0, -0.4}, {815.0, 738.0, 1.3}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, t);
        RoundedRect(cr, -24, -32, 48, 64, 6);
        SetRGBA(cr, 0x3a6a8a);
        cairo_fill(cr);
        for (double yy : {-14.0, 14.0}) {
            cairo_rectangle(cr, -24, yy - 2, 48, 4);
            SetRGBA(cr, 0x22445a);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

static void Landmark(cairo_t* cr, const Mood& m) {
    // The landmark has its own generator, seeded from the mood's seed (101 gives 710). Its shapes
    // therefore do not shift when the scene layers before it use more or fewer draws. Landmark 0
    // draws nothing.
    Rng rng(m.seed * 7 + 3);
    switch (m.landmark) {
        case 1: LandShallows(cr, m, rng); break;
        case 2: LandMeadow(cr, m, rng); break;
        case 3: LandCoralGarden(cr, m, rng); break;
        case 4: LandKelp(cr, m, rng); break;
        case 5: LandSandyBay(cr, m, rng); break;
        case 6: LandShip(cr, m, rng); break;
        case 7: LandTurtleReef(cr, m, rng); break;
        case 8: LandCliffs(cr, m, rng); break;
        case 9: LandLagoon(cr, m, rng); break;
        case 10: LandCanyon(cr, m, rng); break;
        case 11: LandGrotto(cr, m, rng); break;
        case 12: LandTanker(cr, m, rng); break;
        default: break;
    }
}

void PaintScene(cairo_t* cr, const Mood& m) {
    // The layers are painted back to front, and one generator feeds them all in this order.
    // Adding, removing or reordering a draw changes every random value after it.
    Rng rng(m.seed);
    Water(cr, m);
    Shafts(cr, m, rng);
    // Caustics are drawn only in the band from y 6 to 90, at 0.35 of the light strength.
    Caustics(cr, m, rng, 6, 90, 0.35);
    FarHills(cr, m, rng);
    SandFloor(cr, m, rng);
    Plantlife(cr, m, rng);
    // a rock or two in each bottom corner
    for (int side = 0; side < 2; side++) {
        // One large rock stands 20 to 120 px in from each bottom corner, with a smaller, sandier
        // one 110 px farther toward the middle.
        double x = side ? 1024 - rng.range(20, 120) : rng.range(20, 120);
        Rock(cr, x, 780, rng.range(180, 260), rng.range(80, 130), Mix(m.far, m.sandShade, 0.5), rng);
        Rock(cr, x + (side ? -110 : 110), 785, rng.range(90, 140), rng.range(40, 70), Mix(m.far, m.sand, 0.4), rng);
    }
    Landmark(cr, m);
    Shells(cr, m, rng);
    // A mood with glowDots or jellies set to 0 skips those layers; jellies take the glow colour
    // and drift at the sides between y 120 and 480.
    if (m.glowDots) GlowDots(cr, m, rng);
    for (int i = 0; i < m.jellies; i++) Jelly(cr, SideX(rng), rng.range(120, 480), rng.range(14, 26), m.glowColour, rng);
    Bubbles(cr, rng, 4);
    Vignette(cr);
}

// The twelve stage moods, in the order of the journey; each names its
// landmark (see Landmark above).
static const Mood kStages[12] = {
    // 1 Sunny Shallows: the surface close above, bright sand, a conch on a rock
    {0x9ff0ea, 0x3cc4d0, 0x1a8aa8, 0xfffbe0, 1.0, 0xf6e6b4, 0xceb47c, 0x4aa0b0, 0x7ad88a, 0x4aa060, Plants::Seagrass, 0,
     0, 0, 101, 0, 1},
    // 2 Seagrass Meadow: green morning water, a tall meadow with seahorses
    {0xb8ecc0, 0x5ab896, 0x23786a, 0xfff4d0, 0.85, 0xd8d09a, 0xa09a62, 0x3f8070, 0x9ad86a, 0x4a9a3c, Plants::Rocks, 0,
     0, 0, 202, 0, 2},
    // 3 Coral Garden: a brain coral, table corals, an anemone and its fish
    {0x86e0f0, 0x34a9d0, 0x16689e, 0xfffaf0, 1.0, 0xf5e2b8, 0xcfb07e, 0x3b7fa8, 0xff8a7a, 0xffb05a, Plants::Corals, 0,
     0, 0, 303, 0, 3},
    // 4 Kelp Forest: giant kelp columns in olive-green water
    {0x9cd3a6, 0x4a9a80, 0x1f5e56, 0xf2ffd8, 0.8, 0xcbbf8a, 0x8f8558, 0x2f6a58, 0x9bb84a, 0x5d7a2a, Plants::Rocks, 0, 0,
     0, 404, 0, 4},
    // 5 Sandy Bay: wide dunes, an old anchor and a bottle
    {0x9ad8f0, 0x48a8d0, 0x2070a8, 0xfff0d0, 0.95, 0xf8e4b0, 0xd0b27a, 0x5a9ac0, 0x9ad07a, 0x5a9a5a, Plants::Seagrass, 0,
     0, 0, 505, 0, 5},
    // 6 Sunken Ship: golden evening light on a wooden wreck
    {0xffc98a, 0x4aa6b0, 0x1a5a7c, 0xffd79a, 0.9, 0xe8c890, 0xa88a5a, 0x3a5f74, 0xff9a6a, 0xf2c04a, Plants::Rocks, 0,
     0, 0, 606, 0, 6},
    // 7 Turtle Reef: clear blue water, a turtle gliding over fans
    {0x7cc8ef, 0x3186c8, 0x1a4f92, 0xeef8ff, 0.9, 0xd8cfb6, 0x9a9078, 0x2e5d8a, 0xc77ad8, 0x8a5ab8, Plants::Fans, 0, 0,
     0, 707, 0, 7},
    // 8 Twilight Cliffs (also the map and the story): dusky walls at the edges
    {0x9a9ae0, 0x4a5aa8, 0x23285e, 0xe0d8ff, 0.6, 0xb0a8c0, 0x6e6888, 0x2a2a58, 0x7a8ad0, 0x4a4a8a, Plants::Seagrass, 12,
     0xb8c8ff, 0, 808, 0, 8},
    // 9 Pearl Lagoon: a violet evening lagoon, a giant clam with its pearl
    {0x8ad8e8, 0x3a90c0, 0x283e80, 0xfff0ff, 0.7, 0xe8dcc8, 0xa89c90, 0x3a5a90, 0xc890e8, 0x6a5ab0, Plants::Fans, 20,
     0xffe8ff, 0, 909, 0, 9},
    // 10 Deep Canyon: dark walls falling to a glowing cleft, jellyfish
    {0x2a5a9a, 0x163a78, 0x0a1a40, 0xc8e0ff, 0.45, 0x6e7898, 0x464e6a, 0x22305e, 0x4a7ab0, 0x2a4a80, Plants::Fans, 60,
     0x9ae8ff, 0, 1010, 4, 10},
    // 11 Glowing Grotto: a cave roof, glowing crystals and caps
    {0x2a6a70, 0x173e50, 0x0c1a2a, 0xb8fff0, 0.4, 0x5a6470, 0x343a48, 0x1e3a44, 0x8af0ff, 0xd08aff, Plants::Rocks, 80,
     0x9affe8, 0x2a6a8a, 1111, 0, 11},
    // 12 Tanker Wreck: murky water, the rusting tanker and its drums
    {0x6a9a8a, 0x35605c, 0x17282a, 0xe8f0d0, 0.5, 0x8a8070, 0x5a5048, 0x2a3a38, 0x6a8a4a, 0x3a5a30, Plants::Seagrass, 25,
     0xd0ffb0, 0, 1212, 0, 12},
};

// Stages wrap every twelve: stage 12 uses entry 11 and stage 13 uses entry 0 again, the first
// stage's mood.
const Mood& StageMood(int stage) { return kStages[(stage - 1) % 12]; }

void SaveFrameJpeg(const Context& ctx, const std::string& rel, const std::function<void(cairo_t*)>& draw) {
    // The drawing gets a 1024 by 768 RGB surface without alpha. The context is destroyed before
    // SaveJpeg, so all drawing is finished when the surface is written, and the surface is then
    // freed.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    SaveJpeg(s, OutPath(ctx, rel));
    cairo_surface_destroy(s);
}


// Every background is the frame's size: 1024 x 768.
static void SaveScene(const Context& ctx, const Mood& m, const std::string& rel) {
    SaveFrameJpeg(ctx, rel, [&](cairo_t* cr) { PaintScene(cr, m); });
}

BUILD_STEP("backgrounds") {
    // Writes bg1.jpg to bg12.jpg, one for each stage mood in journey order.
    for (int i = 0; i < 12; i++) {
        SaveScene(ctx, kStages[i], "data/bg/bg" + std::to_string(i + 1) + ".jpg");
    }
    // The menu without a profile (or after the whole journey): a bright reef.
    Mood menu = kStages[2];
    // The menu background copies the third stage's mood with corals, a different top colour, its
    // own seed and no landmark.
    menu.plants = Plants::Corals;
    menu.top = 0x94ecf4;
    menu.seed = 4242;
    menu.landmark = 0;
    SaveScene(ctx, menu, "data/bg/menubgalt.jpg");
    // The loading screen: a deeper blue, so the light rays stand out.
    Mood load{0x4ab4dc, 0x1e78b0, 0x0e3e74, 0xffffff, 0.7, 0xf8e8bc, 0xd2b884, 0x4a9ac0, 0x7ad89a, 0x4aa88a, Plants::Kelp, 0,
              0, 0, 777};
    SaveScene(ctx, load, "data/bg/loadbg1.jpg");
}

}  // namespace databuild
