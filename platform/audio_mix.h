// Test access to the audio mixer: mixing by hand into a buffer, without a
// device and without the clock.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace marindel::audiotest {

// On: closes the device, drops every channel and mixes only through Mix.
// Off: drops every channel; the device opens again on the next audio call.
void ManualMixing(bool on);
// The mixer's sample rate (frames per second).
int MixRate();
// A sound from interleaved stereo samples at the mixer's rate.
Sound MakeSound(const std::vector<float>& stereo, bool loop, const std::string& name);
// Mixes the next `frames` frames of all channels into out (2 * frames
// floats, left and right interleaved), advancing every playing channel.
void Mix(float* out, int frames);
// Frames played so far on a channel (-1 when the mixer holds no such channel).
long ChannelPosition(int channel);
// Volume and pan last set on a channel (as set, before clamping; 0 when the
// mixer holds no such channel).
double ChannelVolume(int channel);
double ChannelPan(int channel);
// A sound's decoded samples (interleaved stereo at the mixer's rate), once
// its decoding has finished.
std::vector<float> Samples(const Sound& s);
// Channels the mixer holds (cued, playing or paused).
int LiveChannels();
// The largest number of live channels; the oldest effect gives way beyond it.
int VoiceLimit();

}  // namespace marindel::audiotest
