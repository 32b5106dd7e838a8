// Audio: decoding (Ogg Vorbis, WAV), the channels and our own stereo mixer.
//
// One SDL audio device plays float stereo at 44100 Hz; the device callback
// only mixes what is already decoded. Every change to the channel list is
// made on the game's thread under the device lock. Effects are decoded
// whole when loaded. A long title (Vorbis, or WAV of 16-bit samples at the
// mixer's rate) is streamed: loading only reads its length, and each channel that plays it gets its own decoder thread
// filling a short ring buffer ahead of the mixer (the mixer waits in
// silence should it ever catch up with the decoder). Without an audio
// device the channels play into a null sink that advances them by the
// platform clock (the virtual one in the headless harness), so handles,
// playing states and the harness's record behave the same; a streamed
// title then needs no decoding at all.
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_mix.h"
#include "platform/internal.h"

namespace marindel {

namespace {

constexpr int kRate = 44100;
// Safety valve only: normal play stays far below it.
constexpr int kVoiceLimit = 256;
// Longer titles are cut here (a broken header must not ask for gigabytes).
constexpr size_t kMaxFrames = size_t(kRate) * 600;
// Vorbis files longer than this are streamed.
constexpr size_t kStreamAbove = size_t(kRate) * 3;
// The ring buffer of a streamed title, in frames (about 0.75 s).
constexpr size_t kRingFrames = 32768;

// Decoded samples: interleaved stereo at kRate. The buffer is sized once;
// `ready` frames of it are valid, and once `complete` is set `total` is
// final. A streamed title keeps no samples here, only its file and length.
struct Pcm {
    std::vector<float> data;
    std::atomic<size_t> ready{0};
    std::atomic<size_t> total{0};
    std::atomic<bool> complete{false};
    std::string streamFile;  // non-empty: streamed
    // a streamed WAV title (16-bit samples): where its samples start, and
    // its channels (0: a Vorbis title)
    size_t wavData = 0;
    int wavChannels = 0;
};

bool DecodeSome(OggVorbis_File& vf, float* out, size_t& at, size_t upto);

void CloseVorbis(OggVorbis_File* vf) {
    ov_clear(vf);
    delete vf;
}

// Reads a streamed title from its file as stereo float at kRate: a Vorbis
// title through its decoder, a WAV title's 16-bit samples as they stand.
class TitleReader {
public:
    explicit TitleReader(const Pcm& p) : wavData_(p.wavData), wavChannels_(p.wavChannels) {
        if (wavChannels_ > 0) {
            f_ = std::fopen(p.streamFile.c_str(), "rb");
            ok_ = f_ && Rewind();
        } else {
            ok_ = ov_fopen(p.streamFile.c_str(), &vf_) == 0;
        }
    }
    ~TitleReader() {
        if (f_) std::fclose(f_);
        else if (ok_) ov_clear(&vf_);
    }
    TitleReader(const TitleReader&) = delete;
    TitleReader& operator=(const TitleReader&) = delete;
    bool ok() const { return ok_; }

    // Into out (stereo) from frame `at` until `upto`, the end, or an error.
    // True while more remains.
    bool Read(float* out, size_t& at, size_t upto) {
        if (wavChannels_ == 0) return DecodeSome(vf_, out, at, upto);
        const size_t frameBytes = 2 * size_t(wavChannels_);
        uint8_t buf[2 * 2 * 4096];
        while (at < upto) {
            const size_t want = std::min<size_t>(4096, upto - at);
            const size_t got = std::fread(buf, frameBytes, want, f_);
            for (size_t k = 0; k < got; k++) {
                const uint8_t* b = buf + k * frameBytes;
                const float l = float(int16_t(uint16_t(b[0] | b[1] << 8))) * (1.0f / 32768.0f);
                out[2 * (at + k)] = l;
                out[2 * (at + k) + 1] = wavChannels_ > 1 ? float(int16_t(uint16_t(b[2] | b[3] << 8))) * (1.0f / 32768.0f) : l;
            }
            at += got;
            if (got < want) return false;
        }
        return true;
    }

