// The off-screen sampler's row loops, specialised by blend, filtering,
// rotation and plain (untinted, fully opaque) drawing. Every variant does
// the same integer arithmetic as the general loop in display.cpp, so both
// give the same pixels; these only leave out work that cannot matter.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "platform/internal.h"

namespace marindel::plat {

struct SampleRun {
    const uint8_t* src;  // premultiplied RGBA, w * h * 4
    int w, h;
    int64_t half;        // 0.5 in 16.16 for filtered pictures, else 0
    int tr, tg, tb, ta;  // 0..256 factors
    int64_t dux, dvx;    // source step per frame pixel, 16.16
    // each picture row's stretches that are not wholly clear, or none
    const PixelRun* runs = nullptr;
    const uint32_t* rowRuns = nullptr;
    // filtered pictures: the clear tiles (see ClearTiles), or none
    const uint8_t* clearTiles = nullptr;
};

namespace sampler {

// std::llround (halves away from zero) without the library call, for the
// sample positions of each frame row.
inline int64_t RoundNearest(double x) {
    if (!(std::fabs(x) < 4503599627370496.0)) return std::llround(x);  // 2^52 and beyond, or not a number
    const int64_t t = int64_t(x);  // towards zero
    const double f = x - double(t);  // exact below 2^52
    return f >= 0.5 ? t + 1 : f <= -0.5 ? t - 1 : t;
}

inline uint32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Red with blue, and green with alpha, as two 32-bit lanes of one 64-bit
// word: one multiply weighs two channels.
inline uint64_t LanesRB(uint32_t p) { return uint64_t(p & 0xFFu) | uint64_t(p & 0xFF0000u) << 16; }
inline uint64_t LanesGA(uint32_t p) { return uint64_t((p >> 8) & 0xFFu) | uint64_t((p >> 8) & 0xFF0000u) << 16; }

template <int Blend>
inline uint32_t Mix(uint32_t d, int pr, int pg, int pb, int pa) {
    int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
    if constexpr (Blend == SOLIDBLEND) {
        if (pa > 0) dr = pr * 255 / pa, dg = pg * 255 / pa, db = pb * 255 / pa;
    } else if constexpr (Blend == LIGHTBLEND) {
        dr = std::min(255, dr + pr), dg = std::min(255, dg + pg), db = std::min(255, db + pb);
    } else if constexpr (Blend == SHADEBLEND) {
        if (pa > 0) dr = dr * (pr * 255 / pa) / 255, dg = dg * (pg * 255 / pa) / 255, db = db * (pb * 255 / pa) / 255;
    } else {
        int inv = 255 - pa;
        dr = pr + (dr * inv + 127) / 255, dg = pg + (dg * inv + 127) / 255, db = pb + (db * inv + 127) / 255;
    }
    return 0xFF000000u | uint32_t(std::min(dr, 255)) << 16 | uint32_t(std::min(dg, 255)) << 8 | uint32_t(std::min(db, 255));
}

// Frame pixels of a row whose sample lies wholly inside the picture: no
// edge test or clamp is needed there. k from 0 to n - 1 with
// lo <= a + k * d <= hi narrows [k0, k1).
inline int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
inline int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

inline void Narrow(int64_t a, int64_t d, int64_t lo, int64_t hi, int64_t& k0, int64_t& k1) {
    if (d == 0) {
        if (a < lo || a > hi) k1 = k0;
        return;
    }
    int64_t from, to;  // inclusive
    if (d > 0) from = CeilDiv(lo - a, d), to = FloorDiv(hi - a, d);
    else from = CeilDiv(hi - a, d), to = FloorDiv(lo - a, d);
    k0 = std::max(k0, from);
    k1 = std::min(k1, to + 1);
}

// Tint and opacity factors within 0..256, so that the side-by-side loops'
// products fit 16-bit lanes.
inline bool FactorsFit(const SampleRun& r) {
    auto fits = [](int f) { return f >= 0 && f <= 256; };
    return fits(r.tr) && fits(r.tg) && fits(r.tb) && fits(r.ta);
}

// Clear tiles: a picture cut into squares of kTileSize pixels, each marked
// when it and the column and row just past it (a filtered sample's right
// and lower taps) are wholly clear. A filtered sample whose top left tap
// lies in a marked square reads four clear pixels and adds nothing.
constexpr int kTileShift = 3, kTileSize = 1 << kTileShift;

inline std::vector<uint8_t> ClearTiles(const uint8_t* premul, int w, int h) {
    const int tw = (w + kTileSize - 1) >> kTileShift, th = (h + kTileSize - 1) >> kTileShift;
    std::vector<uint8_t> tiles(size_t(tw) * th, 1);
    std::vector<uint8_t> lit(static_cast<size_t>(tw));  // per square column: any alpha in this row's part of it
    for (int y = 0; y < h; y++) {
        const uint8_t* a = premul + size_t(y) * w * 4 + 3;
        for (int tx = 0; tx < tw; tx++) {
            const int x0 = tx << kTileShift, x1 = std::min(x0 + kTileSize, w - 1);  // with the column past it
            uint8_t any = 0;
            for (int x = x0; x <= x1; x++) any |= a[size_t(x) * 4];
            lit[size_t(tx)] = any;
        }
        // pixel row y lies in the squares of row y / size and, at a square's
        // top edge, in the one above it (as that square's extra row)
        const int ty0 = y >> kTileShift, ty1 = (y > 0 && (y & (kTileSize - 1)) == 0) ? ty0 - 1 : ty0;
        for (int ty = ty1; ty <= ty0 && ty < th; ty++) {
            uint8_t* t = tiles.data() + size_t(ty) * tw;
            for (int tx = 0; tx < tw; tx++) t[tx] &= uint8_t(lit[size_t(tx)] == 0);
        }
    }
    return tiles;
}

// Whether every sample of a straight run from (u0, v0) to (u1, v1) (16.16,
// inside the picture) has its top left tap in a clear tile. The run's taps
// lie in the box of its two ends, so the tiles of that box decide.
inline bool RunClear(const uint8_t* tiles, int tw, int32_t u0, int32_t v0, int32_t u1, int32_t v1) {
    constexpr int s = 16 + kTileShift;
    int tx0 = u0 >> s, tx1 = u1 >> s, ty0 = v0 >> s, ty1 = v1 >> s;
    if (tx0 > tx1) std::swap(tx0, tx1);
    if (ty0 > ty1) std::swap(ty0, ty1);
    if (tx1 - tx0 > 1 || ty1 - ty0 > 1) return false;
    const uint8_t* a = tiles + size_t(ty0) * tw;
    const uint8_t* b = tiles + size_t(ty1) * tw;
    return a[tx0] & a[tx1] & b[tx0] & b[tx1];
}

#if defined(__SSE2__) && defined(__x86_64__)
// x / 255 in each 16-bit lane (exact for every 16-bit x).
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(32897))), 7); }

