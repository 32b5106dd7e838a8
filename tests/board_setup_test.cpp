// Building a board from its level file: cells, floor markers, borders,
// stones and doors, pearls, order places, damaged files and saved boards.
#include <algorithm>
#include <set>

#include "tests/board_fixture.h"

using namespace marindel;
using board_fixture::BoardSetup;

TEST_F(BoardSetup, CellsInFileOrderAndAFloorMarkerUnderEveryRun) {
    Build(1, {
                 "....o",  // first row: never a cell
                 ".oo",
                 "o.o",    // first column: never a cell
                 "",
                 "..o",    // column 3 has a gap: a second run
             });
    const int want[][2] = {{2, 2}, {3, 2}, {3, 3}, {3, 5}};
    for (int s = 1; s <= 4; s++) {
        EXPECT_EQ(cellx[s], X(want[s - 1][0])) << "slot " << s;
        EXPECT_EQ(celly[s], Y(want[s - 1][1])) << "slot " << s;
    }
    EXPECT_EQ(cella[5], 0);
    EXPECT_EQ(CountKind(999), 3);
    for (auto [i, j] : {std::pair{2, 3}, {3, 4}, {3, 6}}) EXPECT_EQ(itema[ItemAt(X(i), Y(j))], 999) << i << "," << j;
    // every cell holds one resting item
    for (int s = 1; s <= 4; s++) {
        int it = ItemAt(cellx[s], celly[s]);
        ASSERT_GT(it, 0);
        EXPECT_GE(itema[it], 1);
        EXPECT_LE(itema[it], 5);
        EXPECT_EQ(itemkaefcol[it], -1);
    }
}

TEST_F(BoardSetup, BorderPieceFollowsTheNeighbours) {
    Build(1, {
                 "",
                 ".ooo......oo",
                 ".ooo......o.",
                 ".ooo",
             });
    struct Case {
        int i, j, rule;
    } cases[] = {
        {2, 2, 5}, {3, 2, 1}, {4, 2, 6}, {2, 3, 3}, {3, 3, 0}, {4, 3, 4},
        {2, 4, 8}, {3, 4, 2}, {4, 4, 7},
        {11, 2, 5}, {12, 2, 6}, {11, 3, 0},  // an L of three; the lone end gets no piece
    };
    for (auto& c : cases) EXPECT_EQ(cellbord[CellAt(X(c.i), Y(c.j))], c.rule) << c.i << "," << c.j;
}

TEST_F(BoardSetup, StonesAndDoorsEmptyTheirRunBelowAndCountTheirReleases) {
    Build(11, {
                  "",
                  "..o.o.d",
                  "..s.o.o",
                  "..p.o.o",
                  "..o.o",
                  "..o.s",
              });
    int stone = ItemAt(X(3), Y(3));
    ASSERT_GT(stone, 0);
    EXPECT_EQ(itema[stone], 7);
    EXPECT_EQ(itemnew[stone], 4);  // itself and the three cells below
    for (int j = 4; j <= 6; j++) EXPECT_EQ(ItemAt(X(3), Y(j)), 0) << "row " << j;
    EXPECT_EQ(CountKind(6), 0);  // the pearl cell below the stone starts empty
    EXPECT_EQ(itema[ItemAt(X(3), Y(7))], 999);
    EXPECT_NE(itema[ItemAt(X(3), Y(2))], 0);

    int low = ItemAt(X(5), Y(6));
    EXPECT_EQ(itema[low], 7);
    EXPECT_EQ(itemnew[low], 1);  // lowest cell of its run: nothing to clear

    int door = ItemAt(X(7), Y(2));
    EXPECT_EQ(itema[door], 18);
    EXPECT_EQ(itemnew[door], 3);
    EXPECT_EQ(ItemAt(X(7), Y(3)), 0);
    EXPECT_EQ(ItemAt(X(7), Y(4)), 0);
}

