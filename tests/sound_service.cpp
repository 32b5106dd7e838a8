// The game's sound service: effect volume and pan, the music ramp, the fade
// dimming, resuming after a pause and restarting a title.
#include <gtest/gtest.h>

#include <vector>

#include "match3/game.h"
#include "platform/audio_mix.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {
namespace {

// Tests the game's sound layer on top of the mixer. PlayS plays effects, and sounds() runs once
// per frame for the music ramp, the fade dimming and the pause. musicundimmed says which screen
// changes keep the music at full volume, and playmusic starts titles. SetUp mixes by hand, clears
// every effect and the music, and allocates fresh music and effect channels. It also puts the
// screen globals at rest on the menu, with no pause and every volume at 280, the top of the game's
// scale.
class SoundService : public ::testing::Test {
protected:
    void SetUp() override {
        audiotest::ManualMixing(true);
        for (Sound& s : sound) s = nullptr;
        music = nullptr;
        musicchannel = AllocChannel();
        soundchannel = AllocChannel();
        show = menu;
        showalt = menu;
        fadeshow = menu;
        fadecolor = 256;
        winrun = 0;
        pause = -1;
        soundlaut = 280;
        musiklaut = 280;
        musiklautsoll = 280;
    }
    void TearDown() override {
        for (Sound& s : sound) s = nullptr;
        music = nullptr;
        audiotest::ManualMixing(false);
    }
    // 1000 stereo frames, all at 0.25.
    static Sound Tone(bool loop) { return audiotest::MakeSound(std::vector<float>(2000, 0.25f), loop, "tone"); }
    static void Mix(int frames) {
        std::vector<float> out(2 * size_t(frames));
        audiotest::Mix(out.data(), frames);
    }
};

TEST_F(SoundService, PlaySSetsVolumeAndPanFromTheSettings) {
    struct Case {
        int laut, id, x;
        bool plays;
        double volume, pan;
    } cases[] = {
        {10, soundturnup, 512, false, 0, 0},
        {11, soundturnup, 512, true, 11 * 0.00357143, 0},
        {280, soundlaypart, 512, true, 0.5000002, 0},
        {280, soundmark1, 0, true, 0.8000003, -0.4352},
        {280, soundmark2, 1024, true, 0.8000003, 0.4352},
        {280, soundbutton1, 612, true, 1.0000004, 0.085},
    };
    // The volume is laut * 0.00357143 times an effect's own factor: 280 gives 1.0000004, or half
    // and 0.8 of that for the other effects here, and laut 10 plays nothing. Pan is (x - 512) /
    // 512 * 0.4352, so x 612 gives 0.085 and 0 or 1024 gives the extremes.
    for (const Case& k : cases) {
        sound[k.id] = Tone(false);
        soundlaut = k.laut;
        int before = soundchannel;
        size_t records = SoundsPlayed().size();
        PlayS(k.id, k.x);
        if (!k.plays) {
            // An effect that is not played keeps the last channel and adds no record.
            EXPECT_EQ(soundchannel, before);
            EXPECT_EQ(SoundsPlayed().size(), records);
            continue;
        }
        EXPECT_NE(soundchannel, before);
        EXPECT_TRUE(ChannelPlaying(soundchannel));
        EXPECT_NEAR(audiotest::ChannelVolume(soundchannel), k.volume, 1e-6) << k.id;
        EXPECT_NEAR(audiotest::ChannelPan(soundchannel), k.pan, 1e-6) << k.id;
        ASSERT_EQ(SoundsPlayed().size(), records + 1);
        EXPECT_NEAR(SoundsPlayed().back().volume, k.volume, 1e-6);
        EXPECT_NEAR(SoundsPlayed().back().pan, k.pan, 1e-6);
    }
}

TEST_F(SoundService, EffectsOverlapAndAMissingOneKeepsTheLastChannel) {
    sound[soundhint] = Tone(false);
    sound[soundbomb] = Tone(false);
    PlayS(soundhint, 100);
    int first = soundchannel;
    PlayS(soundbomb, 900);
    // The second effect takes a new channel while the first goes on playing.
    EXPECT_NE(soundchannel, first);
    EXPECT_TRUE(ChannelPlaying(first));
    EXPECT_TRUE(ChannelPlaying(soundchannel));

    int last = soundchannel;
    size_t records = SoundsPlayed().size();
    PlayS(soundglitter, 512);  // never loaded
    // An effect that was never loaded changes nothing: same channel, no new record.
    EXPECT_EQ(soundchannel, last);
    EXPECT_EQ(SoundsPlayed().size(), records);
}

TEST_F(SoundService, MusicVolumeRampsBy5TowardTheSetting) {
    struct Case {
        int from, target, frames, want;
    } cases[] = {
        {0, 280, 1, 5},    {0, 280, 55, 275}, {0, 280, 56, 280}, {0, 280, 90, 280},
        {278, 280, 10, 278}, {280, 100, 36, 100}, {100, 9, 1, 0},   {0, 9, 5, 0},
    };
    // Each sounds() call moves musiklaut 5 toward the target: 0 to 280 takes 56 frames, and 280 to
    // 100 takes 36. A gap under 5 is left as it is (278 stays 278). A target below 10 brings the
    // volume to 0 in a single frame.
    for (const Case& k : cases) {
        musiklaut = k.from;
        musiklautsoll = k.target;
        for (int i = 0; i < k.frames; i++) sounds();
        EXPECT_EQ(musiklaut, k.want) << k.from << " -> " << k.target << " in " << k.frames;
    }
    // The splash pages leave the music alone.
    show = roka;
    musiklaut = 0;
    sounds();
    EXPECT_EQ(musiklaut, 0);
}

TEST_F(SoundService, MusicFollowsTheFadeExceptBetweenMenuMapAndTrophyRoom) {
    struct Case {
        int show, fadeshow, showalt, winrun;
        bool undimmed;
    } cases[] = {
        {loadd, menu, menu, 0, true},
        {menu, adventuremap, menu, 0, true},
        {adventuremap, menu, adventuremap, 0, true},
        {menu, menu, adventuremap, 0, true},
        {adventuremap, adventuremap, menu, 0, true},
        {game, adventuremap, adventuremap, 5, true},    // a won level fading out to the map
        {game, adventuremap, adventuremap, 0, false},   // left through the in-game menu
        {adventuremap, game, menu, 0, false},           // into a level: dims
        {adventuremap, game, trophyroom, 0, true},      // ... unless the map came from the trophy room
        {menu, trophyroom, menu, 0, true},
        {trophyroom, menu, menu, 0, true},
        {menu, menu, trophyroom, 0, true},
        {trophyroom, trophyroom, menu, 0, true},
        {adventuremap, trophyroom, menu, 0, true},
        {trophyroom, adventuremap, adventuremap, 0, true},
        {adventuremap, adventuremap, game, 0, false},   // the map fading in after a won level
        {game, game, adventuremap, 0, false},
        {menu, storyintro, menu, 0, false},
        {storyintro, storyintro, menu, 0, false},
    };
    // The music stays undimmed among the menu, map, trophy room and loading screen, and on a won
    // level fading to the map. It dims when going into or out of a level by other paths, and in
    // the story.
    for (const Case& k : cases) {
        show = k.show;
        fadeshow = k.fadeshow;
        showalt = k.showalt;
        winrun = k.winrun;
        EXPECT_EQ(musicundimmed(), k.undimmed) << k.show << " " << k.fadeshow << " " << k.showalt << " " << k.winrun;
    }

    music = Tone(true);
    musicchannel = PlaySound(music, 0);
    show = game;
    fadeshow = game;
    showalt = adventuremap;
    fadecolor = 128;
    sounds();
    // While dimmed, the volume follows the fade: 280 * 0.00357143 * 128/256, about 0.5.
    EXPECT_NEAR(audiotest::ChannelVolume(musicchannel), 280 * 0.00357143 * 0.5, 1e-6);
    show = loadd;
    sounds();
    // On the loading screen, the same fade leaves the music at full volume.
    EXPECT_NEAR(audiotest::ChannelVolume(musicchannel), 1.0000004, 1e-6);
}

TEST_F(SoundService, MusicResumesWhereItPausedOnceThePauseEnds) {
    music = Tone(true);
    musicchannel = CueSound(music);
    PlaySound(music, musicchannel);
    Mix(300);
    // focus lost: the input sampling pauses the game and the music
    pause = 1;
    PauseChannel(musicchannel);
    // While the pause lasts, sounds() leaves the paused channel silent.
    sounds();
    Mix(500);
    EXPECT_FALSE(ChannelPlaying(musicchannel));
    // the click on the pause overlay
    pause = -1;
    sounds();
    EXPECT_TRUE(ChannelPlaying(musicchannel));
    // Once the pause ends, sounds() resumes the channel at frame 300, the place where it was
    // paused.
    EXPECT_EQ(audiotest::ChannelPosition(musicchannel), 300);
}

TEST_F(SoundService, PlaymusicRestartsTheSameTitleAndSurvivesAMissingOne) {
    musiklaut = 140;
    playmusic("titel.ogg");
    ASSERT_TRUE(music);
    int first = musicchannel;
    EXPECT_TRUE(ChannelPlaying(first));
    // musiklaut 140 gives 140 * 0.00357143, or 0.5000002.
    EXPECT_NEAR(audiotest::ChannelVolume(first), 0.5000002, 1e-6);
    Mix(4000);
    EXPECT_EQ(audiotest::ChannelPosition(first), 4000);

    // Asking for the playing title again starts it from frame 0 on a new channel and stops the old
    // one.
    playmusic("titel.ogg");
    EXPECT_NE(musicchannel, first);
    EXPECT_FALSE(ChannelPlaying(first));
    EXPECT_TRUE(ChannelPlaying(musicchannel));
    EXPECT_EQ(audiotest::ChannelPosition(musicchannel), 0);
    EXPECT_EQ(SoundsPlayed().back().file, "data/music/titel.ogg");

    int playing = musicchannel;
    // A missing title stops the one playing and leaves music empty, so sounds() has nothing to
    // start.
    playmusic("no-such-title.ogg");
    EXPECT_FALSE(music);
    EXPECT_FALSE(ChannelPlaying(playing));
    sounds();
    EXPECT_FALSE(ChannelPlaying(musicchannel));
    stopmusic();
}

}  // namespace
}  // namespace marindel
