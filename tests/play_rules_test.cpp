// Rules of the board on fixture boards: removal and its points, the kind-4
// bomb, bombs, stones, doors and moss, the swap line test and slide, the
// hints and the help bomb, and trophy awards.
#include <gtest/gtest.h>

#include "tests/play_board.h"

using namespace marindel;
using namespace play_board;

TEST(Removal, PointsBombsAndTrophiesByLength) {
    struct Case {
        char kind;
        int n, points, newitems, firstkind, trophy;
    };
    const Case cases[] = {
        {'2', 2, 0, 0, 2, 0},     // too short: dropped
        {'2', 3, 135, 3, 0, 0},   // 3 x 45
        {'2', 4, 200, 4, 0, 0},   // 4 x 50
        {'2', 5, 275, 5, 0, 6},   // 5 x 55
        {'4', 5, 220, 4, 10, 6},  // first member becomes a bomb, 4 x 55
        {'2', 8, 560, 8, 0, 12},
        {'4', 9, 600, 8, 10, 11},
    };
    for (const Case& c : cases) {
        std::string row;
        for (int k = 0; k < c.n; k++) row += std::string(1, c.kind) + ". ";
        Board({row});
        std::vector<int> members;
        for (int k = 1; k <= c.n; k++) members.push_back(k);
        Remove(members);
        SCOPED_TRACE(std::string(1, c.kind) + " x " + std::to_string(c.n));
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(NewItems(), c.newitems);
        int first = At(2, 2);
        EXPECT_EQ(first > 0 ? itema[first] : 0, c.firstkind);
        EXPECT_EQ(trophywin, c.trophy);
        EXPECT_EQ(fummcount, 0);
        EXPECT_EQ(abwahl, 0);
        for (int k = 1; k <= c.n; k++) EXPECT_EQ(cellfumm[k], 0);
        for (int k = 1; k <= 150; k++) EXPECT_EQ(itembef[k], 0);
    }
}

TEST(Removal, LoneBombBlastsTheTwentySurroundingPositions) {
    Board({"1. 2. 3. 1. 2. 3. 1.",
           "2. 3. 1. 2. 3. 1. 2.",
           "3. 1. 2. P. 1. 2. 3.",
           "1. 2. 3. B. 2. S. 3.",
           "2. 3. 1. 2. 3. 1. 2.",
           "3. 1. 2. 3. 1. 2. 3.",
           "1. 2. 3. 1. 2. 3. 1."});
    int bomb = At(5, 5), pearl = At(5, 4), stone = At(7, 5);
    itemnew[stone] = 2;
    int before = 0;
    for (int i = 1; i <= 150; i++) before += itema[i] > 0;
    fummcount = 3;
    fummpipe[3] = bomb;
    itembef[bomb] = 1;
    abwahl = 1;
    remove_items();
    // 18 ordinary items destroyed (30 each), the stone broken (500), the
    // bomb itself 3 x 5 + 30; the pearl and the far diagonals survive
    EXPECT_EQ(points, 18 * 30 + 500 + 45);
    EXPECT_EQ(trophywin, 8);
    EXPECT_EQ(itema[pearl], 6);
    EXPECT_EQ(At(7, 5), 0);
    EXPECT_EQ(NewItemsInColumn(colx(7)), 2 + 2);  // the stone's two, the two knight-move items
    EXPECT_EQ(NewItems(), 18 + 1 + 2);
    int after = 0;
    for (int i = 1; i <= 150; i++) after += itema[i] > 0 && itemy[i] > 0;
    EXPECT_EQ(after, before - 18 - 1 - 1);
    for (auto [c, r] : {std::pair{3, 3}, {7, 3}, {3, 7}, {7, 7}, {2, 5}, {5, 8}}) EXPECT_GT(At(c, r), 0) << c << "," << r;
    EXPECT_EQ(itemrumble[At(3, 3)], int(30.0 - 135 * double(0.05f)));
    EXPECT_EQ(anzitems[1], 18 + 1 + 1);
}

TEST(Removal, ReplacementInTheSlotOfABlastedMemberIsNotAMember) {
    // A chain 5-B-5-5: the bomb blasts the last two members, and the
    // replacements of the blasted items take the freed slots of members.
    Board({"5. B. 5. 5."});
    Remove({1, 2, 3, 4});
    // member 1: 50, the bomb: 50, the two blasted members: 30 each
    EXPECT_EQ(points, 50 + 50 + 30 + 30);
    EXPECT_EQ(NewItems(), 4);
    EXPECT_EQ(anzitems[1], 4);
    for (int i = 1; i <= 150; i++) {
        if (itema[i] > 0) {
            EXPECT_EQ(itemy[i], -20) << "slot " << i;
        }
    }
}