// (top * wt + bot * wb) >> 16 in each 16-bit lane, exactly: the high
// halves of both products plus the carry out of their low halves.
inline __m128i SumDown(__m128i top, __m128i bot, __m128i wt, __m128i wb) {
    const __m128i sign = _mm_set1_epi16(short(0x8000));
    const __m128i lt = _mm_mullo_epi16(top, wt), lb = _mm_mullo_epi16(bot, wb);
    const __m128i low = _mm_add_epi16(lt, lb);
    const __m128i carry = _mm_cmpgt_epi16(_mm_xor_si128(lt, sign), _mm_xor_si128(low, sign));
    return _mm_sub_epi16(_mm_add_epi16(_mm_mulhi_epu16(top, wt), _mm_mulhi_epu16(bot, wb)), carry);
}

// Two pixels' red, green, blue, alpha lanes to the frame's blue, green,
// red, alpha order.
inline __m128i ToFrameOrder(__m128i x) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
}

// Turned, filtered, added light wholly inside the picture, two frame pixels
// at a time, the four channels of each side by side in 16-bit lanes. The
// weighted sum is taken across, then down: (256 - fv) * top + fv * bottom,
// with top and bottom each (256 - fu) * left + fu * right, is the same
// integer as the four corner weights' sum, and its top 16 bits come from
// the two products' high halves plus the carry out of their low halves.
// Tint and opacity factors must lie in 0..256 so that every product fits a
// lane. A sample of no alpha has no colour either (premultiplied), so it
// adds nothing; only a sample with alpha makes the frame pixel opaque.
// Stretches of kLightBlock samples that lie in clear tiles are passed over.
constexpr int kLightBlock = 16;
#define MARINDEL_INLINE __attribute__((always_inline))

