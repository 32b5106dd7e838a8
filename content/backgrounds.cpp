// The frame-sized backgrounds: the loading background, the menu background
// for no profile, and one background per stage (also the menu background by
// progress, the level backgrounds and, for stage 8, the map). Each stage has
// its own mood; the middle stays calm so a board can sit on it.
#include "content/backgrounds.h"

#include <cmath>

namespace databuild {

static double R(uint32_t c) { return ((c >> 16) & 255) / 255.0; }
static double G(uint32_t c) { return ((c >> 8) & 255) / 255.0; }
static double B(uint32_t c) { return (c & 255) / 255.0; }

static void Stop(cairo_pattern_t* p, double at, uint32_t c, double a = 1.0) {
    cairo_pattern_add_color_stop_rgba(p, at, R(c), G(c), B(c), a);
}

static uint32_t Mix(uint32_t a, uint32_t b, double t) {
    auto ch = [&](int sh) {
        double x = ((a >> sh) & 255) * (1 - t) + ((b >> sh) & 255) * t;
        return uint32_t(std::lround(x)) << sh;
    };
    return ch(16) | ch(8) | ch(0);
}

// x positions away from the calm middle: the left or right third.
static double SideX(Rng& rng) {
    double x = rng.range(-20, 300);
    return rng.uniform() < 0.5 ? x : 1024 - x;
}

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
        SetRGBA(cr, Mix(m.far, m.mid, 0.45 - layer * 0.2), 0.75);
        cairo_fill(cr);
    }
}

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

static void Blade(cairo_t* cr, double x, double y, double h, double bend, double w, uint32_t c, double a) {
    cairo_move_to(cr, x - w, y);
    cairo_curve_to(cr, x - w, y - h * 0.4, x + bend * 0.5, y - h * 0.8, x + bend, y - h);
    cairo_curve_to(cr, x + bend * 0.5 + w * 0.3, y - h * 0.8, x + w, y - h * 0.4, x + w, y);
    cairo_close_path(cr);
    SetRGBA(cr, c, a);
    cairo_fill(cr);
}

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

