// The builder's small synthesiser: oscillators, envelopes, filters, a
// reverb, loudness and the Ogg Vorbis / WAV writers used by the sound
// effects and the music.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace databuild::snd {

constexpr int kRate = 44100;

using Track = std::vector<float>;

// sin(2 pi phase) from a table (phase in cycles, any value).
float Sine(double phase);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// One partial of a struck or blown tone: frequency ratio, level, decay
// time constant in seconds (0: no decay).
struct Partial {
    double ratio, level, decay;
};

// Adds a tone of partials to `out` from time t0 (seconds): soft attack,
// each partial decaying on its own, a release of `release` seconds after
// `hold` seconds (hold < 0: rings out on its decays, cut after 4 s).
// `vibrato` is a depth in semitones at 5 Hz.
void AddTone(Track& out, double t0, double hz, double level, const std::vector<Partial>& partials,
             double attack, double hold, double release, double vibrato = 0.0);

// Adds a sine whose frequency glides exponentially from hz0 to hz1 over
// `len` seconds, with an attack and an exponential decay (time constant).
void AddGlide(Track& out, double t0, double hz0, double hz1, double len, double level, double attack,
              double decay);

// One underwater bubble: a rising sine ping.
void AddBubble(Track& out, double t0, double hz, double level);

// Noise through a resonant low-pass whose cutoff glides from c0 to c1 Hz;
// attack then exponential decay. Deterministic for a given seed.
void AddNoise(Track& out, double t0, double len, double level, double c0, double c1, double attack,
              double decay, uint32_t seed, double resonance = 0.2);

// A soft hiss above about 3 kHz (a shaker, the breath of a flute): white
// noise high-passed, attack then exponential decay. Deterministic for a seed.
void AddHiss(Track& out, double t0, double len, double level, double attack, double decay, uint32_t seed);

// Gentle one-pole low-pass over a whole track.
void LowPass(Track& t, double hz);

// Scales to a loudness target (RMS over the sounding part), the peak kept
// at or below `peak`.
void Normalise(Track& t, double rms, double peak);

// Cuts an effect where it has faded below -50 dB (at most `maxSeconds`),
// fading out over its last third.
void Trim(Track& t, double maxSeconds);

// RMS over the part that sounds (up to the last sample above 1% of the peak).
double Loudness(const Track& t);

// Stereo reverb for a loop: the loop is run through twice so the tail of
// its end already sounds at its start.
void LoopReverb(Track& l, Track& r, double wet, double room);

// Ogg Vorbis (mono when right is null), constant stream serial: the same
// samples give the same bytes.
void WriteOgg(const std::string& path, const Track& left, const Track* right, float quality);
// 16-bit PCM WAV, stereo.
void WriteWav(const std::string& path, const Track& left, const Track& right);

}  // namespace databuild::snd