    bool Rewind() {
        if (wavChannels_ > 0) return std::fseek(f_, long(wavData_), SEEK_SET) == 0;
        return ov_pcm_seek(&vf_, 0) == 0;
    }

private:
    OggVorbis_File vf_{};
    std::FILE* f_ = nullptr;
    size_t wavData_;
    int wavChannels_;
    bool ok_ = false;
};

// One channel's decoder of a streamed title: a thread decodes into a ring
// buffer ahead of the mixer, starting over at the end when the channel
// loops. `written` and `read` count frames since the start and only grow.
struct Stream {
    std::vector<float> ring = std::vector<float>(2 * kRingFrames);
    std::atomic<uint64_t> written{0};
    std::atomic<uint64_t> read{0};
    std::atomic<bool> ended{false};  // no more frames will come
    std::atomic<bool> quit{false};
    std::thread thread;

    Stream(std::shared_ptr<const Pcm> title, bool loop) {
        thread = std::thread([this, title, loop] { Run(*title, loop); });
    }
    ~Stream() {
        quit = true;
        if (thread.joinable()) thread.join();
    }

    // Each pass plays the title's `total` frames (or up to its real end).
    void Run(const Pcm& title, bool loop) {
        TitleReader in(title);
        if (!in.ok()) {
            ended = true;
            return;
        }
        const size_t total = title.total.load();
        std::vector<float> chunk(2 * 4096);
        bool any = false;
        size_t inPass = 0;
        while (!quit.load(std::memory_order_relaxed)) {
            uint64_t w = written.load(std::memory_order_relaxed);
            uint64_t room = kRingFrames - (w - read.load(std::memory_order_acquire));
            if (room < 4096) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            size_t got = 0;
            bool more = in.Read(chunk.data(), got, std::min<size_t>(4096, total - inPass));
            inPass += got;
            more = more && inPass < total;
            for (size_t k = 0; k < got; k++) {
                size_t at = size_t((w + k) % kRingFrames);
                ring[2 * at] = chunk[2 * k];
                ring[2 * at + 1] = chunk[2 * k + 1];
            }
            any = any || got > 0;
            written.store(w + got, std::memory_order_release);
            if (!more) {
                if (!loop || !any || !in.Rewind()) break;
                inPass = 0;
            }
        }
        ended.store(true, std::memory_order_release);
    }
};

}  // namespace

struct SoundRec {
    std::string path;
    bool loop = false;
    std::shared_ptr<Pcm> pcm;
};

namespace {

enum class ChState { Cued, Playing, Paused, Stopped, Finished };

struct Channel {
    int handle = 0;
    std::shared_ptr<Pcm> pcm;
    std::shared_ptr<Stream> stream;  // decoder of a streamed title, with a device
    std::string file;
    bool loop = false;
    ChState state = ChState::Cued;
    size_t pos = 0;
    double volume = 1.0;
    double pan = 0.0;
    uint64_t started = 0;  // order of starting, for the safety valve
};

bool Live(const Channel& c) {
    return c.state == ChState::Cued || c.state == ChState::Playing || c.state == ChState::Paused;
}

struct Mixer {
    SDL_AudioDeviceID dev = 0;
    bool triedDevice = false;
    bool manual = false;
    std::vector<Channel> chans;
    int nextHandle = 1;
    uint64_t seq = 0;
    int batchDepth = 0;
    std::vector<int> batchStarted;
    int64_t nullClock = 0;  // microseconds of the platform clock
    bool nullClockSet = false;

    // Effects are decoded by one background thread, in the order loaded.
    struct Job {
        std::shared_ptr<Pcm> pcm;
        OggVorbis_File* vf;
    };
    std::mutex jobsLock;
    std::condition_variable jobsWake;
    std::deque<Job> jobs;
    std::thread decoder;
    bool quit = false;  // under jobsLock

