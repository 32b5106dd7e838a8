// What the data builder's pictures and sounds must keep for players: every
// board item stands out from the cell on every stage (also for colour-blind
// players), each font sheet draws its lowercase letters at one height, and
// every sound and title stays inside its length, peak, loudness and
// brightness ranges (the measured table is printed, see content/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "minigames/jigsaw_homes.h"
#include "platform/audio_mix.h"
#include "platform/platform.h"
#include "tests/harness_run.h"

namespace marindel {
namespace {

namespace fs = std::filesystem;

std::string DataPath(const std::string& rel) { return testing_harness::BuildDir() + "/data/" + rel; }

// ------------------------------------------------------------ colours

struct RGB {
    double r, g, b;  // linear light 0..1
};

double ToLinear(int c) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; i++) {
            double v = i / 255.0;
            t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[std::clamp(c, 0, 255)];
}

// The ways players see colour: normal, the three full colour blindnesses
// (matrices on linear light) and greyscale.
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix kVisions[5] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
    {{{0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}, {0.2126, 0.7152, 0.0722}}},
};

std::array<double, 3> Lab(const RGB& c, const Matrix& m) {
    double v[3] = {c.r, c.g, c.b}, s[3];
    for (int i = 0; i < 3; i++) s[i] = std::clamp(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2], 0.0, 1.0);
    double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.9505;
    double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// A picture as straight-alpha linear colours.
struct Picture {
    int w = 0, h = 0;
    std::vector<RGB> c;
    std::vector<double> a;
};

Picture Load(const std::string& rel) {
    Picture p;
    Image img = LoadImage(DataPath(rel), 0);
    if (!img) return p;
    p.w = ImageWidth(img);
    p.h = ImageHeight(img);
    for (int y = 0; y < p.h; y++)
        for (int x = 0; x < p.w; x++) {
            uint32_t v = ImagePixelARGB(img, x, y);
            p.c.push_back({ToLinear((v >> 16) & 255), ToLinear((v >> 8) & 255), ToLinear(v & 255)});
            p.a.push_back((v >> 24) / 255.0);
        }
    return p;
}

RGB Over(const RGB& top, double a, const RGB& under) {
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a)};
}

// How far an item stands out from what lies under it: the mean colour
// difference (CIELAB) over the item's body, in the way of seeing where it is
// weakest.
double StandOut(const Picture& item, const std::vector<RGB>& under48) {
    double worst = 1e9;
    int ox = (48 - std::min(item.w, 48)) / 2, oy = (48 - std::min(item.h, 48)) / 2;
    int ix = (item.w - std::min(item.w, 48)) / 2, iy = (item.h - std::min(item.h, 48)) / 2;
    for (const Matrix& m : kVisions) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < std::min(item.h, 48); y++)
            for (int x = 0; x < std::min(item.w, 48); x++) {
                size_t k = size_t(iy + y) * item.w + (ix + x);
                if (item.a[k] < 0.5) continue;
                const RGB& u = under48[size_t(oy + y) * 48 + ox + x];
                auto l1 = Lab(Over(item.c[k], item.a[k], u), m), l0 = Lab(u, m);
                sum += std::sqrt((l1[0] - l0[0]) * (l1[0] - l0[0]) + (l1[1] - l0[1]) * (l1[1] - l0[1]) +
                                 (l1[2] - l0[2]) * (l1[2] - l0[2]));
                n++;
            }
        worst = std::min(worst, n ? sum / n : 0.0);
    }
    return worst;
}

// The thresholds stated in content/README.md: over the bare cell, and over
// moss on the cell (the moss keeps clear of the gold items too).
constexpr double kMinStandOut = 18.0;
constexpr double kMinStandOutOnMoss = 16.0;

