// The sampler's row loops for samples known to lie inside the picture
// (turned added light, filtered lay-overs turned or not, two pixels at a
// time) give the same frame pixels as the loops that test every sample's
// edges, over random pictures, turns, scales, tints and fades (including the
// extremes of each factor, where the sums are widest); and the four-pixel
// lay-over at scale 1 gives the same bits as the one-pixel one.
#include <gtest/gtest.h>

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

}  // namespace

TEST(Sampler, InsideRowsMatchTheEdgeTestedRows) {
    const SpanPair pairs[] = {Pair<LIGHTBLEND, false>("light turned"), Pair<ALPHABLEND, false>("alpha turned"),
                              Pair<ALPHABLEND, true>("alpha scaled")};
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int w = 23, h = 17;
    std::vector<uint8_t> pic(size_t(w) * h * 4);
    const int factors[] = {0, 1, 128, 255, 256};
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
            if (!plain) {
                r.tr = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
                r.tg = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
                r.tb = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
                r.ta = pick(0, 1) ? factors[pick(0, 4)] : pick(0, 256);
            }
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

TEST(Sampler, FourPixelLayOverMatchesOnePixel) {
    std::mt19937 rng(11);
    sampler::CopyRun run{255, 255, 255, 255, true};
    for (int round = 0; round < 2000; round++) {
        const int n = int(rng() % 11);
        std::vector<uint32_t> src(n), dst(n), want(n);
        for (int i = 0; i < n; i++) {
            // alphas 0, 255 and between; frame pixels with any alpha byte
            const uint32_t k = rng() % 4;
            const uint32_t a = k == 0 ? 0 : k == 1 ? 255 : rng() % 256;
            src[i] = a << 24 | (rng() & 0xFFFFFFu);
            dst[i] = want[i] = uint32_t(rng());
            want[i] = sampler::PackedOver(src[i], dst[i]);
        }
        sampler::CopyRow<ALPHABLEND>(run, src.data(), dst.data(), n);
        for (int i = 0; i < n; i++) ASSERT_EQ(dst[i], want[i]) << "round " << round << " pixel " << i;
    }
}
