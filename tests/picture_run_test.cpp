// Picture levels in the real game, headless: the bot solves the tile swap
// by clicks, a picture left in the middle of an exchange resumes after a
// restart from the profile file, and a damaged picture save starts afresh.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>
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

// Where slot 1's picture game lies in its profile file (32-bit little-endian
// integers): 11 per tile (target x, y, drawn x, y, three kept zeros, glow, a
// kept zero, lift height, lift direction, lock), the two picks, then 12 per
// jigsaw piece (x, y, home x, y, state, ...).
constexpr size_t tilefield = 7180, firstpick = 11580, secondpick = 11584, piecefield = 11588;
enum { tsx, tsy, tx, ty, trun = 8, tdir, tlay };
enum { ppx, ppy, ppzx, ppzy, ppstat };
size_t TileAt(int t, int field) { return tilefield + 44 * (t - 1) + 4 * field; }
size_t PieceAt(int h, int field) { return piecefield + 48 * (h - 1) + 4 * field; }

void PutInt(std::string& bytes, size_t off, int v) {
    for (int i = 0; i < 4; i++) bytes.at(off + i) = char(uint32_t(v) >> (8 * i));
}

std::string ProfileOf(const std::string& home) { return home + "/Veldrisk/Marindel/players1.ppp"; }

// A copy of the folder `from` whose slot 1 is `profile`.
std::string HomeWith(const std::string& from, const std::string& name, const std::string& profile) {
    std::string home = FreshDir(name);
    std::filesystem::copy(from, home, std::filesystem::copy_options::recursive);
    std::ofstream(ProfileOf(home), std::ios::binary) << profile;
    return home;
}

// Runs the harness once per argument list, side by side.
std::vector<RunResult> RunAll(const std::vector<std::string>& args) {
    std::vector<std::future<RunResult>> runs;
    for (const std::string& a : args) runs.push_back(std::async(std::launch::async, [a] { return RunPlay(a); }));
    std::vector<RunResult> out;
    for (auto& r : runs) out.push_back(r.get());
    return out;
}

