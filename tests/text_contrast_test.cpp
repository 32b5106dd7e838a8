// Every text must read on the picture behind it. The real game runs
// headless to a screen or pop-up, the harness measures each text drawn on
// the frames asked for (--texts: the mean CIELAB difference between the
// glyphs' core pixels and what lay under them before the text was drawn),
// and every text must reach the threshold stated in content/README.md.
// The test takes a sample; `make contrast` tours every screen and pop-up
// and prints the weakest texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "tests/harness_run.h"
#include "tests/saved_home.h"

using namespace testing_harness;

namespace {

// The least mean colour difference (CIELAB 1976) over a text's glyph core.
constexpr double kMinTextContrast = 25.0;

// A place of the game: harness options and script, the frames measured.
struct Stop {
    std::string name;
    std::string home;  // a prepared home copied for the run ("" a fresh one)
    std::string args;
    std::string script;
    std::vector<int> frames;
};

struct Text {
    std::string stop;
    int frame, font, x, y;
    double core;
    std::string text;
};

const std::vector<SavedProfile> kSeven = {{"Marina", 48210, 58, 57}, {"Bo", 1250, 4, 3},   {"Coralie", 23990, 31, 30},
                                          {"Finn", 0, 1, 0},          {"Pearl", 8800, 12, 11}, {"Wade", 77000, 96, 95},
                                          {"Nemo", 520, 2, 1}};

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); i++) {
        char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') cur += c, i++;
        else if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) out.push_back(cur), cur.clear();
        else cur += c;
    }
    out.push_back(cur);
    return out;
}

// Runs one stop; the texts of its frames where no fade or pop-up was
// moving (a text half faded in is not measured) that stay in sight.
std::vector<Text> Measure(const Stop& s, const std::string& dir) {
    std::vector<Text> texts;
    const std::string home = dir + "/" + s.name;
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    if (!s.home.empty()) std::filesystem::copy(s.home, home, std::filesystem::copy_options::recursive);
    std::string args = "--home " + home + " " + s.args;
    if (!s.script.empty()) {
        WriteScript(home + "/s.txt", s.script);
        args += " --script " + home + "/s.txt";
    }
    for (int f : s.frames) {
        const std::string at = home + "/f" + std::to_string(f);
        args += " --texts " + std::to_string(f) + ":" + at + ".csv --dump " + std::to_string(f) + ":" + at + ".json";
        args += " --shot " + std::to_string(f) + ":" + at + ".png";
    }
    args += " --frames " + std::to_string(s.frames.back());
    RunPlay(args);
    for (int f : s.frames) {
        const std::string at = home + "/f" + std::to_string(f);
        const int ingame = DumpInt(at + ".json", "ingame"), fadecolor = DumpInt(at + ".json", "fadecolor");
        if ((ingame != 0 && ingame != 16) || fadecolor < 255) continue;
        std::ifstream in(at + ".csv");
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line)) {
            auto c = SplitCsv(line);
            // a text mostly covered by what was drawn after it is not seen;
            // one drawn see-through is fading in or out, and a tinted one is
            // a caption of a button behind a pop-up, dimmed on purpose
            if (c.size() < 14 || std::stod(c[10]) < 0.5 || std::stod(c[11]) < 1.0 || std::stoi(c[12]) < 255) continue;
            texts.push_back({s.name, f, std::stoi(c[1]), std::stoi(c[2]), std::stoi(c[3]), std::stod(c[9]), c[13]});
        }
    }
    return texts;
}

// Every stop side by side (four at a time); each stop must have measured
// at least one text.
std::vector<Text> Tour(const std::vector<Stop>& stops, const std::string& dir) {
    std::vector<Text> all;
    for (size_t i = 0; i < stops.size(); i += 4) {
        std::vector<std::future<std::vector<Text>>> runs;
        for (size_t k = i; k < std::min(stops.size(), i + 4); k++)
            runs.push_back(std::async(std::launch::async, Measure, std::cref(stops[k]), std::cref(dir)));
        for (size_t k = 0; k < runs.size(); k++) {
            auto t = runs[k].get();
            EXPECT_FALSE(t.empty()) << stops[i + k].name << ": no settled frame with texts";
            all.insert(all.end(), t.begin(), t.end());
        }
    }
    return all;
}

std::string Describe(const Text& t) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%-14s frame %5d font %2d at (%3d,%3d) %6.1f  ", t.stop.c_str(), t.frame, t.font, t.x, t.y, t.core);
    return buf + t.text;
}

