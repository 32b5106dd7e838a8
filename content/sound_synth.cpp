// The builder's small synthesiser (see sound_synth.h).
#include "content/sound_synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "content/builder.h"

namespace databuild::snd {

namespace {
// The table holds one more entry than its size, a copy of the start of the cycle, so Sine can read
// t[i + 1] when i is kTable - 1.
constexpr int kTable = 4096;
// Built once, on the first call, by the function-local static; it holds one full sine cycle spread
// over kTable steps.
const std::vector<float>& SineTable() {
    static const std::vector<float> t = [] {
        std::vector<float> v(kTable + 1);
        for (int i = 0; i <= kTable; i++) v[i] = float(std::sin(2.0 * std::numbers::pi * i / kTable));
        return v;
    }();
    return t;
}

// Only ever lengthens, zero-filling the new samples, so a sound added into a longer track keeps
// what is already there; every Add function calls it before writing out[start + i].
void Grow(Track& out, size_t n) {
    if (out.size() < n) out.resize(n, 0.0f);
}
}  // namespace

// The phase is counted in cycles, not radians, and only its fractional part is used, so any phase
// wraps. Example: phase 1.25 gives p 0.25, x 1024, f 0, and returns t[1024] = 1.
float Sine(double phase) {
    const std::vector<float>& t = SineTable();
    double p = phase - std::floor(phase);
    double x = p * kTable;
    int i = int(x);
    // Guards the case where p * kTable rounds up to kTable.
    if (i >= kTable) i = kTable - 1;
    float f = float(x - i);
    return t[i] + (t[i + 1] - t[i]) * f;
}

// MIDI note 69 is 440 Hz, with twelve equal steps per octave. Example: C6 (84) gives 440 *
// 2^(15/12), about 1046.5 Hz.
double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// With hold >= 0 the tone lasts hold + release, with a linear fade after hold. With hold < 0 it
// rings as long as its longest partial (7 × decay, or 4 s for a partial with decay <= 0), capped
// at 4 s. Example: kMarimba at ring 1 lasts 0.35 * 7 = 2.45 s.
void AddTone(Track& out, double t0, double hz, double level, const std::vector<Partial>& partials,
             double attack, double hold, double release, double vibrato) {
    double longest = 0;
    for (const Partial& p : partials) longest = std::max(longest, p.decay > 0 ? p.decay * 7.0 : 4.0);
    double len = hold >= 0 ? hold + release : std::min(longest, 4.0);
    // A negative t0 is clamped to 0, so the start index can never wrap.
    size_t start = size_t(std::max(0.0, t0) * kRate);
    size_t n = size_t(len * kRate);
    Grow(out, start + n);
    attack = std::max(attack, 0.001);
    for (const Partial& p : partials) {
        // Partials at or above 0.45 of the sample rate are dropped, just under the Nyquist limit,
        // so they cannot alias.
        if (hz * p.ratio >= kRate * 0.45) continue;
        double phase = 0;
        double step = hz * p.ratio / kRate;
        // The per-sample factor makes env fall by a factor e every decay seconds; decay <= 0 means
        // no decay.
        double d = p.decay > 0 ? std::exp(-1.0 / (p.decay * kRate)) : 1.0;
        double env = 1.0;
        // a decaying partial is silent (-60 dB) after about 7 time constants
        size_t pn = p.decay > 0 ? std::min(n, size_t(p.decay * 7.0 * kRate)) : n;
        for (size_t i = 0; i < pn; i++) {
            double t = double(i) / kRate;
            double a = t < attack ? t / attack : 1.0;
            if (hold >= 0 && t > hold) a *= std::max(0.0, 1.0 - (t - hold) / std::max(release, 0.001));
            // With no hold, a 20 ms fade at the very end keeps the cut from clicking.
            if (hold < 0 && t > len - 0.02) a *= std::max(0.0, (len - t) / 0.02);
            double s = level * p.level * env * a;
            out[start + i] += float(s * Sine(phase));
            // Vibrato is given in semitones: the pitch swings by up to ±vibrato semitones five
            // times per second. It bends the phase step, so the phase stays continuous.
            double bend = vibrato != 0.0 ? std::pow(2.0, vibrato * Sine(5.0 * t) / 12.0) : 1.0;
            phase += step * bend;
            env *= d;
        }
    }
}

// The pitch moves exponentially from hz0 to hz1 over len, and the phase is accumulated per sample
// so the sweep has no jumps. Example: 380 to 900 Hz over 0.14 s is at about 585 Hz (the geometric
// mean) at t = 0.07.
void AddGlide(Track& out, double t0, double hz0, double hz1, double len, double level, double attack,
              double decay) {
    size_t start = size_t(std::max(0.0, t0) * kRate);
    size_t n = size_t(len * kRate);
    Grow(out, start + n);
    double phase = 0;
    double ratio = std::log(hz1 / hz0);
    attack = std::max(attack, 0.001);
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / kRate;
        double hz = hz0 * std::exp(ratio * t / len);
        double a = t < attack ? t / attack : 1.0;
        double e = decay > 0 ? std::exp(-t / decay) : 1.0;
        // The last 10 ms fade linearly to zero, so the sound ends without a click.
        double tail = t > len - 0.01 ? std::max(0.0, (len - t) / 0.01) : 1.0;
        out[start + i] += float(level * a * e * tail * Sine(phase));
        phase += hz / kRate;
    }
}

