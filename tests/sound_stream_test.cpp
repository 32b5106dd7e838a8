// A long title (Vorbis, or WAV) streams through its decoder's ring buffer:
// mixed by hand in uneven pieces, past the ring's size and round the loop,
// it sounds sample for sample like the whole decoded title; two channels on
// one title keep their own places. A streamed WAV title gives the very
// samples SDL's converter makes of the whole file.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/audio_mix.h"

namespace marindel {
namespace {

TEST(SoundStream, LoopingTitleMatchesTheWholeDecodeAcrossTheSeam) {
    for (const char* title : {"data/music/titel.ogg", "data/music/story.wav"}) {
        SCOPED_TRACE(title);
        audiotest::ManualMixing(true);
        Sound m = LoadSound(title, SOUND_LOOP);
        ASSERT_TRUE(m);
        std::vector<float> whole = audiotest::Samples(m);
        const size_t total = whole.size() / 2;
        ASSERT_GT(total, size_t(audiotest::MixRate()) * 4);

        int a = PlaySound(m);
        SetChannelPan(a, -1.0);  // left only, at full gain
        // the second channel starts later and plays on the right
        std::vector<float> out;
        const size_t pieces[] = {1000, 4096, 30000, 70001, 513};
        size_t done = 0;
        int b = 0;
        while (done < total + 50000) {
            for (size_t n : pieces) {
                std::vector<float> buf(2 * n);
                audiotest::Mix(buf.data(), int(n));
                out.insert(out.end(), buf.begin(), buf.end());
                done += n;
                if (!b) {
                    b = PlaySound(m);
                    SetChannelPan(b, 1.0);
                }
            }
        }
        const size_t startB = pieces[0];
        long wrongA = 0, wrongB = 0;
        for (size_t i = 0; i < done; i++) {
            if (std::fabs(out[2 * i] - whole[2 * (i % total)]) > 1e-6f) wrongA++;
            if (i >= startB && std::fabs(out[2 * i + 1] - whole[2 * ((i - startB) % total) + 1]) > 1e-6f) wrongB++;
        }
        EXPECT_EQ(wrongA, 0);
        EXPECT_EQ(wrongB, 0);
        EXPECT_TRUE(ChannelPlaying(a));
        StopChannel(a);
        StopChannel(b);
        audiotest::ManualMixing(false);
    }
}

TEST(SoundStream, WavTitleGivesTheSamplesOfTheWholeConversion) {
    const char* file = "data/music/story.wav";
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_NE(SDL_LoadWAV(file, &spec, &buf, &len), nullptr) << SDL_GetError();
    SDL_AudioCVT cvt;
    ASSERT_GE(SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, audiotest::MixRate()), 0);
    std::vector<Uint8> work(size_t(len) * size_t(cvt.len_mult));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = int(len);
    if (cvt.needed) {
        ASSERT_EQ(SDL_ConvertAudio(&cvt), 0);
    }
    std::vector<float> whole(size_t(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float));
    std::memcpy(whole.data(), work.data(), whole.size() * sizeof(float));

    std::vector<float> streamed = audiotest::Samples(LoadSound(file, SOUND_LOOP));
    ASSERT_EQ(streamed.size(), whole.size());
    long wrong = 0;
    for (size_t i = 0; i < whole.size(); i++) wrong += streamed[i] != whole[i];
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace marindel
