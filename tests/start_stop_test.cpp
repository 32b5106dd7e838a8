// Start and stop of the real game through the harness: temporary files of
// a save cut short are cleared at start, a SIGTERM during start-up still
// ends through the game's own exit, and a real window of any size gives
// 1024 x 768 frames.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/harness_run.h"

using namespace testing_harness;
namespace fs = std::filesystem;

extern char** environ;

TEST(StartStop, StaleTemporaryFilesGoAtStart) {
    std::string home = FreshDir("start-stale-temps");
    std::string folder = home + "/Veldrisk/Marindel/";
    fs::create_directories(folder);
    // a pid no process can have, and our own (a live process)
    std::string dead = "players3.ppp.tmp999999999", live = "settings.txt.tmp" + std::to_string(getpid());
    for (auto name : {dead, std::string("besttimes.ppp.tmp999999998"), live, std::string("notes.tmp"),
                      std::string("players1.ppp")})
        std::ofstream(folder + name) << "x";
    auto r = RunPlay("--home " + home + " --frames 2");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(folder + dead));
    EXPECT_FALSE(fs::exists(folder + "besttimes.ppp.tmp999999998"));
    EXPECT_TRUE(fs::exists(folder + live)) << "its writer still runs";
    EXPECT_TRUE(fs::exists(folder + "notes.tmp"));
    EXPECT_TRUE(fs::exists(folder + "players1.ppp"));
}

// The stop request arrives before the game could have set anything up: it
// is held back (blocked) until the game takes it, which must then be its
// own orderly exit in the first frames, not a kill.
TEST(StartStop, SigtermDuringStartUpEndsThroughTheGame) {
    std::string home = FreshDir("start-sigterm");
    std::string out = home + "/out.txt";
    std::string play = BuildDir() + "/marindel-play";
    std::vector<std::string> args = {play, "--home", home, "--frames", "300"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    posix_spawnattr_setsigmask(&at, &mask);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, play.c_str(), &fa, &at, argv.data(), environ), 0);
    kill(pid, SIGTERM);
    int st = 0;
    waitpid(pid, &st, 0);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    std::string text = ReadAll(out);
    ASSERT_TRUE(WIFEXITED(st)) << "signal " << WTERMSIG(st);
    EXPECT_EQ(WEXITSTATUS(st), 0) << text;
    EXPECT_NE(text.find("ended: the game closed"), std::string::npos) << text;
    EXPECT_EQ(text.find("300 frames run"), std::string::npos) << text;
}

// A full-screen window larger than the frame (the default settings start
// full screen) on a virtual X display.
TEST(StartStop, RealtimeWindowOfAnyOutputSize) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    std::string home = FreshDir("start-realtime");
    auto r = RunPlay("--home " + home + " --realtime --frames 150 --shot 140:" + home + "/shot.png",
                     "env -u SDL_VIDEODRIVER SDL_RENDER_DRIVER=software LSAN_OPTIONS=suppressions=" MARINDEL_SOURCE_DIR
                     "/tests/lsan-window.supp xvfb-run -a -s '-screen 0 1600x1000x24' ");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string png = ReadAll(home + "/shot.png");
    ASSERT_GT(png.size(), 24u);
    auto be = [&](size_t off) {
        return (uint32_t(uint8_t(png[off])) << 24) | (uint32_t(uint8_t(png[off + 1])) << 16) |
               (uint32_t(uint8_t(png[off + 2])) << 8) | uint32_t(uint8_t(png[off + 3]));
    };
    EXPECT_EQ(be(16), 1024u);
    EXPECT_EQ(be(20), 768u);
}
