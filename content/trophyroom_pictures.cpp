// Pictures of the trophy room: the room with its pyramid of shelves, the
// frame laid over it and the description panel.
#include "content/gamepics_draw.h"

namespace databuild {
namespace {

// A wooden shelf board whose top edge lies at y, from x0 to x1.
void Shelf(cairo_t* cr, double x0, double x1, double y) {
    RoundedRect(cr, x0 + 4, y + 6, x1 - x0, 22, 6);
    cairo_set_source_rgba(cr, 0.0, 0.05, 0.1, 0.45);
    cairo_fill(cr);
    RoundedRect(cr, x0, y, x1 - x0, 20, 6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + 20);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.86, 0.68, 0.44);
    cairo_pattern_add_color_stop_rgb(g, 0.4, 0.70, 0.50, 0.30);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.46, 0.30, 0.16);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgb(cr, 0.30, 0.18, 0.08);
    cairo_stroke(cr);
}

// A soft lit niche behind a trophy place.
void Niche(cairo_t* cr, double x, double y) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 5, x, y, 60);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.6, 0.95, 1.0, 0.30);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.95, 1.0, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, 60, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// trophyroombg.jpg, 1024 x 768: an underwater hall with the shelves the
// trophies stand on (their centres 40 px above each shelf's top).
void Room(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.50, 0.66);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.07, 0.30, 0.48);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.20, 0.34);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // stone arches in the back
    for (int k = 0; k < 5; k++) {
        double x = 112 + 200 * k;
        cairo_move_to(cr, x - 70, 768);
        cairo_line_to(cr, x - 70, 260);
        cairo_arc(cr, x, 260, 70, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 70, 768);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 0.04, 0.18, 0.30, 0.35);
        cairo_fill(cr);
    }
    // sand floor
    cairo_move_to(cr, 0, 700);
    cairo_curve_to(cr, 300, 680, 700, 720, 1024, 690);
    cairo_line_to(cr, 1024, 768);
    cairo_line_to(cr, 0, 768);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.78, 0.68, 0.48);
    cairo_fill(cr);
    const double places[19][2] = {{300, 645}, {402, 645}, {512, 645}, {618, 645}, {738, 645}, {356, 525}, {467, 525},
                                  {566, 525}, {680, 525}, {408, 405}, {514, 405}, {631, 405}, {465, 305}, {575, 305},
                                  {512, 205}, {134, 165}, {252, 175}, {782, 175}, {912, 170}};
    for (auto& p : places) Niche(cr, p[0], p[1]);
    Shelf(cr, 240, 798, 685);
    Shelf(cr, 296, 740, 565);
    Shelf(cr, 348, 691, 445);
    Shelf(cr, 405, 635, 345);
    Shelf(cr, 452, 572, 245);
    Shelf(cr, 74, 312, 212);
    Shelf(cr, 722, 972, 212);
    // the pyramid's side posts
    for (int s : {-1, 1}) {
        cairo_move_to(cr, 512 + s * 280, 705);
        cairo_line_to(cr, 512 + s * 58, 245);
        cairo_set_line_width(cr, 10);
        cairo_set_source_rgb(cr, 0.5, 0.34, 0.18);
        cairo_stroke(cr);
    }
}

// trophyframe.png, 1024 x 768: laid over the room after the trophies and
// the descriptions: a title bar (title at y 20), a bar for the two buttons
// at y 744 and thin rails, open over the shelves and the panel places.
void Frame(cairo_t* cr) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, 1024, 768);
    RoundedRect(cr, 12, 44, 1000, 670, 28);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 768);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.34, 0.46, 0.94);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.04, 0.18, 0.32, 0.96);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRect(cr, 12, 44, 1000, 670, 28);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgba(cr, 0.93, 0.80, 0.52, 1);
    cairo_stroke(cr);
    for (double x : {24.0, 1000.0}) {
        StarPath(cr, x, 56, 5, 14, 6, -M_PI / 2);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
        cairo_fill(cr);
    }
}

// trophypopup.png, 420 x 260, centred 90 px below the description point:
// the name and the two lines are written from 95 to 15 px above the
// panel's centre, so the card fills the upper part of the picture and its
// lower part stays clear.
void DescriptionPanel(cairo_t* cr) {
    Panel(cr, 10, 6, 400, 140, 22, 0.95);
}

}  // namespace

BUILD_STEP("trophy room pictures") {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(s);
    Room(cr);
    cairo_destroy(cr);
    SaveJpeg(s, OutPath(ctx, "data/trophies/trophyroombg.jpg"));
    cairo_surface_destroy(s);
    SavePicture(ctx, 1024, 768, "data/trophies/trophyframe.png", Frame);
    SavePicture(ctx, 420, 260, "data/trophies/trophypopup.png", DescriptionPanel);
}

}  // namespace databuild