template <bool Tint, bool Fade>
void LightTurnedInside(const SampleRun& r, uint32_t* row, int x0, int x1, int64_t u, int64_t v) {
    const uint8_t* src = r.src;
    const size_t stride = size_t(r.w) * 4;
    // inside a picture under 16384 pixels a side every position fits 32 bits
    const uint32_t du = uint32_t(r.dux), dv = uint32_t(r.dvx);
    uint32_t uu = uint32_t(u), vv = uint32_t(v);
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_set_epi16(256, short(r.tb), short(r.tg), short(r.tr), 256, short(r.tb), short(r.tg), short(r.tr));
    const __m128i fade = _mm_set1_epi16(short(r.ta));
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i n256 = _mm_set1_epi16(256);
    const __m128i step2 = _mm_set_epi32(int(2 * dv), int(2 * du), int(2 * dv), int(2 * du));
    // two samples: the four taps of each, and the positions' fractions
    auto taps = [&](uint32_t pu, uint32_t pv, uint64_t& t, uint64_t& b) MARINDEL_INLINE {
        const uint8_t* ra = src + size_t(pv >> 16) * stride + size_t(pu >> 16) * 4;
        std::memcpy(&t, ra, 8);
        std::memcpy(&b, ra + stride, 8);
    };
    // both samples' positions as 32-bit lanes (u, v, u, v): their fractions
    // become the weights without leaving the vector unit
    auto pair = [&](uint32_t* out, uint32_t ua, uint32_t va, uint32_t ub, uint32_t vb, __m128i pos, bool two) MARINDEL_INLINE {
        uint64_t ta, ba, tb, bb;
        taps(ua, va, ta, ba);
        if (two) taps(ub, vb, tb, bb);
        else tb = ta, bb = ba;
        if (((ta | ba | tb | bb) & 0xFF000000FF000000u) == 0) return;  // all clear
        const __m128i f = _mm_and_si128(_mm_srli_epi32(pos, 8), _mm_set1_epi32(255));  // fu, fv, fu, fv
        const __m128i fu = _mm_shufflehi_epi16(_mm_shufflelo_epi16(f, 0), 0);            // first's fu x4, second's x4
        const __m128i fuLeft = _mm_sub_epi16(n256, fu);
        // right taps weigh fu, left ones 256 - fu
        const __m128i wA = _mm_unpacklo_epi64(fuLeft, fu), wB = _mm_unpackhi_epi64(fuLeft, fu);
        const __m128i tA = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(ta)), zero), wA);
        const __m128i tB = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(tb)), zero), wB);
        const __m128i bA = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(ba)), zero), wA);
        const __m128i bB = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(bb)), zero), wB);
        // lanes 0..3 the first sample, 4..7 the second
        const __m128i top = _mm_add_epi16(_mm_unpacklo_epi64(tA, tB), _mm_unpackhi_epi64(tA, tB));
        const __m128i bot = _mm_add_epi16(_mm_unpacklo_epi64(bA, bB), _mm_unpackhi_epi64(bA, bB));
        const __m128i wb = _mm_shufflehi_epi16(_mm_shufflelo_epi16(f, _MM_SHUFFLE(2, 2, 2, 2)), _MM_SHUFFLE(2, 2, 2, 2));
        const __m128i wt = _mm_sub_epi16(n256, wb);
        __m128i p = SumDown(top, bot, wt, wb);
        // 255 in the alpha lane of each sample that has alpha
        const __m128i opaque = _mm_andnot_si128(_mm_cmpeq_epi16(p, zero), alphaLanes);
        // a factor of 256 leaves a lane as it is
        if constexpr (Tint) p = _mm_srli_epi16(_mm_mullo_epi16(p, tint), 8);
        if constexpr (Fade) p = _mm_srli_epi16(_mm_mullo_epi16(p, fade), 8);
        const __m128i add = _mm_packus_epi16(ToFrameOrder(p), zero);
        const __m128i set = _mm_packus_epi16(opaque, zero);  // the alpha lanes keep their places
        if (two) {
            uint64_t d;
            std::memcpy(&d, out, 8);
            const __m128i res = _mm_or_si128(_mm_adds_epu8(_mm_cvtsi64_si128(int64_t(d)), add), set);
            d = uint64_t(_mm_cvtsi128_si64(res));
            std::memcpy(out, &d, 8);
        } else {
            const __m128i res = _mm_or_si128(_mm_adds_epu8(_mm_cvtsi32_si128(int(*out)), add), set);
            *out = uint32_t(_mm_cvtsi128_si32(res));
        }
    };
    const uint8_t* tiles = r.clearTiles;
    const int tw = (r.w + kTileSize - 1) >> kTileShift;
    int px = x0;
    while (px < x1) {
        const int n = std::min(kLightBlock, x1 - px);
        if (tiles && n == kLightBlock &&
            RunClear(tiles, tw, int32_t(uu), int32_t(vv), int32_t(uu + du * (kLightBlock - 1)),
                     int32_t(vv + dv * (kLightBlock - 1)))) {
            px += kLightBlock, uu += du * kLightBlock, vv += dv * kLightBlock;
            continue;
        }
        int k = 0;
        __m128i pos = _mm_set_epi32(int(vv + dv), int(uu + du), int(vv), int(uu));
        for (; k + 2 <= n; k += 2, uu += 2 * du, vv += 2 * dv, pos = _mm_add_epi32(pos, step2))
            pair(row + px + k, uu, vv, uu + du, vv + dv, pos, true);
        if (k < n) pair(row + px + k, uu, vv, uu, vv, pos, false), uu += du, vv += dv;
        px += n;
    }
}

