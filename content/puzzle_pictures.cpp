// The picture levels: twelve stage pictures (640 x 480) with their half-size
// previews, tile frames and shadows, the frame around the picture, the
// jigsaw pieces of every picture, the tray holder and the painting brush.
//
// Every picture is crowded with small distinct things (fish, shells, stars,
// pebbles, plankton) so that each tile of the finest grid can be placed by
// what it shows. No pixel is the pure yellow that the game masks out.
#include <cmath>
#include <string>
#include <vector>

#include "content/backgrounds.h"
#include "content/builder.h"
#include "content/gamepics_draw.h"
#include "minigames/jigsaw_homes.h"

namespace databuild {

namespace {

// Picture size in pixels; the jittered grid in StagePicture (16 cells of 40 across, 12 down)
// covers exactly this area.
constexpr int PW = 640, PH = 480;

// Returns one entry of the fixed colour table, chosen by next() modulo the table length; each call
// advances the generator, so adding or reordering calls changes every later colour of the picture.
uint32_t Hue(Rng& rng) {
    static const uint32_t colours[] = {0xff6a5a, 0xffa83a, 0xf2e04a, 0x7ad85a, 0x3ac8a8, 0x4aa8ff, 0x8a7aff,
                                       0xd86aff, 0xff7ac8, 0xffffff, 0x2a4a8a, 0xc84a2a, 0x5a3a8a, 0x1a8a5a};
    return colours[rng.next() % (sizeof colours / sizeof colours[0])];
}

// Draws a fish centred at (x, y), scaled by s and mirrored horizontally at random; the tail is
// filled first so the body covers its base.
void Fish(cairo_t* cr, Rng& rng, double x, double y, double s) {
    uint32_t body = Hue(rng), fin = Hue(rng);
    bool left = rng.uniform() < 0.5;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, left ? -s : s, s);
    cairo_move_to(cr, -14, 0);
    cairo_line_to(cr, -24, -8);
    cairo_line_to(cr, -22, 0);
    cairo_line_to(cr, -24, 8);
    cairo_close_path(cr);
    SetRGBMix(cr, fin, -0.1);
    cairo_fill(cr);
    // The path is built under the 0.6 squash, and restoring before the stroke keeps the oval path
    // but drops the squash, so the 1.2 outline is not thinned top and bottom.
    cairo_save(cr);
    cairo_scale(cr, 1.0, 0.6);
    cairo_arc(cr, 0, 0, 16, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRGBMix(cr, body, 0.1);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRGBMix(cr, body, -0.6);
    cairo_stroke(cr);
    // Stripe count is the random value truncated toward zero; stripes sit at x = -8, -2, 4 in fish
    // units, crossing the body.
    int stripes = int(rng.range(0, 4));
    for (int k = 0; k < stripes; k++) {
        double sx = -8 + 6 * k;
        cairo_move_to(cr, sx, -8);
        cairo_line_to(cr, sx + 1, 8);
        cairo_set_line_width(cr, 2.2);
        SetRGBMix(cr, fin, 0.2, 0.9);
        cairo_stroke(cr);
    }
    // The eye sits toward +x, the head end, so after mirroring it still leads the way the fish
    // faces.
    cairo_arc(cr, 9, -2, 2.6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_arc(cr, 9.6, -2, 1.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.1);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A five-pointed star with inner radius 0.42 r and a random turn, then five light spots scattered
// within 0.3 r of the centre.
void Starfish(cairo_t* cr, Rng& rng, double x, double y, double r) {
    uint32_t c = Hue(rng);
    StarPath(cr, x, y, 5, r, r * 0.42, rng.range(0, M_PI));
    SetRGBMix(cr, c, 0.05);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRGBMix(cr, c, -0.55);
    cairo_stroke(cr);
    for (int k = 0; k < 5; k++) {
        cairo_arc(cr, x + rng.range(-r * 0.3, r * 0.3), y + rng.range(-r * 0.3, r * 0.3), 1.2, 0, 2 * M_PI);
        SetRGBMix(cr, c, 0.7);
        cairo_fill(cr);
    }
}

// A fan shell: the move from the hinge point (0, r/2) to the arc's start adds a straight side, so
// the shape is the upper half-disc with a point below it.
void Shell(cairo_t* cr, Rng& rng, double x, double y, double r) {
    uint32_t c = Hue(rng);
    double turn = rng.range(-0.8, 0.8);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, turn);
    cairo_move_to(cr, 0, r * 0.5);
    cairo_arc(cr, 0, 0, r, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    SetRGBMix(cr, c, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    SetRGBMix(cr, c, -0.5);
    cairo_stroke(cr);
    // Five ribs from the hinge to the arc at angles pi + pi*k/6, k = 1..5, all stroked together in
    // one call.
    for (int k = 1; k < 6; k++) {
        double a = M_PI + M_PI * k / 6;
        cairo_move_to(cr, 0, r * 0.5);
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_set_line_width(cr, 1);
    SetRGBMix(cr, c, -0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// An oval flattened to 0.5..0.9 of its width, darkened, with a lighter translucent highlight up
// and to the left of centre.
void Pebble(cairo_t* cr, Rng& rng, double x, double y, double r) {
    uint32_t c = Hue(rng);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1.0, rng.range(0.5, 0.9));
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRGBMix(cr, c, -0.25);
    cairo_fill(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.25, r * 0.3, 0, 2 * M_PI);
    SetRGBMix(cr, c, 0.5, 0.7);
    cairo_fill(cr);
}

// A curved stem rising h from (x, y), bending by the random sway, with four blobs at heights h*k/5
// along it.
void Weed(cairo_t* cr, Rng& rng, double x, double y, double h) {
    uint32_t c = Hue(rng);
    double sway = rng.range(-20, 20);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + sway, y - h * 0.4, x - sway, y - h * 0.7, x + sway * 0.5, y - h);
    cairo_set_line_width(cr, rng.range(2, 5));
    SetRGBMix(cr, c, -0.2);
    cairo_stroke(cr);
    for (int k = 1; k <= 4; k++) {
        cairo_arc(cr, x + rng.range(-8, 8), y - h * k / 5, rng.range(2, 4), 0, 2 * M_PI);
        SetRGBMix(cr, c, 0.3);
        cairo_fill(cr);
    }
}

// Takes no generator, so choosing a bubble in the grid uses fewer random numbers than the other
// kinds.
void Bubble(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.9, 1, 1, 0.35);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
}

// Nothing may be the mask colour.
void AvoidMask(cairo_surface_t* s) {
    // Any pixel whose colour bits are exactly 0xffff00 gets its green lowered by one to 0xfffe00;
    // the top byte is kept as it was.
    ForEachPixel(s, [](uint32_t& p) {
        if ((p & 0xffffff) == 0xffff00) p = (p & 0xff000000) | 0xfffe00;
    });
}

// One stage's picture, opaque.
cairo_surface_t* StagePicture(int stage) {
    // RGB24, so the picture has no alpha and every pixel is opaque.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, PW, PH);
    cairo_t* cr = cairo_create(s);
    Mood m = StageMood(stage);
    // Derives a different seed from the stage mood, so the scene is not painted with the mood's
    // own seed.
    m.seed = m.seed * 7 + 31;
    cairo_save(cr);
    // PaintScene is drawn in a 1024 x 768 space, shrunk by 0.625 on both axes to fill the picture.
    cairo_scale(cr, PW / 1024.0, PH / 768.0);
    PaintScene(cr, m);
    cairo_restore(cr);
    // A fixed seed per stage, so each stage gets the same picture on every build.
    Rng rng(9000 + stage);
    // a fine coloured pattern of sand and plankton so that no area is flat
    for (int k = 0; k < 2600; k++) {
        // 2600 small dots of random colour, size and opacity, spread over the whole picture.
        cairo_arc(cr, rng.range(0, PW), rng.range(0, PH), rng.range(0.8, 2.4), 0, 2 * M_PI);
        SetRGBMix(cr, Hue(rng), 0.2, rng.range(0.25, 0.6));
        cairo_fill(cr);
    }
    // things on a jittered grid, so every part of the picture has some
    for (int gy = 0; gy < 12; gy++)
        for (int gx = 0; gx < 16; gx++) {
            // Jitter of 4..36 keeps each thing's centre inside its own 40-pixel cell, so no cell
            // is left empty.
            double x = gx * 40 + rng.range(4, 36), y = gy * 40 + rng.range(4, 36);
            int kind = int(rng.next() % 6);
            if (kind == 0) Fish(cr, rng, x, y, rng.range(0.6, 1.2));
            if (kind == 1) Starfish(cr, rng, x, y, rng.range(7, 14));
            if (kind == 2) Shell(cr, rng, x, y, rng.range(6, 12));
            if (kind == 3) Pebble(cr, rng, x, y, rng.range(4, 10));
            // The weed is rooted 16 below the cell point and grows upward by its height.
            if (kind == 4) Weed(cr, rng, x, y + 16, rng.range(20, 40));
            if (kind == 5) Bubble(cr, x, y, rng.range(3, 9));
        }
    // a few big fish on top
    for (int k = 0; k < 6; k++) Fish(cr, rng, rng.range(40, PW - 40), rng.range(40, PH - 40), rng.range(1.6, 2.6));
    cairo_destroy(cr);
    // Runs after all drawing, so nothing drawn later can bring the mask colour back.
    AvoidMask(s);
    return s;
}

// A 320 x 240 preview; the GOOD filter averages neighbouring pixels, and that blending can create
// pure yellow again, hence the second AvoidMask.
cairo_surface_t* HalfSize(cairo_surface_t* src) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, PW / 2, PH / 2);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, 0.5, 0.5);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    AvoidMask(s);
    return s;
}

// The tile frame: a thin bevelled rim exactly the tile's size.
void TileFrame(cairo_t* cr, int w, int h) {
    // Inset by half the 1.5 line width, so the dark outline lies entirely inside the w x h tile.
    cairo_rectangle(cr, 0.75, 0.75, w - 1.5, h - 1.5);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgba(cr, 0.08, 0.12, 0.2, 0.9);
    cairo_stroke(cr);
    // A light stroke along the left and top edges, then a dark one along the right and bottom,
    // gives the bevel.
    cairo_move_to(cr, 2.5, h - 2.5);
    cairo_line_to(cr, 2.5, 2.5);
    cairo_line_to(cr, w - 2.5, 2.5);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
    cairo_move_to(cr, w - 2.5, 2.5);
    cairo_line_to(cr, w - 2.5, h - 2.5);
    cairo_line_to(cr, 2.5, h - 2.5);
    cairo_set_source_rgba(cr, 0.05, 0.1, 0.2, 0.45);
    cairo_stroke(cr);
}

// The tile shadow: a soft dark block of the tile's size.
void TileShadow(cairo_t* cr, int w, int h) {
    // Six nested rounded rectangles, each at alpha 0.12: the centre is covered six times (about
    // 0.54 opacity), and the edges fewer times, so the shadow fades outward.
    for (int k = 0; k < 6; k++) {
        RoundedRect(cr, k, k, w - 2 * k, h - 2 * k, 6 - k);
        cairo_set_source_rgba(cr, 0.0, 0.02, 0.06, 0.12);
        cairo_fill(cr);
    }
}

// The frame around the picture and its thumbnail, 700 x 752, drawn centred
// at (512, 384): the picture shows at x 195..834, y 107..586 and the
// thumbnail at x 432..591, y 634..753 of the screen.
constexpr int FW = 700, FH = 752, FX = 512 - FW / 2, FY = 384 - FH / 2;

// Fills and strokes the current path, using it up; the diagonal gradient spans the whole frame
// surface, so every wooden part shares one shading.
void Wood(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, FW, FH);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.74, 0.52);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.66, 0.50, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.46, 0.33, 0.18);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.25, 0.15, 0.06, 1);
    cairo_stroke(cr);
}

