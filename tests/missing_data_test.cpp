// Data files deleted in batches: the loading screen and a level played by
// the bot still run to the end, and the dump's missing_files names the
// deleted files the run asked for and nothing else. Without a file the
// first screens need (or without a readable data folder) the game does not
// start: it says so and ends with exit code 1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "shell/loading.h"
#include "tests/harness_run.h"

using namespace testing_harness;
namespace fs = std::filesystem;

namespace {

// A copy of the game beside its own data folder (hard links, so cheap).
std::string GameCopy(const std::string& name) {
    std::string folder = "missing-" + name;
    std::replace(folder.begin(), folder.end(), ' ', '-');  // the path goes through a shell
    std::replace(folder.begin(), folder.end(), '/', '-');
    std::string d = FreshDir(folder);
    fs::copy(BuildDir() + "/data", d + "/data", fs::copy_options::recursive | fs::copy_options::create_hard_links);
    fs::create_hard_link(BuildDir() + "/marindel-play", d + "/marindel-play");
    return d;
}

std::vector<std::string> DataFiles() {
    std::vector<std::string> all;
    for (auto& e : fs::recursive_directory_iterator(BuildDir() + "/data"))
        if (e.is_regular_file()) all.push_back("data/" + fs::relative(e.path(), BuildDir() + "/data").string());
    std::sort(all.begin(), all.end());
    return all;
}

std::vector<std::string> DumpStrings(const std::string& path, const std::string& field) {
    std::string text = ReadAll(path);
    std::vector<std::string> v;
    auto at = text.find("\"" + field + "\": [");
    if (at == std::string::npos) return v;
    auto end = text.find(']', at);
    for (size_t q = text.find('"', text.find('[', at)); q < end; q = text.find('"', q + 1)) {
        auto q2 = text.find('"', q + 1);
        v.push_back(text.substr(q + 1, q2 - q - 1));
        q = q2;
    }
    return v;
}

constexpr int kFrames = 900;  // the loading screen, then some 140 frames of play

// The copy in d plays `level` with the bot for kFrames frames, dumping at
// the end into d/end.json.
RunResult PlayCopy(const std::string& d, int level) {
    return RunCommand("cd " + d + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./marindel-play --home " + d +
                      "/home --level " + std::to_string(level) + " --bot --frames " + std::to_string(kFrames) +
                      " --dump end:" + d + "/end.json 2>&1");
}

// Deletes `gone` from a copy, plays `level` with the bot; returns what the
// dump names missing.
std::set<std::string> RunWithout(const std::string& name, const std::vector<std::string>& gone, int level) {
    std::string d = GameCopy(name);
    for (auto& f : gone) fs::remove(d + "/" + f);
    RunResult r = PlayCopy(d, level);
    EXPECT_EQ(r.exitCode, 0) << name << ": " << r.output;
    EXPECT_NE(r.output.find(std::to_string(kFrames) + " frames run, ended: frame limit"), std::string::npos)
        << name << ": " << r.output;
    auto m = DumpStrings(d + "/end.json", "missing_files");
    if (!::testing::Test::HasFailure()) fs::remove_all(d);
    return {m.begin(), m.end()};
}

// A data file's name as the data folder spells it ("data/UI/x.png" is data/ui/x.png).
std::string Spelled(const std::string& f) {
    return marindel::ResolvePath(BuildDir() + "/" + f).substr(BuildDir().size() + 1);
}

bool FirstScreenFile(const std::string& f) {
    auto first = marindel::firstscreenfiles();
    return std::any_of(first.begin(), first.end(), [&f](const std::string& g) { return Spelled(g) == f; });
}

// Deletes `gone` (first-screen files among them) from a copy: the start
// ends at once with exit code 1 and one line naming the data folder and
// what it lacks (`told`), opens no frame and writes no save; the dump
// names the deleted files.
void StartWithout(const std::string& name, const std::vector<std::string>& gone, const std::string& told) {
    std::string d = GameCopy(name);
    for (auto& f : gone) fs::remove_all(d + "/" + Spelled(f));
    if (gone == std::vector<std::string>{"data"}) std::ofstream(d + "/data") << "";  // a file in its place stops root too
    RunResult r = PlayCopy(d, 12);
    EXPECT_EQ(r.exitCode, 1) << name << ": " << r.output;
    EXPECT_NE(r.output.find("marindel: Marindel cannot start: its data folder " + d + "/data/" + told + "\n"),
              std::string::npos)
        << name << ": " << r.output;
    EXPECT_NE(r.output.find("0 frames run"), std::string::npos) << name << ": " << r.output;
    EXPECT_FALSE(fs::exists(d + "/home/Veldrisk")) << name;
    auto m = DumpStrings(d + "/end.json", "missing_files");
    std::set<std::string> named(m.begin(), m.end());
    // without a folder to look in, the names stay as the game writes them
    bool nofolder = gone.front() == "data";
    for (auto& f : nofolder ? marindel::firstscreenfiles() : gone)
        EXPECT_TRUE(named.count(nofolder ? f : Spelled(f))) << name << ": " << f;
    if (!::testing::Test::HasFailure()) fs::remove_all(d);
}

std::string LevelFile(int filenumber) {
    char b[64];
    std::snprintf(b, sizeof b, "data/levelz/m3/lvla%03d.lvl", filenumber);
    return b;
}

// Every deleted file named is one of those deleted; the ones the run must
// ask for are named.
void CheckBatch(const std::string& name, const std::vector<std::string>& gone, int level,
                const std::vector<std::string>& mustname, std::set<std::string>* named) {
    auto m = RunWithout(name, gone, level);
    std::set<std::string> deleted(gone.begin(), gone.end());
    for (auto& f : m) EXPECT_TRUE(deleted.count(f)) << name << ": named but not deleted: " << f;
    for (auto& f : mustname) EXPECT_TRUE(m.count(f)) << name << ": deleted but not named: " << f;
    if (named) named->insert(m.begin(), m.end());
}

}  // namespace

