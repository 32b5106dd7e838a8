// The sampler's row loops for filtered lay-overs (turned or scaled) of
// samples known to lie inside the picture, two pixels at a time, give the
// same frame pixels as the loops that test every sample's edges, over
// random pictures, turns, scales, tints and fades (including the extremes
// of each factor, where the sums are widest); and the copies at
// scale 1 four pixels at a time (tinted or faded lay-overs, added light,
// plain lay-overs by a picture's parts and keep weights) give the same
// bits as the one-pixel loops; and the rounding of each row's sample
// position agrees with the library's. The turned added light of the light
// rays is checked the same way, with clear squares passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/sampler.h"

using namespace marindel;
using namespace marindel::plat;

namespace {

using SpanFn = void (*)(const SampleRun&, uint32_t*, int, int, int64_t, int64_t);

struct SpanPair {
    const char* name;
    bool unturned;
    SpanFn inside[2], edges[2];  // [plain]
};

template <int Blend, bool Unturned>
SpanPair Pair(const char* name) {
    return {name,
            Unturned,
            {sampler::Span<Blend, true, Unturned, false, true>, sampler::Span<Blend, true, Unturned, true, true>},
            {sampler::Span<Blend, true, Unturned, false, false>, sampler::Span<Blend, true, Unturned, true, false>}};
}

// Tint and fade factors: now and then the extremes, where the sums are widest.
template <class Pick>
void RandomFactors(SampleRun& r, Pick& pick) {
    const int factors[] = {0, 1, 128, 255, 256};
    for (int* f : {&r.tr, &r.tg, &r.tb, &r.ta}) *f = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
}

}  // namespace

TEST(Sampler, InsideRowsMatchTheEdgeTestedRows) {
    const SpanPair pairs[] = {Pair<ALPHABLEND, false>("alpha turned"), Pair<ALPHABLEND, true>("alpha scaled")};
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = 23, h = 17;
    std::vector<uint8_t> pic(size_t(w) * h * 4);
    for (const SpanPair& sp : pairs) {
        int checked = 0;
        for (int round = 0; round < 600; round++) {
            for (size_t i = 0; i < pic.size(); i += 4) {
                // premultiplied; some clear, some opaque, some between
                int a = pick(0, 3) == 0 ? 0 : pick(0, 1) ? 255 : pick(1, 255);
                pic[i + 3] = uint8_t(a);
                for (int c = 0; c < 3; c++) pic[i + c] = uint8_t(pick(0, a));
            }
            SampleRun r{pic.data(), w, h, 32768, 256, 256, 256, 256, 0, 0};
            const bool plain = round % 2 == 0;
            if (!plain) RandomFactors(r, pick);
            r.dux = pick(-40000, 40000), r.dvx = sp.unturned ? 0 : pick(-40000, 40000);
            const int n = pick(1, 13);
            // start and end samples (and so every one between) keep their taps
            // inside; an unturned row's two source rows are clamped to the
            // picture, so its row may lie anywhere the pixel centre is on it
            const int64_t uHi = (int64_t(w - 1) << 16) - 1, vHi = (int64_t(h - 1) << 16) - 1;
            int64_t u = std::uniform_int_distribution<int64_t>(0, uHi)(rng);
            int64_t v = sp.unturned ? std::uniform_int_distribution<int64_t>(-32768, (int64_t(h) << 16) - 32769)(rng)
                                    : std::uniform_int_distribution<int64_t>(0, vHi)(rng);
            const int64_t ue = u + (n - 1) * r.dux, ve = v + (n - 1) * r.dvx;
            if (ue < 0 || ue > uHi || (!sp.unturned && (ve < 0 || ve > vHi))) continue;
            std::vector<uint32_t> a(n), b(n);
            for (int i = 0; i < n; i++) a[i] = b[i] = uint32_t(rng()) | 0xFF000000u;
            sp.inside[plain](r, a.data(), 0, n, u, v);
            sp.edges[plain](r, b.data(), 0, n, u, v);
            checked++;
            for (int i = 0; i < n; i++)
                ASSERT_EQ(a[i], b[i]) << sp.name << " round " << round << " pixel " << i << " of " << n << " tint " << r.tr << " "
                                      << r.tg << " " << r.tb << " fade " << r.ta;
        }
        EXPECT_GT(checked, 100) << sp.name;
    }
}