// Filtered and laid over (alpha) wholly inside the picture, two frame
// pixels at a time, the channels side by side in 16-bit lanes. As above,
// the weighted sum is taken across ((256 - fu) * left + fu * right fits a
// lane), then down, its top 16 bits rebuilt from the high halves and the
// carry out of the low halves: the same integer as the four corner
// weights' sum. The lay-over's (x * (255 - alpha) + 127) / 255 is
// x * 32897 >> 23, which is exact for every 16-bit x. An unturned picture
// reads the source rows rowA and rowB (edge-clamped by the caller) with the
// one weight fv; a turned one finds both rows per sample. Returns the
// first frame pixel left undone (at most one), with u and v moved there.
template <bool Unturned, bool Plain>
int AlphaFilteredInside(const SampleRun& r, uint32_t* row, int x0, int x1, int64_t& u, int64_t& v, const uint8_t* rowA,
                        const uint8_t* rowB, int fv) {
    const uint8_t* src = r.src;
    const size_t stride = size_t(r.w) * 4;
    const int64_t dux = r.dux, dvx = Unturned ? 0 : r.dvx;
    const __m128i zero = _mm_setzero_si128();
    const __m128i k256 = _mm_set1_epi16(256), k255 = _mm_set1_epi16(255), k127 = _mm_set1_epi16(127);
    const __m128i alphaBytes = _mm_set1_epi32(int(0xFF000000u));
    const __m128i tint = _mm_set_epi16(256, short(r.tb), short(r.tg), short(r.tr), 256, short(r.tb), short(r.tg), short(r.tr));
    const __m128i fade = _mm_set1_epi16(short(r.ta));
    __m128i wb = _mm_set1_epi16(short(fv)), wt = _mm_sub_epi16(k256, wb);
    int px = x0;
    for (; px + 2 <= x1; px += 2, u += 2 * dux, v += 2 * dvx) {
        const int64_t ub = u + dux, vb = v + dvx;
        const uint8_t *ta, *tb, *ba, *bb;
        if constexpr (Unturned) {
            ta = rowA + size_t(u >> 16) * 4, tb = rowA + size_t(ub >> 16) * 4;
            ba = rowB + size_t(u >> 16) * 4, bb = rowB + size_t(ub >> 16) * 4;
        } else {
            ta = src + size_t(v >> 16) * stride + size_t(u >> 16) * 4, ba = ta + stride;
            tb = src + size_t(vb >> 16) * stride + size_t(ub >> 16) * 4, bb = tb + stride;
        }
        const __m128i t = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(ta)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(tb)));
        const __m128i b = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(ba)),
                                             _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bb)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(_mm_or_si128(t, b), alphaBytes), zero)) == 0xFFFF) continue;
        // left taps of both pixels, right taps of both pixels
        const __m128i tl = _mm_unpacklo_epi8(t, zero), th = _mm_unpackhi_epi8(t, zero);
        const __m128i bl = _mm_unpacklo_epi8(b, zero), bh = _mm_unpackhi_epi8(b, zero);
        const int fua = int((u >> 8) & 255), fub = int((ub >> 8) & 255);
        const __m128i wr = _mm_set_epi16(short(fub), short(fub), short(fub), short(fub), short(fua), short(fua), short(fua), short(fua));
        const __m128i wl = _mm_sub_epi16(k256, wr);
        const __m128i top = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(tl, th), wl), _mm_mullo_epi16(_mm_unpackhi_epi64(tl, th), wr));
        const __m128i bot = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(bl, bh), wl), _mm_mullo_epi16(_mm_unpackhi_epi64(bl, bh), wr));
        if constexpr (!Unturned) {
            const int fva = int((v >> 8) & 255), fvb = int((vb >> 8) & 255);
            wb = _mm_set_epi16(short(fvb), short(fvb), short(fvb), short(fvb), short(fva), short(fva), short(fva), short(fva));
            wt = _mm_sub_epi16(k256, wb);
        }
        __m128i p = SumDown(top, bot, wt, wb);
        if constexpr (!Plain) {
            p = _mm_srli_epi16(_mm_mullo_epi16(p, tint), 8);
            p = _mm_srli_epi16(_mm_mullo_epi16(p, fade), 8);
        }
        p = ToFrameOrder(p);
        const __m128i inv = _mm_sub_epi16(k255, _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF));
        __m128i* out = reinterpret_cast<__m128i*>(row + px);
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(out), zero);
        const __m128i kept = Div255(_mm_add_epi16(_mm_mullo_epi16(d, inv), k127));
        _mm_storel_epi64(out, _mm_or_si128(_mm_packus_epi16(_mm_add_epi16(p, kept), zero), alphaBytes));
    }
    return px;
}
#undef MARINDEL_INLINE
#endif