void AddBubble(Track& out, double t0, double hz, double level) {
    // A bubble rings briefly while its pitch rises as it leaves the surface.
    double len = std::clamp(18.0 / hz, 0.04, 0.25);
    AddGlide(out, t0, hz, hz * 1.9, len, level, 0.003, len / 3.0);
}

// Seeded noise goes through a state-variable filter whose cutoff sweeps exponentially from c0 to
// c1 over len, and the low-pass output is used. A fixed seed gives the same samples on every
// build.
void AddNoise(Track& out, double t0, double len, double level, double c0, double c1, double attack,
              double decay, uint32_t seed, double resonance) {
    size_t start = size_t(std::max(0.0, t0) * kRate);
    size_t n = size_t(len * kRate);
    Grow(out, start + n);
    Rng rng(seed);
    double low = 0, band = 0;
    // Resonance is clamped to 0..0.95, so damp stays between 2.0 and 0.29; a lower damp gives a
    // sharper peak at the cutoff.
    double damp = 2.0 - 1.8 * std::clamp(resonance, 0.0, 0.95);
    attack = std::max(attack, 0.001);
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / kRate;
        // Example: Click sweeps 3000 to 1500 Hz over 0.025 s and is near 2121 Hz at half-time. The
        // 7000 Hz cap keeps f small, where this form of filter stays stable.
        double c = std::min(c0 * std::pow(c1 / c0, t / len), 7000.0);
        double f = 2.0 * std::sin(std::numbers::pi * c / kRate);
        double x = rng.uniform() * 2.0 - 1.0;
        low += f * band;
        double high = x - low - damp * band;
        band += f * high;
        double a = t < attack ? t / attack : 1.0;
        double e = decay > 0 ? std::exp(-t / decay) : 1.0;
        double tail = t > len - 0.01 ? std::max(0.0, (len - t) / 0.01) : 1.0;
        out[start + i] += float(level * a * e * tail * low);
    }
}

// Two one-pole low-pass stages at 3000 Hz are subtracted from the raw noise, so what remains is
// mostly the noise above that cutoff.
void AddHiss(Track& out, double t0, double len, double level, double attack, double decay, uint32_t seed) {
    size_t start = size_t(std::max(0.0, t0) * kRate);
    size_t n = size_t(len * kRate);
    Grow(out, start + n);
    Rng rng(seed);
    const double k = 1.0 - std::exp(-2.0 * std::numbers::pi * 3000.0 / kRate);
    double low1 = 0, low2 = 0;
    attack = std::max(attack, 0.001);
    for (size_t i = 0; i < n; i++) {
        double t = double(i) / kRate;
        double x = rng.uniform() * 2.0 - 1.0;
        low1 += k * (x - low1);
        low2 += k * (low1 - low2);
        double a = t < attack ? t / attack : 1.0;
        double e = decay > 0 ? std::exp(-t / decay) : 1.0;
        double tail = t > len - 0.005 ? std::max(0.0, (len - t) / 0.005) : 1.0;
        out[start + i] += float(level * a * e * tail * (x - low2));
    }
}