// Slices of the data folder (level 12 plays file 11); the sweep over every
// file is the long proof (make stress).
std::vector<std::string> Slice(bool sound, size_t first, size_t step) {
    std::vector<std::string> pick, out;
    for (auto& f : DataFiles()) {
        if (f.find("/levelz/") != std::string::npos || FirstScreenFile(f) || f.find("button1.ogg") != std::string::npos)
            continue;  // button1.ogg decides whether any sound loads
        bool s = f.find("/sound/") != std::string::npos || f.find("/music/") != std::string::npos;
        if (s == sound) pick.push_back(f);
    }
    for (size_t i = first; i < pick.size(); i += step) out.push_back(pick[i]);
    return out;
}

// One run: the level file, every seventh picture and every fifth sound.
TEST(MissingData, LevelFilePicturesAndSounds) {
    std::vector<std::string> named = {LevelFile(11)};
    std::vector<std::string> gone = named;
    for (auto& f : Slice(false, 0, 7)) gone.push_back(f);
    for (auto& f : Slice(true, 1, 5)) gone.push_back(f);
    CheckBatch("sample", gone, 12, named, nullptr);
}

// The first screens' files: the text table and the splash configuration
// alone, a font sheet with a loading-screen picture, and every one of them.
TEST(MissingData, FirstScreenFileEndsTheStartWithAMessage) {
    StartWithout("texts", {"data/texts/codetexts.txt"}, " lacks texts/codetexts.txt.");
    StartWithout("splash", {"data/branding/splashconfig.txt"}, " lacks branding/splashconfig.txt.");
    StartWithout("font-and-bar", {"data/texts/font40b.png", "data/UI/loadbar.png"},
                 " lacks ui/loadbar.png, texts/font40b.png.");
    auto all = marindel::firstscreenfiles();
    StartWithout("all-first", all, " lacks branding/splashconfig.txt, texts/codetexts.txt, bg/loadbg1.jpg and " +
                                       std::to_string(all.size() - 3) + " more.");
}

TEST(MissingData, DataFolderThatCannotBeRead) {
    StartWithout("unreadable", {"data"}, " is missing or cannot be read.");
}

// Every file of the data folder but the level files: in batches (the sound
// probe alone). Long: run by `make stress`.
TEST(MissingData, DISABLED_EveryFile) {
    auto all = DataFiles();
    std::set<std::string> named;
    std::vector<std::string> rest, batch;
    for (auto& f : all)
        if (f.find("/levelz/") == std::string::npos && f.find("button1.ogg") == std::string::npos && !FirstScreenFile(f))
            rest.push_back(f);
    std::erase_if(all, [](const std::string& f) { return f.find("/levelz/") != std::string::npos; });
    // each file of the first screens alone ends the start
    for (auto& f : marindel::firstscreenfiles()) {
        StartWithout(f, {f}, " lacks " + Spelled(f).substr(5) + ".");
        named.insert(Spelled(f));
    }
    CheckBatch("sound probe", {"data/sound/button1.ogg"}, 12, {"data/sound/button1.ogg"}, &named);
    for (size_t i = 0; i < rest.size(); i++) {
        batch.push_back(rest[i]);
        if (batch.size() == 20 || i + 1 == rest.size()) {
            CheckBatch("batch " + std::to_string(i / 20), batch, 12, {}, &named);
            batch.clear();
        }
    }
    int never = 0;
    for (auto& f : all)
        if (!named.count(f)) {
            never++;
            std::printf("not asked for by the loading screen and one level: %s\n", f.c_str());
        }
    std::printf("%zu data files deleted, %zu named, %d never asked for\n", all.size(), named.size(), never);
}

// Each level file while its level is played (make stress).
TEST(MissingData, DISABLED_EveryLevelFile) {
    std::string d = FreshDir("missing-map");
    // the level table is built by the loading screen
    RunPlay("--home " + d + " --level 1 --frames 800 --tables levelzeiger --dump end:" + d + "/z.json");
    auto zeiger = DumpTable(d + "/z.json", "levelzeiger");
    ASSERT_GT(zeiger.size(), 120u);
    int levels = 0;
    for (int lvl = 1; lvl <= 120; lvl++) {
        if (zeiger[lvl] <= 0 || lvl % 10 == 0) continue;  // picture levels read no level file
        std::string f = LevelFile(zeiger[lvl]);
        CheckBatch("level " + std::to_string(lvl), {f}, lvl, {f}, nullptr);
        levels++;
    }
    std::printf("%d level files deleted in turn, each named while its level ran\n", levels);
    EXPECT_EQ(levels, 108);
}