void PictureFrame(cairo_t* cr) {
    // Screen positions turned into frame-surface positions: picture at (33, 99), thumbnail at
    // (270, 626).
    double px = 195 - FX, py = 107 - FY, tx = 432 - FX, ty = 634 - FY;
    // With even-odd filling, each outer rounded rectangle plus the inner rectangle gives a ring
    // with a hole where the picture or thumbnail shows.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // the stem that holds the thumbnail
    cairo_rectangle(cr, tx + 50, py + 480, 60, ty - (py + 480));
    Wood(cr);
    // A 14-pixel ring: 188 = 160 + 2*14 and 148 = 120 + 2*14.
    RoundedRect(cr, tx - 14, ty - 14, 188, 148, 14);
    cairo_rectangle(cr, tx, ty, 160, 120);
    Wood(cr);
    RoundedRect(cr, px - 30, py - 30, 700, 540, 26);
    cairo_rectangle(cr, px, py, 640, 480);
    Wood(cr);
    // One star per corner, 15 pixels outside the picture so it sits on the ring: k % 2 picks the
    // right side, k / 2 the bottom.
    for (int k = 0; k < 4; k++) {
        double x = (k % 2) ? px + 655 : px - 15, y = (k / 2) ? py + 495 : py - 15;
        StarPath(cr, x, y, 5, 14, 6, -M_PI / 2);
        cairo_set_source_rgba(cr, 0.98, 0.62, 0.52, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.45, 0.15, 0.1, 1);
        cairo_stroke(cr);
    }
}

