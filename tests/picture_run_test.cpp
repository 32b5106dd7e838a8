// Picture levels in the real game, headless: the bot solves the tile swap
// by clicks, and a picture left in the middle of an exchange resumes after
// a restart from the profile file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness_run.h"

using namespace testing_harness;

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

// A table of a dump, nested or not, as one list of integers.
std::vector<int> Flat(const std::string& path, const std::string& name) {
    std::string text = ReadAll(path);
    std::vector<int> v;
    auto at = text.find("\"" + name + "\": [");
    if (at == std::string::npos) return v;
    int depth = 0;
    std::string num;
    for (size_t p = text.find('[', at); p < text.size(); p++) {
        char ch = text[p];
        if (ch == '-' || (ch >= '0' && ch <= '9')) {
            num += ch;
            continue;
        }
        if (!num.empty()) v.push_back(std::stoi(num));
        num.clear();
        if (ch == '[') depth++;
        if (ch == ']' && --depth == 0) break;
    }
    return v;
}

TEST(PictureRun, BotSolvesLevelTenByClicksAndTheLevelEndsOnTheMap) {
    std::string dir = FreshDir("picture-bot10");
    std::string end = dir + "/end.json";
    auto r = RunPlay("--home " + dir + " --level 10 --bot --frames 1800 --dump end:" + end +
                     " --tables adlevel,playernextlevel,miniload,mklay");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(end, "show"), 13);
    EXPECT_EQ(DumpTable(end, "adlevel")[1], 11);
    EXPECT_EQ(DumpTable(end, "playernextlevel")[1], 11);
    EXPECT_EQ(DumpTable(end, "miniload")[1], 0);
    std::string text = ReadAll(end);
    EXPECT_EQ(Count(text, "puready"), 20) << "every tile locked once";
}

// Solved at once with the developer key (F3 held on the loading screen
// enables it), then the outro's OK.
TEST(PictureRun, LastPictureLeadsToTheStoryOutro) {
    std::string dir = FreshDir("picture-120");
    std::string end = dir + "/end.json";
    WriteScript(dir + "/s.txt", "100 key f3 down\n101 key f3 up\n765 key f3 down\n766 key f3 up\n985 click 512 570\n");
    auto r = RunPlay("--home " + dir + " --level 120 --script " + dir + "/s.txt --frames 1050 --dump 970:" + dir +
                     "/d970.json --dump end:" + end + " --tables adlevel");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(dir + "/d970.json", "cheatenabled"), 1);
    EXPECT_EQ(DumpInt(dir + "/d970.json", "winrun"), 891);
    EXPECT_EQ(DumpInt(dir + "/d970.json", "ingameshow"), 446);
    EXPECT_EQ(DumpInt(end, "show"), 15);
    EXPECT_EQ(DumpTable(end, "adlevel")[1], 121);
}

TEST(PictureRun, ExchangeLeftByFocusLossResumesAfterARestart) {
    std::string home = FreshDir("picture-resume");
    std::string script = home + "/a.txt";
    // the intro's OK, two tiles, and the window loses the focus while they travel
    WriteScript(script, "820 click 512 570\n950 click 260 170\n960 click 780 520\n970 focus lost\n");
    const std::string tables = " --tables mkx,mky,mksx,mksy,mkmarkrun,mkmarkdir,mklay,kachfumm,zweitfumm,miniload";
    auto a = RunPlay("--home " + home + " --level 10 --script " + script + " --frames 970 --dump 969:" + home +
                     "/a.json" + tables);
    ASSERT_EQ(a.exitCode, 0) << a.output;
    std::string sa = home + "/a.json";
    ASSERT_GT(DumpTable(sa, "zweitfumm")[1], 0) << "saved in the middle of the exchange";

    std::string args = "--home " + home + " --level 10 --frames 800" + tables;
    for (int f = 755; f <= 765; f++) args += " --dump " + std::to_string(f) + ":" + home + "/b" + std::to_string(f) + ".json";
    args += " --dump end:" + home + "/end.json";
    auto b = RunPlay(args);
    ASSERT_EQ(b.exitCode, 0) << b.output;
    std::string sb;
    for (int f = 755; f <= 765; f++)
        if (DumpInt(home + "/b" + std::to_string(f) + ".json", "winrun") == 540) sb = home + "/b" + std::to_string(f) + ".json";
    ASSERT_FALSE(sb.empty()) << "set-up frame seen";
    for (const char* t : {"mkx", "mky", "mksx", "mksy", "mkmarkrun", "mkmarkdir", "mklay"}) {
        auto va = Flat(sa, t), vb = Flat(sb, t);
        ASSERT_EQ(va.size(), 17u * 101) << t;
        ASSERT_EQ(vb.size(), 17u * 101) << t;
        for (int n = 1; n <= 20; n++) EXPECT_EQ(va[101 + n], vb[101 + n]) << t << " " << n;
    }
    EXPECT_EQ(DumpTable(sb, "kachfumm")[1], DumpTable(sa, "kachfumm")[1]);
    EXPECT_EQ(DumpTable(sb, "zweitfumm")[1], DumpTable(sa, "zweitfumm")[1]);
    EXPECT_EQ(DumpTable(sb, "miniload")[1], 0);
    // the exchange finishes
    std::string e = home + "/end.json";
    EXPECT_EQ(DumpTable(e, "zweitfumm")[1], 0);
    EXPECT_EQ(DumpTable(e, "kachfumm")[1], 0);
}

}  // namespace
