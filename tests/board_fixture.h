// Small boards for the board tests: a level design of 15 lines of 20
// characters (the legend of content/sources/levels) written as a level file
// into a folder of its own, which becomes the working folder while the test
// runs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "adventure/map.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "tests/harness_run.h"

namespace board_fixture {

inline int CodeOf(char ch) {
    switch (ch) {
        case 'o': return 0;
        case 'p': return 2;
        case 'm': return 3;
        case 's': return 4;
        case 'd': return 5;
        case '1': return 100;
        case '2': return 101;
        case '3': return 102;
        default: return -1;
    }
}

// Raw codes of a design: rows may be shorter than 20 and fewer than 15
// (the rest is empty).
inline std::vector<int32_t> Codes(const std::vector<std::string>& rows) {
    std::vector<int32_t> v(300, -1);
    for (size_t j = 0; j < rows.size() && j < 15; j++)
        for (size_t i = 0; i < rows[j].size() && i < 20; i++) v[j * 20 + i] = CodeOf(rows[j][i]);
    return v;
}

inline void WriteLevel(const std::string& dir, int n, const std::vector<int32_t>& codes) {
    char name[64];
    std::snprintf(name, sizeof name, "/data/levelz/m3/lvla%03d.lvl", n);
    std::filesystem::create_directories(dir + "/data/levelz/m3");
    std::ofstream f(dir + name, std::ios::binary);
    for (int32_t c : codes) {
        uint32_t u = uint32_t(c);
        for (int b = 0; b < 4; b++) f.put(char((u >> (8 * b)) & 255));
    }
}

// A fresh board world: profile slot 1 active, level table built, the test's
// own folder as working folder.
class BoardSetup : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace marindel;
        old = std::filesystem::current_path();
        dir = testing_harness::FreshDir("board");
        std::filesystem::current_path(dir);
        zm3 = zmj = zsu = zsp = 1;
        instleveltypes();
        aktplayer = 1;
        adventure = 1;
        adload[1] = 0;
        match3set[1] = 1;
        for (int i = 1; i <= 500; i++) itema[i] = 0;
        for (int i = 1; i <= 4; i++) {
            purun[i] = 0;
            puenabled[i] = 0;
            playerpu[1][i] = 0;
            playerpusoll[1][i] = 0;
        }
        sprengpilzrun = 0;
        points = 0;
        anzkaefer[1] = 0;
        SeedRnd(7);
    }
    void TearDown() override { std::filesystem::current_path(old); }

    // Writes the design as the file of adventure level `lvl` and builds it.
    void Build(int lvl, const std::vector<std::string>& rows) {
        WriteLevel(dir, marindel::levelzeiger[lvl], Codes(rows));
        marindel::level = lvl;
        marindel::preparelevelmatch3();
    }

    static int CellAt(int x, int y) {
        for (int c = 1; c <= 500; c++)
            if (marindel::cella[c] > 0 && marindel::cellx[c] == x && marindel::celly[c] == y) return c;
        return 0;
    }
    static int ItemAt(int x, int y) {
        for (int i = 1; i <= 500; i++)
            if (marindel::itema[i] > 0 && marindel::itemx[i] == x && marindel::itemy[i] == y) return i;
        return 0;
    }
    static int CountKind(int k) {
        int n = 0;
        for (int i = 1; i <= 500; i++) n += marindel::itema[i] == k;
        return n;
    }
    // Pixel centre of column i, row j (both from 1).
    static int X(int i) { return 48 * i - 20; }
    static int Y(int j) { return 48 * j - 20; }

    std::filesystem::path old;
    std::string dir;
};

}  // namespace board_fixture
