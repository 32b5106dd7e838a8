// The data builder's shared toolbox. Each topic file (pictures of one
// screen, the font sheets, the sounds, the levels, ...) registers one or
// more steps with BUILD_STEP; the builder runs them in name order.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace databuild {

struct Context {
    std::string sources;  // content/sources
    std::string outRoot;  // the build folder: data/ and icon32.ico go here
};

using StepFn = void (*)(const Context&);

struct StepRegistrar {
    StepRegistrar(const char* name, StepFn fn);
};

#define BUILD_STEP_CAT2(a, b) a##b
#define BUILD_STEP_CAT(a, b) BUILD_STEP_CAT2(a, b)
#define BUILD_STEP(name)                                                        \
    static void BUILD_STEP_CAT(step_fn_, __LINE__)(const ::databuild::Context&); \
    static ::databuild::StepRegistrar BUILD_STEP_CAT(step_reg_, __LINE__)(      \
        name, &BUILD_STEP_CAT(step_fn_, __LINE__));                             \
    static void BUILD_STEP_CAT(step_fn_, __LINE__)(const ::databuild::Context& ctx)

// Full path of a data file ("data/ui/cursor.png"), creating its folders.
// Data paths are written in lower case.
std::string OutPath(const Context& ctx, const std::string& rel);

// A new ARGB32 surface, fully transparent.
cairo_surface_t* NewSurface(int w, int h);
// Calls pixel(p) for every 32-bit pixel of an image surface (premultiplied
// ARGB as cairo keeps it), flushing before and marking it dirty after.
template <typename F>
void ForEachPixel(cairo_surface_t* s, F pixel) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; y++) {
        uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < w; x++) pixel(row[x]);
    }
    cairo_surface_mark_dirty(s);
}
// Every drawn pixel keeps off pure black (the game's mask colour).
void LiftBlack(cairo_surface_t* s);
// PNG with alpha (LiftBlack applied). Destroys nothing.
void SavePng(cairo_surface_t* s, const std::string& path);
// Encoded PNG bytes (LiftBlack applied).
std::vector<uint8_t> PngBytes(cairo_surface_t* s);
// Draws a transparent w x h picture with `draw` and writes it as PNG.
void SavePicture(const Context& ctx, int w, int h, const std::string& rel, const std::function<void(cairo_t*)>& draw);
// Opaque JPEG; every channel kept at 10 or more so no pixel decodes as black.
void SaveJpeg(cairo_surface_t* s, const std::string& path, int quality = 90);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// Small drawing helpers in the game's look.
void SetRGBA(cairo_t* cr, uint32_t rgb, double a = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A deterministic pseudo-random generator for the builder (never the game's).
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 2654435761u + 1) {}
    uint32_t next() { s = s * 6364136223846793005ull + 1442695040888963407ull; return uint32_t(s >> 33); }
    double uniform() { return next() / 2147483648.0; }            // [0, 1)
    double range(double a, double b) { return a + (b - a) * uniform(); }
};

}  // namespace databuild