    ~Mixer() {
        {
            std::lock_guard<std::mutex> g(jobsLock);
            quit = true;
        }
        jobsWake.notify_all();
        if (decoder.joinable()) decoder.join();
        for (Job& j : jobs) CloseVorbis(j.vf);
        if (dev) SDL_CloseAudioDevice(dev);
        dev = 0;
    }
};

Mixer& M() {
    static Mixer m;
    return m;
}

struct DeviceLock {
    SDL_AudioDeviceID dev;
    DeviceLock() : dev(M().dev) {
        if (dev) SDL_LockAudioDevice(dev);
    }
    ~DeviceLock() {
        if (dev) SDL_UnlockAudioDevice(dev);
    }
};

double Clamp01(double v) {
    if (!(v > 0.0)) return 0.0;
    return v > 1.0 ? 1.0 : v;
}

double ClampPan(double p) {
    if (!(p > -1.0)) return p != p ? 0.0 : -1.0;
    return p > 1.0 ? 1.0 : p;
}

// A streamed channel: mixes what its decoder has ready; without a decoder
// (the null sink) it only advances by the clock.
void MixStream(Channel& c, float* out, size_t frames, float gl, float gr) {
    const size_t total = c.pcm->total.load(std::memory_order_relaxed);
    if (!c.stream || !out) {
        c.pos += frames;
        if (c.pos >= total) {
            if (c.loop && total > 0) c.pos %= total;
            else c.state = ChState::Finished, c.pos = total;
        }
        return;
    }
    Stream& st = *c.stream;
    size_t i = 0;
    while (i < frames) {
        uint64_t r = st.read.load(std::memory_order_relaxed);
        bool ended = st.ended.load(std::memory_order_acquire);
        uint64_t avail = st.written.load(std::memory_order_acquire) - r;
        if (avail == 0) {
            if (ended) {
                c.state = ChState::Finished;  // a title that does not loop is over
                return;
            }
            // mixing by hand (tests) waits for the decoder, so each call is exact
            if (!M().manual) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        size_t n = size_t(std::min<uint64_t>(avail, frames - i));
        for (size_t k = 0; k < n; k++) {
            size_t at = size_t((r + k) % kRingFrames);
            out[2 * (i + k)] += st.ring[2 * at] * gl;
            out[2 * (i + k) + 1] += st.ring[2 * at + 1] * gr;
        }
        st.read.store(r + n, std::memory_order_release);
        c.pos = total ? size_t((uint64_t(c.pos) + n) % total) : 0;
        i += n;
    }
}

// Mixes (or, with out == nullptr, only advances) one channel over `frames`.
void MixChannel(Channel& c, float* out, size_t frames) {
    if (c.state != ChState::Playing || !c.pcm) return;
    const Pcm& p = *c.pcm;
    // Volume clamped to 0..1; constant-power pan.
    double v = Clamp01(c.volume);
    double angle = (ClampPan(c.pan) + 1.0) * (std::numbers::pi / 4.0);
    float gl = float(v * std::cos(angle));
    float gr = float(v * std::sin(angle));
    if (!p.streamFile.empty()) {
        MixStream(c, out, frames, gl, gr);
        return;
    }
    size_t i = 0;
    while (i < frames) {
        bool complete = p.complete.load(std::memory_order_acquire);
        size_t end = complete ? p.total.load(std::memory_order_relaxed) : p.ready.load(std::memory_order_acquire);
        if (c.pos >= end) {
            if (!complete) {
                // the decoder is behind: silence for now, except where no
                // one listens (the null sink, mixing by hand), which waits
                // so that a replay advances its channels the same
                if (out && !M().manual) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            if (c.loop && end > 0) {
                c.pos = 0;
                continue;
            }
            c.state = ChState::Finished;
            break;
        }
        size_t n = std::min(frames - i, end - c.pos);
        if (out) {
            const float* src = p.data.data() + 2 * c.pos;
            float* dst = out + 2 * i;
            for (size_t k = 0; k < n; k++) {
                dst[2 * k] += src[2 * k] * gl;
                dst[2 * k + 1] += src[2 * k + 1] * gr;
            }
        }
        c.pos += n;
        i += n;
    }
}

void MixAll(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (Channel& c : M().chans) MixChannel(c, out, frames);
    // Many effects at once: above 0.8 the sum bends softly toward 1
    // instead of clipping.
    for (size_t i = 0; i < 2 * frames; i++) {
        float x = out[i];
        if (x > 0.8f) out[i] = 0.8f + 0.2f * std::tanh((x - 0.8f) * 5.0f);
        else if (x < -0.8f) out[i] = -0.8f - 0.2f * std::tanh((-x - 0.8f) * 5.0f);
    }
}

void Callback(void*, Uint8* stream, int len) {
    MixAll(reinterpret_cast<float*>(stream), size_t(len) / (2 * sizeof(float)));
}

void OpenDevice() {
    Mixer& m = M();
    if (m.triedDevice || m.manual) return;
    m.triedDevice = true;
    // The headless harness on its virtual clock plays into the null sink,
    // which then runs on that clock: a replay hears the same.
    if (plat::VirtualClock()) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Callback;
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) return;  // null sink
    m.dev = dev;
    SDL_PauseAudioDevice(dev, 0);
}

// Without a device the channels run on by the clock.
void AdvanceNullSink() {
    Mixer& m = M();
    if (m.dev || m.manual) return;
    int64_t now = plat::NowMicros();
    if (!m.nullClockSet) {
        m.nullClock = now;
        m.nullClockSet = true;
        return;
    }
    size_t frames = size_t(double(now - m.nullClock) * kRate / 1e6);
    if (now <= m.nullClock || frames == 0) return;
    // keep the remainder so no time is lost between calls
    m.nullClock += int64_t(double(frames) * 1e6 / kRate);
    for (Channel& c : m.chans) MixChannel(c, nullptr, frames);
}

// Game-thread housekeeping at every audio call: open the device once, run
// the null sink, and reclaim channels that ended. Their samples are freed
// after the device lock is released.
void Service() {
    OpenDevice();
    AdvanceNullSink();
    std::vector<std::shared_ptr<Pcm>> drop;
    std::vector<std::shared_ptr<Stream>> dropStreams;  // their threads end outside the lock
    {
        DeviceLock lock;
        auto& v = M().chans;
        auto it = std::remove_if(v.begin(), v.end(), [&](Channel& c) {
            if (Live(c)) return false;
            drop.push_back(std::move(c.pcm));
            dropStreams.push_back(std::move(c.stream));
            return true;
        });
        v.erase(it, v.end());
    }
}

Channel* Find(int handle) {
    if (handle == 0) return nullptr;
    for (Channel& c : M().chans)
        if (c.handle == handle) return &c;
    return nullptr;
}

// Makes room for one more channel: the oldest effect gives way; a looping
// title is never taken.
void Valve(int keep) {
    auto& v = M().chans;
    int live = 0;
    for (const Channel& c : v) live += Live(c) ? 1 : 0;
    while (live >= kVoiceLimit) {
        Channel* oldest = nullptr;
        for (Channel& c : v)
            if (Live(c) && !c.loop && c.handle != keep && (!oldest || c.started < oldest->started)) oldest = &c;
        if (!oldest) return;
        oldest->state = ChState::Stopped;
        live--;
    }
}

void Record(const Channel& c) { RecordSoundPlayed(c.file, c.volume, c.pan); }

// A channel starting a sound from its beginning: a streamed title gets a
// fresh decoder when there is a device to hear it. The old decoder is
// handed back so that its thread ends outside the device lock.
std::shared_ptr<Stream> Restart(Channel& c) {
    std::shared_ptr<Stream> old = std::move(c.stream);
    c.pos = 0;
    if (c.pcm && !c.pcm->streamFile.empty() && (M().dev || M().manual))
        c.stream = std::make_shared<Stream>(c.pcm, c.loop);
    return old;
}

// ---------------------------------------------------------------- decoding

// Decodes into out (stereo) from frame `at` until `upto`, the end, or an
// error. True while more remains.
bool DecodeSome(OggVorbis_File& vf, float* out, size_t& at, size_t upto) {
    int holes = 0;
    while (at < upto) {
        float** pcm = nullptr;
        int bitstream = 0;
        long n = ov_read_float(&vf, &pcm, int(std::min<size_t>(4096, upto - at)), &bitstream);
        if (n == OV_HOLE && ++holes < 64) continue;
        if (n <= 0) return false;
        vorbis_info* info = ov_info(&vf, bitstream);
        int channels = info ? info->channels : 1;
        size_t take = std::min(size_t(n), upto - at);
        for (size_t k = 0; k < take; k++) {
            float l = pcm[0][k];
            out[2 * (at + k)] = l;
            out[2 * (at + k) + 1] = channels > 1 ? pcm[1][k] : l;
        }
        at += take;
    }
    return true;
}

void Finish(Pcm& p) {
    p.total.store(p.ready.load(std::memory_order_relaxed), std::memory_order_relaxed);
    p.complete.store(true, std::memory_order_release);
}

// Converts any SDL-described samples to our stereo float at kRate.
std::shared_ptr<Pcm> Convert(SDL_AudioFormat fmt, int channels, int rate, const Uint8* data, size_t bytes) {
    if (channels < 1 || channels > 8 || rate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fmt, Uint8(channels), rate, AUDIO_F32SYS, 2, kRate) < 0) return nullptr;
    size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(fmt) / 8) * size_t(channels);
    if (frameBytes == 0) return nullptr;
    size_t maxIn = size_t(double(kMaxFrames) * rate / kRate) * frameBytes;
    bytes = std::min(bytes - bytes % frameBytes, maxIn);
    // converted in place, in the buffer the samples are then kept in
    auto p = std::make_shared<Pcm>();
    p->data.resize((bytes * size_t(cvt.len_mult) + 64 + sizeof(float) - 1) / sizeof(float));
    Uint8* buf = reinterpret_cast<Uint8*>(p->data.data());
    if (bytes) std::memcpy(buf, data, bytes);
    cvt.buf = buf;
    cvt.len = int(bytes);
    if (cvt.needed && bytes && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : bytes;
    size_t frames = outBytes / (2 * sizeof(float));
    p->data.resize(2 * frames);
    if (p->data.capacity() > p->data.size() + p->data.size() / 8) p->data.shrink_to_fit();
    p->ready = frames;
    Finish(*p);
    return p;
}

void DecoderLoop() {
    Mixer& m = M();
    for (;;) {
        Mixer::Job job;
        {
            std::unique_lock<std::mutex> g(m.jobsLock);
            m.jobsWake.wait(g, [&] { return m.quit || !m.jobs.empty(); });
            if (m.quit) return;
            job = m.jobs.front();
            m.jobs.pop_front();
        }
        Pcm& p = *job.pcm;
        size_t at = 0, cap = p.data.size() / 2;
        // in pieces, so the mixer may start on the first ones
        while (at < cap) {
            size_t before = at;
            bool more = DecodeSome(*job.vf, p.data.data(), at, std::min(cap, at + size_t(8192)));
            p.ready.store(at, std::memory_order_release);
            if (!more || at == before) break;
        }
        CloseVorbis(job.vf);
        p.total.store(at, std::memory_order_relaxed);
        p.complete.store(true, std::memory_order_release);
    }
}

// Hands a sized effect to the background decoder.
void Decode(std::shared_ptr<Pcm> p, OggVorbis_File* vf) {
    Mixer& m = M();
    {
        std::lock_guard<std::mutex> g(m.jobsLock);
        m.jobs.push_back({std::move(p), vf});
        if (!m.decoder.joinable()) m.decoder = std::thread(DecoderLoop);
    }
    m.jobsWake.notify_one();
}

std::shared_ptr<Pcm> LoadVorbis(const std::string& file) {
    auto* vf = new OggVorbis_File;
    if (ov_fopen(file.c_str(), vf) != 0) {
        delete vf;
        return nullptr;
    }
    vorbis_info* info = ov_info(vf, -1);
    ogg_int64_t total = ov_pcm_total(vf, -1);
    if (!info || info->channels < 1) {
        ov_clear(vf);
        delete vf;
        return nullptr;
    }
    if (info->rate == kRate && total >= 0) {
        auto p = std::make_shared<Pcm>();
        size_t frames = std::min(size_t(total), kMaxFrames);
        if (frames > kStreamAbove && info->channels <= 2) {
            p->streamFile = file;
            p->ready = frames;
        } else if (frames > 0) {
            // an effect: decoded in the background, in place
            p->data.resize(2 * frames);
            p->total = frames;
            Decode(p, vf);
            return p;
        }
        CloseVorbis(vf);
        Finish(*p);
        if (p->total == 0) return nullptr;
        return p;
    }
    // Another rate: decode whole and convert.
    std::vector<float> raw;
    int channels = std::min(info->channels, 2);
    long rate = info->rate;
    size_t maxFrames = size_t(double(kMaxFrames) * double(rate) / kRate);
    int holes = 0;
    for (;;) {
        float** pcm = nullptr;
        int bitstream = 0;
        long n = ov_read_float(vf, &pcm, 4096, &bitstream);
        if (n == OV_HOLE && ++holes < 64) continue;
        if (n <= 0) break;
        vorbis_info* bi = ov_info(vf, bitstream);
        int bc = bi ? bi->channels : 1;
        for (long k = 0; k < n; k++) {
            raw.push_back(pcm[0][k]);
            if (channels > 1) raw.push_back(bc > 1 ? pcm[1][k] : pcm[0][k]);
        }
        if (raw.size() / size_t(channels) >= maxFrames) break;
    }
    ov_clear(vf);
    delete vf;
    if (raw.empty()) return nullptr;
    return Convert(AUDIO_F32SYS, channels, int(rate), reinterpret_cast<const Uint8*>(raw.data()),
                   raw.size() * sizeof(float));
}

// A long WAV title of 16-bit samples at the mixer's rate is streamed like a
// long Vorbis title: loading only reads where its samples are.
std::shared_ptr<Pcm> StreamedWav(const std::string& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return nullptr;
    uint8_t head[12];
    bool fmtOk = false, found = false;
    int channels = 0;
    size_t dataAt = 0, dataBytes = 0;
    if (std::fread(head, 1, 12, f) == 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        uint8_t ch[8];
        while (!found && std::fread(ch, 1, 8, f) == 8) {
            const uint32_t size = plat::Le32(ch + 4);
            long skip = long(size) + long(size & 1);
            if (std::memcmp(ch, "fmt ", 4) == 0 && size >= 16) {
                uint8_t fmt[16];
                if (std::fread(fmt, 1, 16, f) != 16) break;
                skip -= 16;
                channels = int(plat::Le16(fmt + 2));
                fmtOk = plat::Le16(fmt) == 1 && (channels == 1 || channels == 2) && plat::Le32(fmt + 4) == uint32_t(kRate) &&
                        plat::Le16(fmt + 14) == 16;
            } else if (std::memcmp(ch, "data", 4) == 0) {
                found = true;
                const long at = std::ftell(f);
                if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) break;
                const long end = std::ftell(f);
                dataAt = size_t(at);
                dataBytes = std::min<size_t>(size, end > at ? size_t(end - at) : 0);  // a cut file plays what it holds
                break;
            }
            if (std::fseek(f, skip, SEEK_CUR) != 0) break;
        }
    }
    std::fclose(f);
    if (!found || !fmtOk) return nullptr;
    const size_t frames = std::min(dataBytes / (2 * size_t(channels)), kMaxFrames);
    if (frames <= kStreamAbove) return nullptr;
    auto p = std::make_shared<Pcm>();
    p->streamFile = file;
    p->wavData = dataAt;
    p->wavChannels = channels;
    p->ready = frames;
    Finish(*p);
    return p;
}

std::shared_ptr<Pcm> LoadWav(const std::string& file) {
    if (auto p = StreamedWav(file)) return p;
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) return nullptr;
    auto p = Convert(spec.format, spec.channels, spec.freq, buf, len);
    SDL_FreeWAV(buf);
    if (p && p->total == 0) return nullptr;
    return p;
}

}  // namespace