TEST_F(BoardSetup, PearlColoursByFileNumber) {
    struct Case {
        int level, maxcolour;
    } cases[] = {{1, 1}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {11, 4}};
    for (auto& c : cases) {
        std::set<int> seen;
        for (int seed = 1; seed <= 3; seed++) {
            SeedRnd(seed);
            Build(c.level, {"", ".pppppppppppp", ".oooooooooooo"});
            EXPECT_EQ(bugcount, 12);
            for (int i = 1; i <= 150; i++)
                if (itema[i] == 6) seen.insert(itemkaefcol[i]);
        }
        EXPECT_EQ(*seen.begin(), 1) << "level " << c.level;
        EXPECT_EQ(*seen.rbegin(), c.maxcolour) << "level " << c.level;
    }
}

TEST_F(BoardSetup, OrderPlacesStopAtTwelveAndOddValuesAreEmpty) {
    auto v = board_fixture::Codes({"11111111111111"});  // fourteen places, first in column 1
    const int row3[] = {-2, -2000000000, 98, 1, 97, 6, -1, -5};
    for (int k = 0; k < 8; k++) v[2 * 20 + 1 + k] = row3[k];
    board_fixture::WriteLevel(dir, 1, v);
    level = 1;
    preparelevelmatch3();
    EXPECT_EQ(maxorderplaces, 12);
    EXPECT_EQ(ordsize[1][1], 1);
    EXPECT_EQ(ordx[1][1], 28);
    EXPECT_EQ(ordsize[1][12], 1);
    EXPECT_EQ(ordsize[1][13], 0);
    // 1, 97 and 6 are plain cells; 98 and negative values are empty
    EXPECT_EQ(CellAt(X(2), Y(3)), 0);
    EXPECT_EQ(CellAt(X(3), Y(3)), 0);
    EXPECT_EQ(CellAt(X(4), Y(3)), 0);
    EXPECT_GT(CellAt(X(5), Y(3)), 0);
    EXPECT_GT(CellAt(X(6), Y(3)), 0);
    EXPECT_GT(CellAt(X(7), Y(3)), 0);
    EXPECT_EQ(CellAt(X(8), Y(3)), 0);
    EXPECT_EQ(CellAt(X(9), Y(3)), 0);
}

TEST_F(BoardSetup, MissingOrDamagedFileGivesAnEmptyBoardAndIsNamed) {
    level = 2;  // file 2 does not exist here
    preparelevelmatch3();
    EXPECT_EQ(cella[1], 0);
    EXPECT_EQ(CountKind(999), 0);

    // Each file holds two good cells, then its fault at value 24 (a file of
    // its own: each damaged file is told once a run).
    struct Case {
        int file;
        int code;      // value 24; 0 for a file cut short after 23 values
        const char* told;
    } cases[] = {{31, 0, "cut short at code 24 of 300"},
                 {32, 99, "code 24 is 99"},       // an order of no items
                 {33, 103, "code 24 is 103"},     // an order of four
                 {34, 2000000000, "code 24 is 2000000000"}};
    for (const Case& c : cases) {
        auto v = board_fixture::Codes({"", ".oo"});
        v[23] = c.code;
        board_fixture::WriteLevel(dir, c.file, v);
        char name[64];
        std::snprintf(name, sizeof name, "data/levelz/m3/lvla%03d.lvl", c.file);
        if (c.code == 0) std::filesystem::resize_file(name, 23 * 4 + 2);  // and two stray bytes
        for (int k = 1; k <= 300; k++) hla[k] = 7;
        ::testing::internal::CaptureStderr();
        readlevelfile(c.file);
        readlevelfile(c.file);  // the map previews read it before the level does
        std::string err = ::testing::internal::GetCapturedStderr();
        for (int k = 1; k <= 300; k++) ASSERT_EQ(hla[k], 0) << name << " value " << k;
        EXPECT_EQ(err, std::string("marindel: ") + name + " is damaged (" + c.told + "); it is taken as missing\n");
        const auto& missing = MissingFiles();
        EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
    }
    // the level plays the board a missing file gives
    for (int lvl = 1; lvl <= 120; lvl++)
        if (levelzeiger[lvl] == 32) level = lvl;
    ASSERT_EQ(levelzeiger[level], 32);
    preparelevelmatch3();
    EXPECT_EQ(cella[1], 0);
    EXPECT_EQ(CountKind(999), 0);
}

