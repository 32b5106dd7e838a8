// Saves that cannot be written (full disk, no way to make the file): the
// old file stays, each failure is told on stderr, the player sees it, and
// the next good save of that file clears it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "adventure/gamestuff.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "shell/fonter.h"
#include "shell/marindel.h"
#include "shell/meldungen.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;
using namespace testing_harness;
namespace fs = std::filesystem;

namespace {

int LiveMessages(const std::string& text) {
    int n = 0;
    for (int i = 1; i <= maxmeld; i++) n += mer[i] > 0 && mes[i] == text;
    return n;
}

}  // namespace

TEST(FailingSaves, EachFileToldKeptAndClearedByItsNextGoodSave) {
    loadcodetexts();
    std::string dir = FreshDir("failing-saves");
    userpath = dir + "/";
    loadsettings();  // a fresh folder: the defaults, written
    loadplayers(0);
    loadbesttimes(0);
    killmeldungen();
    show = game;
    struct Case {
        const char* file;
        std::function<void()> save;
    } cases[] = {{"settings.txt", [] { savesettings(0); }},
                 {"players2.ppp", [] { saveplayer(2); }},
                 {"besttimes.ppp", [] { savebesttimes(); }},
                 {"adchampions.ppp", [] { savechampions(0); }}};
    // Two ways to fail: the temporary file cannot be made (a folder is in
    // its place), and the disk is full when the bytes go out.
    int failing = 0;
    for (const Case& c : cases) {
        const std::string file = userpath + c.file, blocker = file + ".tmp" + std::to_string(getpid());
        std::ofstream(file, std::ios::binary) << "old";
        fs::create_directory(blocker);
        ::testing::internal::CaptureStderr();
        c.save();
        fs::remove(blocker);
        SetWritesFail(true);
        c.save();
        SetWritesFail(false);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, "marindel: could not save " + file + ": Is a directory\n" + "marindel: could not save " + file +
                           ": No space left on device\n");
        EXPECT_EQ(ReadAll(file), "old") << c.file;
        EXPECT_FALSE(fs::exists(blocker)) << "no temporary file left: " << c.file;
        EXPECT_EQ(savefail, ++failing) << c.file;
    }
    // the saves of one moment put up one floating message
    EXPECT_EQ(LiveMessages(tt_text[unsavedtext]), 1);
    EXPECT_EQ(tt_text[unsavedtext], "The game could not be saved!");
    killmeldungen();
    show = menu;  // floating messages belong to the level screen
    SetWritesFail(true);
    cases[0].save();
    SetWritesFail(false);
    EXPECT_EQ(LiveMessages(tt_text[unsavedtext]), 0);
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        c.save();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.file;
        EXPECT_NE(ReadAll(userpath + c.file), "old") << c.file;
        EXPECT_EQ(savefail, --failing) << c.file;
    }
}

// The quit question over a level: while the saves it makes fail, its second
// line says the progress could not be saved; once they go through again it
// reassures as before.
TEST(FailingSaves, QuitQuestionTellsWhetherTheProgressWasSaved) {
    std::string dir = FreshDir("failing-saves-quit");
    WriteScript(dir + "/quit.txt",
                "900 close\n"          // the quit question: profile and settings saved
                "970 click 427 484\n"  // Back
                "1000 close\n");
    auto run = [&](const std::string& name, const std::string& more) {
        return RunPlay("--home " + dir + "/" + name + " --level 1 --script " + dir + "/quit.txt --shot 960:" + dir + "/" +
                       name + ".png --dump 960:" + dir + "/" + name + "-960.json --dump end:" + dir + "/" + name +
                       "-end.json" + more);
    };
    RunResult ok = run("ok", " --frames 960"), full = run("full", " --frames 1010 --fail-saves 900:950");
    ASSERT_EQ(ok.exitCode, 0) << ok.output;
    ASSERT_EQ(full.exitCode, 0) << full.output;
    const std::string saves = dir + "/full/Veldrisk/Marindel/";
    EXPECT_NE(full.output.find("marindel: could not save " + saves + "players1.ppp: No space left on device\n"),
              std::string::npos)
        << full.output;
    EXPECT_NE(full.output.find("marindel: could not save " + saves + "settings.txt: No space left on device\n"),
              std::string::npos)
        << full.output;
    EXPECT_EQ(ok.output.find("could not save"), std::string::npos) << ok.output;
    EXPECT_EQ(DumpInt(dir + "/ok-960.json", "ingameshow"), popquit);
    EXPECT_EQ(DumpInt(dir + "/full-960.json", "savefail"), 2);
    EXPECT_EQ(DumpInt(dir + "/full-end.json", "ingameshow"), popquit);
    EXPECT_EQ(DumpInt(dir + "/full-end.json", "savefail"), 0) << "saved again: the question reassures";

    testutil::HeadlessDisplay();
    Image a = LoadImage(dir + "/ok.png", 0), b = LoadImage(dir + "/full.png", 0);
    ASSERT_TRUE(a && b);
    // pixels that differ between the two runs in a band of rows
    auto differ = [&](int y0, int y1) {
        long n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = 0; x < 1024; x++) n += ImagePixelARGB(a, x, y) != ImagePixelARGB(b, x, y);
        return n;
    };
    EXPECT_GT(differ(355, 400), 500) << "the second line";
    EXPECT_EQ(differ(0, 355), 0);
    EXPECT_EQ(differ(400, 768), 0);
}

// A level won on a full disk: the profile and the new best time are not
// kept, the old files stay, and the level screen said so.
TEST(FailingSaves, LevelWonOnAFullDiskIsToldAndTheOldFilesStay) {
    std::string home = FreshDir("failing-saves-won");
    ASSERT_EQ(RunPlay("--home " + home + " --frames 1").exitCode, 0);  // a first start writes every file
    const std::string saves = home + "/Veldrisk/Marindel/";
    const std::string profile = ReadAll(saves + "players1.ppp"), times = ReadAll(saves + "besttimes.ppp");
    // the floating message lives 45 frames: a dump every 20 frames sees it
    std::string dumps;
    for (int f = 1000; f <= 3400; f += 20) dumps += " --dump " + std::to_string(f) + ":" + home + "/d" + std::to_string(f) + ".json";
    RunResult r = RunPlay("--home " + home + " --level 1 --bot --no-draw --fail-saves 0 --frames 3400 --tables mes --dump end:" +
                          home + "/end.json" + dumps);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("bot: level 1 won"), std::string::npos) << r.output;
    for (const char* file : {"players1.ppp", "besttimes.ppp"})
        EXPECT_NE(r.output.find("marindel: could not save " + saves + file + ": No space left on device\n"),
                  std::string::npos)
            << r.output;
    EXPECT_EQ(ReadAll(saves + "players1.ppp"), profile);
    EXPECT_EQ(ReadAll(saves + "besttimes.ppp"), times);
    EXPECT_EQ(DumpInt(home + "/end.json", "savefail"), 2);
    bool told = false;
    for (int f = 1000; f <= 3400 && !told; f += 20)
        told = ReadAll(home + "/d" + std::to_string(f) + ".json").find("\"The game could not be saved!\"") != std::string::npos;
    EXPECT_TRUE(told) << "the floating message of the level screen";
}
