// The pointer, the pause overlay's dark picture and the window icon.
#include <cmath>

#include "content/builder.h"

namespace databuild {

// The pointer: 64 x 88, tip at the top-left corner (the game draws the
// picture's centre at pointer + (32, 44)). A rounded pearl-white arrow with
// a teal outline and a soft shadow.
static void DrawPointer(cairo_t* cr, double s) {
    cairo_scale(cr, s, s);
    auto arrow = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, 2 + dx, 2 + dy);
        cairo_line_to(cr, 2 + dx, 40 + dy);
        cairo_line_to(cr, 11 + dx, 31 + dy);
        cairo_line_to(cr, 18 + dx, 46 + dy);
        cairo_line_to(cr, 25 + dx, 43 + dy);
        cairo_line_to(cr, 18 + dx, 29 + dy);
        cairo_line_to(cr, 30 + dx, 29 + dy);
        cairo_close_path(cr);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    arrow(3, 3);
    SetRGBA(cr, 0x04303a, 0.35);
    cairo_fill(cr);
    arrow(0, 0);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 28, 46);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 1.0, 0.98);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.93, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetRGBA(cr, 0x0b5e6e);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
}

BUILD_STEP("ui_basics") {
    {
        SavePicture(ctx, 64, 88, "data/ui/cursor.png", [](cairo_t* cr) { DrawPointer(cr, 1.0); });
    }
    {
        // The pause overlay's backing: the frame's size, a deep-sea blue at
        // 70 % so the paused screen shows through.
        SavePicture(ctx, 1024, 768, "data/bg/black2.png", [](cairo_t* cr) {
            cairo_pattern_t* g = cairo_pattern_create_radial(512, 384, 80, 512, 384, 700);
            cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.10, 0.16, 0.62);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.05, 0.09, 0.80);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        });
    }
    {
        // icon32.ico next to the program: one 32 x 32 PNG entry, a bubble
        // with a small fish.
        cairo_surface_t* s = NewSurface(32, 32);
        cairo_t* cr = cairo_create(s);
        cairo_pattern_t* g = cairo_pattern_create_radial(12, 11, 2, 16, 16, 16);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.97, 1.0);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.45, 0.62);
        cairo_arc(cr, 16, 16, 15, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        SetRGBA(cr, 0x06394a);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        // fish
        cairo_save(cr);
        cairo_translate(cr, 15, 17);
        cairo_scale(cr, 1.0, 0.6);
        cairo_arc(cr, 0, 0, 7, 0, 2 * M_PI);
        cairo_restore(cr);
        SetRGBA(cr, 0xffa23a);
        cairo_fill(cr);
        cairo_move_to(cr, 21, 17);
        cairo_line_to(cr, 27, 12);
        cairo_line_to(cr, 27, 22);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_arc(cr, 11.5, 16, 1.3, 0, 2 * M_PI);
        SetRGBA(cr, 0x102030);
        cairo_fill(cr);
        cairo_destroy(cr);
        std::vector<uint8_t> png = PngBytes(s);
        cairo_surface_destroy(s);
        std::vector<uint8_t> ico = {0, 0, 1, 0, 1, 0};  // reserved, type icon, one image
        auto le16 = [&](uint32_t v) { ico.push_back(v & 255); ico.push_back((v >> 8) & 255); };
        auto le32 = [&](uint32_t v) { le16(v & 0xffff); le16(v >> 16); };
        ico.push_back(32);  // width
        ico.push_back(32);  // height
        ico.push_back(0);   // colours
        ico.push_back(0);   // reserved
        le16(1);            // planes
        le16(32);           // bits per pixel
        le32(uint32_t(png.size()));
        le32(6 + 16);       // offset of the image data
        ico.insert(ico.end(), png.begin(), png.end());
        WriteBytes(ctx.outRoot + "/icon32.ico", ico);
    }
}

}  // namespace databuild
