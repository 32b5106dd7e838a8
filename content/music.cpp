// The music of data/music/: each title is note data in
// content/sources/music/*.txt, rendered by the builder's synthesiser into a
// seamless loop (whatever rings past the end sounds again at the start, and
// the reverb runs over the loop twice), then written as stereo Ogg Vorbis
// (or WAV where the game asks for WAV).
//
// Note data, one statement per line ('#' at the start of a word begins a
// comment):
//   file NAME            output file in data/music/ (".wav" writes WAV)
//   tempo BPM            beats per minute
//   beats N              beats per bar
//   bars N               length of the loop in bars
//   reverb WET ROOM      amount and room size of the reverb
//   chords C1 C2:2 ...   chord per bar (or per :beats); repeats to fill
//   part INSTR [vol V] [pan P] [octave O] [hold] [bars FIRST LAST]
//                        (bars: the part plays only in bars FIRST..LAST,
//                        its pattern or notes starting again at FIRST)
//   pattern T ...        chord tones (1 = root, 2 = next tone up, ...;
//                        '+' joins tones; r a rest), :beats sticks
//   notes N ...          note names (C4, F#5, Bb3; '+' joins; r a rest),
//                        :beats sticks
// A part's pattern or notes repeat for the whole loop; a "hold" part holds
// each chord for its length. '|' marks bars for the reader only.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "content/builder.h"
#include "content/sound_synth.h"

