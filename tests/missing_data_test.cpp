// Data files deleted in batches (and a data folder that cannot be read):
// the loading screen and a level played by the bot still run to the end,
// and the dump's missing_files names the deleted files the run asked for
// and nothing else.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/harness_run.h"

using namespace testing_harness;
namespace fs = std::filesystem;

namespace {

// A copy of the game beside its own data folder (hard links, so cheap).
std::string GameCopy(const std::string& name) {
    std::string folder = "missing-" + name;
    std::replace(folder.begin(), folder.end(), ' ', '-');  // the path goes through a shell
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

// Deletes `gone` from a copy, plays `level` with the bot; returns what the
// dump names missing.
std::set<std::string> RunWithout(const std::string& name, const std::vector<std::string>& gone, int level) {
    std::string d = GameCopy(name);
    for (auto& f : gone) fs::remove(d + "/" + f);
    std::string cmd = "cd " + d + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./marindel-play --home " + d +
                      "/home --level " + std::to_string(level) + " --bot --frames " + std::to_string(kFrames) +
                      " --dump end:" + d + "/end.json > " + d + "/out.txt 2>&1";
    int st = std::system(cmd.c_str());
    EXPECT_EQ(st, 0) << name << ": " << ReadAll(d + "/out.txt");
    EXPECT_NE(ReadAll(d + "/out.txt").find(std::to_string(kFrames) + " frames run, ended: frame limit"), std::string::npos)
        << name << ": " << ReadAll(d + "/out.txt");
    auto m = DumpStrings(d + "/end.json", "missing_files");
    if (!::testing::Test::HasFailure()) fs::remove_all(d);
    return {m.begin(), m.end()};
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
        if (f.find("/levelz/") != std::string::npos || f.find("/texts/codetexts") != std::string::npos ||
            f.find("splashconfig") != std::string::npos || f.find("button1.ogg") != std::string::npos)
            continue;  // button1.ogg decides whether any sound loads
        bool s = f.find("/sound/") != std::string::npos || f.find("/music/") != std::string::npos;
        if (s == sound) pick.push_back(f);
    }
    for (size_t i = first; i < pick.size(); i += step) out.push_back(pick[i]);
    return out;
}

// One run: the text table, the splash configuration, the level file, every
// seventh picture and every fifth sound.
TEST(MissingData, TextTableSplashConfigurationLevelFilePicturesAndSounds) {
    std::vector<std::string> named = {"data/texts/codetexts.txt", "data/branding/splashconfig.txt", LevelFile(11)};
    std::vector<std::string> gone = named;
    for (auto& f : Slice(false, 0, 7)) gone.push_back(f);
    for (auto& f : Slice(true, 1, 5)) gone.push_back(f);
    CheckBatch("sample", gone, 12, named, nullptr);
}

TEST(MissingData, DataFolderThatCannotBeRead) {
    std::string d = GameCopy("unreadable");
    fs::remove_all(d + "/data");
    // a folder without permissions stops everyone but root; a plain file
    // in its place stops root too
    if (geteuid() == 0) {
        std::ofstream(d + "/data") << "";
    } else {
        fs::create_directory(d + "/data");
        fs::permissions(d + "/data", fs::perms::none);
    }
    std::string cmd = "cd " + d + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./marindel-play --home " + d +
                      "/home --level 12 --bot --frames " + std::to_string(kFrames) + " --dump end:" + d +
                      "/end.json > " + d + "/out.txt 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadAll(d + "/out.txt");
    EXPECT_NE(ReadAll(d + "/out.txt").find("frame limit"), std::string::npos) << ReadAll(d + "/out.txt");
    auto m = DumpStrings(d + "/end.json", "missing_files");
    std::set<std::string> named(m.begin(), m.end());
    for (std::string f : {"data/texts/codetexts.txt", "data/branding/splashconfig.txt", "data/levelz/m3/lvla011.lvl"})
        EXPECT_TRUE(named.count(f)) << f;
    EXPECT_GT(m.size(), 50u);
    fs::permissions(d + "/data", fs::perms::owner_all);
    fs::remove_all(d);
}

// Every file of the data folder but the level files: in batches (the sound
// probe alone). Long: run by `make stress`.
TEST(MissingData, DISABLED_EveryFile) {
    auto all = DataFiles();
    std::set<std::string> named;
    std::vector<std::string> rest, batch;
    for (auto& f : all)
        if (f.find("/levelz/") == std::string::npos && f.find("button1.ogg") == std::string::npos) rest.push_back(f);
    std::erase_if(all, [](const std::string& f) { return f.find("/levelz/") != std::string::npos; });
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
