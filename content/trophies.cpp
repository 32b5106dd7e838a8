// The 19 trophies, each a small glossy object of its own on a stone
// plinth (100 x 100, drawn on a 140 grid and scaled), and the trophy room's
// background, frame and description panel.
#include "content/gamepics_draw.h"

namespace databuild {

namespace {

constexpr uint32_t kGold = 0xE8B830, kSilver = 0xC8D4DC, kCoral = 0xF07858, kSea = 0x38A8C8,
                   kPearl = 0xF4ECE0, kStone = 0x8C8478, kGreen = 0x58B868, kViolet = 0x9868C8,
                   kWood = 0xA86C38, kDark = 0x3C4450;

// Starts a fresh path first, so the full circle is not joined by a line to any point left by an
// earlier path; callers fill it or hand it to Glossy.
void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// Takes a flat list x0, y0, x1, y1 and so on: the first pair moves, every later pair draws a line,
// and the path is closed. A trailing odd value is ignored by the k + 1 test. The cracked rock's
// ten values give five corners. Callers pass at least one pair.
void Poly(cairo_t* cr, std::initializer_list<double> xy) {
    cairo_new_path(cr);
    auto it = xy.begin();
    cairo_move_to(cr, it[0], it[1]);
    for (size_t k = 2; k + 1 < xy.size(); k += 2) cairo_line_to(cr, it[k], it[k + 1]);
    cairo_close_path(cr);
}

// Strokes in the given colour mixed by -0.3 with round caps, and the stroke consumes the path. The
// round cap stays set on the context for later strokes, such as the anchor's arc.
void Line(cairo_t* cr, double x1, double y1, double x2, double y2, double w, uint32_t rgb) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRGBMix(cr, rgb, -0.3);
    cairo_stroke(cr);
}

// The plinth every trophy stands on.
void Plinth(cairo_t* cr) {
    // The slab spans x 34..106 and y 114..134 on the 140 grid. As in every Glossy call here, the
    // numbers after the colour repeat the shape's centre (70, 124) and half-width 40. In the 100
    // px picture the slab's foot lies at 134 x 100 / 140 = 95.7, about 45.7 px below the centre,
    // which matches the shelf offset in RoomBackground.
    Glossy(cr, [](cairo_t* c) { RoundedRect(c, 34, 114, 72, 20, 6); }, kStone, 70, 124, 40, 1.6, 0.3);
}

using Object = void (*)(cairo_t*);

// Indexed by trophy number so t1..t19 match entries 1..19. Entry 0 is never drawn because the
// build loop starts at 1. Each entry draws on the 140 grid after the plinth.
const Object objects[20] = {
    nullptr,
    // 1 a stopwatch: the quick win
    [](cairo_t* cr) {
        // The button (y 18..30) is drawn before the case, whose top at 70 - 42 = 28 covers the
        // button's lower edge.
        Glossy(cr, [](cairo_t* c) { RoundedRect(c, 62, 18, 16, 12, 3); }, kGold, 70, 24, 10);
        Glossy(cr, [](cairo_t* c) { Circle(c, 70, 70, 42); }, kGold, 70, 70, 42);
        Glossy(cr, [](cairo_t* c) { Circle(c, 70, 70, 33); }, kPearl, 70, 70, 33, 1.2, 0.3);
        // The long hand points straight up, 25 long; the second hand runs to (88, 78).
        Line(cr, 70, 70, 70, 45, 4, kDark);
        Line(cr, 70, 70, 88, 78, 3, kCoral);
    },
    // 2 a painted scallop shell
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) {
            cairo_new_path(c);
            cairo_move_to(c, 70, 108);
            cairo_curve_to(c, 20, 90, 14, 30, 70, 22);
            cairo_curve_to(c, 126, 30, 120, 90, 70, 108);
            cairo_close_path(c);
        }, kCoral, 70, 64, 48);
        // Seven ribs fan out from the hinge. k = 0 ends at (70, 32), and k = +-3 ends at (28, 50)
        // and (112, 50), so the outer ribs stop lower.
        for (int k = -3; k <= 3; k++) Line(cr, 70, 104, 70 + k * 14, 32 + std::abs(k) * 6, 2, kCoral);
    },
    // 3 a starfish: the first level
    [](cairo_t* cr) {
        // Five dots at 72 degree steps from straight up, 24 from the centre, in a mixed shade of
        // the arm colour.
        Glossy(cr, [](cairo_t* c) { StarPath(c, 70, 66, 5, 50, 20, -M_PI / 2); }, kCoral, 70, 66, 50);
        for (int k = 0; k < 5; k++) {
            double a = -M_PI / 2 + k * 2 * M_PI / 5;
            // Circle starts a new path, so each dot is filled on its own.
            Circle(cr, 70 + 24 * std::cos(a), 66 + 24 * std::sin(a), 3);
            SetRGBMix(cr, kCoral, 0.6);
            cairo_fill(cr);
        }
    },
    // 4 four pearls in a clam: every power-up charged
    [](cairo_t* cr) {
        // The comma runs cairo_new_path before Ellipse, so the clam outline starts from an empty
        // path.
        Glossy(cr, [](cairo_t* c) { cairo_new_path(c), Ellipse(c, 70, 84, 52, 26); }, kViolet, 70, 84, 52);
        const uint32_t tint[4] = {0xF8F0E8, 0xF8D8E8, 0xE0F0F8, 0xF8F0C8};
        for (int k = 0; k < 4; k++) {
            // Pearls sit at x 40, 60, 80 and 100. Odd k raises a pearl to y 66 and even k lowers
            // it to 72, giving a staggered row. x and y are captured by value.
            double x = 40 + k * 20, y = k % 2 ? 66 : 72;
            Glossy(cr, [x, y](cairo_t* c) { Circle(c, x, y, 12); }, tint[k], x, y, 12, 1.2, 0.8);
        }
    },
    // 5 a puzzle piece: the picture of stage 3
    [](cairo_t* cr) {
        // The top knob is an arc about (70, 34) from 0.8 pi to 2.2 pi, running over the top. Its
        // start (59.5, 41.6) lies near (58, 40), and cairo joins the two with a line. The right
        // knob about (116, 76) runs from 1.3 pi to 2.7 pi, bulging to the right.
        Glossy(cr, [](cairo_t* c) {
            cairo_new_path(c);
            cairo_move_to(c, 30, 40);
            cairo_line_to(c, 58, 40);
            cairo_arc(c, 70, 34, 13, M_PI * 0.8, M_PI * 2.2);
            cairo_line_to(c, 110, 40);
            cairo_line_to(c, 110, 64);
            cairo_arc(c, 116, 76, 13, M_PI * 1.3, M_PI * 2.7);
            cairo_line_to(c, 110, 108);
            cairo_line_to(c, 30, 108);
            cairo_close_path(c);
        }, kSea, 70, 72, 46);
    },
    // 6 a conch: five at once
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) {
            cairo_new_path(c);
            cairo_move_to(c, 24, 92);
            cairo_curve_to(c, 30, 40, 80, 14, 116, 30);
            cairo_curve_to(c, 104, 60, 96, 96, 70, 108);
            cairo_curve_to(c, 52, 112, 34, 106, 24, 92);
            cairo_close_path(c);
        }, 0xF0C8A0, 70, 66, 50);
        // Four ridges: k = 0 runs (40, 96) to (56, 54), and k = 3 runs (88, 78) to (98, 30).
        for (int k = 0; k < 4; k++) Line(cr, 40 + k * 16, 96 - k * 6, 56 + k * 14, 54 - k * 8, 2, 0xF0C8A0);
    },
    // 7 a cracked rock: a stone broken
    [](cairo_t* cr) {
        // The two halves leave a gap from x 62 to 74 at the bottom. Each half passes its own
        // centre, 44 or 96, to Glossy.
        Glossy(cr, [](cairo_t* c) { Poly(c, {26, 100, 20, 62, 44, 30, 66, 44, 62, 108}); }, kStone, 44, 70, 40);
        Glossy(cr, [](cairo_t* c) { Poly(c, {74, 108, 70, 40, 96, 26, 120, 60, 114, 104}); }, kStone, 96, 70, 40);
        // A gold seam joins the two inner top corners, (66, 44) and (70, 40).
        Line(cr, 66, 44, 70, 40, 2, kGold);
    },
    // 8 a round bomb with a burning fuse
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) { Circle(c, 66, 74, 38); }, kDark, 66, 74, 38, 1.6, 0.7);
        // The fuse runs from the bomb's upper right to the six-pointed spark at (104, 22).
        Line(cr, 88, 44, 100, 28, 4, kWood);
        Glossy(cr, [](cairo_t* c) { StarPath(c, 104, 22, 6, 12, 5, 0); }, 0xFFC040, 104, 22, 12);
    },
    // 9 a crab: six at once
    [](cairo_t* cr) {
        // Three legs per side (k = -1, 1), from x 70 +- 30 out to 70 +- 56, ending at y 90, 100
        // and 110. They are drawn before the body so it covers their inner ends.
        for (int k = -1; k <= 1; k += 2)
            for (int j = 0; j < 3; j++) Line(cr, 70 + k * 30, 80 + j * 8, 70 + k * 56, 90 + j * 10, 4, kCoral);
        Glossy(cr, [](cairo_t* c) { Circle(c, 28, 40, 14); }, kCoral, 28, 40, 14);
        Glossy(cr, [](cairo_t* c) { Circle(c, 112, 40, 14); }, kCoral, 112, 40, 14);
        Glossy(cr, [](cairo_t* c) { cairo_new_path(c), Ellipse(c, 70, 78, 40, 26); }, kCoral, 70, 78, 40);
        for (int k = -1; k <= 1; k += 2) {
            // A white eye of radius 6, then a dark pupil of radius 3, at x 58 and 82. They sit at
            // y 60, inside the body, whose top is at 78 - 26 = 52.
            Circle(cr, 70 + k * 12, 60, 6);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_fill(cr);
            Circle(cr, 70 + k * 12, 60, 3);
            cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
            cairo_fill(cr);
        }
    },
    // 10 a seahorse: seven at once
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) {
            cairo_new_path(c);
            cairo_move_to(c, 60, 20);
            cairo_curve_to(c, 90, 14, 100, 40, 84, 52);
            cairo_curve_to(c, 100, 70, 96, 96, 76, 104);
            cairo_curve_to(c, 60, 110, 54, 92, 66, 88);
            cairo_curve_to(c, 76, 84, 66, 70, 58, 58);
            cairo_line_to(c, 30, 50);
            cairo_line_to(c, 54, 40);
            cairo_close_path(c);
        }, kGold, 70, 60, 46);
        Circle(cr, 68, 34, 4);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
        cairo_fill(cr);
    },
    // 11 a crown: nine or more at once
    [](cairo_t* cr) {
        // Seven corners make three peaks: (20, 40), (70, 30) and (120, 40).
        Glossy(cr, [](cairo_t* c) { Poly(c, {24, 100, 20, 40, 46, 70, 70, 30, 94, 70, 120, 40, 116, 100}); },
               kGold, 70, 70, 50);
        for (int k = 0; k < 3; k++) {
            double x = 44 + k * 26;
            // Gems at x 44, 70 and 96; only the middle one is coral.
            Glossy(cr, [x](cairo_t* c) { Circle(c, x, 88, 7); }, k == 1 ? kCoral : kSea, x, 88, 7);
        }
    },
    // 12 an anchor: eight at once
    [](cairo_t* cr) {
        // The shank and stock are strokes. The arc from 0.15 pi to 0.85 pi is the lower arc,
        // because y grows downward. It starts a fresh path since Line's stroke has emptied the old
        // one.
        Line(cr, 70, 30, 70, 104, 9, kSilver);
        Line(cr, 46, 46, 94, 46, 8, kSilver);
        cairo_arc(cr, 70, 70, 38, M_PI * 0.15, M_PI * 0.85);
        cairo_set_line_width(cr, 9);
        SetRGBMix(cr, kSilver, -0.3);
        cairo_stroke(cr);
        // The inner circle runs the other way in its own sub-path, so under either fill rule it
        // cuts a hole and the ring reads as an eye.
        Glossy(cr, [](cairo_t* c) {
            cairo_new_path(c);
            cairo_arc(c, 70, 22, 11, 0, 2 * M_PI);
            cairo_new_sub_path(c);
            cairo_arc_negative(c, 70, 22, 5, 2 * M_PI, 0);
        }, kSilver, 70, 22, 11);
    },
    // 13 a treasure chest: level 32
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) { RoundedRect(c, 26, 60, 88, 48, 5); }, kWood, 70, 84, 46);
        // The lid's dome runs from (26, 62) to (114, 62) with control points at y 28. It overlaps
        // the box, which begins at y 60.
        Glossy(cr, [](cairo_t* c) {
            cairo_new_path(c);
            cairo_move_to(c, 26, 62);
            cairo_curve_to(c, 26, 28, 114, 28, 114, 62);
            cairo_close_path(c);
        }, kWood, 70, 48, 44);
        Glossy(cr, [](cairo_t* c) { RoundedRect(c, 62, 56, 16, 20, 3); }, kGold, 70, 66, 10);
        for (int k = 0; k < 3; k++) {
            double x = 48 + k * 22;
            Glossy(cr, [x](cairo_t* c) { Circle(c, x, 40, 5); }, kGold, x, 40, 5);
        }
    },
    // 14 a compass: level 4
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) { Circle(c, 70, 68, 44); }, kGold, 70, 68, 44);
        Glossy(cr, [](cairo_t* c) { Circle(c, 70, 68, 34); }, kPearl, 70, 68, 34, 1.2, 0.3);
        // The coral needle runs vertically from 38 to 98. The dark cross bar is drawn after it, so
        // the bar lies on top.
        Glossy(cr, [](cairo_t* c) { Poly(c, {70, 38, 78, 68, 70, 98, 62, 68}); }, kCoral, 70, 68, 30);
        Glossy(cr, [](cairo_t* c) { Poly(c, {40, 68, 70, 60, 100, 68, 70, 76}); }, kDark, 70, 68, 30);
    },
    // 15 a ship's wheel: the last picture
    [](cairo_t* cr) {
        // Eight spokes at 45 degree steps, 50 long, drawn first. The rim of radius 36 and the hub
        // cover their middles, leaving 14 px handles outside the rim.
        for (int k = 0; k < 8; k++) {
            double a = k * M_PI / 4;
            Line(cr, 70, 68, 70 + 50 * std::cos(a), 68 + 50 * std::sin(a), 6, kWood);
        }
        cairo_arc(cr, 70, 68, 36, 0, 2 * M_PI);
        cairo_set_line_width(cr, 9);
        SetRGBMix(cr, kWood, 0);
        cairo_stroke(cr);
        Glossy(cr, [](cairo_t* c) { Circle(c, 70, 68, 12); }, kGold, 70, 68, 12);
    },
    // 16 a sprig of sea grass: the moss sweep charged
    [](cairo_t* cr) {
        // Five blades at x 46..94. Each tip sits at (x + 8k, 20 + 10|k|): k = 0 gives (70, 20) and
        // k = -2 gives (30, 40), so the outer blades lean out and stay shorter. k is captured for
        // the curve offsets.
        for (int k = -2; k <= 2; k++) {
            double x = 70 + k * 12;
            Glossy(cr, [x, k](cairo_t* c) {
                cairo_new_path(c);
                cairo_move_to(c, x - 5, 110);
                cairo_curve_to(c, x - 20 + k * 4, 70, x + 16 + k * 6, 50, x + k * 8, 20 + std::abs(k) * 10);
                cairo_curve_to(c, x + 10 + k * 6, 56, x - 6 + k * 4, 76, x + 5, 110);
                cairo_close_path(c);
            }, kGreen, x, 64, 44);
        }
    },
    // 17 a lantern: the bomb shot charged
    [](cairo_t* cr) {
        Line(cr, 70, 16, 70, 30, 4, kDark);
        Glossy(cr, [](cairo_t* c) { RoundedRect(c, 44, 30, 52, 12, 4); }, kDark, 70, 36, 26);
        Glossy(cr, [](cairo_t* c) { RoundedRect(c, 48, 42, 44, 54, 8); }, 0xFFD860, 70, 68, 30, 1.6, 0.8);
        Glossy(cr, [](cairo_t* c) { RoundedRect(c, 44, 96, 52, 12, 4); }, kDark, 70, 102, 26);
    },
    // 18 a harpoon: the targeted shot charged
    [](cairo_t* cr) {
        // The shaft runs (26, 112) to (104, 34) under the silver head, which points to (120, 18).
        // The two coral strokes at the butt form the fletching.
        Line(cr, 26, 112, 104, 34, 7, kWood);
        Glossy(cr, [](cairo_t* c) { Poly(c, {120, 18, 112, 50, 100, 38, 88, 30}); }, kSilver, 106, 34, 20);
        Line(cr, 30, 108, 22, 96, 4, kCoral);
        Line(cr, 30, 108, 42, 116, 4, kCoral);
    },
    // 19 a wave in a glass globe: the re-roll wave charged
    [](cairo_t* cr) {
        Glossy(cr, [](cairo_t* c) { Circle(c, 70, 64, 46); }, kSea, 70, 64, 46, 1.6, 0.7);
        // The wave is an open path, stroked in a pale colour at 0.9 opacity over the globe.
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 74);
        cairo_curve_to(cr, 50, 54, 62, 92, 84, 66);
        cairo_curve_to(cr, 96, 54, 104, 70, 112, 66);
        cairo_set_line_width(cr, 5);
        cairo_set_source_rgba(cr, 0.9, 1, 1, 0.9);
        cairo_stroke(cr);
    },
};

