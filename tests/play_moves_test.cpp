// The move types driven through the pointer on fixture boards: chains with
// jokers and cut-back, groups and their seven growth passes, swap choice,
// and bombs pressed alone. The hover test uses the game's own pictures.
#include <gtest/gtest.h>

#include "adventure/menu_images.h"
#include "tests/play_board.h"

using namespace marindel;
using namespace play_board;

namespace {

class Moves : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        loadmatch3stuff();
        loadmenustuff();
    }
    void SetUp() override {
        ASSERT_TRUE(ddcellmask) << "data/match3/cellmask.png";
        ASSERT_TRUE(ddcoll) << "data/UI/coll.png";
        leftdown = 0;
        leftdowncount = 0;
    }
    // One frame of play with the pointer on a board position.
    static void Frame(int col, int row, bool down) {
        mx = colx(col);
        my = rowy(row);
        leftdown = down;
        leftdowncount = down ? leftdowncount + 1 : 0;
        int t = gtgametype[aktplayer];
        if (t == 1) make_chains();
        if (t == 2) make_groups();
        if (t == 3) {
            make_swaps();
            gt3swappen();
        }
        remove_items();
    }
};

TEST_F(Moves, ChainsJoinJokersCutBackAndReleaseShortChainsUnused) {
    Board({"5. 5. B. 5.",
           "M. 3. 3. 1."});
    Frame(2, 2, true);
    Frame(3, 2, true);
    Frame(3, 3, true);  // a neighbour of another kind: refused
    EXPECT_EQ(fummcount, 2);
    Frame(4, 2, true);  // the bomb joins as a joker
    Frame(5, 2, true);
    EXPECT_EQ(fummcount, 4);
    EXPECT_EQ(fummcol, 5);
    EXPECT_EQ(cellri[itemcell[At(2, 2)]], 1);
    Frame(3, 2, true);  // back onto the second member
    EXPECT_EQ(fummcount, 2);
    EXPECT_EQ(letztfumm, At(3, 2));
    EXPECT_EQ(cellfumm[itemcell[At(4, 2)]], 0);
    EXPECT_EQ(itembef[At(5, 2)], 0);
    EXPECT_EQ(cellri[itemcell[At(3, 2)]], 0);
    Frame(3, 2, false);  // two members: dropped
    EXPECT_EQ(points, 0);
    EXPECT_EQ(fummcount, 0);
    EXPECT_EQ(cellfumm[itemcell[At(2, 2)]], 0);
    EXPECT_EQ(cellri[itemcell[At(2, 2)]], 0);

    // a mushroom may start a chain, the next member fixes its kind
    Frame(2, 3, true);
    EXPECT_EQ(fummcol, 0);
    Frame(3, 3, true);
    Frame(4, 3, true);
    EXPECT_EQ(fummcol, 3);
    EXPECT_EQ(fummcount, 3);
    Frame(4, 3, false);
    EXPECT_EQ(points, 3 * 45);
    EXPECT_EQ(NewItems(), 3);
}

TEST_F(Moves, BombPressedFirstGoesOffAlone) {
    for (int type : {1, 2, 3}) {
        Board({"1. 2. 3.",
               "2. B. 1.",
               "3. 1. 2."});
        gtgametype[1] = type;
        Frame(3, 3, true);
        SCOPED_TRACE(type);
        EXPECT_EQ(points, 45 + 8 * 30);
        EXPECT_EQ(NewItems(), 9);
        EXPECT_EQ(trophywin, 8);
    }
}

TEST_F(Moves, NothingReactsDuringTheFirst150Frames) {
    Board({"1. 1. 1."});
    gamerun = 150;
    Frame(2, 2, true);
    Frame(3, 2, true);
    Frame(4, 2, true);
    Frame(4, 2, false);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(cellglow[1], 0);
    gamerun = 151;
    Frame(2, 2, false);
    EXPECT_EQ(cellglow[1], 9);
}

TEST_F(Moves, GroupsGrowInSevenPassesOnAFreshPressOnly) {
    // slots run left to right: from the left end the whole row joins in one
    // pass, from the right end one item per pass
    const std::string row = "1. 1. 1. 1. 1. 1. 1. 1. 1. 1. 1. 1.";
    Board({row});
    gtgametype[1] = 2;
    Frame(2, 2, true);
    EXPECT_EQ(NewItems(), 12);
    Board({row});
    gtgametype[1] = 2;
    Frame(13, 2, true);
    EXPECT_EQ(NewItems(), 8);
    EXPECT_EQ(points, 8 * 70);

    // held over an item: only the first frame of the press selects
    Board({"2. 2. 2.",
           "2. 3. 3."});
    gtgametype[1] = 2;
    Frame(3, 3, true);  // a pair: dropped
    Frame(3, 3, true);
    Frame(2, 2, true);  // still the same press
    EXPECT_EQ(points, 0);
    Frame(2, 2, false);
    Frame(2, 2, true);
    EXPECT_EQ(points, 4 * 50);

    // no jokers: a mushroom selects only the mushrooms connected to it
    Board({"M. M. 1.",
           "1. M. 1."});
    gtgametype[1] = 2;
    Frame(2, 2, true);
    EXPECT_EQ(NewItems(), 3);
}

TEST_F(Moves, SwapPressThenNeighbourStartsTheSlide) {
    Board({"1. 2. 1. 1.",
           "3. M. 4. 5."});
    gtgametype[1] = 3;
    Frame(3, 3, true);  // a mushroom cannot be picked
    Frame(3, 3, false);
    EXPECT_EQ(gt3partner1, 0);
    Frame(2, 2, true);
    Frame(2, 2, false);
    EXPECT_EQ(gt3partner1, At(2, 2));
    Frame(4, 2, true);  // not a neighbour: the choice is dropped
    EXPECT_EQ(gt3partner1, 0);
    Frame(4, 2, true);  // held: the new item is chosen
    EXPECT_EQ(gt3partner1, At(4, 2));
    Frame(4, 2, false);
    Frame(4, 2, true);  // a fresh press on the chosen item drops it
    Frame(4, 2, false);
    EXPECT_EQ(gt3partner1, 0);
    Frame(2, 2, true);
    Frame(2, 2, false);
    Frame(3, 2, true);
    EXPECT_EQ(gt3swap, 12);
    EXPECT_EQ(gt3partner2, At(3, 2));
    for (int f = 0; f < 6; f++) Frame(3, 2, false);
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(points, 3 * 45);
}

}  // namespace
