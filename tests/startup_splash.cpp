// The splash pages: reading the page configuration, how a page ends, and
// the real start-up sequence run headless.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/platform.h"
#include "shell/fader.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;
namespace fs = std::filesystem;

namespace {

// Runs a test inside a fresh folder holding only the given splash
// configuration (none when `config` is null), as a freshly started game.
class SplashFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old = fs::current_path();
        dir = FreshDir("splash");
        fs::current_path(dir);
    }
    void TearDown() override { fs::current_path(old); }
    void config(const char* text) {
        for (int p = 0; p < 7; p++) {
            logopath[p] = "";
            introframes[p] = introskip[p] = introposi[p] = intropageslot[p] = 0;
        }
        fs::remove_all("data");
        if (!text) return;
        fs::create_directories("data/branding");
        std::ofstream("data/branding/splashconfig.txt", std::ios::binary) << text;
    }
    fs::path old;
    std::string dir;
};

}  // namespace

TEST_F(SplashFolder, ConfigurationGivesThePagesTimesAndSkips) {
    // line 29 is read, line 30 is not
    std::string thirtyLines = "file a\ntime 3\n" + std::string(26, '\n') + "skip true\ntime 99\n";
    struct Case {
        const char* text;
        int pages;
        std::vector<int> slots, frames, skips;  // per shown page
    } cases[] = {
        // our own two pages
        {"page 1\nfile a.jpg\ntime 120\nskip true\n;---\npage 2\nfile b.jpg\ntime 160\nskip true\n", 2, {1, 2},
         {120, 160}, {1, 1}},
        // only exactly "true" skips; CR LF endings; hex and binary times
        {"file a\r\nskip True\r\ntime $20\r\n;---\nfile b\nskip true \n;---\nfile c\nskip yes\ntime %101\n"
         ";---\nfile d\nskip true\n",
         4, {1, 2, 3, 4}, {32, 0, 5, 0}, {0, 0, 0, 1}},
        // "none" pages are left out, the rest keep file order
        {"file a\ntime 5\n;---\nfile none\ntime 6\n;---\nfile c\ntime 7\n", 2, {1, 3}, {5, 7}, {0, 0}},
        {"file none\ntime 9\nskip true\n", 0, {}, {}, {}},
        // a trailing separator opens an empty page
        {"file a\ntime 5\n;---\n", 2, {1, 2}, {5, 0}, {0, 0}},
        // lines after the sixth separator are ignored
        {"file 1\ntime 1\n;---\nfile 2\n;---\nfile 3\n;---\nfile 4\n;---\nfile 5\n;---\nfile 6\ntime 6\n"
         ";---\nfile 7\ntime 77\n;---\nfile 8\n",
         6, {1, 2, 3, 4, 5, 6}, {1, 0, 0, 0, 0, 6}, {0, 0, 0, 0, 0, 0}},
        // only the first 29 lines count
        {thirtyLines.c_str(), 1, {1}, {3}, {1}},
        // no configuration at all
        {nullptr, 0, {}, {}, {}},
    };
    for (auto& c : cases) {
        config(c.text);
        readintrosettings();
        std::string what = c.text ? c.text : "(no file)";
        ASSERT_EQ(intropages, c.pages) << what;
        for (int p = 1; p <= c.pages; p++) {
            int slot = intropageslot[p];
            EXPECT_EQ(slot, c.slots[p - 1]) << what << " page " << p;
            EXPECT_EQ(introframes[slot], c.frames[p - 1]) << what << " page " << p;
            EXPECT_EQ(introskip[slot], c.skips[p - 1]) << what << " page " << p;
        }
    }
    // the sixth page's name is its own, not one of the ignored pages'
    config("file 1\n;---\n;---\n;---\n;---\n;---\nfile 6\n;---\nfile 7\n");
    readintrosettings();
    EXPECT_EQ(logopath[6], "6");
}

TEST_F(SplashFolder, APageThatCannotEndEndsAtOnce) {
    config("file a\ntime 40\n;---\nfile b\n");
    instroka(1);
    EXPECT_EQ(show, roka);
    for (int i = 1; i < 40; i++) showroka();
    EXPECT_NE(fade, out);
    showroka();  // its 40th frame
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, roka);
    EXPECT_EQ(fadeparam1, 2);
    instroka(2);  // page 2 has neither time nor skip
    showroka();
    EXPECT_EQ(fade, out);
    EXPECT_EQ(fadeshow, loadd);
}

TEST_F(SplashFolder, NoPagesGoStraightToTheLoadingScreen) {
    for (const char* text : {(const char*)nullptr, "file none\ntime 50\n"}) {
        config(text);
        show = 0;
        instroka(1);
        EXPECT_EQ(show, loadd) << (text ? text : "(no file)");
        EXPECT_EQ(loadrun, 0);
    }
}

// ---- the real start-up, headless: our two pages (120 and 160 frames,
// both skippable), then the loading screen and the menu.

TEST(SplashRun, KeysSkipPagesOnlyWhenFreshlyPressed) {
    std::string home = FreshDir("splash-keys");
    std::string script = home + "/script.txt";
    // Space held from frame 10: skips page 1 but not page 2 until pressed
    // again at frame 80. F3 held for a moment.
    WriteScript(script, "10 key space down\n30 key f3 down\n31 key f3 up\n79 key space up\n80 key space down\n");
    auto r = RunPlay("--home " + home + " --script " + script + " --dump 10:" + home + "/a.json --dump 27:" + home +
                     "/b.json --dump 79:" + home + "/c.json --dump 80:" + home + "/d.json --frames 80");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "fade"), out);
    EXPECT_EQ(DumpInt(home + "/a.json", "fadeparam1"), 2);
    EXPECT_EQ(DumpInt(home + "/b.json", "intropage"), 2) << "page 2 starts 17 frames later";
    EXPECT_EQ(DumpInt(home + "/c.json", "fade"), in) << "the held key did not skip page 2";
    EXPECT_EQ(DumpInt(home + "/c.json", "cheatenabled"), 1);
    EXPECT_EQ(DumpInt(home + "/d.json", "fade"), out);
    EXPECT_EQ(DumpInt(home + "/d.json", "fadeshow"), loadd);
}

TEST(SplashRun, KeysDuringAFadeOutDoNothing) {
    std::string home = FreshDir("splash-fadeout");
    std::string script = home + "/script.txt";
    // page 1 ends by time at frame 120; Escape tapped while it fades out
    WriteScript(script, "125 key esc down\n126 key esc up\n");
    auto r = RunPlay("--home " + home + " --script " + script + " --dump 137:" + home + "/a.json --frames 137");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(home + "/a.json", "intropage"), 2) << "the fade-out was not restarted";
    EXPECT_EQ(DumpInt(home + "/a.json", "introrun"), 1);
}