static void Coral(cairo_t* cr, double x, double y, uint32_t c, double scale, Rng& rng) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRGBA(cr, c, 0.95);
    CoralBranch(cr, x, y, 40 * scale, rng.range(-0.2, 0.2), 3, rng);
}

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
    for (int i = 0; i < 5; i++) {
        double x = SideX(rng), y = rng.range(735, 760);
        uint32_t c = Mix(m.plant, 0xffd0a0, 0.6);
        if (i % 2 == 0) {
            // starfish
            cairo_move_to(cr, x, y - 11);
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

static void Vignette(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(512, 384, 300, 512, 384, 720);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0.02, 0.06, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0.02, 0.06, 0.45);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void PaintScene(cairo_t* cr, const Mood& m) {
    Rng rng(m.seed);
    Water(cr, m);
    Shafts(cr, m, rng);
    Caustics(cr, m, rng, 6, 90, 0.35);
    FarHills(cr, m, rng);
    SandFloor(cr, m, rng);
    Plantlife(cr, m, rng);
    // a rock or two in each bottom corner
    for (int side = 0; side < 2; side++) {
        double x = side ? 1024 - rng.range(20, 120) : rng.range(20, 120);
        Rock(cr, x, 780, rng.range(180, 260), rng.range(80, 130), Mix(m.far, m.sandShade, 0.5), rng);
        Rock(cr, x + (side ? -110 : 110), 785, rng.range(90, 140), rng.range(40, 70), Mix(m.far, m.sand, 0.4), rng);
    }
    Shells(cr, m, rng);
    if (m.glowDots) GlowDots(cr, m, rng);
    for (int i = 0; i < m.jellies; i++) Jelly(cr, SideX(rng), rng.range(120, 480), rng.range(14, 26), m.glowColour, rng);
    Bubbles(cr, rng, 4);
    Vignette(cr);
}

// The twelve stage moods, in the order of the journey.
static const Mood kStages[12] = {
    // 1 sunny lagoon
    {0x7fe3e6, 0x2fb5c8, 0x137a9a, 0xfffbe0, 1.0, 0xf2dfa8, 0xc8ad72, 0x3a8fa0, 0x6fcf7a, 0x3f9e5a, Plants::Seagrass, 0,
     0, 0, 101},
    // 2 seagrass meadow in the morning
    {0x9fe6cf, 0x4ab8a2, 0x1d7f78, 0xfff4d0, 0.9, 0xe2d39a, 0xae9a62, 0x3f8c7a, 0x8ad36a, 0x4a9a3c, Plants::Seagrass, 0,
     0, 0, 202},
    // 3 coral garden
    {0x86e0f0, 0x34a9d0, 0x16689e, 0xfffaf0, 1.0, 0xf5e2b8, 0xcfb07e, 0x3b7fa8, 0xff8a7a, 0xffb05a, Plants::Corals, 0,
     0, 0, 303},
    // 4 kelp forest
    {0x9cd3a6, 0x4a9a80, 0x1f5e56, 0xf2ffd8, 0.8, 0xcbbf8a, 0x8f8558, 0x2f6a58, 0x9bb84a, 0x5d7a2a, Plants::Kelp, 0, 0,
     0, 404},
    // 5 rocky reef with sea fans
    {0x7cc8ef, 0x3186c8, 0x1a4f92, 0xeef8ff, 0.9, 0xd8cfb6, 0x9a9078, 0x2e5d8a, 0xc77ad8, 0x8a5ab8, Plants::Fans, 0, 0,
     0, 505},
    // 6 golden evening
    {0xffc98a, 0x4aa6b0, 0x1a5a7c, 0xffd79a, 0.9, 0xe8c890, 0xa88a5a, 0x3a5f74, 0xff9a6a, 0xf2c04a, Plants::Corals, 0,
     0, 0, 606},
    // 7 twilight canyon
    {0x9a9ae0, 0x4a5aa8, 0x23285e, 0xe0d8ff, 0.6, 0xb0a8c0, 0x6e6888, 0x2a2a58, 0x7a8ad0, 0x4a4a8a, Plants::Rocks, 12,
     0xb8c8ff, 0, 707},
    // 8 open sea with sandy banks (the map)
    {0x8ae8ff, 0x38b8e8, 0x1a7ab8, 0xffffff, 1.0, 0xf8e8bc, 0xd2b884, 0x4a9ac0, 0x7ad89a, 0x4aa88a, Plants::Seagrass, 0,
     0, 0, 808},
    // 9 deep blue
    {0x3a7ac8, 0x1a4890, 0x0e2458, 0xc8e0ff, 0.55, 0x8e98b0, 0x5a6280, 0x1a2e60, 0x4a7ab0, 0x2a4a80, Plants::Fans, 40,
     0x9ae8ff, 0, 909},
    // 10 moonlit night with glowing jellies
    {0x3a4a8a, 0x1e2a64, 0x10163e, 0xdde6ff, 0.5, 0x7a7c98, 0x4a4c68, 0x1a1e48, 0x5ad0c8, 0x2a7a8a, Plants::Kelp, 70,
     0xff9ae0, 0, 1010},
    // 11 volcanic vents
    {0x4a8a8a, 0x2a4a54, 0x1e1e28, 0xffe0b8, 0.45, 0x6e5a50, 0x44363a, 0x2a2a30, 0xffa040, 0x3a3036, Plants::Chimneys,
     25, 0xffc070, 0xff6a2a, 1111},
    // 12 the pearl abyss
    {0x2a5a88, 0x12305e, 0x0c1436, 0xc0f0ff, 0.45, 0x5a6480, 0x343a58, 0x141c40, 0x8af0ff, 0xd08aff, Plants::Crystals,
     90, 0x9af8ff, 0x4a2a8a, 1212},
};

const Mood& StageMood(int stage) { return kStages[(stage - 1) % 12]; }

void SaveFrameJpeg(const Context& ctx, const std::string& rel, const std::function<void(cairo_t*)>& draw) {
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
    for (int i = 0; i < 12; i++) {
        Mood m = kStages[i];
        if (i + 1 == 10) m.jellies = 5;  // the moonlit night
        if (i + 1 == 12) m.jellies = 2;
        SaveScene(ctx, m, "data/bg/bg" + std::to_string(i + 1) + ".jpg");
    }
    // The menu without a profile (or after the whole journey): a bright reef.
    Mood menu = kStages[2];
    menu.plants = Plants::Corals;
    menu.top = 0x94ecf4;
    menu.seed = 4242;
    SaveScene(ctx, menu, "data/bg/menubgalt.jpg");
    // The loading screen: a deeper blue, so the light rays stand out.
    Mood load = kStages[7];
    load.top = 0x4ab4dc;
    load.mid = 0x1e78b0;
    load.bottom = 0x0e3e74;
    load.plants = Plants::Kelp;
    load.lightStrength = 0.7;
    load.seed = 777;
    SaveScene(ctx, load, "data/bg/loadbg1.jpg");
}

}  // namespace databuild