TEST(Removal, StonesBreakOnceDoorsOpenIntoJokers) {
    // a stone next to two members breaks once and releases its itemnew items
    Board({"3. S. .",
           ".. 3. 3."});
    int stone = At(3, 2);
    itemnew[stone] = 3;
    Remove({At(2, 2), At(3, 3), At(4, 3)});
    EXPECT_EQ(At(3, 2), 0);
    EXPECT_EQ(cellstone[2], 0);
    EXPECT_EQ(points, 135 + 500);
    EXPECT_EQ(NewItemsInColumn(colx(3)), 3 + 1);
    EXPECT_EQ(trophywin, 7);
    EXPECT_GT(stonesoundx, 0);

    // a door opens into a bomb or a mushroom in place; on stage 9 always a bomb
    for (int st : {2, 9}) {
        int bombs = 0, mushrooms = 0;
        for (int n = 0; n < 20; n++) {
            Board({"3. 3. 3. D."});
            stage = st;
            int door = At(5, 2);
            itemnew[door] = 2;
            Remove({1, 2, 3});
            EXPECT_EQ(points, 135 + 500);
            EXPECT_EQ(NewItemsInColumn(colx(5)), 1);
            EXPECT_EQ(celldoor[4], 0);
            EXPECT_EQ(doorcheck, 1);
            EXPECT_EQ(trophywin, 0);
            bombs += itema[door] == 10;
            mushrooms += itema[door] == 12;
        }
        EXPECT_EQ(bombs + mushrooms, 20);
        if (st == 9) EXPECT_EQ(mushrooms, 0);
        else EXPECT_GT(mushrooms, 0);
    }
}

TEST(Removal, MossClearsUnderRestingMembersOnly) {
    Board({"1m 1m 1m 1m"});
    // the last member is falling past the cell: it has no cell
    cellitem[itemcell[4]] = 0;
    itemcell[4] = 0;
    itemf[4] = 1;
    Remove({1, 2, 3, 4});
    EXPECT_EQ(cellmoss[1] + cellmoss[2] + cellmoss[3], 0);
    EXPECT_EQ(cellmoss[4], 1);
    EXPECT_EQ(anzmoss[1], 3);
    EXPECT_EQ(mosssoundx, colx(4));

    // marks that moves over falling items left on cell slot 0 are cleared
    Board({"1. 2."});
    cellfumm[0] = 1;
    cellri[0] = 3;
    abwahl = 1;
    remove_items();
    EXPECT_EQ(cellfumm[0], 0);
    EXPECT_EQ(cellri[0], 0);
}

// A slide between two items as the swap move starts it.
static void StartSlide(int p1, int p2) {
    gtgametype[1] = 3;
    gt3partner1 = p1;
    gt3partner2 = p2;
    gt3partner1a = itema[p1], gt3partner1x = itemx[p1], gt3partner1y = itemy[p1];
    gt3partner2a = itema[p2], gt3partner2x = itemx[p2], gt3partner2y = itemy[p2];
    int d = itemdir(p1, p2);
    const int lx[5] = {0, 6, -6, 0, 0}, ly[5] = {0, 0, 0, 6, -6};
    gt3swaplx1 = lx[d], gt3swaplx2 = -lx[d], gt3swaply1 = ly[d], gt3swaply2 = -ly[d];
    gt3swap = 6;
    gt3swapdir = 1;
}

// One frame of the swap type: the slide and line test, then the removal.
static void SwapFrame() {
    gt3swappen();
    remove_items();
}

TEST(Swap, LineStaysNoLineSlidesBack) {
    Board({"1. 2. 1. 1."});
    StartSlide(1, 2);
    for (int f = 1; f <= 6; f++) SwapFrame();
    EXPECT_EQ(gt3swap, 42);
    EXPECT_EQ(gt3swaplx1, 42);
    SwapFrame();  // they meet: the line 1-1-1 holds partner 2's new kind
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(gt3partner1, 0);
    EXPECT_EQ(itema[1], 2);
    EXPECT_EQ(points, 135);
    EXPECT_EQ(NewItems(), 3);

    Board({"1. 2. 3. 1."});
    StartSlide(1, 2);
    for (int f = 1; f <= 7; f++) SwapFrame();
    EXPECT_EQ(gt3swapdir, 2);
    for (int f = 1; f <= 7; f++) SwapFrame();
    EXPECT_EQ(gt3swap, 90);
    EXPECT_EQ(gt3swaplx1, 6);
    SwapFrame();
    EXPECT_EQ(gt3swap, 0);
    EXPECT_EQ(gt3partner1 + gt3partner2 + gt3swaplx1 + gt3swaplx2, 0);
    EXPECT_EQ(itema[1], 1);
    EXPECT_EQ(itema[2], 2);
    EXPECT_EQ(points, 0);
}

