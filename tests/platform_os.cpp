// Per-user folder and the single-instance lock.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform_test_util.h"

namespace marindel {
namespace {

using testutil::TempDir;

TEST(PlatformOs, UserDataRootFollowsTheEnvironmentAndCreatesNothing) {
    TempDir dir;
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    EXPECT_EQ(UserDataRoot(), dir / "xdg/");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (dir / "home/").c_str(), 1);
    EXPECT_EQ(UserDataRoot(), dir / "home/.local/share/");
    EXPECT_FALSE(std::filesystem::exists(dir / "home"));
    SetUserRootOverride(dir / "root");
    EXPECT_EQ(UserDataRoot(), dir / "root/");
    SetUserRootOverride("");
    if (!oldXdg.empty()) setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

TEST(PlatformOs, SecondInstanceFindsTheLockTaken) {
    TempDir dir;
    SetUserRootOverride(dir.path);
    // The second instance is a child forked before we take the lock, so it
    // holds nothing of ours; it tries once we signal through the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
        char c;
        if (read(fds[0], &c, 1) != 1) _exit(2);
        _exit(AcquireInstanceLock("MRD") ? 1 : 0);
    }
    bool first = AcquireInstanceLock("MRD");
    EXPECT_EQ(write(fds[1], "x", 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    close(fds[1]);
    SetUserRootOverride("");
    EXPECT_TRUE(first);
    EXPECT_TRUE(std::filesystem::exists(dir / "marindel-MRD.lock"));
    EXPECT_TRUE(AcquireInstanceLock("MRD"));  // we hold it already
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace marindel