TEST_F(BoardSetup, OrdersToServeGrowWithTheFileNumber) {
    const int cases[][2] = {{1, 8}, {11, 26}, {23, 48}, {24, 50}, {119, 50}};
    for (auto& c : cases) {
        level = c[0];
        preparelevelmatch3();
        EXPECT_EQ(omax, c[1]) << "level " << c[0];
    }
}

class BoardSaved : public BoardSetup {
protected:
    void SetUp() override {
        BoardSetup::SetUp();
        Build(1, {"", ".1", ".ppo", ".ooo"});
        // keep the board as a profile save would
        for (int i = 1; i <= 200; i++) {
            cellloadmoss[1][i] = cellmoss[i];
            cellloadstone[1][i] = cellstone[i];
            cellloaddoor[1][i] = celldoor[i];
            itemloadx[1][i] = itemx[i];
            itemloady[1][i] = itemy[i];
            itemloada[1][i] = itema[i];
            itemloadkaefcol[1][i] = itemkaefcol[i];
        }
        pearlslot = ItemAt(X(2), Y(3));
        itemloady[1][pearlslot] = 100;  // saved mid-fall
        adloadpoints[1] = 1234;
        ordsize[1][1] = 3;
        ordwait[1][1] = 77;
    }
    void Resume() {
        adload[1] = 1;
        preparelevelmatch3();
    }
    int pearlslot = 0;
};

TEST_F(BoardSaved, RestoresItemsScoreAndOrders) {
    Resume();
    EXPECT_EQ(itema[pearlslot], 6);
    EXPECT_EQ(itemy[pearlslot], 100);
    EXPECT_EQ(points, 1234);
    EXPECT_EQ(ordsize[1][1], 3);  // the saved order, not the file's
    EXPECT_EQ(maxorderplaces, 0);
    EXPECT_EQ(bugcount, 0);  // pearl starts are not read again
    EXPECT_EQ(adload[1], 0);
}

TEST_F(BoardSaved, ImpossibleValuesStartTheLevelFresh) {
    struct Case {
        const char* what;
        int* field;
        int value;
    } cases[] = {
        {"kind 8", &itemloada[1][1], 8},
        {"pearl colour 5", &itemloadkaefcol[1][pearlslot], 5},
        {"colour on an ordinary item", &itemloadkaefcol[1][ItemAt(X(4), Y(3))], 2},
        {"x between columns", &itemloadx[1][pearlslot], 77},
        {"y below the frame", &itemloady[1][pearlslot], 749},
        {"moss flag 2", &cellloadmoss[1][1], 2},
    };
    for (auto& c : cases) {
        int keep = *c.field;
        *c.field = c.value;
        ordsize[1][1] = 3;
        points = 0;
        Resume();
        EXPECT_EQ(points, 0) << c.what;
        EXPECT_EQ(ordsize[1][1], 1) << c.what;  // orders from the file again
        EXPECT_EQ(bugcount, 2) << c.what;
        EXPECT_EQ(adload[1], 0) << c.what;
        *c.field = keep;
    }
    // and the untouched save is still good
    Resume();
    EXPECT_EQ(points, 1234);
}

// Balls flying to an order are not kept in the save: after a resume their
// positions take an item again; arrived items and done positions stay.
TEST_F(BoardSaved, PositionsOfBallsInFlightOpenAgainOnResume) {
    ordsize[1][1] = 3;
    pof[1][1][1] = 3;
    pofserve[1][1][1] = 1;  // its ball was in flight
    pof[1][1][2] = 104;
    pofserve[1][1][2] = 1;  // arrived
    pof[1][1][3] = 0;
    pofserve[1][1][3] = 1;  // done
    Resume();
    ASSERT_EQ(points, 1234);
    EXPECT_EQ(pofserve[1][1][1], 0);
    EXPECT_EQ(pofserve[1][1][2], 1);
    EXPECT_EQ(pofserve[1][1][3], 1);
    EXPECT_EQ(pof[1][1][2], 104);
    // the freed position is served again like any open one
    ordwait[1][1] = 10;
    ordercheck(X(3), Y(3), 3);
    EXPECT_EQ(pofserve[1][1][1], 1);
}