// Holds every text to the threshold; `report` prints the five weakest
// texts and the weakest of each stop.
void ExpectAllRead(std::vector<Text> texts, bool report) {
    std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) { return a.core < b.core; });
    if (report) {
        std::printf("the five weakest texts:\n");
        for (size_t i = 0; i < std::min<size_t>(5, texts.size()); i++) std::printf("  %s\n", Describe(texts[i]).c_str());
        std::printf("the weakest text of each stop:\n");
        std::vector<std::string> seen;
        for (const Text& t : texts) {
            if (std::find(seen.begin(), seen.end(), t.stop) != seen.end()) continue;
            seen.push_back(t.stop);
            std::printf("  %s\n", Describe(t).c_str());
        }
    }
    for (const Text& t : texts) EXPECT_GE(t.core, kMinTextContrast) << Describe(t);
}

constexpr int kMenuOpen = 800;  // the menu takes clicks from here on

std::string Click(int frame, int x, int y) { return std::to_string(frame) + " click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

}  // namespace

// A sample: the champions list with entries (dark rows on its table, light
// ranks), a story page (a light heading over dark lines) and a trophy's
// description (a light name over dark lines).
TEST(TextContrast, ChampionsStoryAndTrophyDescriptionRead) {
    const std::string dir = FreshDir("text-contrast-sample-" + std::to_string(getpid()));
    MakeHome(dir + "/seven", kSeven, 1);
    const std::vector<Stop> stops = {
        {"champions", dir + "/seven", "", Click(kMenuOpen, 682, 575), {840}},
        {"intro", "", "--screen intro", "", {950}},
        {"trophy-room", "", "--screen trophies", "900 move 514 405\n", {990}},
    };
    ExpectAllRead(Tour(stops, dir + "/runs"), false);
}

// The whole tour (`make contrast`; about a minute): prints the weakest
// texts and holds every one to the threshold.
TEST(TextContrast, DISABLED_EveryScreenAndPopUp) {
    const std::string dir = FreshDir("text-contrast-tour-" + std::to_string(getpid()));
    MakeHome(dir + "/seven", kSeven, 1);
    MakeHome(dir + "/fresh", {{"Marina", 0, 1, 0}}, 1);
    const std::string seven = dir + "/seven", fresh = dir + "/fresh";
    const int m = kMenuOpen;
    auto every = [](int from, int to, int step) {
        std::vector<int> v;
        for (int f = from; f <= to; f += step) v.push_back(f);
        return v;
    };
    std::vector<Stop> stops = {
        {"menu", "", "", "", {790}},
        {"menu-profile", seven, "", "", {790}},
        {"manager", seven, "", Click(m, 88, 741), {840}},
        {"name-entry", "", "", Click(m, 512, 410) + "815 text Marina\n", {840}},
        {"options", seven, "", Click(m, 244, 741), {840}},
        {"credits", "", "", Click(m, 780, 741), {840}},
        {"champions", seven, "", Click(m, 682, 575), {840}},
        {"quit", seven, "", Click(m, 936, 741), {840}},
        {"delete", seven, "", Click(m, 88, 741) + Click(840, 662, 564), {880}},
        {"resume", seven, "", Click(m, 512, 410), {840}},
        {"new-adventure", seven, "", Click(m, 512, 410) + Click(840, 427, 484), {880}},
        {"map", "", "--screen map --nextlevel 35", "", {950}},
        {"stage", "", "--screen map --nextlevel 35", Click(900, 212, 190) + "930 move 275 556\n", {980}},
        {"map-help", "", "--screen map --nextlevel 35", Click(900, 937, 741), {950}},
        {"trophy-room", "", "--screen trophies", "900 move 514 405\n", {990}},
        {"trophy-help", "", "--screen trophies", Click(900, 593, 744), {950}},
        {"intro", "", "--screen intro", "", every(950, 1550, 200)},
        {"outro", "", "--screen outro", "", every(950, 1550, 200)},
        {"rules", "", "--level 1", Click(950, 712, 610) + Click(1000, 712, 610) + Click(1050, 712, 610), every(940, 1090, 50)},
        {"in-game-menu", "", "--level 55", "900 key esc down\n901 key esc up\n", {950}},
        {"level-menu-pointed", "", "--level 55", "900 move 512 45\n", {950}},
        {"in-game-rules", "", "--level 55", "900 key esc down\n901 key esc up\n" + Click(930, 432, 354), {970}},
        {"in-game-options", "", "--level 55", "900 key esc down\n901 key esc up\n" + Click(930, 592, 354), {970}},
        {"picture-intro", "", "--level 10", "", {900, 950}},
        {"picture-level", "", "--level 10 --bot", "", every(1000, 1750, 10)},
        {"win", "", "--level 11 --bot", "", every(1500, 3900, 50)},
        {"first-win", fresh, "--bot --until-level 2", "", every(1500, 6000, 100)},
    };
    // a level of every stage: the texts over each stage's background
    for (int stage = 1; stage <= 12; stage++) {
        const int lvl = 10 * (stage - 1) + 5;
        stops.push_back({"level-" + std::to_string(lvl), "", "--level " + std::to_string(lvl), "", {950}});
    }
    ExpectAllRead(Tour(stops, dir + "/runs"), true);
}