// Dumps around the picture's set-up (it happens in the frame in which
// winrun reaches 540); SetUpDump finds that frame's dump.
std::string SetUpDumps(const std::string& home) {
    std::string args;
    for (int f = 755; f <= 765; f++) args += " --dump " + std::to_string(f) + ":" + home + "/s" + std::to_string(f) + ".json";
    return args;
}
std::string SetUpDump(const std::string& home) {
    for (int f = 755; f <= 765; f++) {
        std::string d = home + "/s" + std::to_string(f) + ".json";
        if (DumpInt(d, "winrun") == 540) return d;
    }
    return "";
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

    auto b = RunPlay("--home " + home + " --level 10 --frames 800" + tables + SetUpDumps(home) + " --dump end:" + home +
                     "/end.json");
    ASSERT_EQ(b.exitCode, 0) << b.output;
    std::string sb = SetUpDump(home);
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

// Real saves of level 10, left by a focus loss at different frames of one
// exchange (first pick at 950, second at 960), each resumed after a restart
// as saved or damaged; the bot then finishes the picture by clicks. A save
// kept must resume exactly as the file holds it, a damaged one afresh.
TEST(PictureRun, DamagedTileSavesStartAfreshAndEverySaveIsFinishedByClicks) {
    const int leaves[] = {957, 962, 970, 998, 1002};
    std::vector<std::string> saveargs;
    std::map<int, std::string> savehome;
    for (int l : leaves) {
        std::string home = savehome[l] = FreshDir("picture-save-" + std::to_string(l));
        WriteScript(home + "/a.txt", "820 click 512 570\n950 click 260 170\n960 click 780 520\n" + std::to_string(l) + " focus lost\n");
        saveargs.push_back("--home " + home + " --level 10 --no-draw --script " + home + "/a.txt --frames " + std::to_string(l + 1));
    }
    for (const RunResult& r : RunAll(saveargs)) ASSERT_EQ(r.exitCode, 0) << r.output;

    // as saved (pick 0), or a pick (1 first, 2 second) moved by (dx, dy);
    // its lift height and direction in the save show the state damaged
    struct Case { int leave, pick, dx, dy, run, dir; const char* what; } cases[] = {
        {957, 0, 0, 0, 0, 0, "first pick hovering"},
        {962, 0, 0, 0, 0, 0, "second pick rising"},
        {970, 0, 0, 0, 0, 0, "both travelling"},
        {998, 0, 0, 0, 0, 0, "one lowering, one travelling"},
        {1002, 0, 0, 0, 0, 0, "one lowering, the other landed"},
        {957, 1, 4, 0, 5, 1, "hovering first pick 4 pixels off its place"},
        {957, 1, 0, 120, 5, 1, "hovering first pick over another place"},
        {970, 2, 4, 0, 6, 1, "travelling tile off its journey"},
        {998, 2, 0, 4, 3, 2, "lowering tile off its target"},
    };
    const std::string tables = " --tables adlevel,mkx,mky,mksx,mksy,mkmarkrun,mkmarkdir,mklay,kachfumm,zweitfumm";
    std::vector<std::string> homes, saved, args;
    for (const Case& c : cases) {
        std::string profile = ReadAll(ProfileOf(savehome[c.leave]));
        ASSERT_EQ(IntAt(profile, 24), 1) << "a picture game in progress";
        if (c.pick > 0) {
            int t = IntAt(profile, c.pick == 1 ? firstpick : secondpick);
            ASSERT_GT(t, 0) << c.what;
            ASSERT_EQ(IntAt(profile, TileAt(t, trun)), c.run) << c.what;
            ASSERT_EQ(IntAt(profile, TileAt(t, tdir)), c.dir) << c.what;
            PutInt(profile, TileAt(t, tx), IntAt(profile, TileAt(t, tx)) + c.dx);
            PutInt(profile, TileAt(t, ty), IntAt(profile, TileAt(t, ty)) + c.dy);
        }
        std::string home = HomeWith(savehome[c.leave], "picture-resumed-" + std::to_string(homes.size()), profile);
        homes.push_back(home);
        saved.push_back(profile);
        args.push_back("--home " + home + " --level 10 --bot --no-draw --frames 1800" + SetUpDumps(home) +
                       " --dump end:" + home + "/end.json" + tables);
    }
    std::vector<RunResult> runs = RunAll(args);
    for (size_t i = 0; i < std::size(cases); i++) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_EQ(runs[i].exitCode, 0) << runs[i].output;
        std::string s = SetUpDump(homes[i]);
        ASSERT_FALSE(s.empty()) << "set-up frame seen";
        const std::string& profile = saved[i];
        std::vector<int> k1 = DumpTable(s, "kachfumm"), k2 = DumpTable(s, "zweitfumm");
        auto at = [&](const char* table, int t) { return Flat(s, table).at(101 + t); };
        if (c.pick == 0) {
            EXPECT_EQ(k1[1], IntAt(profile, firstpick));
            EXPECT_EQ(k2[1], IntAt(profile, secondpick));
            const std::pair<const char*, int> fields[] = {{"mksx", tsx}, {"mksy", tsy}, {"mkx", tx}, {"mky", ty},
                                                          {"mkmarkrun", trun}, {"mkmarkdir", tdir}, {"mklay", tlay}};
            for (auto [table, field] : fields)
                for (int t = 1; t <= 20; t++) EXPECT_EQ(at(table, t), IntAt(profile, TileAt(t, field))) << table << " " << t;
        } else {
            EXPECT_EQ(k1[1], 0) << "afresh";
            EXPECT_EQ(k2[1], 0);
            for (int t = 1; t <= 20; t++) {
                EXPECT_EQ(at("mkmarkrun", t), 0) << t;
                EXPECT_EQ(at("mkx", t), at("mksx", t)) << t;
                EXPECT_EQ(at("mky", t), at("mksy", t)) << t;
            }
        }
        std::string end = homes[i] + "/end.json";
        EXPECT_EQ(DumpInt(end, "show"), 13) << "the picture is solved and the level ends on the map";
        EXPECT_EQ(DumpTable(end, "adlevel")[1], 11);
    }
}