// Frame pixels from x0 to x1 (exclusive), source position (u, v) at x0.
// Inside: every sample (with its filter taps) is known to lie within the
// picture.
template <int Blend, bool Filtered, bool Unturned, bool Plain, bool Inside>
void Span(const SampleRun& r, uint32_t* row, int x0, int x1, int64_t u, int64_t v) {
    const uint8_t* src = r.src;
    const int w = r.w, h = r.h;
    const int64_t half = r.half, dux = r.dux, dvx = r.dvx;
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Blend == LIGHTBLEND && Filtered && !Unturned && Inside) {
        if (Plain) {
            LightTurnedInside<false, false>(r, row, x0, x1, u, v);
            return;
        }
        if (FactorsFit(r)) {
            if (r.tr == 256 && r.tg == 256 && r.tb == 256) LightTurnedInside<false, true>(r, row, x0, x1, u, v);
            else LightTurnedInside<true, true>(r, row, x0, x1, u, v);
            return;
        }
    }
#endif
    // an unturned picture keeps one source row (pair) along the frame row
    const uint8_t* rowA = nullptr;
    const uint8_t* rowB = nullptr;
    int fv0 = 0;
    if constexpr (Unturned) {
        int64_t cv = v + half;
        if (cv < 0 || (cv >> 16) >= h) return;
        if constexpr (Filtered) {
            int iv = int(v >> 16);
            int v0 = iv < 0 ? 0 : iv, v1 = iv + 1 >= h ? h - 1 : iv + 1;
            rowA = src + size_t(v0) * w * 4;
            rowB = src + size_t(v1) * w * 4;
            fv0 = int((v >> 8) & 255);
        } else {
            rowA = src + size_t(cv >> 16) * w * 4;
        }
    }
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Blend == ALPHABLEND && Filtered && Inside) {
        if (Plain || FactorsFit(r))
            x0 = AlphaFilteredInside<Unturned, Plain>(r, row, x0, x1, u, v, rowA, rowB, fv0);
    }
#endif
    for (int px = x0; px < x1; px++, u += dux) {
        int64_t cu = u + half, cv = v + half;
        if constexpr (!Unturned) v += dvx;
        if constexpr (!Inside) {
            if (cu < 0 || (cu >> 16) >= w) continue;
            if constexpr (!Unturned)
                if (cv < 0 || (cv >> 16) >= h) continue;
        }
        int pr, pg, pb, pa;
        if constexpr (Filtered) {
            int iu = int(u >> 16);
            int fu = int((u >> 8) & 255);
            int u0, u1;
            if constexpr (Inside) u0 = iu, u1 = iu + 1;
            else u0 = iu < 0 ? 0 : iu, u1 = iu + 1 >= w ? w - 1 : iu + 1;
            const uint8_t *ra, *rb;
            int fv;
            if constexpr (Unturned) {
                ra = rowA, rb = rowB, fv = fv0;
            } else {
                int64_t vv = cv - half;
                int iv = int(vv >> 16);
                fv = int((vv >> 8) & 255);
                if constexpr (Inside) {
                    ra = src + size_t(iv) * w * 4, rb = ra + size_t(w) * 4;
                } else {
                    int v0 = iv < 0 ? 0 : iv, v1 = iv + 1 >= h ? h - 1 : iv + 1;
                    ra = src + size_t(v0) * w * 4, rb = src + size_t(v1) * w * 4;
                }
            }
            uint32_t q00 = Load(ra + size_t(u0) * 4), q01 = Load(ra + size_t(u1) * 4);
            uint32_t q10 = Load(rb + size_t(u0) * 4), q11 = Load(rb + size_t(u1) * 4);
            if (((q00 | q01 | q10 | q11) >> 24) == 0) continue;
            uint64_t w00 = uint64_t((256 - fu) * (256 - fv)), w01 = uint64_t(fu * (256 - fv));
            uint64_t w10 = uint64_t((256 - fu) * fv), w11 = uint64_t(fu * fv);
            uint64_t ga = LanesGA(q00) * w00 + LanesGA(q01) * w01 + LanesGA(q10) * w10 + LanesGA(q11) * w11;
            pa = int((ga >> 48) & 0xFFFF);
            if (pa == 0) continue;
            uint64_t rb2 = LanesRB(q00) * w00 + LanesRB(q01) * w01 + LanesRB(q10) * w10 + LanesRB(q11) * w11;
            pr = int((rb2 >> 16) & 0xFFFF);
            pb = int((rb2 >> 48) & 0xFFFF);
            pg = int((ga >> 16) & 0xFFFF);
        } else {
            const uint8_t* q;
            if constexpr (Unturned) q = rowA + size_t(cu >> 16) * 4;
            else q = src + (size_t(cv >> 16) * w + size_t(cu >> 16)) * 4;
            if (q[3] == 0) continue;
            pr = q[0], pg = q[1], pb = q[2], pa = q[3];
        }
        if constexpr (!Plain) {
            pr = (pr * r.tr >> 8) * r.ta >> 8, pg = (pg * r.tg >> 8) * r.ta >> 8, pb = (pb * r.tb >> 8) * r.ta >> 8;
            pa = pa * r.ta >> 8;
        }
        row[px] = Mix<Blend>(row[px], pr, pg, pb, pa);
    }
}