TEST(Swap, LinesAreMarkedWholeAndUnrelatedLinesAreACascade) {
    // an L of five: all five items in one selection
    Board({"4. 2. 3.",
           "4. 3. 2.",
           "4. 4. 4."});
    gtgametype[1] = 3;
    gt3checkmove();
    EXPECT_EQ(fummcount, 5);
    EXPECT_EQ(abwahl, 1);

    // a line that lands in the frame the partners meet is removed, but the
    // partners, in no line of their own, slide back
    Board({"1. 2. 3. 1.",
           "5. 5. 5. 4."});
    int late = At(4, 3);
    itemf[late] = 1;  // still falling
    StartSlide(1, 2);
    for (int f = 1; f <= 6; f++) SwapFrame();
    EXPECT_EQ(points, 0);
    itemf[late] = 0;
    SwapFrame();
    EXPECT_EQ(points, 135);
    EXPECT_EQ(gt3swapdir, 2);
    EXPECT_EQ(itema[1], 1);
    EXPECT_EQ(itema[2], 2);
}

TEST(Swap, PartnerThatChangesCancelsTheSlide) {
    struct Case {
        const char* what;
        void (*change)();
    };
    const Case cases[] = {
        {"kind", [] { itema[2] = 3; }},
        {"falling", [] { itemf[1] = 1; itemcell[1] = 0; }},
        {"blasted and slot reused", [] { itemy[2] = -20; }},
        {"move type", [] { gtgametype[1] = 1; }},
    };
    for (const Case& c : cases) {
        Board({"1. 2. 1. 1."});
        StartSlide(1, 2);
        SwapFrame();
        SwapFrame();
        c.change();
        SwapFrame();
        drawgt3partner();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gt3swap, 0);
        EXPECT_EQ(gt3partner1, 0);
        EXPECT_EQ(gt3partner2, 0);
        EXPECT_EQ(points, 0);
    }
}

// Runs the hint routine of the move type for frames 1..last and returns the
// frames on which a hint was shown.
static std::vector<int> HintFrames(int last, int movetype) {
    std::vector<int> shown;
    gtgametype[1] = movetype;
    nixdo = 0;
    for (gamerun = 1; gamerun <= last; gamerun++) {
        if (movetype == 3) gt3_tipp();
        else gt1_gt2_tipp();
        bool any = false;
        for (int i = 1; i <= 150; i++) {
            any = any || itemtipp[i] == 1;
            itemtipp[i] = 0;
        }
        if (any) shown.push_back(gamerun);
    }
    return shown;
}

TEST(Hints, FirstAt451ThenEvery450) {
    Board({"1. 1. 1.",
           "2. 3. 2."});
    EXPECT_EQ(HintFrames(1400, 1), (std::vector<int>{451, 901, 1351}));
    EXPECT_EQ(geholfen, 0);

    // the whole connected group around the move wobbles
    Board({"1. 1. 1. 1.",
           "2. 3. 1. 2."});
    HintFrames(450, 2);
    gamerun = 451;
    gt1_gt2_tipp();
    int wobbling = 0;
    for (int i = 1; i <= 150; i++) wobbling += itemtipp[i] == 1;
    EXPECT_EQ(wobbling, 5);

    // swaps: the item to move wobbles with its partner and an arrow points at it
    Board({"1. 2. 1. 1."});
    EXPECT_EQ(HintFrames(451, 3), (std::vector<int>{451}));
    EXPECT_EQ(zugpointer, 1);
    EXPECT_EQ(zugpointer2, 2);
    EXPECT_EQ(cellri[1], 1);
}

TEST(Hints, HelpBombOnceOnASettledBoardWithoutMoves) {
    auto bombs = [] {
        int n = 0;
        for (int i = 1; i <= 150; i++) n += itema[i] == 10;
        return n;
    };
    Board({"1. 2. 1.",
           "2. 1. 2."});
    HintFrames(1000, 1);
    EXPECT_EQ(bombs(), 1);
    EXPECT_EQ(geholfen, 1);

    // an item still falling in: no search, no help, the idle count goes on
    Board({"1. 2. 1.",
           "2. 1. 2."});
    itemy[6] = -20;
    cellitem[itemcell[6]] = 0;
    itemcell[6] = 0;
    HintFrames(1000, 1);
    EXPECT_EQ(bombs(), 0);
    EXPECT_EQ(nixdo, 1000);

    // swaps: a line that only a mushroom could make is no move
    Board({"1. M. 1. 1."});
    HintFrames(200, 3);
    EXPECT_EQ(bombs(), 1);
}

TEST(Trophies, AwardedOnceAndOnlyWhileNoneWaits) {
    ClearBoard();
    trophycheck(6);
    EXPECT_EQ(trophywin, 6);
    trophycheck(7);  // dropped: 6 waits to be announced
    EXPECT_EQ(playertrophyrun[1][7], 0);
    trophywin = 0;
    trophycheck(6);  // already won
    EXPECT_EQ(trophywin, 0);

    // the first award on levels 1, 4 and 32 is that level's own trophy
    for (auto [lv, own] : {std::pair{1, 3}, {4, 14}, {32, 13}}) {
        ClearBoard();
        level = lv;
        trophycheck(1);
        EXPECT_EQ(trophywin, own);
        EXPECT_EQ(playertrophyrun[1][1], 0);
        trophywin = 0;
        trophycheck(1);
        EXPECT_EQ(trophywin, 1);
    }
}
