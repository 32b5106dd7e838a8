// The level table, the 108 shipped level files, and whole levels run
// through the headless harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "match3/game_borders.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;

TEST(BoardLevelTable, StagesLevelsAndFileNumbers) {
    zm3 = zmj = zsu = zsp = 1;
    instleveltypes();
    EXPECT_EQ(stagefinish[12], 120);
    EXPECT_EQ(stagefinish[13], 130);
    EXPECT_EQ(stagecount[13], 10);
    EXPECT_EQ(stagecount[14], 0);
    struct Case {
        int level, type, zeiger;
    } kinds[] = {{1, 1, 1}, {9, 1, 9}, {10, 4, 1}, {11, 1, 10}, {55, 1, 50},
                 {119, 1, 108}, {120, 4, 12}, {121, 0, 0}, {200, 0, 0}};
    for (auto& c : kinds) {
        EXPECT_EQ(leveltype[c.level], c.type) << c.level;
        EXPECT_EQ(levelzeiger[c.level], c.zeiger) << c.level;
    }
    aktplayer = 3;
    struct Where {
        int adlevel, stage, inner;
    } where[] = {{0, 1, 0}, {1, 1, 1}, {10, 1, 10}, {11, 2, 1}, {120, 12, 10}, {121, 12, 11}, {-4, 1, -4}};
    for (auto& w : where) {
        adlevel[3] = w.adlevel;
        stage = whatstage();
        EXPECT_EQ(stage, w.stage) << w.adlevel;
        EXPECT_EQ(whatlevel(), w.inner) << w.adlevel;
    }
}

// ---- the level checker