// The light rays' rows: over pictures of a few lit discs on clear water,
// with their clear squares checked against what they mean.
TEST(SamplerLight, InsideRowsMatchTheEdgeTestedRows) {
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = 43, h = 37;
    std::vector<uint8_t> pic(size_t(w) * h * 4);
    for (int round = 0; round < 3000; round++) {
        // a few lit discs on clear water: whole squares clear, and lit
        // pixels just past a square's edge
        std::vector<int> discs;
        for (int d = pick(0, 8); d > 0; d--) discs.insert(discs.end(), {pick(0, w - 1), pick(0, h - 1), pick(0, 4)});
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                bool lit = false;
                for (size_t d = 0; d < discs.size(); d += 3)
                    lit = lit || (x - discs[d]) * (x - discs[d]) + (y - discs[d + 1]) * (y - discs[d + 1]) <= discs[d + 2] * discs[d + 2];
                // premultiplied; some clear, some opaque, some between
                const int a = !lit || pick(0, 3) == 0 ? 0 : pick(0, 1) ? 255 : pick(1, 255);
                uint8_t* p = &pic[(size_t(y) * w + x) * 4];
                p[3] = uint8_t(a);
                for (int c = 0; c < 3; c++) p[c] = uint8_t(pick(0, a));
            }
        const std::vector<uint8_t> tiles = sampler::ClearTiles(pic.data(), w, h);
        // a square is clear when it and the column and row past it are
        const int tw = (w + sampler::kTileSize - 1) / sampler::kTileSize;
        for (size_t t = 0; t < tiles.size(); t++) {
            const int x0 = int(t % size_t(tw)) * sampler::kTileSize, y0 = int(t / size_t(tw)) * sampler::kTileSize;
            bool clear = true;
            for (int y = y0; y <= std::min(y0 + sampler::kTileSize, h - 1); y++)
                for (int x = x0; x <= std::min(x0 + sampler::kTileSize, w - 1); x++) clear = clear && pic[(size_t(y) * w + x) * 4 + 3] == 0;
            ASSERT_EQ(tiles[t], clear ? 1 : 0) << "round " << round << " square " << t;
        }
        SampleRun r{pic.data(), w, h, 32768, 256, 256, 256, 256, 0, 0};
        r.clearTiles = tiles.data();
        const bool plain = round % 2 == 0;
        if (!plain) {
            RandomFactors(r, pick);
            if (pick(0, 2) == 0) r.tr = r.tg = r.tb = 256;  // faded only
        }
        r.dux = pick(-40000, 40000), r.dvx = pick(-40000, 40000);
        const int n = pick(1, 60);
        // start and end samples (and so every one between) keep their taps inside
        const int64_t uHi = (int64_t(w - 1) << 16) - 1, vHi = (int64_t(h - 1) << 16) - 1;
        int64_t u = std::uniform_int_distribution<int64_t>(0, uHi)(rng);
        int64_t v = std::uniform_int_distribution<int64_t>(0, vHi)(rng);
        const int64_t ue = u + (n - 1) * r.dux, ve = v + (n - 1) * r.dvx;
        if (ue < 0 || ue > uHi || ve < 0 || ve > vHi) continue;
        std::vector<uint32_t> a(n), b(n);
        for (int i = 0; i < n; i++) a[i] = b[i] = uint32_t(rng());
        if (plain) {
            sampler::Span<LIGHTBLEND, true, false, true, true>(r, a.data(), 0, n, u, v);
            sampler::Span<LIGHTBLEND, true, false, true, false>(r, b.data(), 0, n, u, v);
        } else {
            sampler::Span<LIGHTBLEND, true, false, false, true>(r, a.data(), 0, n, u, v);
            sampler::Span<LIGHTBLEND, true, false, false, false>(r, b.data(), 0, n, u, v);
        }
        for (int i = 0; i < n; i++)
            ASSERT_EQ(a[i], b[i]) << "round " << round << " pixel " << i << " tint " << r.tr << " " << r.tg << " " << r.tb
                                  << " fade " << r.ta;
    }
}