// The shape of jigsaw piece n (0-based) of the 42-piece cut, in picture
// pixels, as an 8-bit mask over the whole picture.
struct Cut {
    // x, y is the piece's box corner in picture pixels (its home), w and h the box size.
    int x, y, w, h;
    std::vector<uint8_t> alpha;  // w * h
};

// A piece has a knob on its left side when its home starts left of its column's edge; TopKnob is
// the same test for the top side.
bool LeftKnob(int r, int c) { return marindel::jigsaw::homes42[r * 7 + c][0] < marindel::jigsaw::cols42[c]; }
bool TopKnob(int r, int c) { return marindel::jigsaw::homes42[r * 7 + c][1] < marindel::jigsaw::rows42[r]; }

constexpr double KR = 10.5;  // knob radius

// A knob on the edge of cell (r, c): side 0 left, 1 top, 2 right, 3 bottom,
// reaching `depth` past the edge.
void KnobCircle(cairo_t* cr, int r, int c, int side, double depth) {
    using namespace marindel::jigsaw;
    double x0 = cols42[c], x1 = cols42[c + 1], y0 = rows42[r], y1 = rows42[r + 1];
    // Puts the circle's centre depth - KR past the edge, so the knob reaches exactly depth beyond
    // it; for depth 18 the centre is 7.5 out.
    double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, off = depth - KR;
    // each knob is a sub-path of its own: joined to the previous one, the
    // fill would take in the wedge between them
    cairo_new_sub_path(cr);
    if (side == 0) cairo_arc(cr, x0 - off, cy, KR, 0, 2 * M_PI);
    if (side == 1) cairo_arc(cr, cx, y0 - off, KR, 0, 2 * M_PI);
    if (side == 2) cairo_arc(cr, x1 + off, cy, KR, 0, 2 * M_PI);
    if (side == 3) cairo_arc(cr, cx, y1 + off, KR, 0, 2 * M_PI);
}