TEST(DataLook, EveryItemStandsOutFromTheCellOnEveryStage) {
    Picture cell = Load("match3/cell2.png"), moss = Load("match3/moss.png");
    ASSERT_EQ(cell.w, 48);
    ASSERT_EQ(moss.w, 48);
    std::vector<std::pair<std::string, Picture>> items;
    for (int k : {1, 2, 3, 4, 5, 7, 10, 11, 12, 13, 15, 18})
        items.push_back({"item1-" + std::to_string(k), Load("match3/item1-" + std::to_string(k) + ".png")});
    for (int k = 1; k <= 4; k++) items.push_back({"pearl" + std::to_string(k), Load("pu/pearl" + std::to_string(k) + ".png")});
    for (auto& [name, p] : items) ASSERT_GT(p.w, 0) << name;
    double weakest = 1e9;
    std::string weakestName;
    for (int stage = 1; stage <= 12; stage++) {
        Picture bg = Load("bg/bg" + std::to_string(stage) + ".jpg");
        ASSERT_EQ(bg.w, 1024);
        // the cell over the stage where boards lie: centre, corners of the board area
        for (auto [px, py] : {std::pair{488, 360}, {280, 120}, {700, 600}, {280, 600}, {700, 120}}) {
            std::vector<RGB> under(48 * 48);
            for (int y = 0; y < 48; y++)
                for (int x = 0; x < 48; x++) {
                    size_t k = size_t(y) * 48 + x;
                    under[k] = Over(cell.c[k], cell.a[k], bg.c[size_t(py + y) * 1024 + px + x]);
                }
            std::vector<RGB> mossy(48 * 48);
            for (size_t k = 0; k < mossy.size(); k++) mossy[k] = Over(moss.c[k], moss.a[k], under[k]);
            for (auto& [name, p] : items) {
                double v = StandOut(p, under);
                EXPECT_GE(v, kMinStandOut) << name << " on stage " << stage << " at " << px << "," << py;
                if (v < weakest) weakest = v, weakestName = name + " on stage " + std::to_string(stage);
                if (name.rfind("pearl", 0) != 0) {
                    EXPECT_GE(StandOut(p, mossy), kMinStandOutOnMoss) << name << " on moss, stage " << stage;
                }
            }
        }
    }
    if (std::getenv("MARINDEL_LOOK_VERBOSE")) std::printf("weakest item contrast: %.1f (%s)\n", weakest, weakestName.c_str());
}

// The meter shows the lit holder through a clip over the dark one, and a
// blink draws the eyes pictures in the lit holder's place: all four pictures
// of a power-up share one size and one centre.
TEST(DataLook, PowerUpHoldersShareSizeAndCentre) {
    auto centre = [](const Picture& p) {
        double sx = 0, sy = 0, sa = 0;
        for (int y = 0; y < p.h; y++)
            for (int x = 0; x < p.w; x++) {
                double a = p.a[size_t(y) * p.w + x];
                sx += a * x, sy += a * y, sa += a;
            }
        return std::pair{sx / std::max(sa, 1e-9), sy / std::max(sa, 1e-9)};
    };
    for (int i = 1; i <= 4; i++) {
        std::string n = std::to_string(i);
        Picture lit = Load("pu/puholder" + n + ".png");
        auto [lx, ly] = centre(lit);
        for (std::string other : {"pu/puholder" + n + "off.png", "pu/pu" + n + "eyes1.png", "pu/pu" + n + "eyes2.png"}) {
            Picture o = Load(other);
            EXPECT_EQ(o.w, lit.w) << other;
            EXPECT_EQ(o.h, lit.h) << other;
            auto [ox, oy] = centre(o);
            EXPECT_NEAR(ox, lx, 3.0) << other;
            EXPECT_NEAR(oy, ly, 3.0) << other;
        }
    }
}

// ------------------------------------------------------------ jigsaw pieces

// The 42 pieces of every picture, laid at their homes, cover the picture
// area (640 x 448) exactly once: no piece has a hole inside its outline, no
// two overlap, and each shadow has its piece's outline.
TEST(DataLook, JigsawPiecesTileEveryPictureExactlyOnce) {
    constexpr int AW = 640, AH = 448;
    for (int m = 1; m <= 12; m++) {
        std::string dir = "puzzles/m" + std::to_string(m) + "/";
        std::vector<double> cover(size_t(AW) * AH, 0.0);
        for (int n = 1; n <= 42; n++) {
            Picture piece = Load(dir + "p" + std::to_string(n) + ".png");
            Picture shadow = Load(dir + "s" + std::to_string(n) + ".png");
            ASSERT_GT(piece.w, 0) << dir << n;
            ASSERT_EQ(shadow.w, piece.w) << dir << n;
            ASSERT_EQ(shadow.h, piece.h) << dir << n;
            int hx = jigsaw::homes42[n - 1][0], hy = jigsaw::homes42[n - 1][1];
            ASSERT_LE(hx + piece.w, AW) << dir << n;
            ASSERT_LE(hy + piece.h, AH) << dir << n;
            int outline = 0;
            for (int y = 0; y < piece.h; y++)
                for (int x = 0; x < piece.w; x++) {
                    size_t k = size_t(y) * piece.w + x;
                    cover[size_t(hy + y) * AW + hx + x] += piece.a[k];
                    if ((piece.a[k] > 0) != (shadow.a[k] > 0)) outline++;
                }
            EXPECT_EQ(outline, 0) << dir << "s" << n << ".png differs from its piece's outline";
        }
        // antialiased seams may share a pixel between two pieces
        int gaps = 0, overlaps = 0, firstx = -1, firsty = -1;
        for (int y = 0; y < AH; y++)
            for (int x = 0; x < AW; x++) {
                double c = cover[size_t(y) * AW + x];
                if (c > 0.75 && c < 1.25) continue;
                (c < 1 ? gaps : overlaps)++;
                if (firstx < 0) firstx = x, firsty = y;
            }
        EXPECT_EQ(gaps, 0) << dir << " first at " << firstx << "," << firsty;
        EXPECT_EQ(overlaps, 0) << dir << " first at " << firstx << "," << firsty;
    }
}

