// Customer orders: set-up from the level's order places, which order a
// removed item serves, the ball's flight and the order's completion, the
// customer swimming off, replacement until the level's order target, and
// the bot serving the orders of a real level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "adventure/playerstuff.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "tests/board_fixture.h"
#include "tests/harness_run.h"

using namespace marindel;

namespace {

// ---- set-up from a level file

class OrderSetup : public board_fixture::BoardSetup {};

// The digit in each grid cell is the size of the order placed there, and slots are numbered in
// reading order: the '2' at column 1 of row 1 gets slot 1, the '3' at column 20 of row 1 gets slot
// 2, and the '1' at column 16 of row 4 gets slot 3.
TEST_F(OrderSetup, OneOrderPerPlaceInSlotOrder) {
    Build(11, {
                  "2..................3",
                  "....................",
                  "..oooo..............",
                  "..oooo.........1....",
                  "..oooo..............",
              });
    int ak = 1;
    // Each entry is the slot, its order size and the board position of its digit, given through
    // the fixture's X and Y column and row mapping.
    struct Want { int slot, size, x, y; } want[] = {{1, 2, X(1), Y(1)}, {2, 3, X(20), Y(1)}, {3, 1, X(16), Y(4)}};
    for (auto w : want) {
        SCOPED_TRACE(w.slot);
        EXPECT_EQ(ordsize[ak][w.slot], w.size);
        EXPECT_EQ(ordx[ak][w.slot], w.x);
        EXPECT_EQ(ordy[ak][w.slot], w.y);
        // A new order starts with a negative wait between -50 and -20, so it stays hidden for a
        // while before it can be served.
        EXPECT_GE(ordwait[ak][w.slot], -50);
        EXPECT_LE(ordwait[ak][w.slot], -20);
        // Positions up to the order's size each hold a kind from 1 to 5, the rest are zero, and
        // nothing is served yet.
        for (int j = 1; j <= 6; j++) {
            if (j <= w.size) {
                EXPECT_GE(pof[ak][w.slot][j], 1);
                EXPECT_LE(pof[ak][w.slot][j], 5);
            } else {
                EXPECT_EQ(pof[ak][w.slot][j], 0);
            }
            EXPECT_EQ(pofserve[ak][w.slot][j], 0);
        }
        // The customer is drawn from a set that depends on the order size.
        int c = playerorderclient[ak][w.slot];
        if (w.size == 1) {
            EXPECT_TRUE(c == 7 || c == 8 || (c >= 13 && c <= 16)) << c;
        }
        if (w.size == 2) {
            EXPECT_TRUE(c == 1 || c == 2) << c;
        }
        if (w.size == 3) {
            EXPECT_TRUE(c == 3 || c == 4) << c;
        }
    }
    // Only three places exist, so slot 4 stays empty, maxorderplaces counts the places found, and
    // no order is finished yet.
    EXPECT_EQ(ordsize[ak][4], 0);
    EXPECT_EQ(maxorderplaces, 3);
    EXPECT_EQ(playerordercount[ak], 0);
}

// With all 22 slots holding an order, instorder finds no free slot and must not write into slot
// 22.
TEST_F(OrderSetup, AllTwentyTwoSlotsTakenCreatesNothing) {
    aktplayer = 1;
    for (int i = 1; i <= 22; i++) ordsize[1][i] = 1;
    ordx[1][22] = 5;
    instorder(700, 300, 2, 0);
    EXPECT_EQ(ordx[1][22], 5);
    // The slot arrays are globals shared with the other tests, so they are cleared again here.
    for (int i = 1; i <= 22; i++) ordsize[1][i] = 0;
}

// ---- serving and completing, on hand-made orders

class Orders : public ::testing::Test {
protected:
    // Resets the shared global state so that hand-made orders start from nothing; SeedRnd(5) makes
    // replacement orders repeatable, gamerun 500 is past the opening frames in which hidden orders
    // do not age, and omax 20 leaves room for replacements.
    void SetUp() override {
        killeffs();
        killfisches();
        SeedRnd(5);
        aktplayer = 1;
        match3set[1] = 1;
        level = 11;
        gamerun = 500;
        maxorderplaces = 0;
        playerordercount[1] = 0;
        omax = 20;
        for (int i = 1; i <= 22; i++) {
            ordsize[1][i] = 0;
            playerorderprev[1][i] = 0;
            for (int j = 1; j <= 6; j++) pof[1][i][j] = pofserve[1][i][j] = 0;
        }
    }
    void TearDown() override {
        killeffs();
        killfisches();
        for (int i = 1; i <= 22; i++) ordsize[1][i] = 0;
    }
    // A shown order of the given kinds in slot s.
    static void Order(int s, std::vector<int> kinds, int wait, int x = 600, int y = 200) {
        ordsize[1][s] = int(kinds.size());
        ordx[1][s] = x;
        ordy[1][s] = y;
        ordwait[1][s] = wait;
        playerorderclient[1][s] = 7;
        for (int j = 1; j <= 6; j++) {
            pof[1][s][j] = j <= int(kinds.size()) ? kinds[j - 1] : 0;
            pofserve[1][s][j] = 0;
        }
        if (s > maxorderplaces) maxorderplaces = s;
    }
    static int Served(int s, int j) { return pofserve[1][s][j]; }
    // Counts the effect slots 1 to 2000 whose kind is k.
    static int CountKind(int k) {
        int n = 0;
        for (int i = 1; i <= 2000; i++) n += efa[i] == k;
        return n;
    }
};

// The cases run in sequence on the same orders, so each served position stays served; each case
// checks that exactly one position, or none, gained a serve.
TEST_F(Orders, ItemGoesToTheOrderWaitingLongest) {
    // each row: kind offered, the slot and position it serves (0 none)
    Order(1, {3, 1}, 40);
    Order(2, {2, 3}, 90);
    Order(3, {3, 3}, 90);
    Order(4, {4}, -5);            // still hidden
    Order(5, {5}, 200, 28, 200);  // in the first column: never offered an item
    struct Case { int a, slot, pos; } cases[] = {
        {3, 2, 2},   // 90 beats 40; equal ages go to the lower slot
        {3, 3, 1},   // next oldest, its first position
        {3, 3, 2},   // then its second
        {3, 1, 1},
        {3, 0, 0},   // nothing left wants 3
        {4, 0, 0},   // hidden order
        {5, 0, 0},   // order at x 28
        {10, 0, 0},  // bomb
        {12, 0, 0},  // mushroom
        {0, 0, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.a);
        int before = CountKind(10400 + 1);
        int serve[6][7] = {};
        for (int s = 1; s <= 5; s++)
            for (int j = 1; j <= 6; j++) serve[s][j] = Served(s, j);
        // Offers an item of kind c.a removed at (300, 400) to the shown orders.
        ordercheck(300, 400, c.a);
        for (int s = 1; s <= 5; s++)
            for (int j = 1; j <= 6; j++)
                EXPECT_EQ(Served(s, j), serve[s][j] + (s == c.slot && j == c.pos ? 1 : 0)) << s << "," << j;
        // Each serve launches one ball effect whose kind is 10400 plus the kind's colour.
        if (c.slot) {
            EXPECT_EQ(CountKind(10400 + 1), before + 1);
        }
    }
    // The four serves of kind 3 also leave four effects of kind 200 plus the colour.
    EXPECT_EQ(CountKind(10400 + 1), 4);  // kind 3 glows in colour 1
    EXPECT_EQ(CountKind(200 + 1), 4);
}

// Slot 2 is marked in playerorderprev, and it takes the item even though it has waited only 10
// against slot 1's 300.
TEST_F(Orders, FirstServiceClassComesFirstAndBallsCarryTheirTarget) {
    Order(1, {2}, 300);
    Order(2, {2}, 10);
    playerorderprev[1][2] = 1;
    ordercheck(100, 500, 2);
    EXPECT_EQ(Served(2, 1), 1);
    EXPECT_EQ(Served(1, 1), 0);
    // colour by kind 1..5: 2, 4, 1, 9, 5
    const int hc[6] = {0, 2, 4, 1, 9, 5};
    for (int a = 1; a <= 5; a++) {
        // Clearing the effects first means the only ball found belongs to this serve; Order
        // rewrites slot 3 on every pass.
        killeffs();
        Order(3, {a}, 50);
        playerorderprev[1][3] = 1;
        ordercheck(100, 500, a);
        int ball = 0;
        for (int i = 1; i <= 2000; i++)
            if (efa[i] == 10400 + hc[a]) ball = i;
        ASSERT_GT(ball, 0) << a;
        // The ball records its target slot and position, and it starts at the point where the item
        // was removed.
        EXPECT_EQ(effami[ball], 3);
        EXPECT_EQ(effamj[ball], 1);
        EXPECT_EQ(efx[ball], 100);
        EXPECT_EQ(efy[ball], 500);
        EXPECT_EQ(CountKind(200 + hc[a]), 1) << a;
    }
}

// Setting omax to 1 means the first completion reaches the target, so the place is not refilled
// and the fish can be checked alone.
TEST_F(Orders, FlightArrivesAndTheCustomerSwimsOffAsAPoolFish) {
    Order(1, {4, 4}, 100, 700, 240);
    playerorderclient[1][1] = 2;
    omax = 1;  // no replacement
    ordercheck(200, 600, 4);
    ordercheck(220, 600, 4);
    EXPECT_EQ(Served(1, 1) + Served(1, 2), 2);
    int completedat = 0;
    // Draws orders and effects frame by frame, for up to 400 frames, until the balls arrive and
    // the order empties its slot.
    for (int f = 1; f <= 400 && !completedat; f++) {
        draworders();
        if (ordsize[1][1] == 0) completedat = f;
        draweff();
    }
    ASSERT_GT(completedat, 0);
    EXPECT_EQ(playerordercount[1], 1);
    for (int j = 1; j <= 6; j++) EXPECT_EQ(pof[1][1][j], 0);
    int fish = 0;
    // The swimming fish takes the order's client (2) as its kind and starts at the order's x; its
    // y matches within 2 because the bubble bobs by up to 2 pixels.
    for (int i = 1; i <= 100; i++)
        if (fischa[i] == 2) fish = i;
    ASSERT_GT(fish, 0);
    EXPECT_EQ(fischz[fish], 10);
    EXPECT_EQ(fischx[fish], 700);
    EXPECT_NEAR(fischy[fish], 240, 2);
    EXPECT_EQ(fischri[fish], -1);
}

TEST_F(Orders, ArrivedItemIsTakenInOnTheNextDrawAndCompletesThatFrame) {
    Order(1, {1, 5}, 60);
    // An item that has arrived is stored as its kind plus 100: 101 for kind 1 here, and 105 for
    // kind 5 below.
    pof[1][1][1] = 101;
    draworders();
    EXPECT_EQ(pof[1][1][1], 0);
    EXPECT_EQ(playerordercount[1], 0);
    // Taking in an arrived item makes 3 effects of kind 21000, and completing the order adds 3
    // more plus 10.
    EXPECT_EQ(CountKind(21000), 3);
    pof[1][1][2] = 105;
    draworders();
    EXPECT_EQ(playerordercount[1], 1);
    EXPECT_EQ(CountKind(21000), 3 + 3 + 10);
}

// Slots cycle 1 to 4 through s = 1 + (n - 1) % 4. Completion n refills its place only while n is
// at most 8 - 4 = 4, so n from 5 to 8 leaves the place empty.
TEST_F(Orders, ReplacedUntilTheTargetLessThePlaces) {
    // 4 places, target 8: completions bringing the count to 1..4 are replaced
    omax = 8;
    for (int s = 1; s <= 4; s++) Order(s, {1}, 100, 100 + 200 * s, 300);
    EXPECT_EQ(maxorderplaces, 4);
    int open = 4;
    for (int n = 1; n <= 8; n++) {
        SCOPED_TRACE(n);
        int s = 1 + (n - 1) % 4;
        ASSERT_GT(ordsize[1][s], 0);
        // A positive wait makes the order shown, and 101 marks its one item as arrived, so the
        // next draw completes it.
        ordwait[1][s] = 100;
        pof[1][s][1] = 101;
        int client = playerorderclient[1][s];
        draworders();
        EXPECT_EQ(playerordercount[1], n);
        // A refilled place gets a fresh size-1 order that is hidden and unserved.
        if (n <= 4) {
            EXPECT_EQ(ordsize[1][s], 1);
            EXPECT_GE(ordwait[1][s], -50);
            EXPECT_LE(ordwait[1][s], -20);
            EXPECT_GE(pof[1][s][1], 1);
            EXPECT_LE(pof[1][s][1], 5);
            EXPECT_EQ(pofserve[1][s][1], 0);
        } else {
            EXPECT_EQ(ordsize[1][s], 0);
            open--;
        }
        (void)client;
    }
    EXPECT_EQ(open, 0);
    for (int s = 1; s <= 22; s++) EXPECT_EQ(ordsize[1][s], 0);
}

// At gamerun 100 a hidden order does not age. From 101 on it gains 1 per draw, so -3 reaches 0
// after three draws; it is served only once its wait is above zero.
TEST_F(Orders, HiddenOrdersAgeOnlyAfterTheOpeningFrames) {
    Order(1, {2}, -3);
    gamerun = 100;
    draworders();
    EXPECT_EQ(ordwait[1][1], -3);
    gamerun = 101;
    for (int f = 1; f <= 3; f++) draworders();
    EXPECT_EQ(ordwait[1][1], 0);
    ordercheck(300, 300, 2);
    EXPECT_EQ(Served(1, 1), 0);  // not shown yet
    draworders();
    ordercheck(300, 300, 2);
    EXPECT_EQ(Served(1, 1), 1);
}

// Each case lists the angle in degrees of each remaining position. Done positions get angle 0 and
// are skipped. The remaining ones spread evenly around 90, for example 76 and 104 when one of
// three is done.
TEST_F(Orders, RemainingPositionsCloseUpBelowTheBubble) {
    // size, done positions (bitmask) -> angle of each position
    struct Case { int size, done; int r[4]; } cases[] = {
        {1, 0, {0, 90}},          {2, 0, {0, 72, 108}},      {2, 1, {0, 0, 90}},
        {2, 2, {0, 90, 0}},       {3, 0, {0, 64, 90, 116}},  {3, 1, {0, 0, 76, 104}},
        {3, 2, {0, 76, 0, 104}},  {3, 4, {0, 76, 104, 0}},   {3, 3, {0, 0, 0, 90}},
        {3, 5, {0, 0, 90, 0}},    {3, 6, {0, 90, 0, 0}},
    };
    // The radius at which positions sit depends on the order size: 63 for size 1, 86 for size 2
    // and 111 for size 3.
    const double radius[4] = {0, 63, 86, 111};
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.done));
        std::vector<int> kinds;
        // When bit j-1 of done is set, position j gets kind 0, so it counts as done.
        for (int j = 1; j <= c.size; j++) kinds.push_back((c.done >> (j - 1)) & 1 ? 0 : 2);
        Order(1, kinds, 99);  // 100 after aging: full size, swing 15 sin(220) degrees
        draworders();
        // The swing is 15 sin(220°), about -9.64, so the single position of a size-1 order lies at
        // 80.36°, with x = 600 + 63 cos(80.36°), about 610.55. The float 2.2f matches the game's
        // value, and the y bob adds 2 sin(485°), about 1.64.
        double swing = 15 * std::sin(100 * double(2.2f) * M_PI / 180);
        double posy = 200 + 2 * std::sin((99 * 3 + 188) * M_PI / 180);
        for (int j = 1; j <= c.size; j++) {
            if (!c.r[j]) continue;
            double ang = (c.r[j] + swing) * M_PI / 180;
            EXPECT_NEAR(pofx[1][j], 600 + radius[c.size] * std::cos(ang), 0.01) << j;
            EXPECT_NEAR(pofy[1][j], posy + radius[c.size] * std::sin(ang), 0.01) << j;
        }
    }
}