namespace {

struct Level {
    int v[16][21];  // [row 1..15][column 1..20], raw codes
    bool cell(int i, int j) const {
        if (i < 1 || i > 20 || j < 1 || j > 15) return false;
        int c = v[j][i];
        return c >= 0 && c <= 5;
    }
};

bool ReadShipped(int n, Level& l) {
    char name[64];
    std::snprintf(name, sizeof name, "/data/levelz/m3/lvla%03d.lvl", n);
    std::ifstream f(BuildDir() + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() != 1200) return false;
    for (int k = 0; k < 300; k++) {
        uint32_t u = 0;
        for (int b = 0; b < 4; b++) u |= uint32_t(uint8_t(bytes[4 * k + b])) << (8 * b);
        l.v[k / 20 + 1][k % 20 + 1] = int(u);
    }
    return true;
}

// The border piece the board would give the cell (0 none).
int RimPiece(const Level& l, int i, int j) {
    static const int dx[8] = {0, 0, -1, 1, -1, 1, -1, 1}, dy[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
    int piece = 0;
    for (int rule = 1; rule <= 24; rule++) {
        bool ok = true;
        for (int d = 0; d < 8; d++) {
            bool has = l.cell(i + dx[d], j + dy[d]) && i + dx[d] >= 2 && j + dy[d] >= 2;
            int want = marindel::borderrules[rule][d];
            ok = ok && !(want == 1 && !has) && !(want == -1 && has);
        }
        if (ok) piece = rule;
    }
    return piece;
}

// Problems that make a level unplayable or ugly, one text per problem.
std::vector<std::string> Check(const Level& l) {
    std::vector<std::string> bad;
    auto say = [&](const std::string& s, int i, int j) {
        bad.push_back(s + " at column " + std::to_string(i) + ", row " + std::to_string(j));
    };
    // a stone or door empties its run below it until it goes
    bool blocked[21][16] = {};
    for (int i = 1; i <= 20; i++) {
        bool below = false;
        for (int j = 1; j <= 15; j++) {
            if (!l.cell(i, j)) {
                below = false;
                continue;
            }
            if (below) blocked[i][j] = true;
            if (l.v[j][i] == 4 || l.v[j][i] == 5) below = true;
        }
    }
    auto usable = [&](int i, int j) {
        return l.cell(i, j) && l.v[j][i] != 4 && l.v[j][i] != 5 && !blocked[i][j];
    };
    // lines of three usable cells through (i, j) without the cells in off
    auto linesthrough = [&](int i, int j, const std::set<std::pair<int, int>>& off, bool across) {
        auto open = [&](int a, int b) { return usable(a, b) && !off.count({a, b}); };
        int lines = 0;
        for (auto [di, dj] : {std::pair{1, 0}, {0, 1}}) {
            if (across && dj) continue;
            for (int o = -2; o <= 0; o++) {
                bool all = true;
                for (int q = 0; q < 3; q++) all = all && open(i + di * (o + q), j + dj * (o + q));
                lines += all;
            }
        }
        return lines;
    };
    auto online = [&](int i, int j) { return linesthrough(i, j, {}, false) > 0; };
    // Moss that ordinary moves rarely reach (tools/levels-moss.py lists the
    // same cells). A pearl on its way down rests on the cell above until the
    // item below it goes; the items at the foot of a column or on a stone or
    // door change only when they are removed themselves.
    auto code = [&](int i, int j) { return l.cell(i, j) ? l.v[j][i] : -1; };
    auto pearlabove = [&](int i, int j) {
        for (int jj = 1; jj < j; jj++)
            if (code(i, jj) == 2) return true;
        return false;
    };
    // the board's outermost columns
    int left = 21, right = 0;
    for (int i = 1; i <= 20; i++)
        for (int j = 1; j <= 15; j++)
            if (l.cell(i, j)) left = std::min(left, i), right = std::max(right, i);
    auto rarelyreached = [&](int i, int j) -> const char* {
        auto measure = [&](int offi, int offj, int& lines, int& shapes) {
            auto open = [&](int a, int b) { return usable(a, b) && !(a == offi && b == offj); };
            lines = linesthrough(i, j, {{offi, offj}}, false);
            std::set<std::vector<int>> found;
            const std::pair<int, int> steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (auto [ai, aj] : steps) {
                if (!open(i + ai, j + aj)) continue;
                for (auto [bi, bj] : steps)
                    for (auto [fi, fj] : {std::pair{i, j}, {i + ai, j + aj}}) {
                        int ki = fi + bi, kj = fj + bj;
                        if (!open(ki, kj) || (ki == i && kj == j) || (ki == i + ai && kj == j + aj)) continue;
                        std::vector<int> shape = {j * 21 + i, (j + aj) * 21 + i + ai, kj * 21 + ki};
                        std::sort(shape.begin(), shape.end());
                        found.insert(shape);
                    }
            }
            shapes = int(found.size());
        };
        bool pearl = pearlabove(i, j);
        int lines, shapes, plines, pshapes;
        measure(0, 0, lines, shapes);
        if (pearl) measure(i, j - 1, plines, pshapes);
        else plines = lines, pshapes = shapes;
        bool foot = !l.cell(i, j + 1) || l.v[j + 1][i] == 4 || l.v[j + 1][i] == 5;
        if (plines == 0) return "moss no line reaches below a pearl";
        if (plines <= 1 && plines < lines) return "moss one line reaches below a pearl";
        if (pshapes <= 2) return "moss in a dead end";
        if (foot && shapes <= 5) return "moss in a bottom corner";
        // a narrow arm: pearls above it and beside it rest on the row above,
        // and the arm below is too narrow for a line across
        std::set<std::pair<int, int>> resting;
        for (int d = -1; d <= 1; d++)
            if (pearlabove(i + d, j)) resting.insert({i + d, j - 1});
        bool side = !usable(i - 1, j) || !usable(i + 1, j);
        if (pearl && resting.size() >= 2 && side && linesthrough(i, j + 1, {}, true) == 0 &&
            linesthrough(i, j, resting, false) <= 2)
            return "moss in a narrow arm below pearls";
        // beside a pearl stack, in a column that ends on a stone or door
        int end = j + 1;
        while (code(i, end) == 0 || code(i, end) == 2 || code(i, end) == 3) end++;
        bool stack = false;
        for (int d : {-1, 1}) stack = stack || (code(i + d, j) == 2 && code(i + d, j + 1) == 2);
        if (stack && (code(i, end) == 4 || code(i, end) == 5)) {
            std::set<std::pair<int, int>> off = resting;
            for (int jj = 1; jj <= 15; jj++)
                for (int ii = 1; ii <= 20; ii++)
                    if (code(ii, jj) == 2) off.insert({ii, jj});
            off.erase({i, j});
            if (linesthrough(i, j, off, false) <= 1) return "moss beside a pearl stack";
        }
        // a far side: in the outermost column of a wide board, right on the
        // column's two lowest cells when no line runs across them (only
        // moves through the column change them), or one cell higher below a
        // pearl, which comes to rest on them and stays
        int low = j;
        while (usable(i, low + 1)) low++;
        if ((i == left || i == right) && right - left >= 11 && (low - j == 2 || (pearl && low - j == 3)) &&
            linesthrough(i, low - 1, {}, true) == 0 && linesthrough(i, low, {}, true) == 0)
            return "moss on a far side above a stub";
        return nullptr;
    };
    int cells = 0, runs = 0, orders = 0;
    std::vector<std::pair<int, int>> places;
    for (int j = 1; j <= 15; j++)
        for (int i = 1; i <= 20; i++) {
            int c = l.v[j][i];
            if (c != -1 && c != 0 && !(c >= 2 && c <= 5) && !(c >= 100 && c <= 102)) say("unknown code", i, j);
            if (l.cell(i, j)) {
                cells++;
                if (i >= 2 && j >= 2 && RimPiece(l, i, j) == 0 &&
                    !(l.cell(i - 1, j) && l.cell(i + 1, j) && l.cell(i, j - 1) && l.cell(i, j + 1)))
                    say("edge cell without a rim piece", i, j);
                if (i < 2 || j < 3 || j > 13) say("cell outside the play area", i, j);
                if (c == 3 && !online(i, j)) say("moss no move can reach", i, j);
                if (c == 3 && rarelyreached(i, j)) say(rarelyreached(i, j), i, j);
                if (c == 4 || c == 5) {
                    bool ok = false;
                    for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                        ok = ok || (usable(i + di, j + dj) && online(i + di, j + dj));
                    if (!ok) say("stone or door without a usable neighbour", i, j);
                }
            }
            if (c >= 100 && c <= 102) {
                orders++;
                if (i < 2 || j < 3 || j > 11) say("order place off its area", i, j);
                for (int jj = j - 1; jj <= j + 3; jj++)
                    for (int ii = i - 1; ii <= i + 1; ii++)
                        if (l.cell(ii, jj)) say("order bubbles over a cell", i, j);
                for (auto [pi, pj] : places)
                    if (std::abs(pi - i) <= 2 && std::abs(pj - j) <= 3) say("order places too close", i, j);
                places.push_back({i, j});
            }
        }
    for (int i = 1; i <= 20; i++) {
        int here = 0;
        for (int j = 1; j <= 15; j++)
            if (l.cell(i, j) && !l.cell(i, j - 1)) here++;
        if (here > 1) say("more than one run", i, 0);
        runs += here;
    }
    if (cells > 200 || cells + runs > 149) bad.push_back("item pool too small: " + std::to_string(cells + runs));
    if (orders < 1 || orders > 12) bad.push_back("order places: " + std::to_string(orders));
    return bad;
}

int Count(const Level& l, int code) {
    int n = 0;
    for (int j = 1; j <= 15; j++)
        for (int i = 1; i <= 20; i++) n += l.v[j][i] == code;
    return n;
}

}  // namespace

TEST(BoardLevels, ShippedLevelsArePlayable) {
    std::vector<Level> levels(109);
    for (int n = 1; n <= 108; n++) {
        ASSERT_TRUE(ReadShipped(n, levels[n])) << "file " << n << " missing or not 300 values";
        for (auto& p : Check(levels[n])) ADD_FAILURE() << "file " << n << ": " << p;
    }
    // the rules pages of the first levels
    EXPECT_GT(Count(levels[1], 3), 0);
    for (int n = 1; n <= 2; n++) EXPECT_EQ(Count(levels[n], 2), 0) << n;
    EXPECT_GT(Count(levels[3], 2), 0);
    for (int n = 4; n <= 6; n++) EXPECT_GE(Count(levels[n], 2), 2 * n - 2) << n;
    EXPECT_GT(Count(levels[5], 3), 0);
    for (int n = 1; n <= 6; n++) EXPECT_EQ(Count(levels[n], 4), 0) << n;
    EXPECT_GT(Count(levels[7], 4), 0);
    for (int n = 1; n <= 9; n++) EXPECT_EQ(Count(levels[n], 5), 0) << n;
    // every stage has shapes of its own, and boards grow
    for (int s = 0; s < 12; s++) {
        std::set<std::string> shapes;
        int cells = 0;
        for (int n = 9 * s + 1; n <= 9 * s + 9; n++) {
            std::string shape;
            for (int j = 1; j <= 15; j++)
                for (int i = 1; i <= 20; i++) shape += levels[n].cell(i, j) ? 'o' : '.';
            shapes.insert(shape);
            for (char ch : shape) cells += ch == 'o';
        }
        EXPECT_GE(shapes.size(), 7u) << "stage " << s + 1;
        if (s == 0) {
            EXPECT_LT(cells, 9 * 80);
        }
        if (s == 11) {
            EXPECT_GT(cells, 9 * 90);
        }
    }
}

// ---- whole levels through the harness

// The level starts once the splash pages and the loading screen are done
// (about frame 760); the runs below leave room for that.
TEST(BoardRun, LevelStartsFillsAndSettlesWithItsPictures) {
    std::string home = FreshDir("board-run");
    std::string dump = home + "/end.json";
    auto r = RunPlay("--home " + home + " --seed 5 --level 12 --movetype 1 --frames 1150 --dump end:" + dump +
                     " --tables cella,itema,itemx,itemy,itemf,itemcell,playertime");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(DumpInt(dump, "show"), 12);
    int gamerun = DumpInt(dump, "gamerun");
    ASSERT_GT(gamerun, 250);
    EXPECT_EQ(DumpInt(dump, "omax"), 2 * 11 + 6);  // level 12 plays file 11

    Level l;
    ASSERT_TRUE(ReadShipped(11, l));
    int cells = 0, moss = 0;
    for (int j = 1; j <= 15; j++)
        for (int i = 1; i <= 20; i++) {
            cells += l.cell(i, j);
            moss += l.cell(i, j) && l.v[j][i] == 3;
        }
    auto cella = DumpTable(dump, "cella");
    int built = 0;
    for (int c = 1; c <= 200; c++) built += cella[c] > 0;
    EXPECT_EQ(built, cells);
    EXPECT_EQ(DumpInt(dump, "mosscount"), moss);
    // the board has settled: every movable item rests on a cell
    auto itema = DumpTable(dump, "itema"), itemf = DumpTable(dump, "itemf"), itemcell = DumpTable(dump, "itemcell");
    for (int i = 1; i <= 150; i++) {
        if (itema[i] < 1 || itema[i] > 998) continue;
        EXPECT_EQ(itemf[i], 0) << "item " << i;
        EXPECT_GT(itemcell[i], 0) << "item " << i;
    }
    for (int i = 151; i <= 500; i++) EXPECT_EQ(itema[i], 0);
    // the clock runs from the level's 150th frame: a tick each 40 frames
    int seconds = DumpTable(dump, "playertime")[1];
    EXPECT_GE(seconds, (gamerun - 150) / 40);
    EXPECT_LE(seconds, (gamerun - 150) / 40 + 1);
    // no picture is missing
    std::string text = ReadAll(dump);
    auto miss = text.find("\"missing_files\"");
    EXPECT_EQ(text.substr(miss, text.find(']', miss) - miss).find("data/"), std::string::npos);
}

TEST(BoardRun, PausedTimeCountsOneSecond) {
    std::string home = FreshDir("board-pause");
    WriteScript(home + "/pause.txt",
                "1000 focus lost\n"
                "1600 focus gained\n"
                "1610 click 512 384\n");
    std::string dump = home + "/end.json";
    auto r = RunPlay("--home " + home + " --seed 5 --level 12 --script " + home + "/pause.txt --frames 1700 --dump end:" +
                     dump + " --tables playertime");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int gamerun = DumpInt(dump, "gamerun");
    int seconds = DumpTable(dump, "playertime")[1];
    // the 600 paused frames stand still, and count one second once resumed
    ASSERT_GT(gamerun, 150);
    EXPECT_LT(gamerun, 1700 - 600 - 500);
    EXPECT_GE(seconds, (gamerun - 150) / 40);
    EXPECT_LE(seconds, (gamerun - 150) / 40 + 2);
}

TEST(BoardRun, SwapLevelOpensWithoutALineOfThree) {
    std::string home = FreshDir("board-swap");
    // a dump every ten frames around the level start: one of them shows the
    // board after the re-roll at the level's 5th frame and before anything falls
    std::string args = "--home " + home + " --seed 9 --level 118 --movetype 3 --frames 1100 --tables itema,itemx,itemy";
    for (int f = 600; f <= 1100; f += 10) args += " --dump " + std::to_string(f) + ":" + home + "/d" + std::to_string(f) + ".json";
    auto r = RunPlay(args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string dump;
    for (int f = 600; f <= 1100 && dump.empty(); f += 10) {
        std::string d = home + "/d" + std::to_string(f) + ".json";
        int g = DumpInt(d, "gamerun");
        if (DumpInt(d, "show") == 12 && g >= 10 && g <= 45) dump = d;
    }
    ASSERT_FALSE(dump.empty());
    auto a = DumpTable(dump, "itema"), x = DumpTable(dump, "itemx"), y = DumpTable(dump, "itemy");
    auto kindat = [&](int px, int py) {
        for (int i = 1; i <= 150; i++)
            if (a[i] > 0 && x[i] == px && y[i] == py) return a[i];
        return 0;
    };
    int items = 0;
    for (int i = 1; i <= 150; i++) {
        int k = a[i];
        if (k <= 0 || k >= 999 || k == 6 || k == 7 || k == 18) continue;
        items++;
        EXPECT_FALSE(kindat(x[i] - 48, y[i]) == k && kindat(x[i] + 48, y[i]) == k) << "item " << i;
        EXPECT_FALSE(kindat(x[i], y[i] - 48) == k && kindat(x[i], y[i] + 48) == k) << "item " << i;
    }
    EXPECT_GT(items, 60);
}