// A jigsaw left with a piece put down in the frame's bottom-right corner:
// resumed as saved, that piece is taken by a click and locked home by
// another; moved out of the pointer's reach, the jigsaw starts afresh.
TEST(PictureRun, JigsawPieceOutOfReachStartsAfresh) {
    std::string save = FreshDir("picture-jigsaw-save");
    // the intro's OK; a tray piece put down loose at once, taken again and
    // put down in the corner; then the window loses the focus
    WriteScript(save + "/a.txt", "820 click 512 570\n950 click 81 120\n960 click 81 120\n965 move 1023 767\n970 click 1023 767\n980 focus lost\n");
    auto r = RunPlay("--home " + save + " --level 10 --picturekind 3 --no-draw --script " + save + "/a.txt --frames 981");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string profile = ReadAll(ProfileOf(save));
    int h = 0;
    for (int k = 1; k <= 20; k++)
        if (IntAt(profile, PieceAt(k, ppstat)) == 3) h = k;
    ASSERT_GT(h, 0) << "a loose piece";
    int x = IntAt(profile, PieceAt(h, ppx)), y = IntAt(profile, PieceAt(h, ppy));
    int hw = 1023 - x, hh = 767 - y;  // put down centred on the pointer
    ASSERT_GT(hw, 0);
    ASSERT_GT(hh, 0);
    // the pointer where the piece, centred on it, lies at home
    int homex = 195 + IntAt(profile, PieceAt(h, ppzx)) + hw, homey = 107 + IntAt(profile, PieceAt(h, ppzy)) + hh;

    struct Case { int x, y; const char* what; } cases[] = {
        {x, y, "as saved"}, {5000, 5000, "far off the screen"}, {x + 1, y, "past the right edge"},
        {x, y + 1, "below the bottom edge"}, {-hw - 1, y, "past the left edge"}};
    std::vector<std::string> homes, args;
    for (const Case& c : cases) {
        std::string damaged = profile;
        PutInt(damaged, PieceAt(h, ppx), c.x);
        PutInt(damaged, PieceAt(h, ppy), c.y);
        std::string home = HomeWith(save, "picture-jigsaw-resumed-" + std::to_string(homes.size()), damaged);
        WriteScript(home + "/b.txt", "820 click 512 570\n950 move 1023 767\n951 click 1023 767\n955 move " +
                                         std::to_string(homex) + " " + std::to_string(homey) + "\n956 click " +
                                         std::to_string(homex) + " " + std::to_string(homey) + "\n");
        homes.push_back(home);
        args.push_back("--home " + home + " --level 10 --picturekind 3 --no-draw --script " + home + "/b.txt --frames 960" +
                       SetUpDumps(home) + " --dump end:" + home + "/end.json --tables px,py,pstat,pzzz,puzhang");
    }
    std::vector<RunResult> runs = RunAll(args);
    for (size_t i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_EQ(runs[i].exitCode, 0) << runs[i].output;
        std::string s = SetUpDump(homes[i]);
        ASSERT_FALSE(s.empty()) << "set-up frame seen";
        std::vector<int> stat = Flat(s, "pstat");
        int loose = 0;
        for (int k = 1; k <= 20; k++) loose += stat.at(101 + k) == 3;
        std::string end = homes[i] + "/end.json";
        if (i == 0) {
            EXPECT_EQ(stat.at(101 + h), 3) << "kept";
            EXPECT_EQ(Flat(s, "px").at(101 + h), x);
            EXPECT_EQ(Flat(end, "pstat").at(101 + h), 4) << "taken and locked home by clicks";
        } else {
            EXPECT_EQ(loose, 0) << "afresh";
            EXPECT_EQ(DumpTable(s, "pzzz")[1], 0);
            EXPECT_EQ(DumpTable(s, "puzhang")[1], 0);
        }
    }
}

}  // namespace