// Frame pixels from x0 to x1 (exclusive), source position (u, v) at x0:
// the edges of the picture's footprint with every test, the middle without.
template <int Blend, bool Filtered, bool Unturned, bool Plain>
void RowPart(const SampleRun& r, uint32_t* row, int x0, int x1, int64_t u, int64_t v) {
    if constexpr (Unturned) {
        if (v + r.half < 0 || ((v + r.half) >> 16) >= r.h) return;
    }
    // only pixels whose centres fall on the picture are drawn at all
    {
        int64_t d0 = 0, d1 = x1 - x0;
        Narrow(u + r.half, r.dux, 0, (int64_t(r.w) << 16) - 1, d0, d1);
        if constexpr (!Unturned) Narrow(v + r.half, r.dvx, 0, (int64_t(r.h) << 16) - 1, d0, d1);
        if (d0 >= d1) return;
        u += d0 * r.dux, v += d0 * r.dvx;
        x1 = x0 + int(d1), x0 += int(d0);
    }
    // sample positions (less the filter's half step) whose taps all lie inside
    const int64_t uHi = Filtered ? (int64_t(r.w - 1) << 16) - 1 : (int64_t(r.w) << 16) - 1;
    const int64_t vHi = Filtered ? (int64_t(r.h - 1) << 16) - 1 : (int64_t(r.h) << 16) - 1;
    int64_t k0 = 0, k1 = x1 - x0;
    Narrow(u, r.dux, 0, uHi, k0, k1);
    if constexpr (!Unturned) Narrow(v, r.dvx, 0, vHi, k0, k1);
    if (k0 >= k1) {
        Span<Blend, Filtered, Unturned, Plain, false>(r, row, x0, x1, u, v);
        return;
    }
    const int a = x0 + int(k0), b = x0 + int(k1);
    Span<Blend, Filtered, Unturned, Plain, false>(r, row, x0, a, u, v);
    Span<Blend, Filtered, Unturned, Plain, true>(r, row, a, b, u + k0 * r.dux, v + k0 * r.dvx);
    Span<Blend, Filtered, Unturned, Plain, false>(r, row, b, x1, u + k1 * r.dux, v + k1 * r.dvx);
}

// One frame row from x0 to x1 (exclusive), source position (u, v) at x0.
// An unturned picture reads one source row (pair) along the frame row, so
// only the frame pixels whose samples touch that row's stretches that are
// not wholly clear are visited: the others would leave the frame as it is.
template <int Blend, bool Filtered, bool Unturned, bool Plain>
void Row(const SampleRun& r, uint32_t* row, int x0, int x1, int64_t u, int64_t v) {
    if constexpr (Unturned) {
        if (r.runs && x1 > x0) {
            const int64_t cv = v + r.half;
            if (cv < 0 || (cv >> 16) >= r.h) return;
            int v0 = int(cv >> 16), v1 = v0;
            if constexpr (Filtered) {
                const int iv = int(v >> 16);
                v0 = iv < 0 ? 0 : iv, v1 = iv + 1 >= r.h ? r.h - 1 : iv + 1;
            }
            const PixelRun *a = r.runs + r.rowRuns[v0], *ae = r.runs + r.rowRuns[v0 + 1];
            const PixelRun *b = r.runs + r.rowRuns[v1], *be = r.runs + r.rowRuns[v1 + 1];
            if (v1 == v0) b = be;
            const int reach = Filtered ? 1 : 0;  // a filtered sample also reads the column to its right
            auto draw = [&](int c0, int c1) {   // columns [c0, c1) of the source row (pair)
                int64_t k0 = 0, k1 = x1 - x0;
                Narrow(u, r.dux, int64_t(c0 - reach) << 16, (int64_t(c1) << 16) - 1, k0, k1);
                if (k0 < k1)
                    RowPart<Blend, Filtered, Unturned, Plain>(r, row, x0 + int(k0), x0 + int(k1), u + k0 * r.dux, v);
            };
            int cs = 0, ce = -1;  // stretch being gathered
            while (a < ae || b < be) {
                const PixelRun* n = (b >= be || (a < ae && a->x <= b->x)) ? a++ : b++;
                if (ce >= cs && n->x <= ce) {
                    ce = std::max(ce, n->x + n->n);
                } else {
                    if (ce >= cs) draw(cs, ce);
                    cs = n->x, ce = n->x + n->n;
                }
            }
            if (ce >= cs) draw(cs, ce);
            return;
        }
    }
    RowPart<Blend, Filtered, Unturned, Plain>(r, row, x0, x1, u, v);
}

