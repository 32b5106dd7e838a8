// The sound effects and music titles the data builder makes: every file the
// game loads is there and decodes, effects are short and evenly loud, and
// every title loops without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio_mix.h"
#include "shell/easysound.h"

namespace marindel {
namespace {

// Loads every effect and music title with mixing done by hand and reads back their decoded,
// interleaved stereo samples. It checks the length of each effect, the loudness of the effects
// against each other, and the seam where each title loops. Rms measures loudness after trimming
// trailing samples no louder than 1% of the peak, so a quiet tail does not lower an effect's
// level. The fixture clears every loaded effect before mixing is handed back.
double Rms(const std::vector<float>& s) {
    double peak = 0;
    for (float v : s) peak = std::max(peak, double(std::fabs(v)));
    size_t end = s.size();
    while (end > 0 && std::fabs(s[end - 1]) <= peak * 0.01) end--;
    double sum = 0;
    for (size_t i = 0; i < end; i++) sum += double(s[i]) * s[i];
    return end ? std::sqrt(sum / double(end)) : 0.0;
}

class SoundData : public ::testing::Test {
protected:
    void SetUp() override { audiotest::ManualMixing(true); }
    void TearDown() override {
        for (Sound& s : sound) s = nullptr;
        audiotest::ManualMixing(false);
    }
};

TEST_F(SoundData, EveryEffectLoadsIsShortAndEvenlyLoud) {
    initsound();
    EXPECT_EQ(soundpossible, 1);
    double lo = 1e9, hi = 0;
    for (int id = soundmark1; id <= soundbuild; id++) {
        ASSERT_TRUE(sound[id]) << id;
        std::vector<float> s = audiotest::Samples(sound[id]);
        // The samples are interleaved stereo, so size / 2 is the frame count; fewer frames than
        // MixRate means under one second.
        EXPECT_LT(s.size() / 2, size_t(audiotest::MixRate())) << SoundPath(sound[id]);
        double r = Rms(s);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    // The loudest effect's RMS may be at most twice the quietest's.
    EXPECT_LE(hi, 2.0 * lo);
}

TEST_F(SoundData, EveryTitleLoopsWithoutAClick) {
    for (const char* t : {"titel.ogg", "ingame1.ogg", "ingame2.ogg", "ingame3.ogg", "introstory.ogg", "story.wav"}) {
        Sound m = LoadSound(std::string("data/music/") + t, SOUND_LOOP);
        ASSERT_TRUE(m) << t;
        std::vector<float> s = audiotest::Samples(m);
        size_t frames = s.size() / 2;
        // Each title must last more than ten seconds.
        ASSERT_GT(frames, size_t(audiotest::MixRate()) * 10) << t;
        for (int c = 0; c < 2; c++) {
            double step = 0;
            for (size_t i = 1; i < frames; i++) step += std::fabs(s[2 * i + c] - s[2 * i - 2 + c]);
            step /= double(frames - 1);
            // The seam is the jump from the last frame back to the first. It must stay below four
            // times the average step between neighbouring frames, plus 0.001.
            double seam = std::fabs(s[c] - s[2 * (frames - 1) + c]);
            EXPECT_LT(seam, 4 * step + 1e-3) << t << " channel " << c;
        }
    }
}

}  // namespace
}  // namespace marindel
