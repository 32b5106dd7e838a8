// Profile files, the two profile resets, the best-times file and the
// adventure champions file, written and read back in a scratch folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;

namespace {

// Length of a profile file with an empty name: the fixed fields end at 16404, the name length sits
// there as four bytes, and the name's bytes follow, so "Ab" makes a 16410-byte file.
constexpr int profilesize = 16408;

// Writes v little-endian into four bytes at off, which must already exist; -9999, for example,
// becomes F1 D8 FF FF.
void putint(std::string& bytes, size_t off, int v) {
    for (int i = 0; i < 4; i++) bytes[off + i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}

std::string le(int v) {
    std::string s(4, '\0');
    putint(s, 0, v);
    return s;
}

// Each test gets a fresh folder as userpath, with the trailing slash the file names are appended
// to, and starts on the menu with no adventure, no active player and no win or lose sequence, so a
// save does not treat anything as a level in play.
class ProfileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = FreshDir("profiles");
        userpath = dir + "/";
        show = menu;
        adventure = 0;
        aktplayer = -1;
        winrun = 0;
        loserun = 0;
    }
    std::string file(int slot) { return ReadAll(dir + "/players" + std::to_string(slot) + ".ppp"); }
    void put(int slot, const std::string& bytes) {
        std::ofstream(dir + "/players" + std::to_string(slot) + ".ppp", std::ios::binary) << bytes;
    }
    std::string dir;
};

}  // namespace

