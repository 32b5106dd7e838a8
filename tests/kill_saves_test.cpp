// SIGKILL during saves: a child process writes the profile, settings,
// best-times and champions files over and over, each round holding one
// round number everywhere; it is killed at a random moment, and every file
// must then be a complete version of one round, never older than the last
// one seen. The next child starts by clearing the temporary files the
// killed one left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/platform.h"
#include "shell/easysound.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;
namespace fs = std::filesystem;

namespace {

// One round of saves with everything set from round r.
void SaveRound(int r) {
    deleteplayer(1);
    player[1] = "R" + std::to_string(r);
    playerpoints[1] = r;
    for (int c = 1; c <= 200; c++) itemloadx[1][c] = r;
    saveplayer(1);
    musiklautsoll = soundlaut = r % 281;
    aktmenubg = r;
    savesettings(0);
    for (int i = 1; i <= 200; i++) {
        besttime[i] = r;
        besttimename[i] = "R" + std::to_string(r % 1000);
    }
    savebesttimes();
    for (int e = 1; e <= 15; e++) {
        adscore[e] = r;
        adchlevel[e] = e;
        adchamp[e] = "R";
    }
    savechampions(0);
}

[[noreturn]] void SaveForever(const std::string& dir, int from) {
    userpath = dir + "/";
    RemoveStaleTempFiles(userpath);
    show = menu;
    adventure = 0;
    aktplayer = 1;
    for (int r = from;; r++) SaveRound(r);
}

// The round a file holds, or -1 when it is not one complete round.
int ProfileRound(const std::string& b) {
    if (b.size() < 16408) return -1;
    int r = IntAt(b, 60);  // points
    std::string name = "R" + std::to_string(r);
    if (b.size() != 16408 + name.size() || b.substr(16408) != name || IntAt(b, 16404) != int(name.size())) return -1;
    for (int c = 1; c <= 200; c++)
        if (IntAt(b, 1552 + 28 * (c - 1) + 12) != r) return -1;
    return r;
}

int SettingsRound(const std::string& s) {
    // six CR LF lines; line 6 is the round, lines 2 and 3 follow it
    std::vector<std::string> lines;
    size_t p = 0;
    while (p < s.size()) {
        size_t e = s.find("\r\n", p);
        if (e == std::string::npos) return -1;
        lines.push_back(s.substr(p, e - p));
        p = e + 2;
    }
    if (lines.size() != 6) return -1;
    int r = std::atoi(lines[5].c_str());
    if (lines[1] != std::to_string(r % 281) || lines[2] != std::to_string(r % 281)) return -1;
    return r;
}

int BestTimesRound(const std::string& b) {
    if (b.size() != 3200) return -1;
    int r = IntAt(b, 0);
    for (int i = 0; i < 200; i++)
        if (IntAt(b, 16 * i) != r) return -1;
    return r;
}

int ChampionsRound(const std::string& b) {
    if (b.size() != 15 * 20) return -1;
    int r = IntAt(b, 0);
    for (int e = 0; e < 15; e++)
        if (IntAt(b, 20 * e) != r || IntAt(b, 20 * e + 4) != e + 1) return -1;
    return r;
}

struct KillTally {
    int kills = 0, tempsleft = 0;
};

KillTally KillDuringSaves(const std::string& name, int kills, unsigned seed) {
    std::string dir = FreshDir(name);
    userpath = dir + "/";
    SaveRound(0);
    const std::string files[] = {"players1.ppp", "settings.txt", "besttimes.ppp", "adchampions.ppp"};
    int (*const round[])(const std::string&) = {ProfileRound, SettingsRound, BestTimesRound, ChampionsRound};
    int seen[4] = {0, 0, 0, 0};
    std::mt19937 rng(seed);
    KillTally t;
    for (int k = 0; k < kills; k++) {
        int from = *std::max_element(seen, seen + 4) + 1;
        pid_t pid = fork();
        if (pid == 0) SaveForever(dir, from);
        // kill after 0..30 ms: somewhere in the middle of a round
        usleep(std::uniform_int_distribution<int>(0, 30000)(rng));
        kill(pid, SIGKILL);
        int st = 0;
        waitpid(pid, &st, 0);
        t.kills++;
        for (int f = 0; f < 4; f++) {
            int r = round[f](ReadAll(dir + "/" + files[f]));
            EXPECT_GE(r, seen[f]) << files[f] << " after kill " << k << ": torn or older";
            if (r > seen[f]) seen[f] = r;
        }
        for (auto& e : fs::directory_iterator(dir))
            t.tempsleft += e.path().filename().string().find(".tmp") != std::string::npos;
        if (::testing::Test::HasFailure()) break;
    }
    // what the last kill left goes at the next start
    RemoveStaleTempFiles(userpath);
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    return t;
}

}  // namespace

TEST(KillDuringSaves, SampleOfKills) {
    auto t = KillDuringSaves("kill-sample", 25, 1);
    EXPECT_EQ(t.kills, 25);
}

// The long proof (make stress): MARINDEL_KILLS kills, 250 by default.
TEST(KillDuringSaves, DISABLED_ManyKills) {
    const char* n = std::getenv("MARINDEL_KILLS");
    int kills = n ? std::atoi(n) : 250;
    auto t = KillDuringSaves("kill-many", kills, unsigned(time(nullptr)));
    std::printf("%d kills during saves, %d left a temporary file, every file whole\n", t.kills, t.tempsleft);
}