// ---------------------------------------------------------------- interface

Sound LoadSound(const std::string& path, int flags) {
    Service();
    std::string file = ResolvePath(path);
    std::shared_ptr<Pcm> pcm;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        char magic[4] = {0, 0, 0, 0};
        size_t got = std::fread(magic, 1, 4, f);
        std::fclose(f);
        if (got == 4 && std::memcmp(magic, "OggS", 4) == 0) pcm = LoadVorbis(file);
        else if (got == 4 && std::memcmp(magic, "RIFF", 4) == 0) pcm = LoadWav(file);
    }
    if (!pcm) {
        plat::RecordMissing(path);
        return nullptr;
    }
    auto s = std::make_shared<SoundRec>();
    s->path = path;
    s->loop = (flags & SOUND_LOOP) != 0;
    s->pcm = std::move(pcm);
    return s;
}

int AllocChannel() {
    Service();
    return M().nextHandle++;
}

int CueSound(const Sound& s) {
    if (!s) return 0;
    Service();
    Mixer& m = M();
    DeviceLock lock;
    int handle = m.nextHandle++;
    Valve(handle);
    Channel c;
    c.handle = handle;
    c.pcm = s->pcm;
    c.file = s->path;
    c.loop = s->loop;
    c.state = ChState::Cued;
    c.started = m.seq++;
    Restart(c);
    m.chans.push_back(std::move(c));
    return handle;
}

