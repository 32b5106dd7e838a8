// The audio mixer, driven by hand: known buffers in, output samples checked.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_mix.h"

namespace marindel {
namespace {

// Drives the audio mixer by hand: SetUp calls ManualMixing(true), and Mix asks for a number of
// stereo frames and returns them interleaved, left then right. Ramp and Constant build sounds in
// memory whose samples are known. Each test can therefore predict every output sample after it
// cues or plays a channel and sets its volume and pan. The tests cover gain and pan, summing
// channels, looping, pause and stop, the voice limit, empty handles and the record of sounds
// played.
class Mixer : public ::testing::Test {
protected:
    void SetUp() override { audiotest::ManualMixing(true); }
    void TearDown() override { audiotest::ManualMixing(false); }

    static std::vector<float> Mix(int frames) {
        std::vector<float> out(2 * size_t(frames));
        audiotest::Mix(out.data(), frames);
        return out;
    }
    // A stereo ramp 0.1, 0.2, ... (left) and its negative (right).
    static Sound Ramp(int frames, bool loop) {
        std::vector<float> s;
        for (int i = 0; i < frames; i++) {
            s.push_back(0.1f * float(i + 1));
            s.push_back(-0.1f * float(i + 1));
        }
        return audiotest::MakeSound(s, loop, "ramp");
    }
    static Sound Constant(float v, int frames) {
        return audiotest::MakeSound(std::vector<float>(2 * size_t(frames), v), false, "constant");
    }
};

TEST_F(Mixer, VolumeClampedAndPanKeepsConstantPower) {
    // c is cos(pi/4), about 0.7071, the gain each side gets at centre pan.
    const double c = std::cos(std::numbers::pi / 4);
    struct Case {
        double volume, pan, left, right;
    } cases[] = {
        {1.0, 0.0, 0.5 * c, 0.5 * c},
        {0.5, 0.0, 0.25 * c, 0.25 * c},
        {1.0000004, 0.0, 0.5 * c, 0.5 * c},  // 280 on the game's scale
        {-0.0625, 0.0, 0.0, 0.0},             // the last frame of the quit fade
        {1.0, -1.0, 0.5, 0.0},
        {1.0, 1.0, 0.0, 0.5},
        {1.0, 5.0, 0.0, 0.5},
        {1.0, -0.4352, 0.5 * std::cos((1 - 0.4352) * std::numbers::pi / 4), 0.5 * std::sin((1 - 0.4352) * std::numbers::pi / 4)},
    };
    // Volume is clamped to 0..1, so 1.0000004 acts as 1 and -0.0625 as 0. Pan is clamped to -1..1,
    // and with angle (1 + pan) * pi/4 the left gain is cos(angle) and the right gain sin(angle).
    // For pan -0.4352 the angle is about 0.4436, giving a left of about 0.4516 and a right of
    // about 0.2146 for the 0.5 sample.
    for (const Case& k : cases) {
        audiotest::ManualMixing(true);
        Sound s = Constant(0.5f, 64);
        int ch = CueSound(s);
        PlaySound(s, ch);
        SetChannelVolume(ch, k.volume);
        SetChannelPan(ch, k.pan);
        std::vector<float> out = Mix(4);
        // out[6] and out[7] are the left and right samples of the fourth frame.
        EXPECT_NEAR(out[6], k.left, 1e-6) << k.volume << " " << k.pan;
        EXPECT_NEAR(out[7], k.right, 1e-6) << k.volume << " " << k.pan;
    }
}

TEST_F(Mixer, ChannelsAddUpSoftlyAndACuedChannelIsSilent) {
    Sound a = Constant(0.25f, 16), b = Constant(0.125f, 16);
    int ca = CueSound(a);
    int cb = CueSound(b);
    PlaySound(a, ca);
    SetChannelPan(ca, -1);
    SetChannelPan(cb, -1);
    EXPECT_FALSE(ChannelPlaying(cb));
    // At pan -1 the left channel gets full gain, so only a's 0.25 is heard; the cued b adds
    // nothing.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.25f);
    PlaySound(b, cb);
    // While the total is small, channels add exactly: 0.25 + 0.125 = 0.375.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.375f);

    // Loud effects on top of each other bend below full scale, never past it.
    Sound loud = Constant(0.3f, 16);
    float last = 0.0f;
    for (int i = 0; i < 4; i++) {
        // Four effects at 0.3 would add up to 1.2. Instead, each one raises the level a little
        // less and the sum stays below 1.
        SetChannelPan(PlaySound(loud, 0), -1);
        float now = Mix(1)[0];
        EXPECT_GT(now, last);
        EXPECT_LT(now, 1.0f);
        last = now;
    }
}

TEST_F(Mixer, LoopingSoundWrapsAndPlainSoundEnds) {
    Sound loop = Ramp(3, true), once = Ramp(3, false);
    int cl = PlaySound(loop, 0);
    SetChannelPan(cl, -1);
    std::vector<float> out = Mix(7);
    // The 3-frame looping ramp wraps straight back to 0.1 after 0.3.
    const float want[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (int i = 0; i < 7; i++) EXPECT_FLOAT_EQ(out[2 * i], want[i]) << i;
    StopChannel(cl);

    int co = PlaySound(once, 0);
    SetChannelPan(co, 1);
    out = Mix(5);
    // The right channel plays the negative ramp, then silence once the plain sound has ended.
    const float tail[] = {-0.1f, -0.2f, -0.3f, 0.0f, 0.0f};
    for (int i = 0; i < 5; i++) EXPECT_FLOAT_EQ(out[2 * i + 1], tail[i]) << i;
    EXPECT_FALSE(ChannelPlaying(co));
    EXPECT_EQ(audiotest::LiveChannels(), 0);
}

TEST_F(Mixer, PauseKeepsThePlaceAndStopIsFinal) {
    Sound s = Ramp(8, false);
    int ch = PlaySound(s, 0);
    SetChannelPan(ch, -1);
    Mix(2);
    PauseChannel(ch);
    EXPECT_FALSE(ChannelPlaying(ch));
    EXPECT_FLOAT_EQ(Mix(3)[0], 0.0f);
    ResumeChannel(ch);
    EXPECT_TRUE(ChannelPlaying(ch));
    // Two frames played before the pause, so resuming gives the third sample, 0.3, even though
    // three frames were mixed in between.
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.3f);

    StopChannel(ch);
    // Resuming a stopped channel neither restarts it nor makes it heard.
    ResumeChannel(ch);
    EXPECT_FALSE(ChannelPlaying(ch));
    EXPECT_FLOAT_EQ(Mix(1)[0], 0.0f);
    PauseChannel(ch);
    StopChannel(ch);
    EXPECT_FALSE(ChannelPlaying(ch));
}

TEST_F(Mixer, SafetyValveTakesTheOldestEffectNeverTheMusic) {
    Sound effect = Constant(0.0f, 1000);
    int music = PlaySound(audiotest::MakeSound(std::vector<float>(200, 0.0f), true, "tune"), 0);
    std::vector<int> effects;
    // Ten more effects than the voice limit are started, which forces the limit to drop channels.
    for (int i = 0; i < audiotest::VoiceLimit() + 10; i++) effects.push_back(PlaySound(effect, 0));
    EXPECT_LE(audiotest::LiveChannels(), audiotest::VoiceLimit());
    EXPECT_TRUE(ChannelPlaying(music));
    EXPECT_FALSE(ChannelPlaying(effects.front()));
    EXPECT_TRUE(ChannelPlaying(effects.back()));
    StopChannel(effects.front());
    // Changing the volume of a dropped channel does not bring it back.
    SetChannelVolume(effects.front(), 0.5);
    EXPECT_FALSE(ChannelPlaying(effects.front()));
}

TEST_F(Mixer, EmptyHandlePlaysNothingAndMissingFileIsRecorded) {
    Sound none = LoadSound("data/sound/no-such-effect.ogg", 0);
    EXPECT_FALSE(none);
    // An empty handle gives channel 0 from both CueSound and PlaySound.
    EXPECT_EQ(CueSound(none), 0);
    EXPECT_EQ(PlaySound(none, 0), 0);
    bool recorded = false;
    for (const std::string& m : MissingFiles()) recorded |= m == "data/sound/no-such-effect.ogg";
    EXPECT_TRUE(recorded);
}

TEST_F(Mixer, BatchRecordsTheFinalVolumeAndPan) {
    Sound s = Constant(0.5f, 8);
    size_t before = SoundsPlayed().size();
    {
        // Inside the batch, the play is recorded with the volume and pan it has when the batch
        // ends. The plain play outside it is recorded at play time with volume 1.0, so the later
        // 0.75 does not show.
        AudioBatch batch;
        int ch = CueSound(s);
        PlaySound(s, ch);
        SetChannelVolume(ch, 0.25);
        SetChannelPan(ch, 0.5);
    }
    int plain = PlaySound(s, 0);
    SetChannelVolume(plain, 0.75);
    ASSERT_EQ(SoundsPlayed().size(), before + 2);
    EXPECT_EQ(SoundsPlayed()[before].file, "constant");
    EXPECT_DOUBLE_EQ(SoundsPlayed()[before].volume, 0.25);
    EXPECT_DOUBLE_EQ(SoundsPlayed()[before].pan, 0.5);
    EXPECT_DOUBLE_EQ(SoundsPlayed()[before + 1].volume, 1.0);
}

}  // namespace
}  // namespace marindel