// The saved orders are checked as a whole: a save the game could not have
// written starts the level fresh.
TEST_F(BoardSaved, OrdersTheGameCouldNotHaveSavedStartTheLevelFresh) {
    auto validorders = [] {
        for (int j = 1; j <= 12; j++) {
            ordsize[1][j] = 0;
            ordx[1][j] = ordy[1][j] = ordwait[1][j] = 0;
            playerorderprev[1][j] = playerorderclient[1][j] = 0;
            for (int k = 1; k <= 6; k++) pof[1][j][k] = pofserve[1][j][k] = 0;
        }
        ordsize[1][1] = 2;
        ordx[1][1] = X(2);
        ordy[1][1] = Y(2);
        ordwait[1][1] = 77;
        playerorderclient[1][1] = 2;
        pof[1][1][1] = 5;
        pof[1][1][2] = 101;
        pofserve[1][1][2] = 1;
        playerordercount[1] = 3;
    };
    const int om = 8;  // level 1
    struct Case {
        const char* what;
        int* field;
        int value;
        bool resumes;
    } cases[] = {
        {"as saved", &ordwait[1][1], 77, true},
        {"order place far right", &ordx[1][1], 2147483647, false},
        {"order place between columns", &ordx[1][1], 77, false},
        {"order place below the board", &ordy[1][1], 748, false},
        {"order place in the last row", &ordy[1][1], 700, true},
        {"waited almost forever", &ordwait[1][1], 2147483600, false},
        {"waited the longest allowed", &ordwait[1][1], maxordwait, true},
        {"hidden longer than any new order", &ordwait[1][1], -51, false},
        {"newest order", &ordwait[1][1], -50, true},
        {"served mark 7", &pofserve[1][1][1], 7, false},
        {"arrived item never sent", &pofserve[1][1][2], 0, false},
        {"item wanted past the order's size", &pof[1][1][3], 2, false},
        {"order of 4 items", &ordsize[1][1], 4, false},
        {"customer fish 9", &playerorderclient[1][1], 9, false},
        {"service class 2", &playerorderprev[1][1], 2, false},
        {"count negative", &playerordercount[1], -1, false},
        {"count near the int limit", &playerordercount[1], 2147483647, false},
        {"count with every other order on the board still to come", &playerordercount[1], om + 11, true},
        {"count past that", &playerordercount[1], om + 12, false},
    };
    for (auto& c : cases) {
        validorders();
        *c.field = c.value;
        points = 0;
        Resume();
        EXPECT_EQ(points, c.resumes ? 1234 : 0) << c.what;
        EXPECT_EQ(omax, om);
        if (!c.resumes) {
            EXPECT_EQ(playerordercount[1], 0) << c.what;
            EXPECT_EQ(ordsize[1][1], 1) << c.what;  // the file's order again
        }
    }
}

TEST_F(BoardSetup, OutsideTheAdventureNoSavedBoardIsRestored) {
    Build(1, {"", ".ooo"});
    adventure = 0;
    adload[1] = 1;
    adloadpoints[1] = 99;
    points = 0;
    preparelevelmatch3();
    EXPECT_EQ(points, 0);
    EXPECT_EQ(adload[1], 0);
}

TEST_F(BoardSetup, FullItemPoolIsNeverUsedAsASlot) {
    for (int i = 1; i <= 150; i++) itema[i] = 0;
    for (int i = 1; i <= 150; i++) ASSERT_EQ(institem(X(2), Y(2), 1, 0), i);
    EXPECT_EQ(institem(X(2), Y(2), 1, 0), 151);
    EXPECT_EQ(itema[151], 0);
    // a board too big for the pool starts its last cells empty
    std::vector<std::string> rows(15, ".ooooooooooooooooooo");
    Build(11, rows);
    EXPECT_EQ(itema[151], 0);
    EXPECT_EQ(cella[201], 1);  // the cells exist, beyond the 200 that play
}