// A one-pole low-pass applied in place; it starts from y = 0, so the first samples ramp up from
// silence.
void LowPass(Track& t, double hz) {
    double a = 1.0 - std::exp(-2.0 * std::numbers::pi * hz / kRate);
    double y = 0;
    for (float& s : t) {
        y += a * (s - y);
        s = float(y);
    }
}

// Finds the peak and drops trailing samples at or below 1% of it. An all-zero track gives peak 0
// and end 0.
static size_t SoundingEnd(const Track& t, double& peak) {
    peak = 0;
    for (float s : t) peak = std::max(peak, double(std::fabs(s)));
    size_t end = t.size();
    while (end > 0 && std::fabs(t[end - 1]) <= peak * 0.01) end--;
    return end;
}

// The silent tail is cut at 0.3% of the peak, then the track is cut to maxSeconds. It is never
// lengthened.
void Trim(Track& t, double maxSeconds) {
    double peak = 0;
    for (float s : t) peak = std::max(peak, double(std::fabs(s)));
    size_t end = t.size();
    while (end > 0 && std::fabs(t[end - 1]) <= peak * 0.003) end--;
    end = std::min(end, size_t(maxSeconds * kRate));
    t.resize(end);
    // a gentle fade over the last third, so a cut ring dies away
    size_t fade = end / 3;
    for (size_t i = 0; i < fade; i++) {
        double x = double(i + 1) / double(fade);
        t[end - fade + i] *= float(0.5 + 0.5 * std::cos(std::numbers::pi * x));
    }
}

// This is the RMS up to the sounding end, so a quiet tail does not pull it down. It returns 0 for
// a silent track.
double Loudness(const Track& t) {
    double peak;
    size_t end = SoundingEnd(t, peak);
    if (end == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < end; i++) sum += double(t[i]) * t[i];
    return std::sqrt(sum / double(end));
}

// The gain rms / now is capped so the peak stays at or below peakMax, and silent tracks are left
// alone. Example: loudness 0.08 and peak 0.6 with a target of 0.16 gives g = 2, so peak 1.2; g
// drops to 0.89 / 0.6, about 1.48, and the RMS ends near 0.119. That is why the effects step
// reports the loudness spread.
void Normalise(Track& t, double rms, double peakMax) {
    double peak;
    SoundingEnd(t, peak);
    double now = Loudness(t);
    if (now <= 0 || peak <= 0) return;
    double g = rms / now;
    if (peak * g > peakMax) g = peakMax / peak;
    for (float& s : t) s = float(s * g);
}