// The room: deep water with a pyramid of shelves (rows at y 645, 525, 405,
// 305, 205 for the trophy centres) and two corner ledges.
void RoomBackground(cairo_t* cr) {
    // The gradient spans the full 768 height and paint covers the whole surface. The pattern can
    // be destroyed once it is set as the source, because the context keeps its own reference.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.10, 0.42, 0.55);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.12, 0.22);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // A fixed seed gives the same dots on every build.
    Rng rng(77);
    ScatterDots(cr, rng, 60, 0, 1024, 0, 768, 1, 4, 0.8, 0.95, 1, 0.15);
    // Each row is {trophy centre y, left x, right x}. The board goes 45 px below the centre, where
    // the plinth's foot lands. For example, row 645 gives a board at y 690 spanning x 250..790,
    // with centre 520 and half-width 270.
    const double rows[5][3] = {{645, 250, 790}, {525, 306, 730}, {405, 358, 682}, {305, 415, 625}, {205, 462, 562}};
    for (auto& r : rows) {
        double y = r[0] + 45;
        // r and y are captured by reference, which is enough because Glossy runs the lambda within
        // this iteration.
        Glossy(cr, [&](cairo_t* c) { RoundedRect(c, r[1], y, r[2] - r[1], 14, 5); }, kWood, (r[1] + r[2]) / 2, y + 7,
               (r[2] - r[1]) / 2, 1.6, 0);
    }
    // Each ledge is {centre x, top y}, 100 wide.
    const double ledges[4][2] = {{134, 210}, {252, 220}, {782, 220}, {912, 215}};
    for (auto& l : ledges)
        Glossy(cr, [&](cairo_t* c) { RoundedRect(c, l[0] - 50, l[1], 100, 12, 5); }, kStone, l[0], l[1] + 6, 50, 1.6,
               0);
}

