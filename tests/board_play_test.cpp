// The board in play: gravity and pearl rescue, the item choice, the item
// pictures by level, and the opening board of the swap type.
#include "tests/board_fixture.h"

#include "shell/marindel.h"

using namespace marindel;
using board_fixture::BoardSetup;

class BoardGravity : public BoardSetup {
protected:
    // An empty board with one item of kind k at (x, y).
    int Put(int k, int x, int y) {
        int s = institem(x, y, k, 0);
        EXPECT_LT(s, 151);
        return s;
    }
    void Clear() {
        for (int i = 1; i <= 500; i++) {
            itema[i] = 0;
            cella[i] = 0;
        }
        maxitem = 150;
    }
};

TEST_F(BoardGravity, ItemsFallTwelvePixelsAFrameAndRestOnTheItemBelow) {
    Clear();
    struct Case {
        int gap, moved, falling;
    } cases[] = {{60, 12, 1}, {49, 1, 0}, {48, 0, 0}};
    int x = X(3);
    for (auto& c : cases) {
        Clear();
        int floor = Put(999, x, 400);
        int it = Put(1, x, 400 - c.gap);
        int other = Put(2, X(4), 400 - c.gap + 20);  // a neighbouring column never blocks
        gamerun = 51;
        item_slide();
        EXPECT_EQ(itemy[it], 400 - c.gap + c.moved) << "gap " << c.gap;
        EXPECT_EQ(itemf[it], c.falling) << "gap " << c.gap;
        EXPECT_EQ(itemy[other], 400 - c.gap + 20 + 12);
        EXPECT_EQ(itemy[floor], 400);
        EXPECT_EQ(inruhe, 1);
    }
}

TEST_F(BoardGravity, NothingFallsEarlyOrWhileTheShotIsArmed) {
    Build(11, {"", "..o", "..o", "..o", "..o"});
    int low = ItemAt(X(3), Y(5));
    itema[low] = 0;
    int top = ItemAt(X(3), Y(2));
    for (auto [run, armed] : {std::pair{50, 0}, {200, 1}}) {
        gamerun = run;
        purun[1] = armed;
        item_slide();
        EXPECT_EQ(itemy[top], Y(2)) << "gamerun " << run;
    }
    // while armed nothing movable is bound to a cell
    EXPECT_EQ(itemcell[top], 0);
    purun[1] = 0;
    for (int f = 0; f < 10; f++) item_slide();
    EXPECT_EQ(itemy[top], Y(3));
    EXPECT_GT(ItemAt(X(3), Y(5)), 0);  // the column closed up onto the floor
    EXPECT_EQ(itemf[top], 0);
    int c = CellAt(X(3), Y(3));
    EXPECT_EQ(itemcell[top], c);
    EXPECT_EQ(cellitem[c], top);
    EXPECT_EQ(itemfalldynamic[top], 6);
}

TEST_F(BoardGravity, PearlOnTheFloorIsRescuedWithPointsAndCharge) {
    Build(11, {"", "..o", "..o", "..p.o"});
    int pearl = ItemAt(X(3), Y(4));
    itema[pearl] = 6;  // a pearl in the lowest cell of its run
    itemkaefcol[pearl] = 3;
    puenabled[3] = 1;
    gamerun = 50;
    item_slide();
    EXPECT_EQ(itema[pearl], 6);  // nothing before frame 51
    gamerun = 51;
    item_slide();
    EXPECT_EQ(CountKind(6), 0);
    EXPECT_EQ(points, 500);
    EXPECT_EQ(anzkaefer[1], 1);
    EXPECT_EQ(playerpusoll[1][3], 120);
    int fresh = 0;
    for (int i = 1; i <= 150; i++)
        if (itema[i] >= 1 && itema[i] <= 10 && itemx[i] == X(3) && itemy[i] < Y(2)) fresh++;
    EXPECT_EQ(fresh, 1);  // a replacement enters at the top of the column
}

TEST_F(BoardGravity, RescueLeavesAChargedPowerUpAndOddColoursAlone) {
    for (int colour : {2, 7}) {
        Build(11, {"", "..p"});
        int pearl = ItemAt(X(3), Y(2));
        itema[pearl] = 6;
        itemkaefcol[pearl] = colour;
        puenabled[2] = 1;
        playerpu[1][2] = 10000;
        playerpusoll[1][2] = 5;
        points = 0;
        gamerun = 60;
        item_slide();
        EXPECT_EQ(points, 500) << "colour " << colour;
        EXPECT_EQ(playerpusoll[1][2], 5) << "colour " << colour;
    }
}