namespace {

// n picture pixels with alphas 0, 255 and between, and n frame pixels with
// any alpha byte.
void RandomPixels(std::mt19937& rng, int n, std::vector<uint32_t>& src, std::vector<uint32_t>& dst) {
    src.resize(n), dst.resize(n);
    for (int i = 0; i < n; i++) {
        const uint32_t k = rng() % 4;
        const uint32_t a = k == 0 ? 0 : k == 1 ? 255 : rng() % 256;
        src[i] = a << 24 | (rng() & 0xFFFFFFu);
        dst[i] = uint32_t(rng());
    }
}

}  // namespace

TEST(Sampler, TintedFadedAndLightCopiesMatchOnePixel) {
    std::mt19937 rng(13);
    const int factors[] = {0, 1, 127, 128, 254, 255};
    auto factor = [&] { return rng() % 2 ? factors[rng() % 6] : int(rng() % 256); };
    for (int round = 0; round < 3000; round++) {
        const bool light = round % 2 == 1;
        sampler::CopyRun run{factor(), factor(), factor(), factor(), false};
        if (round % 5 == 0) run.mr = run.mg = run.mb = 255;  // faded only
        if (round % 7 == 0) run.ma = 255;                    // tinted only
        const int n = int(rng() % 13);
        std::vector<uint32_t> src, dst;
        RandomPixels(rng, n, src, dst);
        std::vector<uint32_t> want = dst;
        const auto copy = light ? sampler::CopyRow<LIGHTBLEND> : sampler::CopyRow<ALPHABLEND>;
        for (int i = 0; i < n; i++) copy(run, &src[i], &want[i], 1);
        copy(run, src.data(), dst.data(), n);
        for (int i = 0; i < n; i++)
            ASSERT_EQ(dst[i], want[i]) << (light ? "light" : "lay-over") << " round " << round << " pixel " << i << " tint " << run.mr
                                       << " " << run.mg << " " << run.mb << " fade " << run.ma;
    }
}

TEST(Sampler, QuickLayOversMatchOnePixel) {
    std::mt19937 rng(11);
    sampler::CopyRun run{255, 255, 255, 255, true};
    for (int round = 0; round < 2000; round++) {
        const int n = int(rng() % 11);
        std::vector<uint32_t> src, dst;
        RandomPixels(rng, n, src, dst);
        std::vector<uint32_t> want(n);
        for (int i = 0; i < n; i++) want[i] = sampler::PackedOver(src[i], dst[i]);
        std::vector<uint32_t> viaParts = dst;
        std::vector<uint64_t> part(n), keep(n);
        for (int i = 0; i < n; i++) sampler::MakeLayOver(src[i], part[i], keep[i]);
        sampler::LayOver(part.data(), keep.data(), viaParts.data(), n);
        sampler::CopyRow<ALPHABLEND>(run, src.data(), dst.data(), n);
        for (int i = 0; i < n; i++) {
            ASSERT_EQ(dst[i], want[i]) << "round " << round << " pixel " << i;
            ASSERT_EQ(viaParts[i], want[i]) << "parts and keep weights, round " << round << " pixel " << i;
        }
    }
}

TEST(Sampler, RoundNearestMatchesTheLibrary) {
    std::mt19937_64 rng(17);
    std::vector<double> xs = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 0.49999999999999994, -0.49999999999999994,
                              4503599627370495.5, -4503599627370495.5, 4503599627370496.0, 1e18, -1e18};
    for (int i = 0; i < 200000; i++) {
        const double scale = std::ldexp(1.0, int(rng() % 40));
        xs.push_back((double(int64_t(rng() % 2000001) - 1000000) / 1000000.0) * scale);
        xs.push_back(double(int64_t(rng() % 200001) - 100000) + 0.5);  // exact halves
        xs.push_back(std::nextafter(xs.back(), 0.0));
    }
    for (double x : xs) ASSERT_EQ(sampler::RoundNearest(x), std::llround(x)) << x;
}