// A freshly emptied profile named "Ab" is exactly these bytes: the reset
// values at their places, zeros everywhere else, the length and the name.
TEST_F(ProfileFiles, EmptyProfileIsExactlyItsBytes) {
    // The name is saved without its leading blank and trailing tab: two bytes, length 2.
    deleteplayer(4);
    player[4] = " Ab\t";
    saveplayer(4);

    std::string want(profilesize, '\0');
    const struct {
        int field, value;
    } resets[] = {{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {10, 1}, {11, 3}, {12, -9999}, {15, 1}, {17, 1}, {18, 1}, {32, 2}};
    for (auto& r : resets) putint(want, 4 * (r.field - 1), r.value);
    putint(want, 16404, 2);
    want += "Ab";
    ASSERT_EQ(want.substr(44, 4), std::string("\xF1\xD8\xFF\xFF", 4));  // -9999, little-endian
    EXPECT_EQ(file(4), want);
}

// Every block of the layout: a value set in memory lands at its offset and
// comes back into the same field when the files are read.
TEST_F(ProfileFiles, EveryBlockLandsAtItsOffsetAndReadsBack) {
    const int S = 7;
    deleteplayer(S);
    // The first 32 fields in file order, at offsets 0 to 124.
    int* singles[32] = {&gtgametype[S], &mahjonggset[S], &match3set[S], &playersutip[S], &playersufail[S],
                        &adlevel[S], &miniload[S], &sigametype[S], &adload[S], &playertrials[S],
                        &playertrialsad[S], &playerid[S], &playertimesoll[S], &playertime[S], &playerhelp[S],
                        &playerpoints[S], &playernextlevel[S], &playerset[S], &playerarrowrun[S],
                        &playerendlessrun[S], &playersinglepoints[S], &adloadpoints[S], &siloadpoints[S],
                        &adscroll[S], &siscroll[S], &playerfinished[S], &anzitems[S], &anzmoss[S],
                        &anzkaefer[S], &playermoney[S], &playermoneyaktlevel[S], &playerskipfill[S]};
    struct Case {
        int* field;
        int offset, value;
    };
    std::vector<Case> cases;
    // single values; the ones with a meaning get values the game can hold
    for (int n = 1; n <= 32; n++) cases.push_back({singles[n - 1], 4 * (n - 1), 1000 + n});
    cases[0].value = 2;     // move type
    cases[2].value = 3;     // picture set
    cases[5].value = 57;    // level
    cases[6].value = 1;     // picture game saved
    cases[8].value = 1;     // board saved
    cases[15].value = -5;   // points may be anything
    cases[16].value = 121;  // adventure complete
    // For each later block the first and last elements are checked, which pins the stride:
    // playertrophyrun[1] at 128 and [30] at 244 are four bytes apart.
    cases.insert(cases.end(), {
        {&playertrophyrun[S][1], 128, 20},
        {&playertrophyrun[S][30], 244, 1},
        {&playerordercount[S], 248, 13},
        {&playerordersolved[S], 252, 14},
        {&ordsize[S][1], 256, 3},
        {&ordx[S][1], 260, 412},
        {&ordy[S][1], 264, 172},
        {&ordwait[S][1], 268, -33},
        {&pof[S][1][1], 272, 4},
        {&pofserve[S][1][1], 276, 1},
        {&playerordercoin[S][12][6], 1528, 9},
        {&playerorderrun[S][12], 1532, 21},
        {&playerorderrundir[S][12], 1536, 22},
        {&playerorderprev[S][12], 1540, 1},
        {&playerorderclient[S][12], 1544, 16},
        {&playerorderpartner[S][12], 1548, 23},
        {&cellloadmoss[S][1], 1552, 1},
        {&itemloadx[S][100], 4336, 460},
        {&itemloady[S][100], 4340, -20},
        {&itemloada[S][100], 4344, 999},
        {&itemloadkaefcol[S][200], 7148, 4},
        {&playerpusoll[S][1], 7152, 120},
        {&playerpusoll[S][7], 7176, 31},
        {&mksx[S][1], 7180, 512},
        {&mkm[S][50], 9364, 6},
        {&mklay[S][100], 11576, 1},
        {&kachfumm[S], 11580, 7},
        {&zweitfumm[S], 11584, 9},
        {&px[S][1], 11588, -100},
        {&pstat[S][60], 14436, 4},
        {&prestfumm[S][100], 16384, 5},
        {&anzrest[S], 16388, 10},
        {&anzpuz[S], 16392, 42},
        {&puzhang[S], 16396, 3},
        {&pzzz[S], 16400, 88},
    });
    for (auto& c : cases) *c.field = c.value;
    // The byte 0xEB is stored as it is: three name bytes, so the file is 16411 bytes.
    player[S] = "Zo\xEB";
    saveplayer(S);

    std::string bytes = file(S);
    ASSERT_EQ(bytes.size(), size_t(profilesize + 3));
    EXPECT_EQ(bytes.substr(16404), le(3) + "Zo\xEB");
    for (auto& c : cases) EXPECT_EQ(IntAt(bytes, c.offset), c.value) << "offset " << c.offset;

    // Overwriting with -77 and clearing the name makes sure the checks below see values read from
    // the file, not ones left in memory.
    for (auto& c : cases) *c.field = -77;
    player[S] = "";
    loadplayers(0);
    for (auto& c : cases) EXPECT_EQ(*c.field, c.value) << "offset " << c.offset;
    EXPECT_EQ(player[S], "Zo\xEB");
}

// loadplayers(def) writes players1 to players15, each 16408 bytes with name length 0, and clears
// the name already in memory; no slot 0 or 16 is written.
TEST_F(ProfileFiles, FirstStartWritesFifteenEmptyProfiles) {
    player[3] = "Old";
    loadplayers(def);
    for (int i = 1; i <= 15; i++) {
        std::string bytes = file(i);
        ASSERT_EQ(bytes.size(), size_t(profilesize)) << i;
        EXPECT_EQ(IntAt(bytes, 16404), 0) << i;
        EXPECT_EQ(player[i], "") << i;
        EXPECT_EQ(playernextlevel[i], 1) << i;
        EXPECT_EQ(playerid[i], -9999) << i;
    }
    EXPECT_FALSE(std::filesystem::exists(dir + "/players0.ppp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/players16.ppp"));
}

// Missing, short and damaged files: a slot without a whole file is an empty
// profile; values that could steer the game outside its tables come back
// into range, and a saved level the game could not have written is dropped.
TEST_F(ProfileFiles, DamagedFilesReadSafely) {
    const int S = 2;
    deleteplayer(S);
    player[S] = "Kim";
    adlevel[S] = 33;
    playernextlevel[S] = 34;
    gtgametype[S] = 1;
    adload[S] = 1;
    miniload[S] = 1;
    ordsize[S][2] = 2;
    pof[S][2][1] = 103;
    saveplayer(S);
    // The intact file; each case below copies it and changes one thing.
    const std::string good = file(S);

    // Copy of the intact file with one four-byte value overwritten at off.
    auto patched = [&](size_t off, int v) {
        std::string b = good;
        putint(b, off, v);
        return b;
    };
    // A name length far past the end of the file; per the table this still yields "Kim" and every
    // other field, while a negative length gives an empty name but keeps the fields.
    std::string hugename = patched(16404, 0x7FFFFFFF);
    struct Case {
        const char* what;
        std::string bytes;
        std::string name;
        int gt, lvl, next, load, mini;
    } cases[] = {
        {"whole file", good, "Kim", 1, 33, 34, 1, 1},
        {"missing", "", "", 3, 0, 1, 0, 0},
        {"empty", std::string(), "", 3, 0, 1, 0, 0},
        {"cut before the name length", good.substr(0, 16404), "", 3, 0, 1, 0, 0},
        {"cut in the saved board", good.substr(0, 3000), "", 3, 0, 1, 0, 0},
        {"name longer than the file", hugename, "Kim", 1, 33, 34, 1, 1},
        {"negative name length", patched(16404, -4), "", 1, 33, 34, 1, 1},
        {"move type 7", patched(0, 7), "Kim", 3, 33, 34, 1, 1},
        {"level 500", patched(20, 500), "Kim", 1, 120, 34, 1, 1},
        {"level -3", patched(20, -3), "Kim", 1, 0, 34, 1, 1},
        {"next level 999", patched(64, 999), "Kim", 1, 33, 121, 1, 1},
        {"order of 9 items", patched(256 + 108, 9), "Kim", 1, 33, 34, 0, 1},
        {"order wants kind 50", patched(256 + 108 + 16, 50), "Kim", 1, 33, 34, 0, 1},
        {"customer fish 99", patched(256 + 108 + 100, 99), "Kim", 1, 33, 34, 0, 1},
        {"first pick tile 101", patched(11580, 101), "Kim", 1, 33, 34, 1, 0},
        {"piece in hand -1", patched(16396, -1), "Kim", 1, 33, 34, 1, 0},
    };
    // Removing the file first makes the "missing" case a true absence; the junk name and level 77
    // prove that every load overwrites them.
    for (auto& c : cases) {
        std::filesystem::remove(dir + "/players2.ppp");
        if (std::string(c.what) != "missing") put(S, c.bytes);
        player[S] = "junk";
        adlevel[S] = 77;
        loadplayers(0);
        EXPECT_EQ(player[S], c.name) << c.what;
        EXPECT_EQ(gtgametype[S], c.gt) << c.what;
        EXPECT_EQ(adlevel[S], c.lvl) << c.what;
        EXPECT_EQ(playernextlevel[S], c.next) << c.what;
        EXPECT_EQ(adload[S], c.load) << c.what;
        EXPECT_EQ(miniload[S], c.mini) << c.what;
    }
    // a damaged trophy state is brought back to the reveal steps
    put(S, patched(128 + 4 * 4, 999));
    loadplayers(0);
    EXPECT_EQ(playertrophyrun[S][5], 20);
}

// Which saves mark a level as resumable; the live board goes into the slot
// only with the save that marks it, so no other save can overwrite a board
// that waits to be resumed.
TEST_F(ProfileFiles, SavingMarksTheLevelThatMustResume) {
    // The picture-level cases use adlevel 10, the finishing level set here for stage 1.
    stagefinish[1] = 10;
    stage = 1;
    struct Case {
        const char* what;
        int show, winrun, loserun, slot, adventure, adlevel;
        int load, mini, copied;
    } cases[] = {
        {"level being played", game, 0, 0, 1, 1, 4, 1, 0, 1},
        {"win tally of a board level", game, 300, 0, 1, 1, 4, 0, 0, 0},
        {"picture level under way", game, 600, 0, 1, 1, 10, 0, 1, 0},
        {"picture level ended", game, 920, 0, 1, 1, 10, 0, 0, 0},
        {"another slot", game, 0, 0, 2, 1, 4, 0, 0, 0},
        {"on the map", adventuremap, 0, 0, 1, 1, 4, 0, 0, 0},
        {"after the last level", game, 0, 1, 1, 1, 4, 0, 0, 0},
        {"no adventure in this run", game, 0, 0, 1, 0, 4, 0, 0, 0},
    };
    // Each case saves a live board marked by item 200 with kind 5 at x 940 and moss on cell 1;
    // only the level being played sets adload, keeps the points 4321 and copies that board.
    for (auto& c : cases) {
        for (int i = 1; i <= 2; i++) {
            deleteplayer(i);
            adlevel[i] = c.adlevel;
        }
        aktplayer = 1;
        show = c.show;
        winrun = c.winrun;
        loserun = c.loserun;
        adventure = c.adventure;
        points = 4321;
        itema[200] = 5;
        itemx[200] = 940;
        cellmoss[1] = 1;
        saveplayer(c.slot);
        EXPECT_EQ(adload[c.slot], c.load) << c.what;
        EXPECT_EQ(adloadpoints[c.slot], c.load ? 4321 : 0) << c.what;
        EXPECT_EQ(miniload[c.slot], c.mini) << c.what;
        EXPECT_EQ(itemloada[c.slot][200], c.copied ? 5 : 0) << c.what;
        EXPECT_EQ(itemloadx[c.slot][200], c.copied ? 940 : 0) << c.what;
        EXPECT_EQ(cellloadmoss[c.slot][1], c.copied) << c.what;
        std::string bytes = file(c.slot);
        ASSERT_EQ(bytes.size(), size_t(profilesize)) << c.what;
        EXPECT_EQ(IntAt(bytes, 32), c.load) << c.what;
        // The saved board begins at 1552 with 28-byte cell records and the kind at +20, so item
        // 200 is at 1552 + 28 × 199 + 20 = 7144; likewise item 100 is at 4344.
        EXPECT_EQ(IntAt(bytes, 1552 + 28 * 199 + 20), c.copied ? 5 : 0) << c.what;
    }
}

// The new-adventure reset wipes progress, saved boards and orders but keeps name, settings, id and
// picture-game state; points survive only from level 100 on, so level 99 ends with 0 while 100 and
// 121 keep 9000, and playerskipfill becomes 2.
TEST_F(ProfileFiles, ResetsKeepWhatEachShouldKeep) {
    auto play = [](int i, int level) {
        player[i] = "Mo";
        gtgametype[i] = 1;
        match3set[i] = 2;
        playerhelp[i] = 0;
        playerid[i] = 4711;
        adlevel[i] = level;
        playernextlevel[i] = level + 1;
        playerpoints[i] = 9000;
        playertrophyrun[i][7] = 3;
        adload[i] = 1;
        itemloada[i][9] = 4;
        ordsize[i][3] = 2;
        pof[i][3][2] = 5;
        playerpusoll[i][4] = 120;
        playerskipfill[i] = 40;
        mkx[i][5] = 256;
        pzzz[i] = 12;
    };
    struct Case {
        int level, points;
    } cases[] = {{99, 0}, {100, 9000}, {121, 9000}};
    for (auto& c : cases) {
        play(3, c.level);
        deleteplayerfornewadventure(3);
        EXPECT_EQ(playerpoints[3], c.points) << c.level;
        EXPECT_EQ(adlevel[3], 0);
        EXPECT_EQ(playernextlevel[3], 1);
        EXPECT_EQ(playertrophyrun[3][7], 0);
        EXPECT_EQ(adload[3], 0);
        EXPECT_EQ(itemloada[3][9], 0);
        EXPECT_EQ(ordsize[3][3] + pof[3][3][2] + playerpusoll[3][4], 0);
        EXPECT_EQ(playerskipfill[3], 2);
        EXPECT_EQ(player[3], "Mo");
        EXPECT_EQ(gtgametype[3], 1);
        EXPECT_EQ(match3set[3], 2);
        EXPECT_EQ(playerhelp[3], 0);
        EXPECT_EQ(playerid[3], 4711);
        EXPECT_EQ(mkx[3][5], 256);
    }
    // The full reset brings back every default and progress value, yet leaves mkx and pzzz as they
    // were.
    play(3, 50);
    deleteplayer(3);
    EXPECT_EQ(player[3], "");
    EXPECT_EQ(gtgametype[3], 3);
    EXPECT_EQ(match3set[3], 1);
    EXPECT_EQ(playerhelp[3], 1);
    EXPECT_EQ(playerid[3], -9999);
    EXPECT_EQ(playerpoints[3], 0);
    EXPECT_EQ(adload[3] + playertrophyrun[3][7] + itemloada[3][9] + playerpusoll[3][4], 0);
    EXPECT_EQ(mkx[3][5], 256) << "the picture games stay until they are rebuilt";
    EXPECT_EQ(pzzz[3], 12);
}

// ---- best times

TEST_F(ProfileFiles, FirstRunBestTimesAreEmptyRecords) {
    // The 30 set beforehand proves that the first run overwrites what was in memory: 200 records
    // of 16 bytes, each a time of -1 and twelve blanks.
    besttime[5] = 30;
    loadbesttimes(def);
    std::string want;
    for (int i = 1; i <= 200; i++) want += le(-1) + std::string(12, ' ');
    EXPECT_EQ(ReadAll(dir + "/besttimes.ppp"), want);
    besttime[5] = 30;
    loadbesttimes(0);
    for (int i = 1; i <= 200; i++) {
        EXPECT_EQ(besttime[i], -1) << i;
        EXPECT_EQ(besttimename[i], "") << i;
    }
}

// Level n's record is the 16 bytes at 16 × (n − 1): the time, then the name padded or cut to 12;
// saving pads the names in memory too, and loading trims blanks on both sides, so "  Ida" reads
// back as "Ida".
TEST_F(ProfileFiles, BestTimesRoundTrip) {
    loadbesttimes(def);
    struct Case {
        int level, time;
        std::string name, inFile, readBack;
    } cases[] = {
        {1, 75, "Abcdefghijkl", "Abcdefghijkl", "Abcdefghijkl"},  // 12 characters, no blanks added
        {2, 0, "Lotte", "Lotte       ", "Lotte"},
        {3, 3600, "  Ida", "  Ida       ", "Ida"},
        {4, 12, "Longer than twelve", "Longer than ", "Longer than"},
        {120, 9, "\xE9t\xE9", "\xE9t\xE9         ", "\xE9t\xE9"},
    };
    for (auto& c : cases) {
        besttime[c.level] = c.time;
        besttimename[c.level] = c.name;
    }
    savebesttimes();
    EXPECT_EQ(besttimename[2], "Lotte       ") << "the padded name stays in memory";
    EXPECT_EQ(besttimename[7], std::string(12, ' '));
    std::string bytes = ReadAll(dir + "/besttimes.ppp");
    ASSERT_EQ(bytes.size(), 3200u);
    for (auto& c : cases) {
        EXPECT_EQ(bytes.substr(16 * (c.level - 1), 16), le(c.time) + c.inFile) << c.name;
    }
    loadbesttimes(0);
    for (auto& c : cases) {
        EXPECT_EQ(besttime[c.level], c.time) << c.name;
        EXPECT_EQ(besttimename[c.level], c.readBack) << c.name;
    }
    EXPECT_EQ(besttime[121], -1);
    EXPECT_EQ(besttime[200], -1);
}

// A negative time and a record cut short both count as empty, and so does every level past the end
// of the file; a missing file empties all of them.
TEST_F(ProfileFiles, ShortMissingOrDamagedBestTimes) {
    std::string bytes;
    bytes += le(40) + "Ann         ";
    bytes += le(-7) + "Bob         ";  // no time can be negative
    bytes += le(50) + "Cy";            // cut inside the record
    std::ofstream(dir + "/besttimes.ppp", std::ios::binary) << bytes;
    loadbesttimes(0);
    EXPECT_EQ(besttime[1], 40);
    EXPECT_EQ(besttimename[1], "Ann");
    for (int i : {2, 3, 4, 200}) {
        EXPECT_EQ(besttime[i], -1) << i;
        EXPECT_EQ(besttimename[i], "") << i;
    }
    std::filesystem::remove(dir + "/besttimes.ppp");
    loadbesttimes(0);
    EXPECT_EQ(besttime[1], -1);
    EXPECT_EQ(besttimename[1], "");
}

// ---- adventure champions

TEST_F(ProfileFiles, ChampionsTableAndFile) {
    // Empties the table so that the entries below are the only ones.
    for (int e = 1; e <= 15; e++) {
        adscore[e] = 0;
        adchlevel[e] = 0;
        adchamp[e] = "";
    }
    adventure = 1;
    aktplayer = 6;
    // Sets the active player's name, points and level, then lets checkchampions rank them and
    // write the file.
    auto finish = [](const std::string& name, int points, int level) {
        player[6] = name;
        playerpoints[6] = points;
        adlevel[6] = level;
        checkchampions(0);
    };
    finish("Kai", 900, 121);
    // Twenty bytes per place: score, level and the name padded to 12; 15 places make the 300-byte
    // file.
    std::string want = le(900) + le(121) + "Kai         ";
    for (int e = 2; e <= 15; e++) want += le(0) + le(0) + std::string(12, ' ');
    EXPECT_EQ(ReadAll(dir + "/adchampions.ppp"), want);
    EXPECT_EQ(rank, 1);

    finish("Bo", 500, 121);
    finish("Abcdefghijklmn", 700, 120);  // cut to 12 in the file
    // Kai 900, then the cut name 700 and Cleo 700 below it, so Cleo's rank is 3.
    finish("Cleo", 700, 121);            // an equal score ranks below
    EXPECT_EQ(rank, 3);
    finish("Nil", 0, 121);               // no points, no entry; the file is still written
    EXPECT_EQ(rank, 0);
    // With the file removed and no adventure running, the last call writes it anew without
    // entering Ghost, which the table below confirms.
    std::filesystem::remove(dir + "/adchampions.ppp");
    adventure = 0;
    finish("Ghost", 5000, 121);          // no adventure running: written, not entered

    std::string bytes = ReadAll(dir + "/adchampions.ppp");
    ASSERT_EQ(bytes.size(), 300u);
    const struct {
        int score, level;
        const char* name;
    } table[] = {{900, 121, "Kai         "}, {700, 120, "Abcdefghijkl"}, {700, 121, "Cleo        "},
                 {500, 121, "Bo          "}, {0, 0, "            "}};
    for (int e = 1; e <= 5; e++) {
        EXPECT_EQ(bytes.substr(20 * (e - 1), 20), le(table[e - 1].score) + le(table[e - 1].level) + table[e - 1].name)
            << e;
    }

    // Reading the file back brings the names into memory trimmed, "Kai" rather than "Kai" with
    // blanks.
    adchamp[2] = "changed";
    loadchampions();
    EXPECT_EQ(adchamp[2], "Abcdefghijkl");
    EXPECT_EQ(adchamp[1], "Kai");
    EXPECT_EQ(adscore[4], 500);
}

// A full table of 1900 down to 500: 1850 goes in at place 2, the rest move down and P15 drops out,
// while 300, not above the last place, is not entered.
TEST_F(ProfileFiles, ChampionsTableDropsItsSixteenthEntry) {
    adventure = 1;
    aktplayer = 6;
    for (int e = 1; e <= 15; e++) {
        adscore[e] = 2000 - 100 * e;
        adchlevel[e] = 121;
        adchamp[e] = "P" + std::to_string(e);
    }
    player[6] = "New";
    playerpoints[6] = 1850;  // between places 1 and 2
    checkchampions(0);
    EXPECT_EQ(rank, 2);
    EXPECT_EQ(adchamp[2], "New");
    EXPECT_EQ(adchamp[3], "P2");
    EXPECT_EQ(adchamp[15], "P14");
    playerpoints[6] = 300;  // not above the last place (500)
    checkchampions(0);
    EXPECT_EQ(rank, 0);
    EXPECT_EQ(adchamp[15], "P14");
}