TEST_F(BoardGravity, PearlOnAStoneStays) {
    Clear();
    Put(999, X(3), Y(5));
    Put(7, X(3), Y(4));
    int pearl = Put(6, X(3), Y(3));
    itemkaefcol[pearl] = 1;
    gamerun = 60;
    item_slide();
    EXPECT_EQ(itema[pearl], 6);
    EXPECT_EQ(points, 0);
}

TEST(BoardItemChoice, KindsByLevelAndFrameWindow) {
    zm3 = zmj = zsu = zsp = 1;
    instleveltypes();
    SeedRnd(11);
    struct Case {
        int level, frame, orderitems;
        int forbidden;      // never drawn
        bool bombs;         // may draw the bomb
    } cases[] = {
        {1, 150, 0, 4, false},   // first level: 1, 2, 3, 5 whatever the frame
        {2, 150, 0, 1, false},   // file 2: no chance bombs
        {12, 150, 0, 1, true},   // odd hundred: kind 1 left out
        {12, 250, 0, 2, true},   // even hundred: kind 2 left out
        {12, 199, 1, 1, false},  // orders never ask for a bomb
    };
    for (auto& c : cases) {
        level = c.level;
        frame = c.frame;
        int count[11] = {};
        const int draws = 30000;
        for (int k = 0; k < draws; k++) {
            int r = itemauswahl(c.orderitems);
            ASSERT_TRUE((r >= 1 && r <= 5) || r == 10) << r;
            count[r]++;
        }
        EXPECT_EQ(count[c.forbidden], 0) << "level " << c.level << " frame " << c.frame;
        if (c.bombs) {
            EXPECT_GT(count[10], draws / 600);
            EXPECT_LT(count[10], draws / 150);
        } else {
            EXPECT_EQ(count[10], 0) << "level " << c.level;
        }
        for (int k = 1; k <= 5; k++)
            if (k != c.forbidden && !(c.level == 1 && k == 4)) {
                EXPECT_GT(count[k], draws / 6) << "kind " << k;
            }
    }
}

TEST(BoardItemPictures, VariantByLastDigitOfTheLevel) {
    const int table[10][4] = {
        {1, 2, 3, 5},    {1, 2, 3, 5},    {1, 2, 3, 5},    {11, 2, 3, 5},   {11, 12, 3, 5},
        {11, 12, 13, 5}, {11, 12, 13, 15}, {1, 12, 13, 15}, {1, 2, 13, 15}, {1, 2, 3, 15},
    };
    for (int l = 1; l <= 120; l++) {
        level = l;
        const int* row = table[l % 10];
        EXPECT_EQ(zyklusitem(1), row[0]) << l;
        EXPECT_EQ(zyklusitem(2), row[1]) << l;
        EXPECT_EQ(zyklusitem(3), row[2]) << l;
        EXPECT_EQ(zyklusitem(5), row[3]) << l;
        for (int k : {4, 6, 7, 10, 12, 18}) EXPECT_EQ(zyklusitem(k), k);
    }
}

TEST_F(BoardSetup, OpeningBoardOfTheSwapTypeHasNoLineOfThree) {
    Build(11, {"", ".oooooooo", ".oooooooo", ".oosoooo", ".oooopoo", ".oooooooo", ".oooooooo"});
    // make lines on purpose: a row of four and a column of three
    for (int i = 2; i <= 5; i++) itema[ItemAt(X(i), Y(2))] = 3;
    for (int j = 5; j <= 7; j++) itema[ItemAt(X(9), Y(j))] = 10;
    int pearl = ItemAt(X(7), Y(5));
    itema[pearl] = 6;
    maxitem = 150;
    makeno3groups();
    auto kindat = [&](int i, int j) {
        int s = ItemAt(X(i), Y(j));
        return s ? itema[s] : 0;
    };
    auto member = [](int k) { return k > 0 && k < 999 && k != 6 && k != 7 && k != 18; };
    for (int j = 2; j <= 8; j++) {
        for (int i = 2; i <= 9; i++) {
            int k = kindat(i, j);
            if (!member(k)) continue;
            EXPECT_FALSE(kindat(i - 1, j) == k && kindat(i + 1, j) == k) << i << "," << j;
            EXPECT_FALSE(kindat(i, j - 1) == k && kindat(i, j + 1) == k) << i << "," << j;
        }
    }
    EXPECT_EQ(itema[pearl], 6);
    EXPECT_EQ(kindat(4, 4), 7);
}
