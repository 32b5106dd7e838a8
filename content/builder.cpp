// The data builder's main program and toolbox.
#include "content/builder.h"

#include <jpeglib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace databuild {

// A function-local static map, so it exists before the first registrar runs during static
// initialisation; std::map keeps the steps sorted by name, which sets the order main runs them in.
static std::map<std::string, StepFn>& Steps() {
    static std::map<std::string, StepFn> steps;
    return steps;
}

// Each BUILD_STEP expands to one static StepRegistrar, so this runs before main; two steps with
// the same name stop the builder.
StepRegistrar::StepRegistrar(const char* name, StepFn fn) {
    if (Steps().count(name)) {
        std::fprintf(stderr, "databuild: step %s registered twice\n", name);
        std::exit(1);
    }
    Steps()[name] = fn;
}

// The whole relative path is lower-cased, folders included: "Data/UI/Cursor.png" becomes
// "data/ui/cursor.png" under outRoot. Its parent folders are created before the path is returned.
std::string OutPath(const Context& ctx, const std::string& rel) {
    std::string lower = rel;
    for (char& c : lower) c = char(std::tolower((unsigned char)c));
    fs::path p = fs::path(ctx.outRoot) / lower;
    fs::create_directories(p.parent_path());
    return p.string();
}

cairo_surface_t* NewSurface(int w, int h) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    // CLEAR with paint sets every pixel to zero, so the picture starts fully transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_destroy(cr);
    return s;
}

void LiftBlack(cairo_surface_t* s) {
    bool rgb24 = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    ForEachPixel(s, [rgb24](uint32_t& p) {
        // RGB24 pixels have no alpha byte, so they count as fully opaque.
        uint32_t a = rgb24 ? 255 : (p >> 24);
        if (a == 0) return;
        // premultiplied: unpremultiplied channel = c * 255 / a; keep it >= 1
        if ((p & 0xffffff) == 0) p = (a << 24) | (1u << 16) | (1u << 8) | 1u;
    });
}

// Cairo's PNG stream callback: it appends each chunk to the std::vector passed as closure and
// never reports failure.
static cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int len) {
    auto* v = static_cast<std::vector<uint8_t>*>(closure);
    v->insert(v->end(), data, data + len);
    return CAIRO_STATUS_SUCCESS;
}

std::vector<uint8_t> PngBytes(cairo_surface_t* s) {
    // LiftBlack changes the surface itself, so callers get the lifted pixels back on it as well.
    LiftBlack(s);
    std::vector<uint8_t> out;
    cairo_surface_write_to_png_stream(s, AppendBytes, &out);
    return out;
}

void SavePng(cairo_surface_t* s, const std::string& path) { WriteBytes(path, PngBytes(s)); }

void SavePicture(const Context& ctx, int w, int h, const std::string& rel, const std::function<void(cairo_t*)>& draw) {
    // The surface is drawn, its context destroyed, and only then encoded and written; the surface
    // is freed after the file is saved.
    cairo_surface_t* s = NewSurface(w, h);
    cairo_t* cr = cairo_create(s);
    draw(cr);
    cairo_destroy(cr);
    SavePng(s, OutPath(ctx, rel));
    cairo_surface_destroy(s);
}

void SaveJpeg(cairo_surface_t* s, const std::string& path, int quality) {
    // Flush so the pixel data read below holds all pending drawing.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "databuild: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> line(w * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Rows are stride bytes apart, which may exceed 4 * w.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(d + cinfo.next_scanline * stride);
        for (int x = 0; x < w; x++) {
            uint32_t p = row[x];
            // Alpha is dropped and the channels are read as stored, premultiplied for ARGB32. Each
            // is raised to at least 10, so a transparent 0x00000000 pixel becomes (10, 10, 10).
            line[x * 3 + 0] = std::max<unsigned>(10, (p >> 16) & 255);
            line[x * 3 + 1] = std::max<unsigned>(10, (p >> 8) & 255);
            line[x * 3 + 2] = std::max<unsigned>(10, p & 255);
        }
        JSAMPROW rp = line.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream o(path, std::ios::binary);
    o.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Checked after the write, so a file that failed to open is caught here too.
    if (!o) {
        std::fprintf(stderr, "databuild: cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

void WriteText(const std::string& path, const std::string& text) {
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ReadText(const std::string& path) {
    std::ifstream i(path, std::ios::binary);
    if (!i) {
        std::fprintf(stderr, "databuild: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::stringstream ss;
    ss << i.rdbuf();
    return ss.str();
}

void SetRGBA(cairo_t* cr, uint32_t rgb, double a) {
    // The three bytes of 0xRRGGBB scale to 0..1: 0x0b3d52 gives about 0.043, 0.239, 0.322.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = 3.14159265358979;
    // A new sub-path, so no line joins the rounded rectangle to the previous current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

}  // namespace databuild

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: marindel-databuild SOURCES OUTROOT [STEP...]\n");
        return 2;
    }
    databuild::Context ctx{argv[1], argv[2]};
    // With only SOURCES and OUTROOT every step runs; otherwise only steps named on the command
    // line do, still in name order. Names that match no step run nothing.
    for (auto& [name, fn] : databuild::Steps()) {
        bool wanted = argc == 3;
        for (int i = 3; i < argc; i++) wanted |= name == argv[i];
        if (!wanted) continue;
        fn(ctx);
    }
    return 0;
}