// Off-screen copies at scale 1, pixel for pixel as the software renderer
// blends an RGBA picture onto the ARGB frame: without colour or opacity
// change a blended pixel moves by (src - dst) * alpha / 256 (two channels
// per word); with them, the picture is first tinted and faded by x * m / 255
// and premultiplied, then laid over by the usual rule.
struct CopyRun {
    int mr, mg, mb, ma;  // tint and opacity, 0..255
    bool plainAlpha;     // alpha blending without tint or fade
};

// Without branches (a clear pixel gives d by the same sums), so that the
// compiler can lay a row over several pixels at a time.
inline uint32_t PackedOver(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24;
    uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
    d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ff;
    uint32_t s2 = s & 0xff00, d2 = d & 0xff00;
    d2 = (d2 + ((s2 - d2) * a >> 8)) & 0xff00;
    return a == 255 ? s : d1 | d2 | (d & 0xff000000u);
}

#if defined(__SSE2__) && defined(__x86_64__)
// CopyRow's tinted or faded lay-over and its added light, four pixels at a
// time in 16-bit lanes, every division by 255 exact; returns how many
// pixels it did (the rest, at most three, are left to the one-pixel loop).
template <int Blend>
int CopyRowFours(const CopyRun& r, const uint32_t* src, uint32_t* dst, int n) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
    const bool tint = r.mr != 255 || r.mg != 255 || r.mb != 255, fade = r.ma != 255;
    // frame order: blue, green, red, alpha
    const __m128i tints = _mm_set_epi16(255, short(r.mr), short(r.mg), short(r.mb), 255, short(r.mr), short(r.mg), short(r.mb));
    const __m128i fades = _mm_set1_epi16(short(r.ma));
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto half = [&](__m128i s, __m128i d) {
        if (tint) s = Div255(_mm_mullo_epi16(s, tints));
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        if (fade) a = Div255(_mm_mullo_epi16(a, fades));
        s = Div255(_mm_mullo_epi16(s, a));  // at alpha 255 this leaves s as it is
        if constexpr (Blend == LIGHTBLEND) return _mm_add_epi16(_mm_andnot_si128(alphaLanes, s), d);
        const __m128i o = _mm_add_epi16(s, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a))));
        return _mm_or_si128(_mm_andnot_si128(alphaLanes, o), _mm_and_si128(alphaLanes, d));
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i* dp = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(dp);
        _mm_storeu_si128(dp, _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                              half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
    }
    return i;
}
#endif

template <int Blend>
void CopyRow(const CopyRun& r, const uint32_t* src, uint32_t* dst, int n) {
    if constexpr (Blend == ALPHABLEND) {
        if (r.plainAlpha) {
            for (int i = 0; i < n; i++) dst[i] = PackedOver(src[i], dst[i]);
            return;
        }
    }
    int i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    if constexpr (Blend == ALPHABLEND || Blend == LIGHTBLEND) i = CopyRowFours<Blend>(r, src, dst, n);
#endif
    const bool tint = r.mr != 255 || r.mg != 255 || r.mb != 255;
    for (; i < n; i++) {
        uint32_t s = src[i], d = dst[i];
        int sr = (s >> 16) & 255, sg = (s >> 8) & 255, sb = s & 255, sa = int(s >> 24);
        if (tint) sr = sr * r.mr / 255, sg = sg * r.mg / 255, sb = sb * r.mb / 255;
        if constexpr (Blend == SOLIDBLEND) {
            dst[i] = (d & 0xff000000u) | uint32_t(sr) << 16 | uint32_t(sg) << 8 | uint32_t(sb);
            continue;
        }
        int dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255;
        if constexpr (Blend == SHADEBLEND) {
            dr = sr * dr / 255, dg = sg * dg / 255, db = sb * db / 255;
        } else {
            if (r.ma != 255) sa = sa * r.ma / 255;
            if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
            if constexpr (Blend == LIGHTBLEND) {
                dr = std::min(255, sr + dr), dg = std::min(255, sg + dg), db = std::min(255, sb + db);
            } else {
                dr = sr + (255 - sa) * dr / 255, dg = sg + (255 - sa) * dg / 255, db = sb + (255 - sa) * db / 255;
            }
        }
        dst[i] = (d & 0xff000000u) | uint32_t(dr) << 16 | uint32_t(dg) << 8 | uint32_t(db);
    }
}