namespace databuild {

using namespace snd;

namespace {

struct Event {
    std::vector<int> tones;  // chord-tone indices (patterns) or MIDI notes
    double beats = 1;
    bool rest = false;
};

struct Part {
    std::string instr;
    double vol = 0.3, pan = 0;
    int octave = 4;
    bool hold = false;
    bool pattern = false;
    int firstBar = 0, lastBar = 0;  // 0: the whole loop
    std::vector<Event> events;
};

struct Chord {
    int root = 0;                // pitch class
    std::vector<int> intervals;  // from the root, ascending
    double beats = 0;
};

struct Tune {
    std::string source, file;
    double tempo = 90, beatsPerBar = 4, bars = 16;
    double wet = 0.3, room = 0.8;
    std::vector<Chord> chords;
    std::vector<Part> parts;
};

[[noreturn]] void Fail(const Tune& t, const std::string& what) {
    std::fprintf(stderr, "databuild: %s: %s\n", t.source.c_str(), what.c_str());
    std::exit(1);
}

int PitchClass(char c) {
    static const int pc[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    return (c >= 'A' && c <= 'G') ? pc[c - 'A'] : -1;
}

// "C", "F#m7", "Bbmaj7", "A7sus4", ... with an optional ":beats".
Chord ParseChord(const Tune& t, const std::string& tok, double defBeats) {
    Chord c;
    std::string name = tok;
    c.beats = defBeats;
    if (auto colon = name.find(':'); colon != std::string::npos) {
        c.beats = std::atof(name.c_str() + colon + 1);
        name = name.substr(0, colon);
    }
    if (name.empty() || PitchClass(name[0]) < 0) Fail(t, "bad chord " + tok);
    c.root = PitchClass(name[0]);
    size_t i = 1;
    if (i < name.size() && name[i] == '#') c.root++, i++;
    else if (i < name.size() && name[i] == 'b') c.root--, i++;
    c.root = (c.root + 12) % 12;
    static const std::map<std::string, std::vector<int>> kinds = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},          {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},   {"m7", {0, 3, 7, 10}},     {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},       {"7sus4", {0, 5, 7, 10}},  {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"add9", {0, 4, 7, 14}},   {"madd9", {0, 3, 7, 14}},
        {"9", {0, 4, 7, 10, 14}},  {"maj9", {0, 4, 7, 11, 14}}, {"m9", {0, 3, 7, 10, 14}},
        {"dim", {0, 3, 6}},
    };
    auto k = kinds.find(name.substr(i));
    if (k == kinds.end()) Fail(t, "unknown chord kind " + tok);
    c.intervals = k->second;
    return c;
}

// "C4", "F#5", "Bb3" -> MIDI note.
int ParseNote(const Tune& t, const std::string& s) {
    if (s.empty() || PitchClass(s[0]) < 0) Fail(t, "bad note " + s);
    int pc = PitchClass(s[0]);
    size_t i = 1;
    if (i < s.size() && s[i] == '#') pc++, i++;
    else if (i < s.size() && s[i] == 'b') pc--, i++;
    if (i >= s.size()) Fail(t, "note without octave " + s);
    int oct = std::atoi(s.c_str() + i);
    return 12 * (oct + 1) + pc;
}

void ParseEvents(Tune& t, Part& p, std::istringstream& in, bool pattern) {
    p.pattern = pattern;
    double beats = p.events.empty() ? 1.0 : p.events.back().beats;
    std::string tok;
    while (in >> tok) {
        if (tok == "|") continue;
        Event e;
        std::string body = tok;
        if (auto colon = body.find(':'); colon != std::string::npos) {
            beats = std::atof(body.c_str() + colon + 1);
            body = body.substr(0, colon);
        }
        if (beats <= 0) Fail(t, "bad length " + tok);
        e.beats = beats;
        if (body == "r") {
            e.rest = true;
        } else {
            std::stringstream parts(body);
            std::string one;
            while (std::getline(parts, one, '+')) {
                if (pattern) {
                    int k = std::atoi(one.c_str());
                    if (k < 1) Fail(t, "bad chord tone " + tok);
                    e.tones.push_back(k);
                } else {
                    e.tones.push_back(ParseNote(t, one));
                }
            }
        }
        p.events.push_back(e);
    }
}

Tune ParseTune(const std::string& path) {
    Tune t;
    t.source = path;
    std::istringstream all(ReadText(path));
    std::string line;
    Part* cur = nullptr;
    while (std::getline(all, line)) {
        // a comment starts with a '#' that begins a word (F#4 is a note)
        for (size_t i = 0; i < line.size(); i++)
            if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
                line.resize(i);
                break;
            }
        std::istringstream in(line);
        std::string key;
        if (!(in >> key)) continue;
        if (key == "file") in >> t.file;
        else if (key == "tempo") in >> t.tempo;
        else if (key == "beats") in >> t.beatsPerBar;
        else if (key == "bars") in >> t.bars;
        else if (key == "reverb") in >> t.wet >> t.room;
        else if (key == "chords") {
            std::string tok;
            while (in >> tok)
                if (tok != "|") t.chords.push_back(ParseChord(t, tok, t.beatsPerBar));
        } else if (key == "part") {
            t.parts.emplace_back();
            cur = &t.parts.back();
            in >> cur->instr;
            std::string k;
            while (in >> k) {
                if (k == "vol") in >> cur->vol;
                else if (k == "pan") in >> cur->pan;
                else if (k == "octave") in >> cur->octave;
                else if (k == "hold") cur->hold = true;
                else if (k == "bars") in >> cur->firstBar >> cur->lastBar;
                else Fail(t, "unknown part setting " + k);
            }
        } else if (key == "pattern" || key == "notes") {
            if (!cur) Fail(t, key + " before any part");
            ParseEvents(t, *cur, in, key == "pattern");
        } else {
            Fail(t, "unknown statement " + key);
        }
    }
    if (t.file.empty() || t.tempo <= 0 || t.bars <= 0 || t.beatsPerBar <= 0) Fail(t, "file, tempo, beats and bars");
    if (t.chords.empty()) Fail(t, "no chords");
    return t;
}

// The chord sounding at a beat (the chord list repeats).
const Chord& ChordAt(const Tune& t, double beat) {
    double cycle = 0;
    for (const Chord& c : t.chords) cycle += c.beats;
    double b = std::fmod(beat, cycle);
    for (const Chord& c : t.chords) {
        if (b < c.beats - 1e-9) return c;
        b -= c.beats;
    }
    return t.chords.back();
}

int ChordTone(const Chord& c, int octave, int k) {
    int n = int(c.intervals.size());
    return 12 * (octave + 1) + c.root + c.intervals[(k - 1) % n] + 12 * ((k - 1) / n);
}

