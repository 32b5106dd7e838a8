// The display: window or full screen (real), or an off-screen software
// surface (headless); the 2D drawing state and DrawImage.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/internal.h"

namespace marindel {

extern int g_presentedFrames;
const std::string& CurrentAppTitle();

namespace {
constexpr int kW = 1024, kH = 768;

SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Surface* g_surface = nullptr;  // headless target
bool g_open = false;
bool g_vsync = true;
std::vector<uint32_t> g_lastFrame;  // ARGB of the last presented frame

// drawing state
int g_r = 255, g_g = 255, g_b = 255;
double g_alpha = 1.0;
int g_blend = ALPHABLEND;
double g_rot = 0.0;
double g_sx = 1.0, g_sy = 1.0;
SDL_Rect g_clip = {0, 0, kW, kH};
bool g_clipEmpty = false;
bool g_clipDirty = true;

int Clamp255(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

void ApplyClip() {
    if (!g_clipDirty || !g_renderer) return;
    SDL_RenderSetClipRect(g_renderer, &g_clip);
    g_clipDirty = false;
}

// Keeps a copy of the target so the harness can save the presented frame.
void CaptureFrame() {
    g_lastFrame.resize(size_t(kW) * kH);
    if (g_surface) {
        SDL_LockSurface(g_surface);
        for (int y = 0; y < kH; ++y)
            std::memcpy(&g_lastFrame[size_t(y) * kW], static_cast<uint8_t*>(g_surface->pixels) + size_t(y) * g_surface->pitch,
                        size_t(kW) * 4);
        SDL_UnlockSurface(g_surface);
    } else if (g_renderer) {
        SDL_RenderReadPixels(g_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, g_lastFrame.data(), kW * 4);
    }
}
}  // namespace

ImageRec::~ImageRec() {
    if (tex && g_renderer) SDL_DestroyTexture(tex);
}

namespace plat {
SDL_Renderer* Renderer() { return g_renderer; }
SDL_Window* Window() { return g_window; }
}  // namespace plat

void Graphics(int width, int height, int depth, int, int) {
    plat::EnsureInit();
    (void)width;
    (void)height;  // the frame is always 1024 x 768
    const char* driver = SDL_GetCurrentVideoDriver();
    bool canShow = driver && std::strcmp(driver, "dummy") != 0;
    // Headless runs draw off-screen; a real-time harness run shows a window
    // when there is a display to show it on.
    if (plat::Headless() && !(plat::Realtime() && canShow)) {
        if (!g_renderer) {
            g_surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
            if (g_surface) g_renderer = SDL_CreateSoftwareRenderer(g_surface);
        }
        g_open = g_renderer != nullptr;
        g_clipDirty = true;
        return;
    }
    Uint32 fsFlag = depth == 32 ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (!g_window) {
        g_window = SDL_CreateWindow(Latin1ToUtf8(CurrentAppTitle()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH,
                                    fsFlag | SDL_WINDOW_SHOWN);
        if (!g_window) {
            g_open = false;
            return;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
        if (!g_renderer) {
            SDL_DestroyWindow(g_window);
            g_window = nullptr;
            g_open = false;
            return;
        }
        SDL_RenderSetLogicalSize(g_renderer, kW, kH);
    } else {
        // Switch in place: the renderer and every texture stay valid.
        SDL_SetWindowFullscreen(g_window, fsFlag);
        if (!fsFlag) {
            SDL_SetWindowSize(g_window, kW, kH);
            SDL_SetWindowPosition(g_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        SDL_RenderSetLogicalSize(g_renderer, kW, kH);
    }
    g_open = true;
    g_clipDirty = true;
}

bool GraphicsOpen() { return g_open; }

void Cls() {
    plat::EnsureInit();
    // The harness injects this frame's input first, so the pump below sees it.
    plat::RunBeforeFrame();
    plat::PumpEvents();
    if (!g_renderer) return;
    SDL_RenderSetClipRect(g_renderer, nullptr);
    g_clipDirty = true;
    SDL_SetRenderDrawBlendMode(g_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_renderer);
}

void Flip(int sync) {
    if (g_renderer) {
        if (g_window) {
            bool want = sync != 0;
            if (want != g_vsync) {
                SDL_RenderSetVSync(g_renderer, want ? 1 : 0);
                g_vsync = want;
            }
            if (plat::Headless()) CaptureFrame();
            SDL_RenderPresent(g_renderer);
        } else {
            CaptureFrame();
        }
    }
    ++g_presentedFrames;
    plat::RunAfterPresent();
}

bool SaveScreenshot(const std::string& path) {
    if (g_lastFrame.empty()) return false;
    std::vector<uint8_t> rgba(size_t(kW) * kH * 4);
    for (size_t i = 0; i < g_lastFrame.size(); ++i) {
        uint32_t p = g_lastFrame[i];
        rgba[i * 4] = uint8_t(p >> 16);
        rgba[i * 4 + 1] = uint8_t(p >> 8);
        rgba[i * 4 + 2] = uint8_t(p);
        rgba[i * 4 + 3] = 255;
    }
    return plat::WritePngRgba(path, kW, kH, rgba.data());
}

uint32_t ScreenPixelARGB(int x, int y) {
    if (g_lastFrame.empty() || x < 0 || y < 0 || x >= kW || y >= kH) return 0;
    return g_lastFrame[size_t(y) * kW + x] | 0xFF000000u;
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

void DrawImage(const Image& img, double x, double y, int) {
    if (!img || !g_renderer || g_clipEmpty) return;
    double a = g_alpha;
    if (!(a > 0)) return;
    if (a > 1) a = 1;
    if (g_sx == 0 || g_sy == 0) return;
    if (!img->tex) {
        img->tex = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img->w, img->h);
        if (!img->tex) return;
        SDL_UpdateTexture(img->tex, nullptr, img->rgba.data(), img->w * 4);
        SDL_SetTextureScaleMode(img->tex, img->filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    SDL_BlendMode bm;
    switch (g_blend) {
        case SOLIDBLEND: bm = SDL_BLENDMODE_NONE; break;
        case LIGHTBLEND: bm = SDL_BLENDMODE_ADD; break;
        case SHADEBLEND: bm = SDL_BLENDMODE_MOD; break;
        default: bm = SDL_BLENDMODE_BLEND; break;  // alpha and mask blending
    }
    SDL_SetTextureBlendMode(img->tex, bm);
    SDL_SetTextureColorMod(img->tex, Uint8(Clamp255(g_r)), Uint8(Clamp255(g_g)), Uint8(Clamp255(g_b)));
    SDL_SetTextureAlphaMod(img->tex, Uint8(std::lround(a * 255.0)));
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
