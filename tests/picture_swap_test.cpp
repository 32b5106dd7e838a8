// The tile swap of the picture levels, frame by frame: set-up and shuffle,
// picking, the exchange, locking, the completion sequence, the pop-ups'
// texts and trophies, and which saved games a resumed level keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/gamestuff.h"
#include "match3/effects.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/audio_mix.h"
#include "shell/easysound.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

class TileSwap : public ::testing::Test {
protected:
    void SetUp() override {
        testutil::HeadlessDisplay();
        audiotest::ManualMixing(true);
        soundlaut = 280;
        for (int id : {soundmark1, soundmark2, soundturnup, soundshuffle, soundpuready})
            sound[id] = audiotest::MakeSound(std::vector<float>(200, 0.1f), false, "s" + std::to_string(id));
        aktplayer = 1;
        level = 10;
        adlevel[1] = 10;
        miniload[1] = 0;
        std::memset(playertrophyrun[1], 0, sizeof playertrophyrun[1]);
        trophywin = 0;
        cheatenabled = 0;
        f3 = 0;
        mx = my = 0;
        fireleft = 0;
        marindel::pause = -1;
        ingame = ingameshow = 0;
        killeffs();
        SetAlpha(1);
        SeedRnd(7);
        instmini(1, miniswap, 1);
        winrun = 600;
        gamerun = 200;
    }
    void TearDown() override {
        for (Sound& s : sound) s = nullptr;
        audiotest::ManualMixing(false);
        killeffs();
        xcount = ycount = kachw = kachh = 0;
    }

    // Tile t's home or drawn place on the screen, its middle.
    static int sx(int t) { return pox + mkx[1][t] + kachw / 2; }
    static int sy(int t) { return poy + mky[1][t] + kachh / 2; }

    // Puts every tile home and locked except the ones listed, which take
    // the given places (as picture pixels).
    static void Arrange(const std::vector<std::array<int, 3>>& loose) {
        for (int t = 1; t <= 20; t++) {
            mksx[1][t] = mkx[1][t] = mkrx[t];
            mksy[1][t] = mky[1][t] = mkry[t];
            mklay[1][t] = 1;
            mkf[1][t] = mkmarkrun[1][t] = mkmarkdir[1][t] = 0;
        }
        for (auto [t, x, y] : loose) {
            mksx[1][t] = mkx[1][t] = x;
            mksy[1][t] = mky[1][t] = y;
            mklay[1][t] = 0;
        }
        kachfumm[1] = zweitfumm[1] = 0;
    }

    // One frame of the game with a click at (x, y) when asked.
    static void Frame(int x = -1, int y = -1) {
        if (x >= 0) {
            mx = x;
            my = y;
            fireleft = 1;
        }
        SetAlpha(1);
        magicswap();
        fireleft = 0;
    }

    static std::vector<std::string> SoundsSince(size_t from) {
        std::vector<std::string> v;
        for (size_t i = from; i < SoundsPlayed().size(); i++) v.push_back(SoundsPlayed()[i].file);
        return v;
    }

    static bool Deranged(int n) {
        std::set<std::pair<int, int>> places;
        for (int t = 1; t <= n; t++) {
            if (mkx[1][t] == mkrx[t] && mky[1][t] == mkry[t]) return false;
            if (mksx[1][t] != mkx[1][t] || mksy[1][t] != mky[1][t]) return false;
            if (mkmarkrun[1][t] || mkmarkdir[1][t] || mklay[1][t] || mkf[1][t]) return false;
            places.insert({mkx[1][t], mky[1][t]});
        }
        for (int t = 1; t <= n; t++)
            if (!places.count({mkrx[t], mkry[t]})) return false;
        return int(places.size()) == n;
    }
};

