// The board's items: five ordinary kinds, each with its own silhouette and
// colour, their variant pictures, the mushroom, the stone, the bomb, the
// door, and the four pearls.
//
// Items are 44 x 44 (the board pitch is 48), drawn centred on the cell.
// Colours by kind, kept by the variants: 1 coral red, 2 sun yellow,
// 3 sea green, 4 deep blue, 5 violet.
#include "content/gamepics_draw.h"

namespace databuild {

static const double C = 22;  // centre of a 44 x 44 item

// 1: a five-armed starfish
static void Item1(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        for (int k = 0; k < 10; k++) {
            double a = -M_PI / 2 + M_PI * k / 5;
            double r = (k % 2 == 0) ? 19.5 : 8.5;
            double x = C + r * std::cos(a), y = C + 1 + r * std::sin(a);
            if (k == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Glossy(cr, p, 0xe8473a, C, C, 19);
    for (int k = 0; k < 5; k++) {
        double a = -M_PI / 2 + 2 * M_PI * k / 5;
        for (int d = 1; d <= 2; d++) {
            cairo_arc(cr, C + 6.0 * d * std::cos(a), C + 1 + 6.0 * d * std::sin(a), 1.3, 0, 2 * M_PI);
            cairo_set_source_rgba(cr, 1, 0.85, 0.75, 0.9);
            cairo_fill(cr);
        }
    }
}

// 11: variant of kind 1, a crab seen from the front: a wide shell, two
// raised pincers, three legs a side and eyes on stalks
static void Item11(cairo_t* cr) {
    const uint32_t red = 0xff6c50;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // a limb: dark edge, then the lit middle
    auto limb = [cr, red](double edge, double middle) {
        SetRGBMix(cr, red, -0.6);
        cairo_set_line_width(cr, edge);
        cairo_stroke_preserve(cr);
        SetRGBMix(cr, red, 0.05);
        cairo_set_line_width(cr, middle);
        cairo_stroke(cr);
    };
    // legs, behind the shell
    for (int s = -1; s <= 1; s += 2)
        for (int k = 0; k < 3; k++) {
            double y = C + 6 + k * 3.5;
            cairo_move_to(cr, C + s * 10, y);
            cairo_line_to(cr, C + s * (17 + k), y - 2 + k);
            cairo_line_to(cr, C + s * (20.5 - k * 0.5), y + 6 + k);
            limb(3.4, 1.8);
        }
    // arms up to the pincers
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, C + s * 8, C + 3);
        cairo_curve_to(cr, C + s * 14, C + 1, C + s * 15, C - 4, C + s * 14, C - 8);
        limb(4.2, 2.4);
    }
    // the pincers: a round claw with a V cut out at the top
    for (int s = -1; s <= 1; s += 2) {
        double px = C + s * 13.5, py = C - 12;
        auto claw = [px, py, s](cairo_t* c) {
            cairo_new_path(c);
            double open = 0.55;
            double a0 = -M_PI / 2 + s * 0.25 + open, a1 = -M_PI / 2 + s * 0.25 - open + 2 * M_PI;
            cairo_move_to(c, px, py + 1);
            cairo_arc(c, px, py, 7.5, a0, a1);
            cairo_close_path(c);
        };
        Glossy(cr, claw, red, px, py, 7.5, 1.5, 0.5);
    }
    // the shell
    auto shell = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, C - 15, C + 6);
        cairo_curve_to(c, C - 15, C - 5, C + 15, C - 5, C + 15, C + 6);
        cairo_curve_to(c, C + 12, C + 15, C - 12, C + 15, C - 15, C + 6);
        cairo_close_path(c);
    };
    Glossy(cr, shell, red, C, C + 5, 15);
    // eyes on stalks
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, C + s * 3.5, C);
        cairo_line_to(cr, C + s * 4.5, C - 6);
        SetRGBMix(cr, red, -0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, C + s * 4.5, C - 7, 2.8, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.25, 0.05, 0.05, 1);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_arc(cr, C + s * 4.5, C - 6.5, 1.3, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.05, 1);
        cairo_fill(cr);
    }
    // a smile
    cairo_arc(cr, C, C + 5, 4, 0.2 * M_PI, 0.8 * M_PI);
    cairo_set_source_rgba(cr, 0.35, 0.05, 0.05, 0.9);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

// 2: a scallop shell (a fan with ribs)
static void Item2(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, C - 6, C + 16);
        cairo_line_to(c, C - 19, C - 2);
        cairo_arc(c, C, C - 1, 19, M_PI, 2 * M_PI);
        cairo_line_to(c, C + 6, C + 16);
        cairo_line_to(c, C + 9, C + 20);
        cairo_line_to(c, C - 9, C + 20);
        cairo_close_path(c);
    };
    Glossy(cr, p, 0xf4c12c, C, C, 19);
    for (int k = -3; k <= 3; k++) {
        double a = -M_PI / 2 + k * 0.36;
        cairo_move_to(cr, C, C + 14);
        cairo_line_to(cr, C + 17 * std::cos(a), C - 1 + 17 * std::sin(a));
    }
    cairo_set_line_width(cr, 1.3);
    cairo_set_source_rgba(cr, 0.55, 0.32, 0.02, 0.7);
    cairo_stroke(cr);
}

