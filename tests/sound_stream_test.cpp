// A long title streams through its decoder's ring buffer: mixed by hand in
// uneven pieces, past the ring's size and round the loop, it sounds sample
// for sample like the whole decoded title; two channels on one title keep
// their own places.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio_mix.h"

namespace marindel {
namespace {

TEST(SoundStream, LoopingTitleMatchesTheWholeDecodeAcrossTheSeam) {
    audiotest::ManualMixing(true);
    Sound m = LoadSound("data/music/titel.ogg", SOUND_LOOP);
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

}  // namespace
}  // namespace marindel