// ------------------------------------------------------------ map signs

double Luminance(const RGB& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

// The map draws the empty sign, the full one over it clipped at the fill's
// edge, and the stage's name with its baseline on the sign's bottom row. The
// name lies on a light band of the sign (the dark font keeps a contrast of at
// least 7:1 on it), the full sign leaves the emblem and the band to the empty
// one (so no fill edge or pulse cuts them), and it covers the empty sign's
// whole shape (it is the sign's hit shape).
TEST(DataLook, MapSignsCarryTheNameOnABandAndFillAroundTheEmblem) {
    const RGB ink{ToLinear(0x1d), ToLinear(0x4b), ToLinear(0x6b)};  // the name font's fill
    for (int n = 1; n <= 12; n++) {
        std::string name = "map/mapsign" + std::to_string(n);
        Picture empty = Load(name + ".png"), full = Load(name + "full.png");
        ASSERT_EQ(empty.w, 200) << name;
        ASSERT_EQ(empty.h, 120) << name;
        ASSERT_EQ(full.w, 200) << name;
        ASSERT_EQ(full.h, 120) << name;
        int bare = 0, covered = 0, faint = 0;
        for (int y = 0; y < 120; y++)
            for (int x = 0; x < 200; x++) {
                size_t k = size_t(y) * 200 + x;
                if (empty.a[k] > 0 && full.a[k] == 0) bare++;
                bool emblem = (x - 100) * (x - 100) + (y - 56) * (y - 56) <= 25 * 25;
                if ((emblem || y >= 97) && full.a[k] > 0.01) covered++;
                // under the name: caps from about row 105 down to the baseline, the
                // longest name spans about 150 px around x 97
                if (y >= 104 && x >= 20 && x < 175) {
                    double l = Luminance(empty.c[k]) * empty.a[k];
                    if (empty.a[k] < 0.99 || (l + 0.05) / (Luminance(ink) + 0.05) < 7.0) faint++;
                }
            }
        EXPECT_EQ(bare, 0) << name << "full.png leaves part of the sign out of the hit shape";
        EXPECT_EQ(covered, 0) << name << "full.png covers the emblem or the name band";
        EXPECT_EQ(faint, 0) << name << ".png has no light band under the name";
    }
}

// ------------------------------------------------------------ font sheets

struct SheetInfo {
    const char* file;
    int cw, ch;
};

TEST(DataLook, LowercaseLettersShareOneHeightInEveryFontSheet) {
    const SheetInfo sheets[] = {{"texts/font26.png", 40, 40},  {"texts/font26b.png", 40, 40}, {"texts/font26c.png", 40, 40},
                                {"texts/font40.png", 52, 53},  {"texts/font40b.png", 52, 53}, {"texts/font40c.png", 52, 53},
                                {"texts/font26d.png", 40, 40}, {"texts/font17.png", 30, 30}};
    // letters without ascenders, in the sheets' second row (a = column 0)
    const std::string letters = "acegmnopqrsuvwxyz";
    for (const SheetInfo& s : sheets) {
        Image img = LoadImage(DataPath(s.file), 0);
        ASSERT_TRUE(img) << s.file;
        std::vector<int> tops;
        for (char c : letters) {
            int col = c - 'a', top = -1;
            for (int y = 0; y < s.ch && top < 0; y++)
                for (int x = 0; x < s.cw; x++)
                    if ((ImagePixelARGB(img, col * s.cw + x, s.ch + y) >> 24) > 128) {
                        top = y;
                        break;
                    }
            tops.push_back(top);
        }
        std::vector<int> sorted = tops;
        std::sort(sorted.begin(), sorted.end());
        int median = sorted[sorted.size() / 2];
        for (size_t i = 0; i < letters.size(); i++)
            EXPECT_LE(std::abs(tops[i] - median), 1) << s.file << " letter " << letters[i] << " top " << tops[i];
    }
}

// ------------------------------------------------------------ sounds

struct Measure {
    double seconds, peak, rms, above4k;  // above4k: share of the energy above 4 kHz
};

// A second-order high-pass section (Butterworth, cut-off fc).
struct HighPass {
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    HighPass(double fc, double rate) {
        double w = 2 * M_PI * fc / rate, cw = std::cos(w), al = std::sin(w) / std::sqrt(2.0), a0 = 1 + al;
        b0 = (1 + cw) / 2 / a0;
        b1 = -(1 + cw) / a0;
        b2 = b0;
        a1 = -2 * cw / a0;
        a2 = (1 - al) / a0;
    }
    double operator()(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

Measure MeasureSound(const std::vector<float>& s, int rate) {
    Measure m{};
    size_t frames = s.size() / 2;
    m.seconds = double(frames) / rate;
    // loudness over the part that sounds (to the last sample above 1% of the peak)
    for (float v : s) m.peak = std::max(m.peak, double(std::fabs(v)));
    size_t end = frames;
    while (end > 0 && std::max(std::fabs(s[2 * end - 2]), std::fabs(s[2 * end - 1])) <= m.peak * 0.01) end--;
    double all = 0, high = 0, sum = 0;
    HighPass h1(4000, rate), h2(4000, rate);
    for (size_t i = 0; i < frames; i++) {
        double mid = 0.5 * (s[2 * i] + s[2 * i + 1]);
        double hp = h2(h1(mid));
        all += mid * mid;
        high += hp * hp;
        if (i < end) sum += 0.5 * (double(s[2 * i]) * s[2 * i] + double(s[2 * i + 1]) * s[2 * i + 1]);
    }
    m.rms = end ? std::sqrt(sum / double(end)) : 0.0;
    m.above4k = all > 0 ? high / all : 0.0;
    return m;
}

// The measured table, printed when MARINDEL_LOOK_VERBOSE is set.
void Print(const std::string& name, const Measure& m) {
    if (!std::getenv("MARINDEL_LOOK_VERBOSE")) return;
    std::printf("  %-16s %7.2f s  peak %5.3f  rms %6.4f (%6.1f dBFS)  above 4 kHz %5.1f%%\n", name.c_str(), m.seconds,
                m.peak, m.rms, 20 * std::log10(std::max(m.rms, 1e-9)), 100 * m.above4k);
}

class DataLookSound : public ::testing::Test {
protected:
    void SetUp() override { audiotest::ManualMixing(true); }
    void TearDown() override { audiotest::ManualMixing(false); }
};

// The ranges stated in content/README.md.
TEST_F(DataLookSound, EffectsAndTitlesStayInTheirRanges) {
    const int rate = audiotest::MixRate();
    std::vector<std::string> effects;
    for (auto& e : fs::directory_iterator(DataPath("sound")))
        if (e.path().extension() == ".ogg") effects.push_back(e.path().filename().string());
    std::sort(effects.begin(), effects.end());
    ASSERT_GE(effects.size(), 40u);
    double effectRms = 0;
    if (std::getenv("MARINDEL_LOOK_VERBOSE")) std::printf("Effects:\n");
    for (const std::string& f : effects) {
        Sound snd = LoadSound(DataPath("sound/" + f), 0);
        ASSERT_TRUE(snd) << f;
        Measure m = MeasureSound(audiotest::Samples(snd), rate);
        Print(f, m);
        effectRms += m.rms / double(effects.size());
        EXPECT_GE(m.seconds, 0.08) << f;
        EXPECT_LE(m.seconds, 0.95) << f;
        EXPECT_LE(m.peak, 0.95) << f;
        EXPECT_GE(m.rms, 0.10) << f;
        EXPECT_LE(m.rms, 0.20) << f;
        EXPECT_LE(m.above4k, 0.30) << f << " is harsh";
    }
    if (std::getenv("MARINDEL_LOOK_VERBOSE")) std::printf("Titles:\n");
    for (const char* t : {"titel.ogg", "ingame1.ogg", "ingame2.ogg", "ingame3.ogg", "introstory.ogg", "story.wav"}) {
        Sound snd = LoadSound(DataPath(std::string("music/") + t), SOUND_LOOP);
        ASSERT_TRUE(snd) << t;
        Measure m = MeasureSound(audiotest::Samples(snd), rate);
        Print(t, m);
        bool victory = std::string(t) == "story.wav";
        EXPECT_GE(m.seconds, victory ? 12.0 : 60.0) << t;
        EXPECT_LE(m.seconds, victory ? 40.0 : 125.0) << t;
        EXPECT_LE(m.peak, 0.95) << t;
        // about 6 dB under the effects: between 4.5 and 8 dB down
        EXPECT_LE(m.rms, effectRms * 0.6) << t;
        EXPECT_GE(m.rms, effectRms * 0.4) << t;
        EXPECT_GE(m.above4k, 0.006) << t << " sounds muffled";
        EXPECT_LE(m.above4k, 0.08) << t << " sounds shrill";
    }
}

}  // namespace
}  // namespace marindel