void RoomFrame(cairo_t* cr) {
    // With even-odd, the full rectangle plus the rounded one fills only the border outside the
    // rounded rect, and the inside stays transparent.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    RoundedRect(cr, 14, 14, 996, 740, 26);
    SetRGBMix(cr, kWood, -0.2);
    cairo_fill(cr);
    // The fill consumed the path, so the rounded rect is added again before the light outline is
    // stroked.
    RoundedRect(cr, 14, 14, 996, 740, 26);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.62, 0.90, 0.94, 0.9);
    cairo_stroke(cr);
    // the title plate (the title is written at (512, 20))
    Panel(cr, 392, 4, 240, 52, 16);
}

}  // namespace

BUILD_STEP("trophies") {
    for (int n = 1; n <= 19; n++)
        SavePicture(ctx, 100, 100, "data/trophies/t" + std::to_string(n) + ".png", [n](cairo_t* cr) {
            // Scaling 100 / 140 maps the 140 grid onto the 100 px picture. The plinth comes first
            // so each object overlaps it.
            cairo_scale(cr, 100.0 / 140.0, 100.0 / 140.0);
            Plinth(cr);
            objects[n](cr);
        });
    // The background is drawn on its own surface and saved as JPEG. Its context is destroyed
    // before saving, and the surface is freed afterwards.
    cairo_surface_t* bg = NewSurface(1024, 768);
    cairo_t* cr = cairo_create(bg);
    RoomBackground(cr);
    cairo_destroy(cr);
    SaveJpeg(bg, OutPath(ctx, "data/trophies/trophyroombg.jpg"));
    cairo_surface_destroy(bg);
    SavePicture(ctx, 1024, 768, "data/trophies/trophyframe.png", RoomFrame);
    // the description panel: name 95 px above its centre (light), two lines
    // below (dark), so its body is mid-toned
    SavePicture(ctx, 380, 250, "data/trophies/trophypopup.png", [](cairo_t* c) { MidTonePanel(c, 6, 6, 368, 238, 24); });
}

}  // namespace databuild