int PlaySound(const Sound& s, int channel) {
    if (!s) return 0;
    Service();
    Mixer& m = M();
    std::shared_ptr<Stream> old;  // ends after the lock is released
    DeviceLock lock;
    Channel* c = Find(channel);
    if (c && c->state == ChState::Cued && c->pcm == s->pcm) {
        c->state = ChState::Playing;
    } else {
        if (!c) {
            int handle = channel ? channel : m.nextHandle++;
            Valve(handle);
            m.chans.push_back(Channel{});
            c = &m.chans.back();
            c->handle = handle;
        }
        c->pcm = s->pcm;
        c->file = s->path;
        c->loop = s->loop;
        old = Restart(*c);
        c->state = ChState::Playing;
        c->started = m.seq++;
    }
    if (m.batchDepth > 0) m.batchStarted.push_back(c->handle);
    else Record(*c);
    return c->handle;
}

void SetChannelVolume(int channel, double v) {
    DeviceLock lock;
    if (Channel* c = Find(channel)) c->volume = v;
}

void SetChannelPan(int channel, double pan) {
    DeviceLock lock;
    if (Channel* c = Find(channel)) c->pan = pan;
}

void PauseChannel(int channel) {
    AdvanceNullSink();
    DeviceLock lock;
    if (Channel* c = Find(channel))
        if (c->state == ChState::Playing) c->state = ChState::Paused;
}