TEST_F(TileSwap, ShuffleLeavesNoTileAtHome) {
    for (int diff : {1, 3, 5})
        for (int seed : {1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 144, 233}) {
            SCOPED_TRACE(diff * 1000 + seed);
            SeedRnd(seed);
            kachfumm[1] = 3;
            instmini(seed % 12 + 1, miniswap, diff);
            EXPECT_TRUE(Deranged(xcount * ycount));
            EXPECT_EQ(kachfumm[1], 0);
            EXPECT_EQ(zweitfumm[1], 0);
            EXPECT_EQ(miniart, miniswap);
            EXPECT_EQ(gamerun, 0);
            EXPECT_EQ(bgbuildrun, 0);
        }
}

TEST_F(TileSwap, GridsByDifficulty) {
    struct Case { int diff, xc, yc, w, h; std::vector<std::array<int, 3>> homes; } cases[] = {
        {1, 5, 4, 128, 120, {{1, 0, 0}, {2, 0, 120}, {4, 0, 360}, {5, 128, 0}, {20, 512, 360}}},
        {3, 8, 6, 80, 80, {{1, 0, 0}, {7, 80, 0}, {48, 560, 400}}},
        {4, 8, 6, 80, 80, {{1, 0, 0}, {7, 80, 0}, {48, 560, 400}}},
        {5, 10, 7, 60, 60, {{1, 0, 0}, {35, 240, 360}, {36, 340, 0}, {70, 580, 360}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diff);
        instmini(2, miniswap, c.diff);
        EXPECT_EQ(xcount, c.xc);
        EXPECT_EQ(ycount, c.yc);
        EXPECT_EQ(kachw, c.w);
        EXPECT_EQ(kachh, c.h);
        for (auto [t, x, y] : c.homes) {
            EXPECT_EQ(mkrx[t], x) << t;
            EXPECT_EQ(mkry[t], y) << t;
            EXPECT_EQ(mkofx[t], x) << t;
            EXPECT_EQ(mkofy[t], y) << t;
        }
    }
}

// Tiles 1 and 2 lie on each other's home; every other tile is locked. The
// exchange brings both home, locks them and solves the picture.
TEST_F(TileSwap, OneExchangeFrameByFrame) {
    Arrange({{1, 0, 120}, {2, 0, 0}});
    size_t s0 = SoundsPlayed().size();
    Frame(sx(1), sy(1));  // first pick
    EXPECT_EQ(kachfumm[1], 1);
    EXPECT_EQ(SoundsSince(s0), std::vector<std::string>({"s4"}));
    Frame();
    Frame(sx(2), sy(2));  // second pick while the first still rises
    EXPECT_EQ(zweitfumm[1], 2);
    EXPECT_EQ(mksy[1][1], 0);
    EXPECT_EQ(mksy[1][2], 120);
    EXPECT_EQ(SoundsSince(s0), std::vector<std::string>({"s4", "s4", "s5"}));
    // heights, drawn y and locks of tiles 1 and 2 after each further frame;
    // tile 1 comes first in each frame, so it starts travelling one frame
    // after tile 2 has lifted both to 6
    struct Row { int run1, y1, lay1, run2, y2, lay2; const char* sounds; } rows[] = {
        {5, 120, 0, 3, 0, 0, ""},   {5, 120, 0, 4, 0, 0, ""},   {5, 120, 0, 5, 0, 0, ""},
        {6, 120, 0, 6, 18, 0, ""},  // 15 % of 120
        {6, 102, 0, 6, 33, 0, ""},  {6, 86, 0, 6, 46, 0, ""},   {6, 73, 0, 6, 57, 0, ""},
        {6, 62, 0, 6, 66, 0, ""},   {6, 52, 0, 6, 74, 0, ""},   {6, 44, 0, 6, 80, 0, ""},
        {6, 37, 0, 6, 86, 0, ""},   {6, 31, 0, 6, 91, 0, ""},   {6, 26, 0, 6, 95, 0, ""},
        {6, 22, 0, 6, 98, 0, ""},   {6, 18, 0, 6, 101, 0, ""},  {6, 15, 0, 6, 103, 0, ""},
        {6, 12, 0, 6, 105, 0, ""},  // 12 short: no snap
        {4, 0, 0, 6, 107, 0, ""},   // 10 short: snapped home, lowering
        {3, 0, 0, 6, 108, 0, ""},   // 12 short: no snap
        {2, 0, 0, 4, 120, 0, ""},   // 11 short: snapped
        {1, 0, 0, 3, 120, 0, ""},
        {0, 0, 1, 2, 120, 0, "s20"},  // tile 1 lands home and locks
        {0, 0, 1, 1, 120, 0, ""},
        {0, 0, 1, 0, 120, 1, "s20"},
    };
    int k = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(k++);
        size_t s1 = SoundsPlayed().size();
        killeffs();
        Frame();
        EXPECT_EQ(mkmarkrun[1][1], r.run1);
        EXPECT_EQ(mky[1][1], r.y1);
        EXPECT_EQ(mklay[1][1], r.lay1);
        EXPECT_EQ(mkmarkrun[1][2], r.run2);
        EXPECT_EQ(mky[1][2], r.y2);
        EXPECT_EQ(mklay[1][2], r.lay2);
        EXPECT_EQ(mkx[1][1], 0);
        auto s = SoundsSince(s1);
        EXPECT_EQ(s.empty() ? std::string() : s[0], r.sounds);
        EXPECT_LE(s.size(), 1u);
        int stars = 0;
        for (int e = 1; e <= 2000; e++) stars += efa[e] > 4000 && efa[e] <= 4009;
        EXPECT_EQ(stars, *r.sounds ? 30 : 0);
        if (k < int(std::size(rows))) {
            EXPECT_EQ(winrun, 600);
        }
    }
    EXPECT_EQ(kachfumm[1], 0);
    EXPECT_EQ(zweitfumm[1], 0);
    EXPECT_EQ(winrun, 600);
    Frame();  // solved one frame after the last lock
    EXPECT_EQ(winrun, 891);
}

