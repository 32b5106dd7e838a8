// How well each text reads: on the frames asked for, every text drawn is
// measured against what lay behind it just before, as the mean colour
// difference (CIELAB, 1976) over its glyphs' opaque pixels, and over their
// core: the opaque pixels whose four neighbours are opaque too. The core
// leaves a glyph's one-pixel outline or halo out, so a dark letter with a
// light halo on a dark panel (it reads as a hollow outline) scores low.
// `shown` is the share of the glyph pixels still as the text left them in
// the presented frame (a text under a pop-up drawn later shows little),
// `alpha` the opacity it was drawn with and `tint` its darkest colour
// channel (a button of a layer behind a pop-up is drawn half grey).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/fonter.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

namespace {

constexpr int kW = 1024, kH = 768;

struct TextRecord {
    int font;
    double alpha;  // the drawing's opacity (floating texts fade)
    int tint;      // the drawing's darkest colour channel (255: untinted)
    int x0, y0, x1, y1;  // the opaque glyph pixels' bounds
    int pixels, corePixels;
    double deltaE, coreDeltaE;
    std::string text;
    std::vector<std::pair<int, uint32_t>> ink;  // the glyph pixels as the text left them
};

std::multimap<int, std::string> g_asked;  // frame -> CSV path
std::vector<uint32_t> g_before, g_after;
double g_alpha = 1.0;
int g_tint = 255;
std::vector<TextRecord> g_records;

double Linear(uint32_t c) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; i++) {
            double v = i / 255.0;
            t[size_t(i)] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[c & 255];
}

std::array<double, 3> Lab(uint32_t argb) {
    double r = Linear(argb >> 16), g = Linear(argb >> 8), b = Linear(argb);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

void Watch(bool drawn, const std::string& text, int font, const std::vector<PlacedGlyph>& glyphs) {
    if (!drawn) {
        g_alpha = GetAlpha();
        int r, g, b;
        GetColor(r, g, b);
        g_tint = std::clamp(std::min({r, g, b}), 0, 255);
        CopyDrawingFrame(g_before);
        return;
    }
    CopyDrawingFrame(g_after);
    if (g_before.size() != g_after.size() || g_after.empty()) return;
    // a pixel under two glyph windows counts once
    std::vector<int> under;
    for (const PlacedGlyph& gl : glyphs) {
        const int sx = int(float(gl.sheetx)), sy = int(float(gl.sheety));
        for (int y = std::max(gl.y, 0); y < std::min(gl.y + gl.h, kH); y++)
            for (int x = std::max(gl.x, 0); x < std::min(gl.x + gl.w, kW); x++)
                if (ImagePixelAlpha(gl.sheet, x - sx, y - sy) >= 128) under.push_back(y * kW + x);
    }
    std::sort(under.begin(), under.end());
    under.erase(std::unique(under.begin(), under.end()), under.end());
    if (under.empty()) return;
    auto opaque = [&](int at) { return std::binary_search(under.begin(), under.end(), at); };
    TextRecord rec{font, g_alpha, g_tint, kW, kH, -1, -1, int(under.size()), 0, 0.0, 0.0, text, {}};
    double sum = 0, coreSum = 0;
    for (int at : under) {
        auto a = Lab(g_after[size_t(at)]), b = Lab(g_before[size_t(at)]);
        const double d = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
        sum += d;
        const int x = at % kW, y = at / kW;
        if (x > 0 && x < kW - 1 && opaque(at - 1) && opaque(at + 1) && opaque(at - kW) && opaque(at + kW)) {
            coreSum += d;
            rec.corePixels++;
        }
        rec.ink.push_back({at, g_after[size_t(at)]});
        rec.x0 = std::min(rec.x0, x);
        rec.x1 = std::max(rec.x1, x);
        rec.y0 = std::min(rec.y0, y);
        rec.y1 = std::max(rec.y1, y);
    }
    rec.deltaE = sum / double(under.size());
    // a glyph too thin for a core is all edge: the whole glyph stands for it
    rec.coreDeltaE = rec.corePixels > 0 ? coreSum / double(rec.corePixels) : rec.deltaE;
    g_records.push_back(rec);
}

}  // namespace

void TextsAsk(int frame, const std::string& path) { g_asked.emplace(frame, path); }

void TextsBeforeFrame(int frame) {
    if (g_asked.count(frame) == 0) return;
    g_records.clear();
    SetTextWatcher(Watch);
}

bool TextsAfterPresent(int frame) {
    auto range = g_asked.equal_range(frame);
    if (range.first == range.second) return true;
    SetTextWatcher(nullptr);
    bool ok = true;
    for (auto it = range.first; it != range.second; ++it) {
        std::FILE* f = std::fopen(it->second.c_str(), "w");
        if (!f) {
            ok = false;
            continue;
        }
        std::fprintf(f, "frame,font,x0,y0,x1,y1,pixels,delta_e,core_pixels,core_delta_e,shown,alpha,tint,text\n");
        for (const TextRecord& r : g_records) {
            int kept = 0;
            for (auto [at, v] : r.ink)
                if ((ScreenPixelARGB(at % kW, at / kW) & 0xFFFFFFu) == (v & 0xFFFFFFu)) kept++;
            const double shown = r.ink.empty() ? 0.0 : double(kept) / double(r.ink.size());
            std::string quoted;
            for (char c : r.text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            std::fprintf(f, "%d,%d,%d,%d,%d,%d,%d,%.2f,%d,%.2f,%.2f,%.2f,%d,\"%s\"\n", frame, r.font, r.x0, r.y0, r.x1, r.y1, r.pixels,
                         r.deltaE, r.corePixels, r.coreDeltaE, shown, std::clamp(r.alpha, 0.0, 1.0), r.tint, Latin1ToUtf8(quoted).c_str());
        }
        std::fclose(f);
    }
    return ok;
}

}  // namespace harness
