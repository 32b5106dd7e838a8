// The 43 sound effects of data/sound/: short, soft-edged underwater sounds
// (bubbles, clicks, marimba, glass and bell notes, muffled thumps), mono
// Ogg Vorbis at 44100 Hz, all brought to one loudness.
#include <cmath>
#include <cstdio>
#include <functional>

#include "content/builder.h"
#include "content/sound_synth.h"

namespace databuild {

using namespace snd;

namespace {

const std::vector<Partial> kMarimba = {{1, 1, 0.35}, {3.93, 0.35, 0.06}, {9.2, 0.10, 0.02}};
const std::vector<Partial> kGlass = {{1, 1, 0.5}, {2.32, 0.4, 0.3}, {4.25, 0.18, 0.15}, {6.63, 0.08, 0.08}};
const std::vector<Partial> kWood = {{1, 1, 0.04}, {2.7, 0.5, 0.02}, {5.1, 0.2, 0.012}};
const std::vector<Partial> kKalimba = {{1, 1, 0.25}, {5.4, 0.25, 0.03}};
const std::vector<Partial> kHum = {{1, 1, 0}, {2, 0.5, 0}, {3, 0.25, 0}, {4, 0.1, 0}};

// MIDI note numbers of the notes used below.
constexpr int C3 = 48, C4 = 60, E4 = 64, G4 = 67, C5 = 72, E5 = 76, G5 = 79, A5 = 81;
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, B6 = 95, C7 = 96, E7 = 100;

void Marimba(Track& t, double at, int note, double level, double ring = 1.0) {
    std::vector<Partial> p = kMarimba;
    for (Partial& x : p) x.decay *= ring;
    AddTone(t, at, NoteHz(note), level, p, 0.002, -1, 0);
}
void Glass(Track& t, double at, int note, double level, double ring = 1.0) {
    std::vector<Partial> p = kGlass;
    for (Partial& x : p) x.decay *= ring;
    AddTone(t, at, NoteHz(note), level, p, 0.003, -1, 0);
}
void Wood(Track& t, double at, double hz, double level) { AddTone(t, at, hz, level, kWood, 0.001, -1, 0); }
void Kalimba(Track& t, double at, int note, double level) {
    AddTone(t, at, NoteHz(note), level, kKalimba, 0.002, -1, 0);
}
// A soft click: a very short band of noise.
void Click(Track& t, double at, double level, uint32_t seed) {
    AddNoise(t, at, 0.025, level, 3000, 1500, 0.001, 0.006, seed, 0.5);
}
// A muffled underwater thump: low noise and a falling sine.
void Whump(Track& t, double at, double len, double level, uint32_t seed) {
    AddNoise(t, at, len, level * 2.0, 600, 90, 0.004, len / 4, seed, 0.3);
    AddGlide(t, at, 110, 38, len, level, 0.004, len / 3);
}
void Bubbles(Track& t, double at, int count, double spread, double lo, double hi, double level, uint32_t seed) {
    Rng r(seed);
    for (int i = 0; i < count; i++) AddBubble(t, at + r.range(0, spread), r.range(lo, hi), level * r.range(0.6, 1.0));
}

struct Effect {
    const char* file;
    double seconds;  // length of the file
    std::function<void(Track&)> make;
};

const std::vector<Effect>& Effects() {
    static const std::vector<Effect> list = {
        // chain shortened / tile put back: a lower marimba tap
        {"mark1.ogg", 0.25, [](Track& t) { Marimba(t, 0, G5, 1, 0.4); }},
        // item added / tile lifted: a higher marimba tap
        {"mark2.ogg", 0.25, [](Track& t) { Marimba(t, 0, C6, 1, 0.4); }},
        // the most frequent sound: a soft rising bubble with a glass ping
        {"turnup.ogg", 0.25, [](Track& t) {
             AddGlide(t, 0, 380, 900, 0.14, 0.8, 0.006, 0.08);
             Glass(t, 0.03, E6, 0.25, 0.25);
         }},
        // a swap taken back: a falling bubble
        {"turndown.ogg", 0.2, [](Track& t) { AddGlide(t, 0, 820, 330, 0.17, 0.8, 0.006, 0.1); }},
        {"bell1.ogg", 0.9, [](Track& t) { Glass(t, 0, C6, 1, 1.0); }},
        // the board rolled anew: a wave of bubbles over a soft swish
        {"shuffle.ogg", 0.6, [](Track& t) {
             AddNoise(t, 0, 0.6, 0.5, 400, 2400, 0.15, 0.3, 8, 0.4);
             Bubbles(t, 0.02, 14, 0.45, 500, 1500, 0.35, 81);
         }},
        {"hint.ogg", 0.4, [](Track& t) {
             Glass(t, 0, E6, 0.6, 0.5);
             Glass(t, 0.12, B6, 0.5, 0.5);
         }},
        {"failure.ogg", 0.6, [](Track& t) {
             Marimba(t, 0, E5, 0.9);
             Marimba(t, 0.16, C5, 0.9, 1.3);
         }},
        {"gamebutt1.ogg", 0.25, [](Track& t) {
             Click(t, 0, 0.4, 11);
             Marimba(t, 0.005, A5, 0.7, 0.3);
         }},
        // pointer over something: the faintest tick
        {"mo.ogg", 0.12, [](Track& t) { Kalimba(t, 0, E7, 0.5); }},
        // button click: a wooden tap with a little click
        {"button1.ogg", 0.2, [](Track& t) {
             Click(t, 0, 0.35, 13);
             Wood(t, 0.002, 620, 0.9);
         }},
        // bomb: a deep muffled thump with bubbles
        {"bomb.ogg", 0.75, [](Track& t) {
             Whump(t, 0, 0.75, 1, 14);
             Bubbles(t, 0.08, 8, 0.4, 250, 700, 0.25, 141);
         }},
        {"pucollect.ogg", 0.5, [](Track& t) {
             Glass(t, 0, C6, 0.6, 0.5);
             Glass(t, 0.08, E6, 0.6, 0.5);
             Glass(t, 0.16, G6, 0.6, 0.6);
         }},
        {"colorer.ogg", 0.6, [](Track& t) {
             AddGlide(t, 0, 600, 1800, 0.45, 0.35, 0.05, 0.25);
             Glass(t, 0.02, C6, 0.4, 0.6);
             Glass(t, 0.02, E6, 0.3, 0.6);
             Glass(t, 0.02, G6, 0.3, 0.6);
         }},
        {"flash.ogg", 0.35, [](Track& t) {
             AddNoise(t, 0, 0.3, 0.35, 5000, 1500, 0.004, 0.08, 18, 0.6);
             Glass(t, 0, C7, 0.5, 0.4);
         }},
        {"match.ogg", 0.3, [](Track& t) {
             Marimba(t, 0, C5, 0.6);
             Marimba(t, 0, E5, 0.5);
             Marimba(t, 0, G5, 0.5);
         }},
        // items removed (with turnup and blubber), a picture tile locking in
        // place: heard very often, so a short, soft marimba tock with a
        // little wooden click, never an alert
        {"puready.ogg", 0.22, [](Track& t) {
             Marimba(t, 0, C5, 1, 0.3);
             Marimba(t, 0.004, G5, 0.35, 0.25);
             Wood(t, 0, 900, 0.25);
         }},
        {"enterping.ogg", 0.6, [](Track& t) {
             Glass(t, 0, E6, 0.7, 0.8);
             Glass(t, 0, E5, 0.3, 0.8);
         }},
        {"pucollect2.ogg", 0.5, [](Track& t) {
             Glass(t, 0, D6, 0.6, 0.5);
             Glass(t, 0.07, G6, 0.6, 0.5);
             Glass(t, 0.14, B6, 0.6, 0.6);
         }},
        {"contact2.ogg", 0.2, [](Track& t) { Wood(t, 0, 420, 1); }},
        {"timealarm.ogg", 0.85, [](Track& t) {
             for (int i = 0; i < 3; i++) {
                 Glass(t, i * 0.26, A6, 0.6, 0.25);
                 Glass(t, i * 0.26 + 0.13, E6, 0.6, 0.25);
             }
         }},
        // a stone breaking: heavier thump with gravel
        {"explosion.ogg", 0.85, [](Track& t) {
             Whump(t, 0, 0.85, 1, 25);
             AddNoise(t, 0.01, 0.3, 0.3, 2500, 700, 0.003, 0.06, 251, 0.2);
         }},
        {"putime.ogg", 0.7, [](Track& t) {
             for (int i = 0; i < 5; i++) Kalimba(t, i * 0.1, C6 + 2 * i, 0.6);
         }},
        {"lose.ogg", 0.9, [](Track& t) {
             Marimba(t, 0, G5, 0.8);
             Marimba(t, 0.2, E5, 0.8);
             Marimba(t, 0.4, C5, 0.9, 1.4);
         }},
        {"puhit.ogg", 0.3, [](Track& t) {
             Whump(t, 0, 0.25, 0.7, 29);
             AddBubble(t, 0.03, 700, 0.4);
         }},
        {"takepu.ogg", 0.3, [](Track& t) {
             AddGlide(t, 0, 700, 1600, 0.2, 0.5, 0.01, 0.15);
             Glass(t, 0.08, G6, 0.4, 0.4);
         }},
        // something flies away: a swish of water
        {"partflies2.ogg", 0.4, [](Track& t) { AddNoise(t, 0, 0.4, 0.8, 500, 3000, 0.12, 0.15, 31, 0.6); }},
        // the win fanfare / trophy: a shower of glass sparkles
        {"glitter.ogg", 0.9, [](Track& t) {
             Rng r(32);
             const int notes[] = {C6, E6, G6, A6, C7, E7};
             for (int i = 0; i < 14; i++) Glass(t, r.range(0, 0.55), notes[r.next() % 6], r.range(0.25, 0.45), 0.35);
         }},
        // a tally line / a level chosen: a wooden knock
        {"laypart.ogg", 0.2, [](Track& t) { Wood(t, 0, 520, 1); }},
        // power-up fires: a rising whoosh and bubbles
        {"pustart.ogg", 0.5, [](Track& t) {
             AddNoise(t, 0, 0.45, 0.6, 300, 2500, 0.08, 0.2, 34, 0.5);
             AddGlide(t, 0.02, 300, 1200, 0.4, 0.4, 0.05, 0.3);
             Bubbles(t, 0.1, 5, 0.3, 600, 1200, 0.3, 341);
         }},
        // a stone cracks
        {"stone2.ogg", 0.3, [](Track& t) {
             AddNoise(t, 0, 0.3, 1.1, 1800, 400, 0.002, 0.05, 35, 0.3);
             Wood(t, 0, 180, 0.6);
         }},
        // a pearl rescued / an order done: a happy little arpeggio
        {"butt.ogg", 0.5, [](Track& t) {
             const int notes[] = {C6, E6, G6, C7};
             for (int i = 0; i < 4; i++) Glass(t, i * 0.06, notes[i], 0.5, 0.5);
         }},
        // a door opens: a low marimba thunk and a rising bubble
        {"door.ogg", 0.5, [](Track& t) {
             Marimba(t, 0, C3 + 12, 0.9, 1.2);
             Wood(t, 0, 160, 0.5);
             AddBubble(t, 0.1, 420, 0.5);
             AddBubble(t, 0.2, 560, 0.4);
         }},
        {"blubber.ogg", 0.25, [](Track& t) { Bubbles(t, 0, 4, 0.18, 350, 900, 0.8, 38); }},
        {"blubber2.ogg", 0.3, [](Track& t) { Bubbles(t, 0, 5, 0.22, 600, 1400, 0.8, 39); }},
        // moss scrubbed away: a soft swish with a wobble
        {"moss2.ogg", 0.3, [](Track& t) {
             AddNoise(t, 0, 0.3, 0.9, 900, 2000, 0.05, 0.12, 40, 0.4);
             AddBubble(t, 0.05, 500, 0.3);
         }},
        // a content hum
        {"mmh1.ogg", 0.5, [](Track& t) { AddTone(t, 0, 180, 0.6, kHum, 0.06, 0.35, 0.12, 0.5); }},
        // an exploding mushroom: a pop and a falling bubble
        {"mushroom.ogg", 0.3, [](Track& t) {
             Click(t, 0, 0.6, 42);
             AddGlide(t, 0.01, 900, 300, 0.3, 0.6, 0.004, 0.12);
         }},
        // a giggle: two little hums
        {"hehe.ogg", 0.3, [](Track& t) {
             AddTone(t, 0, 260, 0.5, kHum, 0.02, 0.08, 0.05, 0.3);
             AddTone(t, 0.16, 300, 0.5, kHum, 0.02, 0.08, 0.05, 0.3);
         }},
        {"pufull.ogg", 0.7, [](Track& t) {
             AddTone(t, 0, NoteHz(C5), 0.3, kGlass, 0.2, 0.3, 0.3);
             AddTone(t, 0, NoteHz(E5), 0.3, kGlass, 0.2, 0.3, 0.3);
             AddTone(t, 0, NoteHz(G5), 0.3, kGlass, 0.2, 0.3, 0.3);
         }},
        // not possible: a soft low bonk
        {"puno.ogg", 0.25, [](Track& t) {
             Wood(t, 0, 200, 0.8);
             AddGlide(t, 0, 260, 180, 0.22, 0.5, 0.004, 0.08);
         }},
        // points counting: a short coin ping (played many times in a row)
        {"cash.ogg", 0.25, [](Track& t) {
             Glass(t, 0, B6, 0.5, 0.2);
             Glass(t, 0.05, E7, 0.5, 0.3);
         }},
        {"build.ogg", 0.7, [](Track& t) {
             const int notes[] = {C4, E4, G4, C5};
             for (int i = 0; i < 4; i++) Marimba(t, i * 0.11, notes[i], 0.7);
         }},
    };
    return list;
}

// Effects last under a second and all sit at one loudness (within a factor of two of each other).
constexpr double kEffectRms = 0.16;
constexpr double kEffectPeak = 0.89;

}  // namespace

BUILD_STEP("sound_effects") {
    double lo = 1e9, hi = 0;
    for (const Effect& e : Effects()) {
        Track t;
        e.make(t);
        Trim(t, e.seconds);
        Normalise(t, kEffectRms, kEffectPeak);
        double l = Loudness(t);
        lo = std::min(lo, l);
        hi = std::max(hi, l);
        WriteOgg(OutPath(ctx, std::string("data/sound/") + e.file), t, nullptr, 0.4f);
    }
    if (hi > 2.0 * lo) std::fprintf(stderr, "databuild: effect loudness spreads %.3f..%.3f\n", lo, hi);
}

}  // namespace databuild