// 12: the mushroom (also kind 2's picture on levels ending in 4..7): a
// dome cap with white spots on a short stem
static void Item12(cairo_t* cr) {
    auto stem = [](cairo_t* c) {
        cairo_new_path(c);
        RoundedRect(c, C - 6, C + 2, 12, 18, 5);
    };
    Glossy(cr, stem, 0xf1e6c8, C, C + 10, 10, 1.4, 0.3);
    auto cap = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, C - 20, C + 5);
        cairo_curve_to(c, C - 20, C - 22, C + 20, C - 22, C + 20, C + 5);
        cairo_curve_to(c, C + 10, C + 9, C - 10, C + 9, C - 20, C + 5);
        cairo_close_path(c);
    };
    Glossy(cr, cap, 0xf08a1c, C, C - 5, 19);
    const double spots[4][3] = {{-9, -4, 3.2}, {3, -10, 2.8}, {10, -1, 2.5}, {-1, 1, 2.0}};
    for (auto& s : spots) {
        cairo_arc(cr, C + s[0], C + s[1], s[2], 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 0.98, 0.9, 0.95);
        cairo_fill(cr);
    }
}

// 3: a leaf-shaped sea-grass drop
static void Item3(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, C, C - 20);
        cairo_curve_to(c, C + 8, C - 10, C + 17, C - 2, C + 17, C + 6);
        cairo_arc(c, C, C + 6, 17, 0, M_PI);
        cairo_curve_to(c, C - 17, C - 2, C - 8, C - 10, C, C - 20);
        cairo_close_path(c);
    };
    Glossy(cr, p, 0x2fb45a, C, C + 3, 18);
    cairo_move_to(cr, C, C - 10);
    cairo_curve_to(cr, C - 2, C, C + 2, C + 8, C, C + 18);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.05, 0.35, 0.12, 0.7);
    cairo_stroke(cr);
}

// 13: variant of kind 3, a three-lobed sea clover
static void Item13(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        for (int k = 0; k < 3; k++) {
            double a = -M_PI / 2 + 2 * M_PI * k / 3;
            cairo_new_sub_path(c);
            cairo_arc(c, C + 9 * std::cos(a), C + 1 + 9 * std::sin(a), 10.5, 0, 2 * M_PI);
        }
    };
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Glossy(cr, p, 0x2bb05c, C, C, 19);
    cairo_arc(cr, C, C + 1, 3.5, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.85, 1.0, 0.7, 0.9);
    cairo_fill(cr);
}

// 4: a blue crystal (a rhombus with facets)
static void Item4(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, C, C - 20);
        cairo_line_to(c, C + 16, C);
        cairo_line_to(c, C, C + 20);
        cairo_line_to(c, C - 16, C);
        cairo_close_path(c);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Glossy(cr, p, 0x3d8af5, C, C, 19);
    cairo_move_to(cr, C - 16, C);
    cairo_line_to(cr, C + 16, C);
    cairo_move_to(cr, C, C - 20);
    cairo_line_to(cr, C - 6, C);
    cairo_line_to(cr, C, C + 20);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0.85, 0.93, 1.0, 0.6);
    cairo_stroke(cr);
}

// 5: a violet hexagon gem
static void Item5(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        for (int k = 0; k < 6; k++) {
            double a = M_PI / 6 + M_PI * k / 3;
            double x = C + 19 * std::cos(a), y = C + 19 * std::sin(a);
            if (k == 0) cairo_move_to(c, x, y);
            else cairo_line_to(c, x, y);
        }
        cairo_close_path(c);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Glossy(cr, p, 0xa456e4, C, C, 19);
    cairo_new_path(cr);
    for (int k = 0; k < 6; k++) {
        double a = M_PI / 6 + M_PI * k / 3;
        double x = C + 10 * std::cos(a), y = C + 10 * std::sin(a);
        if (k == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_set_line_width(cr, 1.3);
    cairo_set_source_rgba(cr, 1.0, 0.88, 1.0, 0.55);
    cairo_stroke(cr);
}

// 15: variant of kind 5, a round violet sea urchin
static void Item15(cairo_t* cr) {
    StarPath(cr, C, C, 14, 20, 13, 0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 1.4);
    SetRGBA(cr, 0x6a2a98);
    cairo_stroke_preserve(cr);
    SetRGBA(cr, 0xc084f6);
    cairo_fill(cr);
    auto body = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, C, C, 13, 0, 2 * M_PI);
    };
    Glossy(cr, body, 0xc27cf8, C, C, 13);
}

