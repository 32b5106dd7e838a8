// Sound effects and music: the effect table, the effect player, the music
// title and its per-frame volume (ramp, fade dimming, resume after a pause).
#include "shell/easysound.h"

#include "match3/game.h"
#include "platform/audio.h"
#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

Sound sound[51];
int soundpossible = 0;
Sound music;
int musicchannel = 0;
int soundchannel = 0;
int musiklautsoll = 0;
int musiklaut = 0;
int soundlaut = 0;

// One step of the 0..280 volume scale on the channel scale (1/280 as the
// game has always rounded it: 280 gives 1.0000004).
static constexpr float volstep = 0.00357143f;
// The fade's grey level on the 0..1 scale.
static constexpr float fadestepvol = 0.00390625f;

// The effect files by id (ids 7/28 and 10/15 share a file).
static const char* const soundfiles[51] = {
    nullptr,          nullptr,          nullptr,         "mark1.ogg",     "mark2.ogg",
    "turnup.ogg",     "turndown.ogg",   "bell1.ogg",     "shuffle.ogg",   "hint.ogg",
    "failure.ogg",    "gamebutt1.ogg",  "mo.ogg",        "button1.ogg",   "bomb.ogg",
    "failure.ogg",    "pucollect.ogg",  "colorer.ogg",   "flash.ogg",     "match.ogg",
    "puready.ogg",    "enterping.ogg",  "pucollect2.ogg", "contact2.ogg", "timealarm.ogg",
    "explosion.ogg",  "putime.ogg",     "lose.ogg",      "bell1.ogg",     "puhit.ogg",
    "takepu.ogg",     "partflies2.ogg", "glitter.ogg",   "laypart.ogg",   "pustart.ogg",
    "stone2.ogg",     "butt.ogg",       "door.ogg",      "blubber.ogg",   "blubber2.ogg",
    "moss2.ogg",      "mmh1.ogg",       "mushroom.ogg",  "hehe.ogg",      "pufull.ogg",
    "puno.ogg",       "cash.ogg",       "build.ogg",     nullptr,         nullptr,
    nullptr,
};

Sound ownloadsound(const std::string& s, int flags) { return LoadSound("data/sound/" + s, flags); }

int initsound() {
    soundpossible = 1;
    {
        Sound probe = ownloadsound("button1.ogg", 1);
        if (!probe) soundpossible = 0;
    }
    if (soundpossible == 1) {
        for (int id = soundmark1; id <= soundbuild; id++) sound[id] = ownloadsound(soundfiles[id], 0);
    }
    musicchannel = AllocChannel();
    soundchannel = AllocChannel();
    return 0;
}

int clampvolume(int v) { return v < 0 ? 0 : (v > 280 ? 280 : v); }

void PlayS(int t, int x) {
    // A slider dragged past its end holds an out-of-range value for a frame.
    const int laut = clampvolume(soundlaut);
    if (laut <= 10) return;
    // A missing or undecodable effect plays nothing and leaves the last
    // effect's channel as it was.
    if (t < 0 || t > 50 || !sound[t]) return;
    // The mixer takes the start, the volume and the pan together, so no
    // sample sounds at the wrong gain.
    AudioBatch batch;
    soundchannel = CueSound(sound[t]);
    PlaySound(sound[t], soundchannel);
    double v = double(laut) * double(volstep);
    if (t == soundmark1 || t == soundmark2) v = v * double(0.8f);
    if (t == soundlaypart) v = v * double(0.5f);
    SetChannelVolume(soundchannel, v);
    SetChannelPan(soundchannel, double(x - 512) * double(0.0017f) * double(0.5f));
}

void stopmusic() { StopChannel(musicchannel); }

void playmusic(const std::string& t) {
    stopmusic();
    music = LoadSound("data/music/" + t, SOUND_LOOP);
    // A missing title leaves the stopped channel in place; the per-frame
    // volume and resume steps do nothing to it.
    if (!music) return;
    musicchannel = CueSound(music);
    SetChannelVolume(musicchannel, double(musiklaut) * double(volstep));
    PlaySound(music, musicchannel);
}

// The screen changes that keep the music at full volume, tested in order;
// a later row overrides an earlier one. The one row that dims is the map
// fading into a level.
bool musicundimmed() {
    bool undimmed = false;
    if (show == loadd) undimmed = true;
    if (show == menu && fadeshow == adventuremap) undimmed = true;
    if (fadeshow == menu && show == adventuremap) undimmed = true;
    if (show == menu && showalt == adventuremap) undimmed = true;
    if (showalt == menu && show == adventuremap) undimmed = true;
    if (show == game && fadeshow == adventuremap && winrun > 0) undimmed = true;
    if (show == adventuremap && fadeshow == game) undimmed = false;
    if (show == menu && fadeshow == trophyroom) undimmed = true;
    if (fadeshow == menu && show == trophyroom) undimmed = true;
    if (show == menu && showalt == trophyroom) undimmed = true;
    if (showalt == menu && show == trophyroom) undimmed = true;
    if (show == adventuremap && fadeshow == trophyroom) undimmed = true;
    if (fadeshow == adventuremap && show == trophyroom) undimmed = true;
    if (show == adventuremap && showalt == trophyroom) undimmed = true;
    if (showalt == adventuremap && show == trophyroom) undimmed = true;
    return undimmed;
}

int sounds() {
    if (show == roka) return 0;
    const int soll = clampvolume(musiklautsoll);
    if (musiklaut < soll) musiklaut = musiklaut + 5;
    if (musiklaut > soll) musiklaut = musiklaut - 5;
    if (soll < 10) musiklaut = 0;
    musiklaut = clampvolume(musiklaut);
    double undimmed = double(musiklaut) * double(volstep);
    double h = undimmed * double(fadecolor) * double(fadestepvol);
    if (musicundimmed()) h = undimmed;
    SetChannelVolume(musicchannel, h);
    if (pause == -1 && !ChannelPlaying(musicchannel)) ResumeChannel(musicchannel);
    return 0;
}

REG_INT(soundpossible);
REG_INT(musicchannel);
REG_INT(soundchannel);
REG_INT(musiklautsoll);
REG_INT(musiklaut);
REG_INT(soundlaut);
REG_SOUND(sound, 51);
REG_SOUND(music);

}  // namespace marindel