// One note of an instrument: `len` seconds held.
void Play(Track& out, const std::string& instr, double at, int midi, double len, double level, uint32_t seed) {
    static const std::vector<Partial> marimba = {{1, 1, 0.5}, {3.93, 0.3, 0.07}, {9.2, 0.08, 0.02}};
    static const std::vector<Partial> bell = {{1, 1, 0.9}, {2.32, 0.35, 0.45}, {4.25, 0.15, 0.2}, {6.63, 0.06, 0.1}};
    static const std::vector<Partial> kalimba = {{1, 1, 0.45}, {5.4, 0.2, 0.04}, {2.0, 0.08, 0.2}};
    static const std::vector<Partial> bass = {{1, 1, 1.2}, {2, 0.35, 0.5}, {3, 0.08, 0.25}};
    static const std::vector<Partial> flute = {{1, 1, 0}, {2, 0.18, 0}, {3, 0.05, 0}};
    static const std::vector<Partial> pad = {{1, 1, 0}, {2, 0.4, 0}, {3, 0.18, 0}, {4, 0.08, 0}};
    // bright voices: the glockenspiel's high, inharmonic partials, a harp-like
    // pluck rich in harmonics, a celesta, and a reed-like lead
    static const std::vector<Partial> glock = {{1, 1, 1.0}, {2.76, 0.6, 0.5}, {5.40, 0.45, 0.3}, {8.93, 0.3, 0.15}};
    static const std::vector<Partial> pluck = {{1, 1, 0.7},    {2, 0.55, 0.45}, {3, 0.4, 0.3},   {4, 0.32, 0.22},
                                               {5, 0.26, 0.16}, {6, 0.2, 0.12},  {8, 0.14, 0.08}, {10, 0.1, 0.05}};
    static const std::vector<Partial> celesta = {{1, 1, 0.8}, {2, 0.3, 0.4}, {4, 0.35, 0.25}, {7, 0.22, 0.12}, {11, 0.1, 0.06}};
    static const std::vector<Partial> reed = {{1, 1, 0}, {2, 0.5, 0}, {3, 0.35, 0}, {4, 0.22, 0}, {5, 0.15, 0}, {6, 0.1, 0}};
    double hz = NoteHz(midi);
    if (instr == "marimba") AddTone(out, at, hz, level, marimba, 0.003, -1, 0);
    else if (instr == "bell") AddTone(out, at, hz, level, bell, 0.004, -1, 0);
    else if (instr == "kalimba") AddTone(out, at, hz, level, kalimba, 0.003, -1, 0);
    else if (instr == "glock") AddTone(out, at, hz, level, glock, 0.002, -1, 0);
    else if (instr == "pluck") AddTone(out, at, hz, level, pluck, 0.002, -1, 0);
    else if (instr == "celesta") AddTone(out, at, hz, level, celesta, 0.002, -1, 0);
    else if (instr == "bass") AddTone(out, at, hz, level, bass, 0.012, len, 0.12);
    else if (instr == "flute") {
        AddTone(out, at, hz, level, flute, 0.07, len, 0.18, 0.12);
        AddHiss(out, at, std::min(len, 0.25), level * 0.12, 0.02, 0.08, seed);  // breath
    } else if (instr == "reed") AddTone(out, at, hz, level, reed, 0.03, len, 0.12, 0.08);
    else if (instr == "pad") {
        // two voices a little apart in pitch for a soft chorus
        AddTone(out, at, hz * 1.003, level * 0.5, pad, 0.5, len, 0.9);
        AddTone(out, at, hz * 0.997, level * 0.5, pad, 0.5, len, 0.9);
    } else if (instr == "shaker") {
        // a short shake of sand; the note sets nothing but the level
        AddHiss(out, at, 0.12, level, 0.004, 0.035, seed);
    } else {
        std::fprintf(stderr, "databuild: unknown instrument %s\n", instr.c_str());
        std::exit(1);
    }
}

