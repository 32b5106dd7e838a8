// The sampler's row loops for samples known to lie inside the picture
// (turned added light, filtered lay-overs turned or not, two pixels at a
// time) give the same frame pixels as the loops that test every sample's
// edges, over random pictures, turns, scales, tints and fades (including the
// extremes of each factor, where the sums are widest); and the copies at
// scale 1 four pixels at a time (tinted or faded lay-overs, added light,
// plain lay-overs by a picture's parts and keep weights) give the same
// bits as the one-pixel loops.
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