Cut CutPiece(int n) {
    using namespace marindel::jigsaw;
    // Pieces run row by row, seven per row: n = 9 gives row 1, column 2.
    int r = n / 7, c = n % 7;
    Cut cut;
    cut.x = homes42[n][0];
    cut.y = homes42[n][1];
    // Each inner edge has one knob: this piece gets the right or bottom knob only if that
    // neighbour has no left or top knob; the last column and row get none there.
    bool right = c < 6 && !LeftKnob(r, c + 1), bottom = r < 5 && !TopKnob(r + 1, c);
    // Widens the box by the knob depth, 18 to the right or 15 below, so the outward knob fits
    // inside the mask.
    int x1 = cols42[c + 1] + (right ? 18 : 0), y1 = rows42[r + 1] + (bottom ? 15 : 0);
    cut.w = x1 - cut.x;
    cut.h = y1 - cut.y;
    cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_A8, cut.w, cut.h);
    cairo_t* cr = cairo_create(m);
    cairo_translate(cr, -cut.x, -cut.y);
    // No antialiasing keeps the mask hard, each pixel fully in or out, which the rim test in
    // PiecePicture relies on.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_rectangle(cr, cols42[c], rows42[r], cols42[c + 1] - cols42[c], rows42[r + 1] - rows42[r]);
    cairo_fill(cr);
    // knobs out of this piece
    if (LeftKnob(r, c)) KnobCircle(cr, r, c, 0, cols42[c] - cut.x);
    if (TopKnob(r, c)) KnobCircle(cr, r, c, 1, rows42[r] - cut.y);
    if (right) KnobCircle(cr, r, c, 2, 18);
    if (bottom) KnobCircle(cr, r, c, 3, 15);
    cairo_fill(cr);
    // holes where a neighbour's knob comes in
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    if (c > 0 && !LeftKnob(r, c)) KnobCircle(cr, r, c - 1, 2, 18);
    if (r > 0 && !TopKnob(r, c)) KnobCircle(cr, r - 1, c, 3, 15);
    // homes42[n + 1] is the piece to the right and homes42[n + 7] the piece below.
    if (c < 6 && LeftKnob(r, c + 1)) KnobCircle(cr, r, c + 1, 0, cols42[c + 1] - homes42[n + 1][0]);
    if (r < 5 && TopKnob(r + 1, c)) KnobCircle(cr, r + 1, c, 1, rows42[r + 1] - homes42[n + 7][1]);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(m);
    // Copied row by row because the surface stride may be wider than the mask.
    int stride = cairo_image_surface_get_stride(m);
    unsigned char* d = cairo_image_surface_get_data(m);
    cut.alpha.resize(size_t(cut.w) * cut.h);
    for (int y = 0; y < cut.h; y++)
        for (int x = 0; x < cut.w; x++) cut.alpha[size_t(y) * cut.w + x] = d[y * stride + x];
    cairo_surface_destroy(m);
    return cut;
}

