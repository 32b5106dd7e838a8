// The display: every frame drawn on an off-screen software surface, shown
// in a window or full screen (real) or only kept (headless); the 2D drawing
// state and DrawImage.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/internal.h"
#include "platform/sampler.h"

namespace marindel {

extern int g_presentedFrames;
const std::string& CurrentAppTitle();

namespace {
constexpr int kW = 1024, kH = 768;

// Every frame is drawn on the off-screen surface (through SDL's software
// renderer and our own copy and sampler loops). A window only shows it: at
// Flip the finished frame goes once into one streaming texture of the
// window's renderer, which scales it to the window.
SDL_Surface* g_surface = nullptr;    // the frame
SDL_Renderer* g_renderer = nullptr;  // draws on the frame
SDL_Window* g_window = nullptr;
SDL_Renderer* g_screen = nullptr;     // the window's renderer
SDL_Texture* g_frameTex = nullptr;   // the frame as the window's renderer shows it
SDL_ScaleMode g_frameScale = SDL_ScaleModeNearest;
bool g_fullScreen = false;
bool g_open = false;
bool g_vsync = true;
std::vector<uint32_t> g_lastFrame;  // ARGB of the last presented frame
bool g_frameOnSurface = false;      // the off-screen surface still holds it

// drawing state
int g_r = 255, g_g = 255, g_b = 255;
double g_alpha = 1.0;
int g_blend = ALPHABLEND;
double g_rot = 0.0;
double g_sx = 1.0, g_sy = 1.0;
SDL_Rect g_clip = {0, 0, kW, kH};
bool g_clipEmpty = false;
bool g_clipDirty = true;
bool g_reference = false;
bool g_drawingOff = false;  // headless runs without pictures

int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void ApplyClip() {
    if (!g_clipDirty || !g_renderer) return;
    SDL_RenderSetClipRect(g_renderer, &g_clip);
    g_clipDirty = false;
}

// ARGB pixels as RGBA bytes; `alpha` 255 makes every pixel opaque.
std::vector<uint8_t> ToRgba(const std::vector<uint32_t>& px, uint8_t alpha) {
    std::vector<uint8_t> out(px.size() * 4);
    for (size_t i = 0; i < px.size(); i++) {
        const uint32_t p = px[i];
        out[i * 4] = uint8_t(p >> 16), out[i * 4 + 1] = uint8_t(p >> 8), out[i * 4 + 2] = uint8_t(p);
        out[i * 4 + 3] = uint8_t(p >> 24) | alpha;
    }
    return out;
}

// Cls's black is laid down only when the frame is first drawn on, and
// not at all when the first picture covers the whole frame (the usual
// opaque background): the frame comes out the same, one fill cheaper.
bool g_clearPending = false;

// Row y of the frame (locked).
uint32_t* FrameRow(int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(g_surface->pixels) + size_t(y) * g_surface->pitch);
}

// The frame locked for our own loops: the renderer's queued draws land
// first, then Cls's black if it is still pending. Unlocked with
// SDL_UnlockSurface.
void LockFrame() {
    SDL_RenderFlush(g_renderer);
    SDL_LockSurface(g_surface);
    if (!g_clearPending) return;
    g_clearPending = false;
    for (int y = 0; y < kH; ++y) std::fill_n(FrameRow(y), kW, 0xFF000000u);
}

// Keeps a copy of the frame so the harness can save the presented frame.
void CaptureFrame() {
    if (!g_surface) return;
    g_lastFrame.resize(size_t(kW) * kH);
    LockFrame();
    for (int y = 0; y < kH; ++y) std::memcpy(&g_lastFrame[size_t(y) * kW], FrameRow(y), size_t(kW) * 4);
    SDL_UnlockSurface(g_surface);
}

// Shows the finished frame in the window: uploaded once and presented.
// Shown pixel for pixel when the window (or the screen) is as large as the
// frame; otherwise scaled smoothly in full screen, with black bars around a
// letterboxed frame.
void PresentFrame() {
    LockFrame();
    SDL_UpdateTexture(g_frameTex, nullptr, g_surface->pixels, g_surface->pitch);
    SDL_UnlockSurface(g_surface);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(g_screen, &ow, &oh);
    const bool exact = ow == kW && oh == kH;
    const SDL_ScaleMode mode = g_fullScreen && !exact ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (mode != g_frameScale) SDL_SetTextureScaleMode(g_frameTex, mode);
    g_frameScale = mode;
    if (!exact) {
        SDL_SetRenderDrawColor(g_screen, 0, 0, 0, 255);
        SDL_RenderClear(g_screen);
    }
    SDL_RenderCopy(g_screen, g_frameTex, nullptr, nullptr);
    SDL_RenderPresent(g_screen);
}

void CloseWindow() {
    if (g_screen) SDL_DestroyRenderer(g_screen);  // its texture goes with it
    if (g_window) SDL_DestroyWindow(g_window);
    g_screen = nullptr;
    g_frameTex = nullptr;
    g_window = nullptr;
}
}  // namespace

