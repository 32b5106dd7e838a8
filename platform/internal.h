// State shared between the platform's own source files. Nothing outside
// platform/ includes this header.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace marindel {

// A stretch of one picture row: fully opaque, or mixed (clear stretches
// are left out).
struct PixelRun {
    int x, n;
    bool opaque;
};

struct ImageRec {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;  // w * h pixels as loaded (after masking), 0xAARRGGBB: the only copy kept
    bool filtered = false;
    bool opaque = false;        // every pixel has alpha 255
    double hx = 0, hy = 0;      // handle point
    std::string path;
    SDL_Texture* tex = nullptr;  // reference drawing only: made on first draw
    std::vector<uint8_t> premul;   // premultiplied RGBA bytes for the off-screen sampler, made on first scaled or turned draw
    std::vector<PixelRun> runs;    // made on first draw: each row's opaque and mixed stretches,
    std::vector<uint32_t> rowRuns; // row y's being runs[rowRuns[y]] up to runs[rowRuns[y + 1]]
    std::vector<uint8_t> clearTiles;  // with premul, for added light: its clear squares (sampler.h)
    // Plain lay-over at scale 1 of the mixed stretches, made once the picture
    // is drawn often: per pixel the picture's part and the frame's weight
    // (four 16-bit channels each), from overAt[run]. See sampler::LayOver.
    int plainDraws = 0;
    std::vector<uint64_t> overPart, overKeep;
    std::vector<uint32_t> overAt;
    ~ImageRec();
};

namespace plat {

// start-up and mode
bool Initialised();
void EnsureInit();
bool Headless();
bool Realtime();
bool VirtualClock();  // headless and not realtime
int CurrentFrame();   // PresentedFrames() + 1
void RunBeforeFrame();
void RunAfterPresent();
void RecordMissing(const std::string& path);
void RecordWritten(const std::string& path);
const std::string& UserRootOverride();

// little-endian numbers in files (icons, WAV headers)
inline uint32_t Le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
inline uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// display
SDL_Renderer* Renderer();
SDL_Window* Window();

// input
void PumpEvents();
void HandleSdlEvent(const SDL_Event& ev);

// clock
void StartClock();
int64_t NowMicros();  // real or virtual
void AdvanceVirtual(int64_t micros);

// pictures
bool DecodePng(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba);
bool DecodePngMemory(const uint8_t* data, size_t size, int& w, int& h, std::vector<uint8_t>& rgba);
bool DecodeJpeg(const std::string& path, int& w, int& h, std::vector<uint8_t>& rgba);
bool WritePngRgba(const std::string& path, int w, int h, const uint8_t* rgba);

}  // namespace plat
}  // namespace marindel