void ResumeChannel(int channel) {
    AdvanceNullSink();
    DeviceLock lock;
    if (Channel* c = Find(channel))
        if (c->state == ChState::Paused || c->state == ChState::Cued) c->state = ChState::Playing;
}

void StopChannel(int channel) {
    DeviceLock lock;
    if (Channel* c = Find(channel))
        if (Live(*c)) c->state = ChState::Stopped;
}

bool ChannelPlaying(int channel) {
    AdvanceNullSink();
    DeviceLock lock;
    Channel* c = Find(channel);
    return c && c->state == ChState::Playing;
}

std::string SoundPath(const Sound& s) { return s ? s->path : std::string(); }

AudioBatch::AudioBatch() {
    Service();
    Mixer& m = M();
    if (m.dev) SDL_LockAudioDevice(m.dev);
    m.batchDepth++;
}

AudioBatch::~AudioBatch() {
    Mixer& m = M();
    m.batchDepth--;
    if (m.batchDepth == 0) {
        for (int h : m.batchStarted)
            if (Channel* c = Find(h)) Record(*c);
        m.batchStarted.clear();
    }
    if (m.dev) SDL_UnlockAudioDevice(m.dev);
}

// ---------------------------------------------------------------- tests

namespace audiotest {

void ManualMixing(bool on) {
    Mixer& m = M();
    if (m.dev) SDL_CloseAudioDevice(m.dev);
    m.dev = 0;
    m.manual = on;
    m.triedDevice = false;
    m.nullClockSet = false;
    m.chans.clear();
}

int MixRate() { return kRate; }

Sound MakeSound(const std::vector<float>& stereo, bool loop, const std::string& name) {
    auto p = std::make_shared<Pcm>();
    p->data = stereo;
    p->data.resize(stereo.size() & ~size_t(1));
    p->ready = p->data.size() / 2;
    Finish(*p);
    auto s = std::make_shared<SoundRec>();
    s->path = name;
    s->loop = loop;
    s->pcm = std::move(p);
    return s;
}

void Mix(float* out, int frames) {
    DeviceLock lock;
    MixAll(out, size_t(std::max(frames, 0)));
}

long ChannelPosition(int channel) {
    DeviceLock lock;
    Channel* c = Find(channel);
    return c ? long(c->pos) : -1;
}

double ChannelVolume(int channel) {
    DeviceLock lock;
    Channel* c = Find(channel);
    return c ? c->volume : 0.0;
}

double ChannelPan(int channel) {
    DeviceLock lock;
    Channel* c = Find(channel);
    return c ? c->pan : 0.0;
}

std::vector<float> Samples(const Sound& s) {
    if (!s || !s->pcm) return {};
    const Pcm& p = *s->pcm;
    if (!p.streamFile.empty()) {
        TitleReader in(p);
        if (!in.ok()) return {};
        std::vector<float> out(2 * p.total.load());
        size_t at = 0;
        in.Read(out.data(), at, p.total.load());
        out.resize(2 * at);
        return out;
    }
    while (!p.complete.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return std::vector<float>(p.data.begin(), p.data.begin() + std::ptrdiff_t(2 * p.total.load()));
}

int LiveChannels() {
    DeviceLock lock;
    int n = 0;
    for (const Channel& c : M().chans) n += Live(c) ? 1 : 0;
    return n;
}

int VoiceLimit() { return kVoiceLimit; }

}  // namespace audiotest

}  // namespace marindel