// ---- the real game: the bot serves the customers of a level

std::vector<int> Flat(const std::string& dump, const std::string& name) {
    // Collects every integer on the one line of the dump that starts the table, including negative
    // numbers; it returns an empty list when the table is absent.
    std::string text = testing_harness::ReadAll(dump);
    auto at = text.find("\"" + name + "\": [");
    std::vector<int> v;
    if (at == std::string::npos) return v;
    auto end = text.find("\n", at);
    std::string num;
    for (size_t p = text.find('[', at); p < end; p++) {
        char ch = text[p];
        if (ch == '-' || (ch >= '0' && ch <= '9')) {
            num += ch;
        } else if (!num.empty()) {
            v.push_back(std::stoi(num));
            num.clear();
        }
    }
    return v;
}

TEST(OrdersInALevel, BotServesTheOrdersUpToTheTarget) {
    using namespace testing_harness;
    std::string dir = FreshDir("orders-level");
    // The bot plays level 15 for 4200 frames, and the order tables are dumped every 400 frames
    // from frame 1000.
    std::string args = "--home " + dir + " --level 15 --movetype 2 --bot --frames 4200 --tables ordsize,playerordercount";
    for (int f = 1000; f <= 4200; f += 400) args += " --dump " + std::to_string(f) + ":" + dir + "/d" + std::to_string(f) + ".json";
    RunResult r = RunPlay(args);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int omaxseen = DumpInt(dir + "/d1000.json", "omax");
    // The test expects the level's order target, read from the first dump, to be 34.
    EXPECT_EQ(omaxseen, 2 * 14 + 6);
    int last = 0, reached = 0;
    for (int f = 1000; f <= 4200; f += 400) {
        std::string d = dir + "/d" + std::to_string(f) + ".json";
        // once won, the tally counts the orders down and the next level starts
        if (DumpInt(d, "winrun") > 0 || DumpInt(d, "level") != 15) {
            if (!reached) reached = f;
            break;
        }
        // The table has 17 rows, and player 1 is at index 1. The count must never fall and must
        // never pass the target.
        auto count = DumpTable(d, "playerordercount");
        ASSERT_EQ(count.size(), 17u);
        EXPECT_GE(count[1], last) << f;
        EXPECT_LE(count[1], omaxseen) << f;
        last = count[1];
        if (count[1] == omaxseen && !reached) {
            reached = f;
            auto size = Flat(d, "ordsize");
            // ordsize is 17 rows of 23, so player 1's slot s is at 23 + s; at the target every
            // place must be empty.
            ASSERT_EQ(size.size(), 17u * 23u);
            for (int s = 1; s <= 22; s++) EXPECT_EQ(size[23 + s], 0) << s;
        }
    }
    EXPECT_GT(reached, 0) << "orders served: " << last;
}

}  // namespace