// 7: a grey stone with cracks
static void Item7(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, C - 16, C - 8);
        cairo_curve_to(c, C - 12, C - 20, C + 8, C - 21, C + 16, C - 11);
        cairo_curve_to(c, C + 22, C - 2, C + 20, C + 14, C + 10, C + 18);
        cairo_curve_to(c, C, C + 21, C - 14, C + 20, C - 19, C + 10);
        cairo_curve_to(c, C - 22, C + 3, C - 20, C - 3, C - 16, C - 8);
        cairo_close_path(c);
    };
    Glossy(cr, p, 0xb4b8b4, C, C, 20, 1.8, 0.35);
    cairo_move_to(cr, C - 6, C - 17);
    cairo_line_to(cr, C - 2, C - 6);
    cairo_line_to(cr, C - 8, C + 2);
    cairo_move_to(cr, C - 2, C - 6);
    cairo_line_to(cr, C + 9, C - 2);
    cairo_line_to(cr, C + 12, C + 9);
    cairo_set_line_width(cr, 1.4);
    cairo_set_source_rgba(cr, 0.22, 0.26, 0.30, 0.85);
    cairo_stroke(cr);
}

// 10: the bomb (joker): a round dark bomb with a fuse and a spark
static void Item10(cairo_t* cr) {
    auto body = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, C - 1, C + 3, 16, 0, 2 * M_PI);
    };
    Glossy(cr, body, 0x5f7ab4, C - 1, C + 3, 16, 1.8, 0.7);
    RoundedRect(cr, C + 4, C - 15, 9, 7, 2);
    cairo_set_source_rgba(cr, 0.55, 0.58, 0.62, 1);
    cairo_fill(cr);
    cairo_move_to(cr, C + 9, C - 15);
    cairo_curve_to(cr, C + 11, C - 20, C + 15, C - 19, C + 16, C - 17);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.75, 0.6, 0.35, 1);
    cairo_stroke(cr);
    StarPath(cr, C + 17, C - 17, 6, 5.5, 2.2, 0.3);
    cairo_set_source_rgba(cr, 1.0, 0.85, 0.25, 1);
    cairo_fill(cr);
    cairo_arc(cr, C + 17, C - 17, 1.8, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 1);
    cairo_fill(cr);
}

// 18: the door, a round brass hatch with a wheel
static void Item18(cairo_t* cr) {
    auto p = [](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, C, C, 20, 0, 2 * M_PI);
    };
    Glossy(cr, p, 0xcc9444, C, C, 20, 1.8, 0.45);
    cairo_arc(cr, C, C, 13, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.05, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int k = 0; k < 8; k++) {
        double a = M_PI * k / 4;
        cairo_arc(cr, C + 16.5 * std::cos(a), C + 16.5 * std::sin(a), 1.4, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1.0, 0.9, 0.6, 0.95);
        cairo_fill(cr);
    }
    for (int k = 0; k < 3; k++) {
        double a = M_PI * k / 3 + 0.3;
        cairo_move_to(cr, C - 10 * std::cos(a), C - 10 * std::sin(a));
        cairo_line_to(cr, C + 10 * std::cos(a), C + 10 * std::sin(a));
    }
    cairo_set_line_width(cr, 2.6);
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.08, 1);
    cairo_stroke(cr);
    cairo_arc(cr, C, C, 3.2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.95, 0.78, 0.4, 1);
    cairo_fill(cr);
}

// pearl1..4.png, 50 x 50 (drawn at 0.8 on the board): glossy pearls in the
// colours of the four power-ups: rose, gold, aqua, lilac, each with the
// marking its power-up wears too.
static const uint32_t kPearl[5] = {0, 0xf08fb4, 0xf2c44a, 0x3fd0c8, 0xb4a0fa};
static void Pearl(cairo_t* cr, int c) {
    cairo_arc(cr, 25, 25, 23, 0, 2 * M_PI);
    cairo_pattern_t* halo = cairo_pattern_create_radial(25, 25, 15, 25, 25, 24);
    AddStop(halo, 0, kPearl[c], 0.4, 0.6);
    AddStop(halo, 1, kPearl[c], 0.4, 0.0);
    cairo_set_source(cr, halo);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    auto p = [](cairo_t* cc) {
        cairo_new_path(cc);
        cairo_arc(cc, 25, 25, 20, 0, 2 * M_PI);
    };
    Glossy(cr, p, kPearl[c], 25, 25, 20, 1.5, 0.8);
    PearlMark(cr, c, 25, 26.5, 9.5, kPearl[c]);
}

BUILD_STEP("gamepics_items") {
    const std::pair<int, void (*)(cairo_t*)> items[] = {
        {1, Item1},  {2, Item2},   {3, Item3},   {4, Item4},   {5, Item5},   {7, Item7},
        {10, Item10}, {11, Item11}, {12, Item12}, {13, Item13}, {15, Item15}, {18, Item18},
    };
    for (auto& [k, fn] : items) SavePicture(ctx, 44, 44, "data/match3/item1-" + std::to_string(k) + ".png", fn);
    for (int c = 1; c <= 4; c++)
        SavePicture(ctx, 50, 50, "data/pu/pearl" + std::to_string(c) + ".png", [c](cairo_t* cr) { Pearl(cr, c); });
}

}  // namespace databuild
