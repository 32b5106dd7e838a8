// Effects that change the board: the mushroom blast, the destroying shot
// and the dynamite, on small boards.
#include <cmath>

#include "match3/effects.h"
#include "shell/marindel.h"
#include "tests/board_fixture.h"

using namespace marindel;
using board_fixture::BoardSetup;

namespace {

class EffectsOnBoard : public BoardSetup {
protected:
    void SetUp() override {
        BoardSetup::SetUp();
        killeffs();
        globalph = 1.0f;
        anzitems[1] = 0;
        stage = 1;
    }
    void TearDown() override {
        killeffs();
        BoardSetup::TearDown();
    }
    // Builds the design on level 1 and lets the items settle onto their
    // cells.
    void Board(const std::vector<std::string>& rows) {
        Build(1, rows);
        gamerun = 0;
        item_slide();
    }
    // A shot of `kind` from the holder at (106, 700) straight at (x, y),
    // 8 pixels a frame.
    static int Shoot(int kind, int target, int x, int y) {
        double dx = x - 106.0, dy = y - 700.0, d = std::sqrt(dx * dx + dy * dy);
        int s = insteff(106, 700, kind, float(dx / d * 8), float(dy / d * 8));
        efftarget[s] = target;
        return s;
    }
    // Frames until slot s is free. Effects started meanwhile are counted by
    // kind in `seen`: a slot holds a new effect when its kind changed or its
    // age did not grow (right for the kinds that age every frame).
    int Run(int s, int limit = 400) {
        for (int f = 1; f <= limit; f++) {
            draweff();
            for (int i = 1; i <= 2000; i++) {
                if (efa[i] > 0 && (efa[i] != lasta[i] || efr[i] <= lastr[i])) seen[efa[i]]++;
                lasta[i] = efa[i];
                lastr[i] = efr[i];
            }
            if (efa[s] == 0) return f;
        }
        return limit + 1;
    }
    void Forget() {
        seen.clear();
        std::fill(std::begin(lasta), std::end(lasta), 0);
    }
    static int Live(int kind) {
        int n = 0;
        for (int i = 1; i <= 2000; i++) n += efa[i] == kind;
        return n;
    }
    static int CountAtTop() {
        int n = 0;
        for (int i = 1; i <= 500; i++) n += itema[i] > 0 && itema[i] < 999 && itemy[i] == -20;
        return n;
    }
    std::map<int, int> seen;
    int lasta[2001] = {}, lastr[2001] = {};
};

TEST_F(EffectsOnBoard, BlastDestroysRestingItemsAlongItsPath) {
    Board({"", "", ".oooooooo"});
    int pearl = ItemAt(X(4), Y(3));
    itema[pearl] = 6;
    int chosen = ItemAt(X(5), Y(3));
    itembef[chosen] = 1;
    int falling = ItemAt(X(6), Y(3));
    cellitem[itemcell[falling]] = 0;
    itemcell[falling] = 0;
    std::map<int, int> kinds;  // vanishing pictures expected
    for (int c : {2, 3, 7, 8, 9}) kinds[itema[ItemAt(X(c), Y(3))] + 10000]++;

    int s = insteff(X(1), Y(3), 12000, 5.4f, 0);
    int frames = Run(s);
    EXPECT_LT(frames, 400);
    for (int c : {2, 3, 7, 8, 9}) EXPECT_EQ(ItemAt(X(c), Y(3)), 0) << "column " << c;
    EXPECT_EQ(itema[pearl], 6);
    EXPECT_EQ(itema[chosen] > 0 && itema[chosen] < 6, true);
    EXPECT_GT(itema[falling], 0);
    EXPECT_EQ(points, 5 * 30);
    EXPECT_EQ(anzitems[1], 5);
    EXPECT_EQ(CountAtTop(), 5);  // one refill per removed item
    for (auto [k, n] : kinds) EXPECT_EQ(seen[k], n) << "vanishing kind " << k;
    EXPECT_EQ(seen[1301], 5);  // a pulsing glow at each hit
    EXPECT_EQ(sprengpilzrun, 1);
    draweff();
    EXPECT_EQ(sprengpilzrun, 0);
}

TEST_F(EffectsOnBoard, DestroyingShotRemovesItsTargetWithABubble) {
    Board({"", "", ".ooo"});
    int t = ItemAt(X(3), Y(3));
    int k = itema[t];
    int s = Shoot(13004, t, X(3), Y(3));
    EXPECT_LT(Run(s), 400);
    EXPECT_EQ(ItemAt(X(3), Y(3)), 0);
    EXPECT_EQ(seen[k + 10000], 1);
    EXPECT_EQ(Live(21000), 1);
    EXPECT_EQ(points, 30);
    EXPECT_EQ(anzitems[1], 1);
    EXPECT_EQ(CountAtTop(), 1);
    EXPECT_GT(ItemAt(X(2), Y(3)), 0);
    EXPECT_GT(ItemAt(X(4), Y(3)), 0);
}

TEST_F(EffectsOnBoard, DynamiteTurnsItsTargetIntoABombWithoutPoints) {
    struct Case {
        bool targetGone;
        int debris, refills;
    } cases[] = {{false, 20, 1}, {true, 0, 0}};
    for (auto& c : cases) {
        Board({"", "", "", "", ".....o"});
        killeffs();
        Forget();
        points = 0;
        int t = ItemAt(X(6), Y(5));
        if (c.targetGone) itema[t] = 0;
        int s = Shoot(13205, t, X(6), Y(5));
        int frames = Run(s);
        EXPECT_EQ(frames == 1, c.targetGone);
        EXPECT_EQ(ItemAt(X(6), Y(5)), 0);
        EXPECT_EQ(Live(101), c.debris);
        EXPECT_EQ(CountAtTop(), c.refills);
        EXPECT_EQ(points, 0);
        EXPECT_EQ(seen.count(10000 + 10), 0u);  // no vanishing picture
    }
}

TEST_F(EffectsOnBoard, BlastSetsOffAMushroomAndBreaksAStoneWithoutItsOwnPoints) {
    Board({"", "", ".ooosoo"});
    int mushroom = ItemAt(X(3), Y(3));
    itema[mushroom] = 12;
    int stone = ItemAt(X(5), Y(3));
    ASSERT_EQ(itema[stone], 7);
    insteff(X(1), Y(3), 12000, 5.4f, 0);
    int most = 0;
    for (int f = 0; f < 400 && Live(12000) > 0; f++) {
        draweff();
        most = std::max(most, Live(12000));
    }
    for (int c = 2; c <= 7; c++) EXPECT_EQ(ItemAt(X(c), Y(3)), 0) << "column " << c;
    EXPECT_EQ(most, 1 + 4);  // the mushroom fired four blasts of its own
    EXPECT_EQ(cellstone[CellAt(X(5), Y(3))], 0);
    EXPECT_EQ(points, 5 * 30 + 500);  // the stone scores only its own 500
    EXPECT_EQ(anzitems[1], 6);
}

TEST_F(EffectsOnBoard, MossShotClearsTheMossOfItsCell) {
    for (int moss : {1, 0}) {
        Board({"", "", ".omo"});
        int c = CellAt(X(3), Y(3));
        cellmoss[c] = moss;
        anzmoss[1] = 0;
        killeffs();
        int s = Shoot(13003, c, X(3), Y(3));
        EXPECT_LT(Run(s), 400);
        EXPECT_EQ(cellmoss[c], 0);
        EXPECT_EQ(anzmoss[1], moss);
        EXPECT_GT(ItemAt(X(3), Y(3)), 0);  // the item on it stays
    }
}

}  // namespace