void RenderPart(const Tune& t, const Part& p, size_t partNo, double loopBeats, Track& out) {
    double spb = 60.0 / t.tempo;
    Rng rng(1000 + partNo);
    uint32_t notes = 0;
    auto voice = [&](double beat, double beats, int midi) {
        bool downbeat = std::fmod(beat, t.beatsPerBar) < 1e-6;
        double level = p.vol * (downbeat ? 1.1 : 1.0) * rng.range(0.9, 1.0);
        Play(out, p.instr, beat * spb, midi, beats * spb * 0.92, level, uint32_t(partNo * 100003 + notes++));
    };
    // the bars the part plays in
    double from = p.firstBar > 0 ? (p.firstBar - 1) * t.beatsPerBar : 0;
    double to = p.lastBar > 0 ? std::min(loopBeats, p.lastBar * t.beatsPerBar) : loopBeats;
    if (p.hold) {
        double beat = 0;
        while (beat < to - 1e-9) {
            const Chord& c = ChordAt(t, beat);
            if (beat >= from - 1e-9)
                for (size_t k = 1; k <= c.intervals.size(); k++) voice(beat, c.beats, ChordTone(c, p.octave, int(k)));
            beat += c.beats;
        }
        return;
    }
    if (p.events.empty()) return;
    double beat = from;
    for (size_t i = 0; beat < to - 1e-9; i = (i + 1) % p.events.size()) {
        const Event& e = p.events[i];
        if (!e.rest) {
            for (int v : e.tones) voice(beat, e.beats, p.pattern ? ChordTone(ChordAt(t, beat), p.octave, v) : v);
        }
        beat += e.beats;
    }
}

// Music sits below the effects.
constexpr double kMusicRms = 0.075;
constexpr double kMusicPeak = 0.9;

void RenderTune(const Context& ctx, const Tune& t) {
    double loopBeats = t.bars * t.beatsPerBar;
    size_t n = size_t(std::llround(loopBeats * 60.0 / t.tempo * kRate));
    Track left(n, 0.0f), right(n, 0.0f);
    for (size_t i = 0; i < t.parts.size(); i++) {
        Track mono;
        RenderPart(t, t.parts[i], i, loopBeats, mono);
        // what rings past the end of the loop sounds again at its start
        for (size_t k = n; k < mono.size(); k++) mono[k % n] += mono[k];
        mono.resize(n, 0.0f);
        double angle = (std::clamp(t.parts[i].pan, -1.0, 1.0) + 1.0) * 0.25 * 3.14159265358979;
        float gl = float(std::cos(angle) * 1.41421356), gr = float(std::sin(angle) * 1.41421356);
        for (size_t k = 0; k < n; k++) {
            left[k] += mono[k] * gl;
            right[k] += mono[k] * gr;
        }
    }
    LoopReverb(left, right, t.wet, t.room);
    // a gentle lift of the treble (about +4 dB above 3 kHz) for sparkle;
    // the filter runs over the loop twice so its start matches its end
    for (Track* ch : {&left, &right}) {
        const double k = 1.0 - std::exp(-2.0 * 3.14159265358979 * 3000.0 / kRate);
        double low = 0;
        for (size_t k2 = 0; k2 < n; k2++) low += k * ((*ch)[k2] - low);
        for (size_t k2 = 0; k2 < n; k2++) {
            double x = (*ch)[k2];
            low += k * (x - low);
            (*ch)[k2] = float(x + 0.6 * (x - low));
        }
    }
    Track mid(n);
    for (size_t k = 0; k < n; k++) mid[k] = 0.5f * (left[k] + right[k]);
    double peak = 0;
    for (size_t k = 0; k < n; k++) peak = std::max({peak, double(std::fabs(left[k])), double(std::fabs(right[k]))});
    double g = kMusicRms / std::max(Loudness(mid), 1e-9);
    if (peak * g > kMusicPeak) g = kMusicPeak / peak;
    for (size_t k = 0; k < n; k++) {
        left[k] = float(left[k] * g);
        right[k] = float(right[k] * g);
    }
    std::string out = OutPath(ctx, "data/music/" + t.file);
    if (t.file.size() > 4 && t.file.substr(t.file.size() - 4) == ".wav") WriteWav(out, left, right);
    else WriteOgg(out, left, &right, 0.3f);
}

}  // namespace

BUILD_STEP("music") {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(ctx.sources + "/music"))
        if (e.path().extension() == ".txt") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    std::vector<Tune> tunes;
    for (const std::string& f : files) tunes.push_back(ParseTune(f));
    // The titles are independent of each other: render them side by side.
    std::vector<std::thread> work;
    for (const Tune& t : tunes) work.emplace_back([&ctx, &t] { RenderTune(ctx, t); });
    for (std::thread& w : work) w.join();
}

}  // namespace databuild