// The piece: the picture through its cut, with a darker rim.
cairo_surface_t* PiecePicture(cairo_surface_t* pic, const Cut& cut, bool shadow) {
    cairo_surface_t* s = NewSurface(cut.w, cut.h);
    cairo_surface_flush(pic);
    cairo_surface_flush(s);
    int ps = cairo_image_surface_get_stride(pic), ss = cairo_image_surface_get_stride(s);
    unsigned char* pd = cairo_image_surface_get_data(pic);
    unsigned char* sd = cairo_image_surface_get_data(s);
    // A point counts as inside only if it lies within the box and its mask byte is nonzero.
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < cut.w && y < cut.h && cut.alpha[size_t(y) * cut.w + x]; };
    for (int y = 0; y < cut.h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(sd + y * ss);
        for (int x = 0; x < cut.w; x++) {
            if (!in(x, y)) continue;
            if (shadow) {
                // A shadow piece is one flat dark value wherever the cut is inside, with no
                // picture content.
                row[x] = 0x70000000u;
                continue;
            }
            // The picture is RGB24, so its top byte is not alpha; the colour bits are kept and the
            // alpha is forced full below.
            uint32_t p = reinterpret_cast<uint32_t*>(pd + (cut.y + y) * ps)[cut.x + x];
            // A pixel with any of its four neighbours outside the cut is on the rim; each channel
            // is halved, so 0x80c0ff becomes 0x40607f.
            bool rim = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            if (rim) {
                uint32_t r = ((p >> 16) & 255) / 2, g = ((p >> 8) & 255) / 2, b = (p & 255) / 2;
                p = (r << 16) | (g << 8) | b;
            }
            row[x] = 0xff000000u | (p & 0xffffff);
        }
    }
    // Needed because the pixels were written directly instead of through cairo drawing calls.
    cairo_surface_mark_dirty(s);
    return s;
}