ImageRec::~ImageRec() {
    if (tex && g_renderer) SDL_DestroyTexture(tex);
}

namespace plat {
SDL_Renderer* Renderer() { return g_renderer; }
SDL_Window* Window() { return g_window; }
}  // namespace plat

// Whether the window's renderer is OpenGL drawn by a software rasteriser
// (a machine without a graphics card). The frame is finished before it is
// shown, so SDL's software renderer shows it for less than half the CPU
// time and memory; a renderer the player chose (SDL_RENDER_DRIVER) stays.
static bool OnSoftwareRasteriser(SDL_Renderer* r) {
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
    if (!name) return false;
    const std::string s(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (s.find(soft) != std::string::npos) return true;
    return false;
}

void Graphics(int width, int height, int depth, int, int) {
    plat::EnsureInit();
    (void)width;
    (void)height;  // the frame is always 1024 x 768
    if (!g_renderer) {
        g_surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (g_surface) g_renderer = SDL_CreateSoftwareRenderer(g_surface);
    }
    g_clipDirty = true;
    g_open = g_renderer != nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool canShow = driver && std::strcmp(driver, "dummy") != 0;
    // Headless runs only draw; a real-time harness run shows a window when
    // there is a display to show it on.
    if (!g_open || (plat::Headless() && !(plat::Realtime() && canShow))) return;
    const bool full = depth == 32;
    Uint32 fsFlag = full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (!g_window) {
        // Made hidden and shown only once its mode and a black frame are
        // set, so a full-screen start never flashes up as a window first.
        g_window = SDL_CreateWindow(Latin1ToUtf8(CurrentAppTitle()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                                    fsFlag | SDL_WINDOW_HIDDEN);
        if (g_window) {
            // A software renderer shows the frame straight through the
            // window's own pixels (not through an OpenGL texture of them),
            // unless the player's environment says otherwise.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            g_screen = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (g_screen && OnSoftwareRasteriser(g_screen)) {
                SDL_DestroyRenderer(g_screen);
                g_screen = nullptr;
            }
            if (!g_screen) g_screen = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
        }
        if (g_screen) {
            // The frame's ARGB bytes as they are; a window without alpha
            // takes them as XRGB, so the software renderer copies them
            // rather than converting each pixel.
            const Uint32 fmt = SDL_GetWindowPixelFormat(g_window) == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
            g_frameTex = SDL_CreateTexture(g_screen, fmt, SDL_TEXTUREACCESS_STREAMING, kW, kH);
            if (!g_frameTex) g_frameTex = SDL_CreateTexture(g_screen, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
        }
        if (!g_frameTex) {
            CloseWindow();
            g_open = false;
            return;
        }
        SDL_SetTextureBlendMode(g_frameTex, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(g_frameTex, g_frameScale);
        SDL_RenderSetLogicalSize(g_screen, kW, kH);
        SDL_SetRenderDrawColor(g_screen, 0, 0, 0, 255);
        SDL_RenderClear(g_screen);
        SDL_RenderPresent(g_screen);
        SDL_ShowWindow(g_window);
    } else {
        // Switch in place: the window's renderer and the frame's texture stay valid.
        SDL_SetWindowFullscreen(g_window, fsFlag);
        if (!fsFlag) {
            SDL_SetWindowSize(g_window, kW, kH);
            SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        SDL_RenderSetLogicalSize(g_screen, kW, kH);
    }
    g_fullScreen = full;
}

bool GraphicsOpen() { return g_open; }

void SetReferenceDrawing(bool on) { g_reference = on; }
bool ReferenceDrawing() { return g_reference; }

void Cls() {
    plat::EnsureInit();
    g_frameOnSurface = false;
    // The harness injects this frame's input first, so the pump below sees it.
    plat::RunBeforeFrame();
    plat::PumpEvents();
    if (!g_renderer || g_drawingOff) return;
    SDL_RenderSetClipRect(g_renderer, nullptr);
    g_clipDirty = true;
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    if (g_reference) SDL_RenderClear(g_renderer);
    else g_clearPending = true;
}

void Flip(int sync) {
    if (g_screen) {
        bool want = sync != 0;
        if (want != g_vsync) {
            SDL_RenderSetVSync(g_screen, want ? 1 : 0);
            g_vsync = want;
        }
        PresentFrame();
    }
    // Copied only when somebody asks for it (before the next Cls).
    if (g_surface) g_frameOnSurface = true;
    ++g_presentedFrames;
    plat::RunAfterPresent();
}

// The off-screen frame is copied lazily: the last presented frame can be
// read until the next Cls.
static void TakeFrameFromSurface() {
    if (!g_frameOnSurface) return;
    CaptureFrame();
    g_frameOnSurface = false;
}

bool SaveScreenshot(const std::string& path) {
    TakeFrameFromSurface();
    if (g_lastFrame.empty()) return false;
    return plat::WritePngRgba(path, kW, kH, ToRgba(g_lastFrame, 255).data());
}

uint32_t ScreenPixelARGB(int x, int y) {
    TakeFrameFromSurface();
    if (g_lastFrame.empty() || x < 0 || y < 0 || x >= kW || y >= kH) return 0;
    return g_lastFrame[size_t(y) * kW + x] | 0xFF000000u;
}

void CopyDrawingFrame(std::vector<uint32_t>& out) {
    out.clear();
    if (!g_surface || g_drawingOff) return;
    out.resize(size_t(kW) * kH);
    LockFrame();
    for (int y = 0; y < kH; ++y) std::memcpy(&out[size_t(y) * kW], FrameRow(y), size_t(kW) * 4);
    SDL_UnlockSurface(g_surface);
}

void HideMouse() {
    if (g_window) SDL_ShowCursor(SDL_DISABLE);
}

void MinimiseWindow() {
    if (g_window) SDL_MinimizeWindow(g_window);
}

// ---------------------------------------------------------------- drawing state

void SetColor(int r, int g, int b) {
    g_r = r;
    g_g = g;
    g_b = b;
}

void GetColor(int& r, int& g, int& b) {
    r = g_r;
    g = g_g;
    b = g_b;
}

void SetAlpha(double a) { g_alpha = a; }
double GetAlpha() { return g_alpha; }
void SetBlend(int mode) { g_blend = mode; }
int GetBlend() { return g_blend; }
void SetRotation(double degrees) { g_rot = degrees; }
double GetRotation() { return g_rot; }

void SetScale(double sx, double sy) {
    g_sx = sx;
    g_sy = sy;
}

void GetScale(double& sx, double& sy) {
    sx = g_sx;
    sy = g_sy;
}

void SetViewport(int x, int y, int w, int h) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // 64-bit so huge widths cannot wrap
    int64_t x1 = std::min<int64_t>(int64_t(x) + w, kW), y1 = std::min<int64_t>(int64_t(y) + h, kH);
    if (w <= 0 || h <= 0 || x1 <= x0 || y1 <= y0) {
        g_clipEmpty = true;
        return;
    }
    g_clipEmpty = false;
    SDL_Rect r = {x0, y0, int(x1 - x0), int(y1 - y0)};
    if (r.x != g_clip.x || r.y != g_clip.y || r.w != g_clip.w || r.h != g_clip.h) g_clipDirty = true;
    g_clip = r;
}

// Off-screen frames: scaled or rotated pictures are drawn by our own
// sampler, which only visits the pixels the picture covers inside the clip
// rectangle (SDL's software renderer transforms the whole picture first).
// Fixed point 16.16 source coordinates; filtered pictures are sampled
// bilinearly from a premultiplied copy so transparent edges do not darken.
// Each row's stretches: clear ones of 4 or more pixels are skipped when
// drawn, opaque ones of 8 or more copied; the rest is blended.
static void FindRuns(ImageRec& img) {
    img.runs.clear();
    img.rowRuns.assign(size_t(img.h) + 1, 0);
    for (int y = 0; y < img.h; y++) {
        const uint32_t* p = img.argb.data() + size_t(y) * img.w;
        auto kind = [](uint32_t px) { return px >> 24 == 0 ? 0 : px >> 24 == 255 ? 2 : 1; };
        int mixedFrom = -1;  // start of the mixed stretch being gathered
        auto flush = [&](int to) {
            if (mixedFrom >= 0) img.runs.push_back({mixedFrom, to - mixedFrom, false});
            mixedFrom = -1;
        };
        for (int x = 0; x < img.w;) {
            const int k = kind(p[x]);
            int e = x + 1;
            while (e < img.w && kind(p[e]) == k) e++;
            if (k == 0 && e - x >= 4) {
                flush(x);
            } else if (k == 2 && e - x >= 8) {
                flush(x);
                img.runs.push_back({x, e - x, true});
            } else if (mixedFrom < 0) {
                mixedFrom = x;
            }
            x = e;
        }
        flush(img.w);
        img.rowRuns[size_t(y) + 1] = uint32_t(img.runs.size());
    }
}

// Each row's stretches, made on first use.
static void EnsureRuns(ImageRec& img) {
    if (img.rowRuns.empty() && !img.argb.empty()) FindRuns(img);
}

// The premultiplied RGBA copy the sampler reads, made on first use.
static void EnsurePremul(ImageRec& img) {
    if (!img.premul.empty()) return;
    img.premul.resize(img.argb.size() * 4);
    uint8_t* q = img.premul.data();
    for (uint32_t p : img.argb) {
        const unsigned al = p >> 24;
        q[0] = uint8_t((((p >> 16) & 255) * al + 127) / 255);
        q[1] = uint8_t((((p >> 8) & 255) * al + 127) / 255);
        q[2] = uint8_t(((p & 255) * al + 127) / 255);
        q[3] = uint8_t(al);
        q += 4;
    }
}

static void DrawTransformedOnSurface(ImageRec& img, double x, double y, double a) {
    const double rad = g_rot * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // screen = pos + R(rot) * (scale * (src - handle))
    double minx = 1e30, miny = 1e30, maxx = -1e30, maxy = -1e30;
    const double cx[4] = {0, double(img.w), 0, double(img.w)}, cy[4] = {0, 0, double(img.h), double(img.h)};
    for (int i = 0; i < 4; i++) {
        double lx = (cx[i] - img.hx) * g_sx, ly = (cy[i] - img.hy) * g_sy;
        double px = x + lx * c - ly * s, py = y + lx * s + ly * c;
        minx = std::min(minx, px), maxx = std::max(maxx, px);
        miny = std::min(miny, py), maxy = std::max(maxy, py);
    }
    int x0 = std::max<int>(g_clip.x, int(std::floor(minx))), x1 = std::min<int>(g_clip.x + g_clip.w, int(std::ceil(maxx)));
    int y0 = std::max<int>(g_clip.y, int(std::floor(miny))), y1 = std::min<int>(g_clip.y + g_clip.h, int(std::ceil(maxy)));
    if (x0 >= x1 || y0 >= y1) return;
    EnsurePremul(img);
    // tint and opacity as 0..256 factors
    const int tr = Clamp255(g_r) + (g_r > 127), tg = Clamp255(g_g) + (g_g > 127), tb = Clamp255(g_b) + (g_b > 127);
    const int ta = int(std::lround(a * 256.0));
    // source step per screen pixel, 16.16
    constexpr double one = 65536.0;
    const int64_t dux = std::llround(c / g_sx * one), dvx = std::llround(-s / g_sy * one);
    const double duy = s / g_sx, dvy = c / g_sy;
    const uint8_t* src = img.premul.data();
    const int w = img.w, h = img.h;
    const bool filtered = img.filtered;
    const int64_t half = filtered ? 32768 : 0;
    // the source position of row py's first pixel centre (16.16), less
    // half a pixel when filtered
    auto rowStart = [&](int py, int64_t& u, int64_t& v) {
        const double dx = x0 + 0.5 - x, dy = py + 0.5 - y;
        u = plat::sampler::RoundNearest((img.hx + dx * c / g_sx + dy * duy) * one) - half;
        v = plat::sampler::RoundNearest((img.hy - dx * s / g_sy + dy * dvy) * one) - half;
    };
    LockFrame();
    if (!g_reference) {
        EnsureRuns(img);
        plat::SampleRun run{src, w, h, half, tr, tg, tb, ta, dux, dvx};
        if (!img.rowRuns.empty()) run.runs = img.runs.data(), run.rowRuns = img.rowRuns.data();
        if (filtered && g_blend == LIGHTBLEND) {
            if (img.clearTiles.empty()) img.clearTiles = plat::sampler::ClearTiles(src, w, h);
            run.clearTiles = img.clearTiles.data();
        }
        const bool plain = tr == 256 && tg == 256 && tb == 256 && ta == 256;
        const auto rowFn = plat::sampler::Pick(g_blend, filtered, dvx == 0, plain);
        for (int py = y0; py < y1; py++) {
            int64_t u, v;
            rowStart(py, u, v);
            rowFn(run, FrameRow(py), x0, x1, u, v);
        }
        SDL_UnlockSurface(g_surface);
        return;
    }
    for (int py = y0; py < y1; py++) {
        uint32_t* row = FrameRow(py);
        int64_t u, v;
        rowStart(py, u, v);
        for (int px = x0; px < x1; px++, u += dux, v += dvx) {
            // drawn where the pixel centre falls on the picture; filtered
            // taps clamp to the edge like a texture unit
            int64_t cu = u + half, cv = v + half;
            if (cu < 0 || cv < 0 || (cu >> 16) >= w || (cv >> 16) >= h) continue;
            int pr, pg, pb, pa;  // premultiplied sample, 0..255
            if (filtered) {
                int iu = int(u >> 16), iv = int(v >> 16);  // may be -1 at the left/top edge
                int fu = int((u >> 8) & 255), fv = int((v >> 8) & 255);
                int u0 = iu < 0 ? 0 : iu, u1 = iu + 1 >= w ? w - 1 : iu + 1;
                int v0 = iv < 0 ? 0 : iv, v1 = iv + 1 >= h ? h - 1 : iv + 1;
                const uint8_t* q00 = src + (size_t(v0) * w + u0) * 4;
                const uint8_t* q01 = src + (size_t(v0) * w + u1) * 4;
                const uint8_t* q10 = src + (size_t(v1) * w + u0) * 4;
                const uint8_t* q11 = src + (size_t(v1) * w + u1) * 4;
                if ((q00[3] | q01[3] | q10[3] | q11[3]) == 0) continue;
                int w00 = (256 - fu) * (256 - fv), w01 = fu * (256 - fv), w10 = (256 - fu) * fv, w11 = fu * fv;
                pa = (q00[3] * w00 + q01[3] * w01 + q10[3] * w10 + q11[3] * w11) >> 16;
                if (pa == 0) continue;
                pr = (q00[0] * w00 + q01[0] * w01 + q10[0] * w10 + q11[0] * w11) >> 16;
                pg = (q00[1] * w00 + q01[1] * w01 + q10[1] * w10 + q11[1] * w11) >> 16;
                pb = (q00[2] * w00 + q01[2] * w01 + q10[2] * w10 + q11[2] * w11) >> 16;
            } else {
                const uint8_t* q = src + (size_t(cv >> 16) * w + size_t(cu >> 16)) * 4;
                if (q[3] == 0) continue;
                pr = q[0], pg = q[1], pb = q[2], pa = q[3];
            }
            // tint, then opacity (both scale premultiplied colour)
            pr = (pr * tr >> 8) * ta >> 8, pg = (pg * tg >> 8) * ta >> 8, pb = (pb * tb >> 8) * ta >> 8;
            pa = pa * ta >> 8;
            uint32_t d = row[px];
            int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
            switch (g_blend) {
                case SOLIDBLEND:
                    if (pa > 0) dr = pr * 255 / pa, dg = pg * 255 / pa, db = pb * 255 / pa;
                    break;
                case LIGHTBLEND: dr = std::min(255, dr + pr), dg = std::min(255, dg + pg), db = std::min(255, db + pb); break;
                case SHADEBLEND:
                    if (pa > 0) dr = dr * (pr * 255 / pa) / 255, dg = dg * (pg * 255 / pa) / 255, db = db * (pb * 255 / pa) / 255;
                    break;
                default: {
                    int inv = 255 - pa;
                    dr = pr + (dr * inv + 127) / 255, dg = pg + (dg * inv + 127) / 255, db = pb + (db * inv + 127) / 255;
                    break;
                }
            }
            row[px] = 0xFF000000u | uint32_t(std::min(dr, 255)) << 16 | uint32_t(std::min(dg, 255)) << 8 | uint32_t(std::min(db, 255));
        }
    }
    SDL_UnlockSurface(g_surface);
}

void SetDrawingOff(bool off) { g_drawingOff = off && plat::Headless(); }

// A picture laid over plainly at scale 1 again and again gets its mixed
// stretches' parts and keep weights (16 bytes a pixel, so only after a few
// draws and up to a size), which lay a pixel over in fewer steps.
static bool EnsureLayOver(ImageRec& img) {
    if (!img.overAt.empty()) return true;
    constexpr int kDrawsFirst = 4;
    constexpr size_t kMostPixels = size_t(1) << 17;
    if (++img.plainDraws < kDrawsFirst || img.runs.empty()) return false;
    size_t n = 0;
    for (const PixelRun& r : img.runs) n += r.opaque ? 0 : size_t(r.n);
    if (n > kMostPixels) {
        img.plainDraws = -(1 << 30);  // too big: not asked again
        return false;
    }
    img.overPart.resize(n);
    img.overKeep.resize(n);
    img.overAt.resize(img.runs.size());
    n = 0;
    for (int y = 0; y < img.h; y++)
        for (uint32_t i = img.rowRuns[size_t(y)]; i < img.rowRuns[size_t(y) + 1]; i++) {
            const PixelRun& r = img.runs[i];
            img.overAt[i] = uint32_t(n);
            if (r.opaque) continue;
            const uint32_t* line = img.argb.data() + size_t(y) * img.w;
            for (int x = r.x; x < r.x + r.n; x++, n++) plat::sampler::MakeLayOver(line[x], img.overPart[n], img.overKeep[n]);
        }
    return true;
}

// Off-screen frames at scale 1 without rotation: copied by our own loop,
// placed and blended exactly as the software renderer would.
static void CopyOnSurface(ImageRec& img, double x, double y, double a) {
    EnsureRuns(img);
    if (img.argb.empty()) return;
    // the renderer takes the float position and truncates it
    const double px = x - img.hx, py0 = y - img.hy;
    if (!(std::fabs(px) < 1e6 && std::fabs(py0) < 1e6)) return;  // far off the frame (or not a number)
    const int dx = int(float(px)), dy = int(float(py0));
    const int x0 = std::max(dx, g_clip.x), x1 = std::min(dx + img.w, g_clip.x + g_clip.w);
    const int y0 = std::max(dy, g_clip.y), y1 = std::min(dy + img.h, g_clip.y + g_clip.h);
    if (x0 >= x1 || y0 >= y1) return;
    plat::sampler::CopyRun run{Clamp255(g_r), Clamp255(g_g), Clamp255(g_b), int(std::lround(a * 255.0)), false};
    run.plainAlpha = run.mr == 255 && run.mg == 255 && run.mb == 255 && run.ma == 255;
    const bool cover = (g_blend == SOLIDBLEND || (run.plainAlpha && img.opaque && g_blend != LIGHTBLEND && g_blend != SHADEBLEND)) &&
                       run.mr == 255 && run.mg == 255 && run.mb == 255;
    const auto copyFn = plat::sampler::PickCopy(g_blend);
    if (cover && x0 == 0 && y0 == 0 && x1 == kW && y1 == kH) g_clearPending = false;  // every pixel is replaced
    LockFrame();
    // a clear pixel leaves the frame as it is when laid over or added;
    // an opaque one laid over without tint or fade replaces it
    const bool skipClear = !cover && g_blend != SOLIDBLEND && g_blend != SHADEBLEND;
    const bool copyOpaque = run.plainAlpha && g_blend != LIGHTBLEND;
    const bool layOver = copyOpaque && skipClear && EnsureLayOver(img);
    const bool whole = x0 == dx && x1 == dx + img.w;
    for (int py = y0; py < y1; py++) {
        uint32_t* row = FrameRow(py);
        const uint32_t* line = img.argb.data() + size_t(py - dy) * img.w;
        if (cover) {
            std::memcpy(row + x0, line + (x0 - dx), size_t(x1 - x0) * 4);
        } else if (!skipClear) {
            copyFn(run, line + (x0 - dx), row + x0, x1 - x0);
        } else if (layOver && whole) {  // the usual case: whole rows, no clamping
            uint32_t* at = row + dx;
            for (uint32_t i = img.rowRuns[size_t(py - dy)], e = img.rowRuns[size_t(py - dy) + 1]; i < e; i++) {
                const PixelRun& r = img.runs[i];
                if (r.opaque) std::memcpy(at + r.x, line + r.x, size_t(r.n) * 4);
                else plat::sampler::LayOver(img.overPart.data() + img.overAt[i], img.overKeep.data() + img.overAt[i], at + r.x, r.n);
            }
        } else {
            const int from = x0 - dx, to = x1 - dx;  // picture columns
            for (uint32_t i = img.rowRuns[size_t(py - dy)], e = img.rowRuns[size_t(py - dy) + 1]; i < e; i++) {
                const PixelRun& r = img.runs[i];
                if (r.x >= to) break;
                const int a0 = std::max(r.x, from), a1 = std::min(r.x + r.n, to);
                if (a0 >= a1) continue;
                if (r.opaque && copyOpaque) std::memcpy(row + dx + a0, line + a0, size_t(a1 - a0) * 4);
                else if (layOver) {
                    const size_t at = img.overAt[i] + size_t(a0 - r.x);
                    plat::sampler::LayOver(img.overPart.data() + at, img.overKeep.data() + at, row + dx + a0, a1 - a0);
                } else copyFn(run, line + a0, row + dx + a0, a1 - a0);
            }
        }
    }
    SDL_UnlockSurface(g_surface);
}

// The picture's texture for reference drawing, in the pictures' RGBA order.
static bool MakeTexture(ImageRec& img) {
    img.tex = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
    if (!img.tex) return false;
    SDL_UpdateTexture(img.tex, nullptr, ToRgba(img.argb, 0).data(), img.w * 4);
    SDL_SetTextureScaleMode(img.tex, img.filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return true;
}

void DrawImage(const Image& img, double x, double y, int) {
    if (!img || !g_renderer || g_clipEmpty || g_drawingOff) return;
    double a = g_alpha;
    if (!(a > 0)) return;
    if (a > 1) a = 1;
    if (g_sx == 0 || g_sy == 0) return;
    if (g_rot != 0.0 || g_sx != 1.0 || g_sy != 1.0) {
        DrawTransformedOnSurface(*img, x, y, a);
        return;
    }
    if (!g_reference) {
        CopyOnSurface(*img, x, y, a);
        return;
    }
    // reference drawing: the picture through SDL's software renderer
    if (g_clearPending) {
        LockFrame();
        SDL_UnlockSurface(g_surface);
    }
    if (!img->tex && !MakeTexture(*img)) return;
    const Uint8 alphaMod = Uint8(std::lround(a * 255.0));
    SDL_BlendMode bm;
    switch (g_blend) {
        case SOLIDBLEND: bm = SDL_BLENDMODE_NONE; break;
        case LIGHTBLEND: bm = SDL_BLENDMODE_ADD; break;
        case SHADEBLEND: bm = SDL_BLENDMODE_MOD; break;
        default: bm = SDL_BLENDMODE_BLEND; break;  // alpha and mask blending
    }
    SDL_SetTextureBlendMode(img->tex, bm);
    SDL_SetTextureColorMod(img->tex, Uint8(Clamp255(g_r)), Uint8(Clamp255(g_g)), Uint8(Clamp255(g_b)));
    SDL_SetTextureAlphaMod(img->tex, alphaMod);
    ApplyClip();

    double asx = std::fabs(g_sx), asy = std::fabs(g_sy);
    // The handle point stays at (x, y); a mirrored axis mirrors the handle too.
    double hx = g_sx < 0 ? img->w - img->hx : img->hx;
    double hy = g_sy < 0 ? img->h - img->hy : img->hy;
    SDL_FRect dst = {float(x - hx * asx), float(y - hy * asy), float(img->w * asx), float(img->h * asy)};
    SDL_FPoint centre = {float(hx * asx), float(hy * asy)};
    int flip = SDL_FLIP_NONE;
    if (g_sx < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (g_sy < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_RenderCopyExF(g_renderer, img->tex, nullptr, &dst, g_rot, &centre, SDL_RendererFlip(flip));
}

}  // namespace marindel