TEST_F(TileSwap, TravelIsCappedAt20AndSnapsStrictlyInside12) {
    // far apart: 20 pixels per axis per frame
    Arrange({{1, 512, 360}, {20, 0, 0}});
    Frame(sx(1), sy(1));
    Frame(sx(20), sy(20));
    for (int f = 0; f < 5; f++) Frame();
    EXPECT_EQ(mkx[1][1], 512 - 20);
    EXPECT_EQ(mky[1][1], 360 - 20);
    EXPECT_EQ(mkx[1][20], 40);
    EXPECT_EQ(mky[1][20], 40);
    // a travelling tile 15 or 14 pixels short of its target
    for (auto [from, to, snapped] : {std::array<int, 3>{15, 12, 0}, {14, 0, 1}}) {
        SCOPED_TRACE(from);
        Arrange({{1, 0, 120}, {2, 0, 0}});
        kachfumm[1] = 1;
        mkmarkrun[1][1] = 6;
        mkmarkdir[1][1] = 1;
        mky[1][1] = from;
        mksy[1][1] = 0;
        Frame();
        EXPECT_EQ(mky[1][1], to);
        EXPECT_EQ(mkmarkrun[1][1], snapped ? 4 : 6);
        EXPECT_EQ(mkmarkdir[1][1], snapped ? 2 : 1);
    }
}