void Holder(cairo_t* cr) {
    // a shell dish, 140 x 130; the game puts its handle at (70, 125)
    cairo_move_to(cr, 8, 64);
    cairo_curve_to(cr, 8, 130, 132, 130, 132, 64);
    cairo_curve_to(cr, 132, 20, 8, 20, 8, 64);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(60, 50, 10, 70, 70, 80);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.98, 0.9, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.5, 0.4, 0.9);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 0.4, 0.22, 0.15, 1);
    cairo_stroke(cr);
    // Six ribs fan from (70, 120) to points along y = 30; k = 1 reaches x = 8 + 124/7, about 25.7.
    for (int k = 1; k < 7; k++) {
        cairo_move_to(cr, 70, 120);
        cairo_line_to(cr, 8 + 124.0 * k / 7, 30);
    }
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgba(cr, 0.5, 0.3, 0.2, 0.35);
    cairo_stroke(cr);
}

}  // namespace

BUILD_STEP("puzzles") {
    // Each tile size gets a frame and a shadow, named by size, as in kachel128x120.png.
    for (auto [w, h] : {std::pair{128, 120}, {80, 80}, {64, 64}, {60, 60}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        SavePicture(ctx, w, h, "data/puzzles/kachel" + size + ".png", [w, h](cairo_t* cr) { TileFrame(cr, w, h); });
        SavePicture(ctx, w, h, "data/puzzles/shadow" + size + ".png", [w, h](cairo_t* cr) { TileShadow(cr, w, h); });
    }
    SavePicture(ctx, FW, FH, "data/puzzles/puzzleframe.png", PictureFrame);
    SavePicture(ctx, 140, 130, "data/puzzles/holder.png", Holder);
    // the brush: a glow of paint, the bristles and the handle
    SavePicture(ctx, 46, 34, "data/puzzles/brush2.png", [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_radial(23, 17, 2, 23, 17, 17);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.9, 1, 0.6);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.9, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
    });
    SavePicture(ctx, 32, 36, "data/puzzles/brush1.png", [](cairo_t* cr) {
        cairo_move_to(cr, 4, 36);
        cairo_curve_to(cr, 0, 20, 10, 6, 22, 2);
        cairo_line_to(cr, 31, 12);
        cairo_curve_to(cr, 26, 22, 16, 32, 4, 36);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.35, 0.75, 0.95, 1);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgba(cr, 0.1, 0.25, 0.4, 1);
        cairo_stroke(cr);
    });
    SavePicture(ctx, 60, 60, "data/puzzles/brush3.png", [](cairo_t* cr) {
        cairo_move_to(cr, 2, 2);
        cairo_line_to(cr, 54, 54);
        cairo_set_line_width(cr, 8);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 0.55, 0.32, 0.15, 1);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 3);
        cairo_set_source_rgba(cr, 0.8, 0.55, 0.3, 1);
        cairo_stroke(cr);
    });

    // The cuts depend only on the piece layout, not on the picture, so they are computed once for
    // all twelve stages.
    std::vector<Cut> cuts;
    for (int n = 0; n < 42; n++) cuts.push_back(CutPiece(n));
    for (int stage = 1; stage <= 12; stage++) {
        std::string dir = "data/puzzles/m" + std::to_string(stage) + "/";
        cairo_surface_t* pic = StagePicture(stage);
        SavePng(pic, OutPath(ctx, dir + "0bg.png"));
        cairo_surface_t* half = HalfSize(pic);
        SavePng(half, OutPath(ctx, dir + "preview.png"));
        cairo_surface_destroy(half);
        for (int n = 0; n < 42; n++) {
            // Every piece is written twice, "p" for the picture and "s" for the shadow, numbered
            // from 1: piece 0 becomes p1.png and s1.png.
            for (bool shadow : {false, true}) {
                cairo_surface_t* s = PiecePicture(pic, cuts[n], shadow);
                SavePng(s, OutPath(ctx, dir + (shadow ? "s" : "p") + std::to_string(n + 1) + ".png"));
                cairo_surface_destroy(s);
            }
        }
        cairo_surface_destroy(pic);
    }
}

}  // namespace databuild
