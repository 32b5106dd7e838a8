// Silent sound layer: handles and channels behave, nothing is heard.
#include <map>

#include "platform/internal.h"

namespace marindel {

// Stays a plain path and flags record: nothing is decoded, so a sound costs no memory beyond its
// name.
struct SoundRec {
    std::string path;
    int flags = 0;
};

namespace {
struct Channel {
    Sound sound;
    bool playing = false;
    bool paused = false;
    double volume = 1.0;
    double pan = 0.0;
};
// Channels are never erased, so StopChannel leaves the number valid for reuse by PlaySound.
std::map<int, Channel> g_channels;
// Starts at 1 and only grows, so 0 never names a channel and means "none" to callers.
int g_nextChannel = 1;
}  // namespace

Sound LoadSound(const std::string& path, int flags) {
    std::string real = ResolvePath(path);
    if (!FileExists(real) || ReadDir(real)) {
        plat::RecordMissing(path);
        return nullptr;
    }
    auto s = std::make_shared<SoundRec>();
    s->path = path;
    s->flags = flags;
    return s;
}

int AllocChannel() {
    int c = g_nextChannel++;
    // Overwrites with defaults, so a new channel starts at volume 1.0 and pan 0.
    g_channels[c] = Channel{};
    return c;
}

int CueSound(const Sound& s) {
    if (!s) return 0;
    int c = AllocChannel();
    g_channels[c].sound = s;
    g_channels[c].playing = true;
    // Cued means playing but paused, so ChannelPlaying stays false until ResumeChannel; resuming
    // records nothing for the harness.
    g_channels[c].paused = true;
    return c;
}

int PlaySound(const Sound& s, int channel) {
    if (!s) return 0;
    // A known channel keeps its volume and pan: after SetChannelVolume(3, 0.5), PlaySound(s, 3)
    // records 0.5.
    if (channel == 0 || !g_channels.count(channel)) channel = AllocChannel();
    Channel& ch = g_channels[channel];
    ch.sound = s;
    // Silent: a one-shot sound ends at once, a looping one runs until stopped.
    ch.playing = (s->flags & SOUND_LOOP) != 0;
    ch.paused = false;
    // Records the values held now; a volume set after this call is not in the record.
    RecordSoundPlayed(s->path, ch.volume, ch.pan);
    return channel;
}

void SetChannelVolume(int channel, double v) {
    auto it = g_channels.find(channel);
    if (it != g_channels.end()) it->second.volume = v;
}

void SetChannelPan(int channel, double pan) {
    auto it = g_channels.find(channel);
    if (it != g_channels.end()) it->second.pan = pan;
}

void PauseChannel(int channel) {
    auto it = g_channels.find(channel);
    if (it != g_channels.end()) it->second.paused = true;
}

void ResumeChannel(int channel) {
    auto it = g_channels.find(channel);
    if (it != g_channels.end()) it->second.paused = false;
}

void StopChannel(int channel) {
    auto it = g_channels.find(channel);
    if (it != g_channels.end()) {
        it->second.playing = false;
        it->second.paused = false;
    }
}

bool ChannelPlaying(int channel) {
    auto it = g_channels.find(channel);
    // A one-shot sound reads false right after PlaySound.
    return it != g_channels.end() && it->second.playing && !it->second.paused;
}

std::string SoundPath(const Sound& s) { return s ? s->path : ""; }

}  // namespace marindel
