// The level previews of the stage pop-up, built from small level files.
#include <gtest/gtest.h>

#include <set>

#include "adventure/map.h"
#include "match3/game.h"
#include "tests/board_fixture.h"

using namespace marindel;
using board_fixture::BoardSetup;
using board_fixture::Codes;
using board_fixture::WriteLevel;

namespace {

// Preview cell slot of file l centred at (x, y), 0 when none.
int PreviewCellAt(int l, int x, int y) {
    for (int c = 1; c <= 500; c++)
        if (preview_cella[l][c] > 0 && preview_cellx[l][c] == x && preview_celly[l][c] == y) return c;
    return 0;
}

// Kind of the preview item of file l at (x, y); -1 when no slot lies there.
int PreviewItemAt(int l, int x, int y) {
    for (int i = 1; i <= 150; i++)
        if (preview_itemx[l][i] == x && preview_itemy[l][i] == y && preview_itema[l][i] > 0) return preview_itema[l][i];
    return 0;
}

}  // namespace

TEST_F(BoardSetup, PreviewKeepsCodesAtFullCellCentresAndAnchorsCountAsNeighbours) {
    // row 2: a cell, an order anchor of size 1; row 3: a cell under the first
    // and one in column 1 (never a cell); codes 98 and 102 in row 4
    auto codes = Codes({"oooo", ".o1", "oo", ".o"});
    codes[3 * 20 + 2] = 98;   // h 99
    codes[3 * 20 + 3] = 102;  // h 103
    WriteLevel(dir, 1, codes);
    load_for_preview_match3();

    int cell = PreviewCellAt(1, 96, 96), anchor = PreviewCellAt(1, 144, 96);
    ASSERT_GT(cell, 0);
    ASSERT_GT(anchor, 0);
    EXPECT_EQ(preview_cella[1][cell], 1);
    EXPECT_EQ(preview_cella[1][anchor], 101);
    EXPECT_EQ(PreviewCellAt(1, 48, 144), 0) << "column 1 makes no cell";
    EXPECT_EQ(PreviewCellAt(1, 96, 48), 0) << "row 1 makes no cell";
    EXPECT_EQ(preview_cella[1][PreviewCellAt(1, 144, 192)], 99);
    EXPECT_EQ(preview_cella[1][PreviewCellAt(1, 192, 192)], 103);
    // items on board cells only, none on the anchor or on codes 98 and 102
    EXPECT_GE(PreviewItemAt(1, 96, 96), 1);
    EXPECT_LE(PreviewItemAt(1, 96, 96), 5);
    EXPECT_EQ(PreviewItemAt(1, 144, 96), 0);
    EXPECT_EQ(PreviewItemAt(1, 144, 192), 0);
    EXPECT_EQ(PreviewItemAt(1, 192, 192), 0);

    // the level board built from the same file with the anchor made a cell
    // gives the preview's border piece: the anchor counts as a neighbour
    auto asboard = Codes({"oooo", ".oo", "oo", ".o"});
    asboard[3 * 20 + 2] = 0;
    asboard[3 * 20 + 3] = 0;
    WriteLevel(dir, 1, asboard);
    level = 1;
    preparelevelmatch3();
    int boardcell = 0;
    for (int c = 1; c <= 200; c++)
        if (cella[c] > 0 && cellx[c] == 76 && celly[c] == 76) boardcell = c;
    ASSERT_GT(boardcell, 0);
    EXPECT_EQ(preview_cellbord[1][cell], cellbord[boardcell]);
}

TEST_F(BoardSetup, PreviewStoneEmptiesItsWholeColumnBelowAcrossGaps) {
    // column 3: stone, cell, gap, cell, stone, cell; column 4 keeps its item
    WriteLevel(dir, 1, Codes({"", "..s", "..o", "", "..oo", "..s", "..o"}));
    load_for_preview_match3();
    EXPECT_EQ(PreviewItemAt(1, 144, 96), 7);
    for (int y : {144, 240, 288, 336}) EXPECT_EQ(PreviewItemAt(1, 144, y), 0) << y;
    EXPECT_GE(PreviewItemAt(1, 192, 240), 1);
    EXPECT_EQ(preview_cellstone[1][PreviewCellAt(1, 144, 288)], 1) << "the lower stone cell stays a stone cell";
}

TEST_F(BoardSetup, PreviewPearlColoursByFileNumber) {
    const std::string row = ".ppppppppppppppppppp";
    struct Case {
        int file;
        std::set<int> colours;
    } cases[] = {{2, {1}}, {3, {1}}, {4, {1, 2}}, {5, {1, 2, 3}}, {7, {1, 2, 3, 4}}};
    for (auto& c : cases) WriteLevel(dir, c.file, Codes({"", row, row, row, row}));
    load_for_preview_match3();
    for (auto& c : cases) {
        std::set<int> seen;
        int pearls = 0;
        for (int i = 1; i <= 150; i++) {
            if (preview_itema[c.file][i] != 6) continue;
            pearls++;
            seen.insert(preview_itemkaefcol[c.file][i]);
        }
        EXPECT_EQ(pearls, 76) << "file " << c.file;
        EXPECT_EQ(seen, c.colours) << "file " << c.file;
    }
}

TEST_F(BoardSetup, PreviewOfAnEmptyOrMissingFileIsEmpty) {
    WriteLevel(dir, 1, std::vector<int32_t>(300, -1));
    load_for_preview_match3();
    for (int l : {1, 50}) {
        EXPECT_EQ(preview_cella[l][1], 0) << l;
        EXPECT_EQ(preview_itema[l][1], 0) << l;
    }
}

TEST(MapItemImages, VariantsFollowTheLevelPassedIn) {
    level = 7;
    struct Case {
        int l, a, want;
    } cases[] = {{1, 1, 1}, {3, 1, 11}, {13, 1, 11}, {4, 2, 12}, {5, 3, 13}, {6, 5, 15}, {7, 1, 1},
                 {8, 2, 2}, {9, 5, 15}, {10, 5, 5}, {6, 4, 4}, {6, 6, 6}};
    for (auto& c : cases) EXPECT_EQ(mapzyklusitem(c.l, c.a), c.want) << c.l << " " << c.a;
    EXPECT_EQ(level, 7);
}