// The plain lay-over (PackedOver) of a pixel with alpha a below 255 gives
// each channel d + ((s - d) * a >> 8) (arithmetic shift; the borrow between
// the two channels of a word never reaches the channel's own byte), which
// is (d * (256 - a) + s * a) >> 8; at alpha 255 it gives s, which is
// (d * 0 + s * 256) >> 8. So a picture pixel becomes a part (s * a or
// s * 256, per channel) and a keep weight (256 - a or 0, per channel), in
// 16-bit lanes in the frame's blue, green, red, alpha order; the alpha lane
// keeps the frame's alpha (weight 256, part 0) below 255 and takes 255 at
// 255. Every sum stays within 65280.
inline void MakeLayOver(uint32_t s, uint64_t& part, uint64_t& keep) {
    const uint64_t a = s >> 24;
    auto lanes = [](uint64_t b, uint64_t g, uint64_t r, uint64_t al) { return b | g << 16 | r << 32 | al << 48; };
    const uint64_t r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255;
    if (a == 255) {
        part = lanes(b << 8, g << 8, r << 8, 255 << 8), keep = 0;
    } else {
        part = lanes(b * a, g * a, r * a, 0), keep = lanes(256 - a, 256 - a, 256 - a, 256);
    }
}

inline uint32_t LayOverPixel(uint64_t part, uint64_t keep, uint32_t d) {
    uint32_t out = 0;
    for (int c = 0; c < 4; c++) {
        const uint32_t dc = (d >> (8 * c)) & 255, kc = uint32_t(keep >> (16 * c)) & 0xFFFF, pc = uint32_t(part >> (16 * c)) & 0xFFFF;
        out |= ((dc * kc + pc) >> 8) << (8 * c);
    }
    return out;
}

// n frame pixels laid over by their parts and keep weights; the same bits
// as PackedOver.
inline void LayOver(const uint64_t* part, const uint64_t* keep, uint32_t* dst, int n) {
    int i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        __m128i* dp = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(dp);
        auto half = [&](__m128i d16, int k) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part + i + k));
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i + k));
            return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d16, w), p), 8);
        };
        _mm_storeu_si128(dp, _mm_packus_epi16(half(_mm_unpacklo_epi8(d, zero), 0), half(_mm_unpackhi_epi8(d, zero), 2)));
    }
    if (i + 2 <= n) {  // two more
        __m128i* dp = reinterpret_cast<__m128i*>(dst + i);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(part + i));
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(keep + i));
        const __m128i d = _mm_unpacklo_epi8(_mm_loadl_epi64(dp), zero);
        _mm_storel_epi64(dp, _mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, w), p), 8), zero));
        i += 2;
    }
    if (i < n) {  // and the last
        const __m128i p = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(part + i));
        const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(keep + i));
        const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst[i])), zero);
        dst[i] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(d, w), p), 8), zero)));
        i++;
    }
#endif
    for (; i < n; i++) dst[i] = LayOverPixel(part[i], keep[i], dst[i]);
}

using CopyFn = void (*)(const CopyRun&, const uint32_t*, uint32_t*, int);

inline CopyFn PickCopy(int blend) {
    switch (blend) {
        case SOLIDBLEND: return CopyRow<SOLIDBLEND>;
        case LIGHTBLEND: return CopyRow<LIGHTBLEND>;
        case SHADEBLEND: return CopyRow<SHADEBLEND>;
        default: return CopyRow<ALPHABLEND>;
    }
}

using RowFn = void (*)(const SampleRun&, uint32_t*, int, int, int64_t, int64_t);

template <int Blend>
RowFn PickFor(bool filtered, bool unturned, bool plain) {
    if (filtered) {
        if (unturned) return plain ? Row<Blend, true, true, true> : Row<Blend, true, true, false>;
        return plain ? Row<Blend, true, false, true> : Row<Blend, true, false, false>;
    }
    if (unturned) return plain ? Row<Blend, false, true, true> : Row<Blend, false, true, false>;
    return plain ? Row<Blend, false, false, true> : Row<Blend, false, false, false>;
}

inline RowFn Pick(int blend, bool filtered, bool unturned, bool plain) {
    switch (blend) {
        case SOLIDBLEND: return PickFor<SOLIDBLEND>(filtered, unturned, plain);
        case LIGHTBLEND: return PickFor<LIGHTBLEND>(filtered, unturned, plain);
        case SHADEBLEND: return PickFor<SHADEBLEND>(filtered, unturned, plain);
        default: return PickFor<ALPHABLEND>(filtered, unturned, plain);
    }
}

}  // namespace sampler
}  // namespace marindel::plat
