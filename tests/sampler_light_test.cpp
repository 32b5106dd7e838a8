// Turned, filtered, added light: the row loop for samples known to lie
// inside the picture gives the same frame pixels as the loop that tests
// every sample's edges, over random pictures, turns, tints and fades
// (including the extremes of each factor, where the sums are widest), with
// clear squares passed over and rows of every length.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sampler.h"

using namespace marindel;
using namespace marindel::plat;

TEST(SamplerLight, InsideRowsMatchTheEdgeTestedRows) {
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = 43, h = 37;
    std::vector<uint8_t> pic(size_t(w) * h * 4);
    const int factors[] = {0, 1, 128, 255, 256};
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
        SampleRun r{pic.data(), w, h, 32768, 256, 256, 256, 256, 0, 0};
        r.clearTiles = tiles.data();
        const bool plain = round % 2 == 0;
        if (!plain) {
            r.tr = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
            r.tg = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
            r.tb = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
            r.ta = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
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