namespace {
// A feedback comb with a one-pole low-pass (store) inside the loop; a higher damp leans on the old
// store and darkens the tail. It returns the sample written buf.size() steps earlier.
struct Comb {
    std::vector<float> buf;
    size_t i = 0;
    float store = 0;
    float run(float x, float feedback, float damp) {
        float y = buf[i];
        store = y * (1 - damp) + store * damp;
        buf[i] = x + store * feedback;
        if (++i == buf.size()) i = 0;
        return y;
    }
};
struct Allpass {
    std::vector<float> buf;
    size_t i = 0;
    float run(float x) {
        float b = buf[i];
        buf[i] = x + b * 0.5f;
        if (++i == buf.size()) i = 0;
        return b - x;
    }
};
// Eight combs run in parallel and are summed, then four allpasses run in series. The spread
// lengthens every delay, so the two sides decorrelate.
struct Side {
    std::vector<Comb> combs;
    std::vector<Allpass> alls;
    explicit Side(int spread) {
        for (int d : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs.push_back({std::vector<float>(d + spread)});
        for (int d : {556, 441, 341, 225}) alls.push_back({std::vector<float>(d + spread)});
    }
    float run(float x, float fb, float damp) {
        float o = 0;
        for (Comb& c : combs) o += c.run(x, fb, damp);
        for (Allpass& a : alls) o = a.run(o);
        return o;
    }
};
}  // namespace

// The mono sum, scaled by 0.015, feeds both sides, and room is the comb feedback. The second pass
// starts with buffers filled by the first, so the tail of the end wraps into the start, as a loop
// needs. Only the first n samples are processed.
void LoopReverb(Track& l, Track& r, double wet, double room) {
    size_t n = std::min(l.size(), r.size());
    Side sl(0), sr(23);
    float fb = float(room), damp = 0.35f;
    Track wl(n), wr(n);
    for (int pass = 0; pass < 2; pass++) {
        for (size_t i = 0; i < n; i++) {
            float x = (l[i] + r[i]) * 0.015f;
            wl[i] = sl.run(x, fb, damp);
            wr[i] = sr.run(x, fb, damp);
        }
    }
    for (size_t i = 0; i < n; i++) {
        l[i] = float(l[i] + wet * wl[i]);
        r[i] = float(r[i] + wet * wr[i]);
    }
}

// Encodes mono, or stereo when right is given; right must be at least as long as left. If the
// encoder refuses the settings, the process exits.
void WriteOgg(const std::string& path, const Track& left, const Track* right, float quality) {
    int channels = right ? 2 : 1;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, kRate, quality) != 0) {
        std::fprintf(stderr, "databuild: vorbis encoder refused %s\n", path.c_str());
        std::exit(1);
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "marindel-databuild");
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4d524e44);  // a fixed serial keeps the bytes stable

    std::vector<uint8_t> bytes;
    auto put = [&](const ogg_page& og) {
        bytes.insert(bytes.end(), og.header, og.header + og.header_len);
        bytes.insert(bytes.end(), og.body, og.body + og.body_len);
    };
    ogg_packet h, hc, hcode;
    // The three header packets are flushed onto their own pages before any audio.
    vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
    ogg_stream_packetin(&os, &h);
    ogg_stream_packetin(&os, &hc);
    ogg_stream_packetin(&os, &hcode);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) put(og);

    // Pulls each finished block, analyses it, passes it through the bitrate manager, and writes
    // out any full pages.
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) put(og);
            }
        }
    };
    size_t n = left.size();
    for (size_t at = 0; at < n; at += 1024) {
        int k = int(std::min<size_t>(1024, n - at));
        float** buf = vorbis_analysis_buffer(&vd, k);
        for (int i = 0; i < k; i++) {
            buf[0][i] = std::clamp(left[at + i], -1.0f, 1.0f);
            if (right) buf[1][i] = std::clamp((*right)[at + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&vd, k);
        drain();
    }
    // Writing zero samples marks the end of the stream, so the encoder emits its last packets; the
    // flush that follows writes the final partial page.
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) put(og);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    WriteBytes(path, bytes);
}

// Writes 16-bit stereo PCM: a 44-byte header, then interleaved frames of 4 bytes. Only the shorter
// track's length is used.
void WriteWav(const std::string& path, const Track& left, const Track& right) {
    size_t n = std::min(left.size(), right.size());
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; i++) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    uint32_t data = uint32_t(n * 4);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts everything after its first 8 bytes: the 36 header bytes plus the data.
    u32(36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(data);
    for (size_t i = 0; i < n; i++) {
        for (float s : {left[i], right[i]}) {
            // Rounds to the nearest step. Example: 0.5 gives floor(16384.0) = 16384, and -1.0
            // gives -32767.
            int v = int(std::floor(std::clamp(double(s), -1.0, 1.0) * 32767.0 + 0.5));
            u16(uint16_t(int16_t(v)));
        }
    }
    WriteBytes(path, b);
}

}  // namespace databuild::snd