TEST_F(TileSwap, PointerOnlyWorksInPlay) {
    struct Case { const char* what; int winrun, gamerun, ingame, pause, locked; bool picks; } cases[] = {
        {"in play", 581, 141, 0, -1, 0, true},
        {"intro not yet over", 580, 200, 0, -1, 0, false},
        {"start sign", 600, 140, 0, -1, 0, false},
        {"pop-up open", 600, 200, 5, -1, 0, false},
        {"paused", 600, 200, 0, 1, 0, false},
        {"locked tile", 600, 200, 0, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arrange({{1, 0, 120}, {2, 0, 0}});
        mklay[1][1] = c.locked;
        winrun = c.winrun;
        gamerun = c.gamerun;
        ingame = c.ingame;
        marindel::pause = c.pause;
        Frame(sx(1), sy(1));
        EXPECT_EQ(kachfumm[1], c.picks ? 1 : 0);
        EXPECT_EQ(mkf[1][1], c.picks ? 10 : 0);  // a lifted tile keeps its glow
    }
}

TEST_F(TileSwap, ClickingTheFirstPickAgainPutsItBack) {
    Arrange({{1, 0, 120}, {2, 0, 0}});
    Frame(sx(1), sy(1));
    Frame();
    size_t s0 = SoundsPlayed().size();
    Frame(sx(1), sy(1));
    EXPECT_EQ(SoundsSince(s0), std::vector<std::string>({"s3"}));
    EXPECT_EQ(mkmarkdir[1][1], 2);
    EXPECT_EQ(mkmarkrun[1][1], 4);  // from 5, lowered once in the same frame
    for (int f = 0; f < 4; f++) {
        EXPECT_EQ(kachfumm[1], 1);
        Frame();
    }
    EXPECT_EQ(kachfumm[1], 0);
    EXPECT_EQ(mkmarkrun[1][1], 0);
    EXPECT_EQ(mklay[1][1], 0);
    EXPECT_EQ(mky[1][1], 120);
}

TEST_F(TileSwap, NoTilesIsSolvedAtOnce) {
    xcount = ycount = 0;
    instmini(1, miniswap, 2);  // no grid of its own: keeps the empty one
    Frame();
    EXPECT_EQ(winrun, 891);
    xcount = ycount = 1;  // a single tile cannot be shuffled away from home
    instmini(1, miniswap, 2);
    EXPECT_EQ(mkx[1][1], 0);
    EXPECT_EQ(mky[1][1], 0);
}

TEST_F(TileSwap, CompletionSequence) {
    winrun = 891;
    ingame = 0;
    size_t s0 = SoundsPlayed().size();
    for (int f = 1; f <= 230; f++) {
        SCOPED_TRACE(f);
        killeffs();
        SetAlpha(1);
        minigame();
        showingamemenu();
        EXPECT_EQ(bgbuildrun, f);
        for (int e = 1; e <= 2000; e++) {
            if (efa[e] == 0) continue;
            EXPECT_LT(f, 90);
            EXPECT_TRUE(efa[e] > 4000 && efa[e] <= 4009);
            bool outside = efx[e] < pox || efx[e] > pox + 640 || efy[e] < poy || efy[e] > poy + 480;
            EXPECT_TRUE(outside) << efx[e] << "," << efy[e];
        }
        EXPECT_EQ(ingameshow == popminioutro, f >= 200);
    }
    auto s = SoundsSince(s0);
    EXPECT_EQ(std::count(s.begin(), s.end(), "s8"), 1);
    EXPECT_NE(SoundsPlayed()[s0].file.find("story"), std::string::npos) << "music first, then sound 8";
}

// The quit question replaced the outro and was answered No: the outro comes
// back, until its button has been pressed.
TEST_F(TileSwap, OutroOpensAgainUntilItsButton) {
    winrun = 891;
    bgbuildrun = 250;
    ingame = 0;
    ingameshow = 0;
    minigame();
    EXPECT_EQ(ingameshow, popminioutro);
    EXPECT_EQ(ingame, 1);
    ingame = 0;
    winrun = 905;
    ingameshow = 0;
    minigame();
    EXPECT_EQ(ingameshow, 0);
}

TEST_F(TileSwap, PopUpTextsAndTrophies) {
    struct Case { int kind, lvl, intro, outro; } cases[] = {
        {miniswap, 10, 351, 365}, {minipuzzle, 50, 358, 365}, {minipaint, 110, 0, 365}, {miniswap, 120, 351, 372}};
    for (const Case& c : cases) {
        miniart = c.kind;
        level = c.lvl;
        EXPECT_EQ(miniintrotexts(), c.intro);
        EXPECT_EQ(minioutrotexts(), c.outro);
    }
    for (auto [lvl, trophy] : {std::pair{30, 5}, {120, 15}}) {
        SCOPED_TRACE(lvl);
        adlevel[1] = lvl;
        trophywin = 0;
        showminiintro();
        EXPECT_EQ(playertrophyrun[1][trophy], 1);
        EXPECT_EQ(trophywin, trophy);
        trophywin = 0;
        playertrophyrun[1][trophy] = 7;
        showminiintro();
        EXPECT_EQ(trophywin, 0) << "once only";
    }
    adlevel[1] = 20;
    std::memset(playertrophyrun[1], 0, sizeof playertrophyrun[1]);
    showminiintro();
    EXPECT_EQ(trophywin, 0);
}

// A saved tile game is kept only when the game could have written it; each
// case spoils one rule of a valid save taken in the middle of an exchange.
TEST_F(TileSwap, ResumedGameMustBeOneTheGameWrote) {
    Arrange({{1, 0, 120}, {2, 0, 0}, {3, 0, 360}, {4, 0, 240}});
    Frame(sx(1), sy(1));
    Frame(sx(2), sy(2));
    for (int f = 0; f < 6; f++) Frame();  // both travel
    ASSERT_EQ(mkmarkrun[1][1], 6);
    // the per-profile tile tables of slot 1, and the two picks
    using Tables = std::array<int*, 8>;
    auto tables = [] {
        return Tables{mkx[1], mky[1], mksx[1], mksy[1], mkf[1], mkmarkrun[1], mkmarkdir[1], mklay[1]};
    };
    struct Snapshot { int t[8][101]; int k1, k2; };
    auto take = [&] {
        Snapshot s;
        Tables t = tables();
        for (int k = 0; k < 8; k++) std::memcpy(s.t[k], t[k], sizeof s.t[k]);
        s.k1 = kachfumm[1];
        s.k2 = zweitfumm[1];
        return s;
    };
    auto same = [&](const Snapshot& s) {
        Tables t = tables();
        for (int k = 0; k < 8; k++)
            if (std::memcmp(s.t[k], t[k], sizeof s.t[k]) != 0) return false;
        return s.k1 == kachfumm[1] && s.k2 == zweitfumm[1];
    };
    const Snapshot valid = take();
    auto restore = [&] {
        Tables t = tables();
        for (int k = 0; k < 8; k++) std::memcpy(t[k], valid.t[k], sizeof valid.t[k]);
        kachfumm[1] = valid.k1;
        zweitfumm[1] = valid.k2;
    };
    ASSERT_TRUE(swapsaveok(1));
    struct Case { const char* what; std::function<void()> spoil; } cases[] = {
        {"valid", [] {}},
        {"first pick beyond the tiles", [] { kachfumm[1] = 21; }},
        {"second pick negative", [] { zweitfumm[1] = -1; }},
        {"second pick lying flat", [] { mkmarkrun[1][2] = mkmarkdir[1][2] = 0; mkx[1][2] = mksx[1][2]; mky[1][2] = mksy[1][2]; }},
        {"second pick rising without a first", [] { kachfumm[1] = 0; mkmarkrun[1][1] = mkmarkdir[1][1] = 0;
                                                     mky[1][1] = mksy[1][1]; mkmarkrun[1][2] = 3; }},
        {"a tile lifted but not picked", [] { mkmarkrun[1][3] = 2; mkmarkdir[1][3] = 1; }},
        {"a flat tile still moving", [] { mkmarkdir[1][3] = 1; }},
        {"a flat tile away from its target", [] { mkx[1][3] = 7; }},
        {"a locked tile lifted", [] { mkmarkrun[1][5] = 2; mkmarkdir[1][5] = 2; }},
        {"a locked tile away from home", [] { mklay[1][3] = 1; }},
        {"a travelling tile off its journey", [] { mkx[1][1] += 4; }},
        {"a travelling tile beyond its target", [] { mky[1][2] = 360; }},
        {"two targets on one place", [] { mky[1][4] = mksy[1][4] = 360; }},
        {"a target off the grid", [] { mksx[1][1] = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restore();
        c.spoil();
        const Snapshot before = take();
        miniload[1] = 1;
        instmini(1, miniswap, 1);
        EXPECT_EQ(miniload[1], 0);
        bool untouched = std::string(c.what) == "valid";
        if (untouched) {
            EXPECT_TRUE(same(before));
        } else {
            EXPECT_TRUE(Deranged(20)) << "a fresh game";
            EXPECT_EQ(kachfumm[1], 0);
            EXPECT_EQ(zweitfumm[1], 0);
        }
    }
    // the valid save plays on to both locks
    restore();
    miniload[1] = 1;
    instmini(1, miniswap, 1);
    for (int f = 0; f < 40; f++) Frame();
    EXPECT_EQ(mklay[1][1] + mklay[1][2], 2);
}

// Every state an exchange or a put-back passes through is a save the game
// keeps; a tile that rises, hovers or lowers anywhere but over its place is
// not. In the first exchange the tile that lags behind is also the one that
// starts a frame late: the other has landed while it still travels.
TEST_F(TileSwap, EveryStateOfAnExchangeIsKeptAndALiftedTileOffItsPlaceIsNot) {
    struct Case { const char* what; std::vector<std::array<int, 3>> loose; int first, second, gap; } cases[] = {
        {"the later tile lags", {{1, 256, 360}, {12, 512, 360}, {20, 0, 0}}, 1, 12, 5},
        {"picked the other way round", {{1, 256, 360}, {12, 512, 360}, {20, 0, 0}}, 12, 1, 5},
        {"second pick while the first rises", {{1, 0, 120}, {2, 0, 0}}, 1, 2, 1},
        {"put back", {{1, 0, 120}, {2, 0, 0}}, 1, 1, 3},
    };
    bool alone = false;  // a tile travelling after the other pick has landed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arrange(c.loose);
        for (int f = 0; f < 80; f++) {
            SCOPED_TRACE(f);
            if (f == 0) Frame(sx(c.first), sy(c.first));
            else if (f == c.gap) Frame(sx(c.second), sy(c.second));
            else Frame();
            ASSERT_TRUE(swapsaveok(1));
            for (int t = 1; t <= 20; t++) {
                if (mkmarkrun[1][t] == 6 && (kachfumm[1] == 0 || zweitfumm[1] == 0)) alone = true;
                if (mkmarkrun[1][t] == 0 || mkmarkrun[1][t] == 6) continue;
                for (auto [dx, dy] : {std::pair{4, 0}, {0, 120}, {0, -120}}) {
                    mkx[1][t] += dx;
                    mky[1][t] += dy;
                    EXPECT_FALSE(swapsaveok(1)) << t << " moved by " << dx << "," << dy;
                    mkx[1][t] -= dx;
                    mky[1][t] -= dy;
                }
            }
        }
        EXPECT_EQ(kachfumm[1] + zweitfumm[1], 0) << "at rest again";
    }
    EXPECT_TRUE(alone);
}

TEST_F(TileSwap, StagePreviewNeedsNoGame) {
    xcount = ycount = 0;
    loadministuff();
    SetAlpha(1);
    Cls();
    draw_preview_swappuzzle(3);
    Flip(1);
    uint32_t mid = ScreenPixelARGB(354 + 160, 185 + 120);
    EXPECT_NE(mid & 0xffffff, 0u) << "the preview shows";
    double sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1);
    EXPECT_EQ(sy, 1);
}

}  // namespace
