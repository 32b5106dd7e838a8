// The fish pool: which slot a new fish takes, where it swims, how it is
// layered and scaled by depth, when it leaves, and how a dying fish sinks.
#include <gtest/gtest.h>

#include <cmath>

#include "match3/fischstuff.h"
#include "platform/platform.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

// Kinds above 16 have no swimming of their own: they stay where they are put.
constexpr int kStill = 17, kStill2 = 18;

// Shared fixture for the pool tests. As KillClearsOnlyTheKinds shows, killfisches resets only the
// kinds, so SetUp itself zeroes each slot's direction (fischri) and burst speed (fischlxs).
// Otherwise values from an earlier test would leak into the next one.
class FishPool : public ::testing::Test {
protected:
    void SetUp() override {
        killfisches();
        for (int i = 1; i <= maxfisch; i++) {
            fischri[i] = 0;
            fischlxs[i] = 0;
        }
        // Restarting the frame counter and seeding with 7 makes the random bursts the same on
        // every run.
        frame = 1;
        SeedRnd(7);
    }
    void TearDown() override { killfisches(); }
    // Marks slots as live (kind 7, depth 8), so instfisch has to look past them.
    static void TakeAll(int from, int to) {
        for (int i = from; i <= to; i++) fischa[i] = 7, fischz[i] = 8;
    }
};

TEST_F(FishPool, NewFishTakesFirstFreeSlotAndOtherwiseSlot100) {
    struct Case {
        int freeSlot;  // 0: slots 1..99 all taken
        bool slot100Taken;
        int expected;
    } cases[] = {{1, false, 1}, {5, false, 5}, {99, true, 99}, {0, false, 100}, {0, true, 100}};
    for (const Case& c : cases) {
        killfisches();
        TakeAll(1, 99);
        if (c.freeSlot) fischa[c.freeSlot] = 0;
        // Fills slot 100 with a dying fish on animation frame 3. The checks below then prove that
        // instfisch resets the death counter and the animation frame when it reuses the slot.
        if (c.slot100Taken) fischa[100] = 8, fischx[100] = 400, fischtod[100] = 5, fischani[100] = 3;
        instfisch(-150, 300, 9, 14);
        int s = c.expected;
        EXPECT_EQ(fischa[s], 14) << "free " << c.freeSlot;
        EXPECT_EQ(fischx[s], -150.0f);
        EXPECT_EQ(fischy[s], 300.0f);
        EXPECT_EQ(fischz[s], 9);
        EXPECT_EQ(fischani[s], 1);
        EXPECT_EQ(fischtod[s], 0);
        EXPECT_EQ(fischlx[s], 0.0f);
        EXPECT_EQ(fischly[s], 0.0f);
        EXPECT_EQ(fischr[s], 0.0f);
        EXPECT_EQ(fischrz[s], 0.0f);
    }
}

TEST_F(FishPool, DirectionFollowsTheStartSide) {
    struct Case {
        int x, before, expected;
    } cases[] = {{-150, 0, 1}, {511, -1, 1}, {513, 1, -1}, {1150, 0, -1},
                 {512, -1, -1}, {512, 1, 1}, {512, 0, 1}};  // the centre keeps the slot's last direction
    for (const Case& c : cases) {
        killfisches();
        // killfisches leaves fischri alone, so this value acts as the slot's last direction.
        fischri[1] = c.before;
        instfisch(c.x, 300, 10, 7);
        EXPECT_EQ(fischri[1], c.expected) << "x " << c.x << " before " << c.before;
    }
}

TEST_F(FishPool, FishSwimTowardTheFarSideInBursts) {
    struct Case {
        int x, kind;
        float threshold, factor;
    } cases[] = {{-150, 7, 0.5f, 0.15f}, {1150, 15, 0.5f, 0.15f}, {-150, 2, 1.5f, 0.35f}, {1150, 4, 1.5f, 0.35f}};
    for (const Case& c : cases) {
        killfisches();
        instfisch(c.x, 400, 10, c.kind);
        int ri = fischri[1];
        drawfisches();  // standing still: the first frame starts a burst
        // The burst lies between 20 and 50 times the factor, already eased once by 0.98. For kind
        // 7 that is 2.94 to 7.35; for kind 2 it is 6.86 to 17.15.
        EXPECT_GE(fischlxs[1] * ri, 20 * c.factor * 0.98f - 1e-4f) << c.kind;
        EXPECT_LE(fischlxs[1] * ri, 50 * c.factor * 0.98f + 1e-4f) << c.kind;
        EXPECT_LE(std::fabs(fischr[1]), (c.kind < 5 ? 2 : 5) * 0.02f + 1e-6f);
        EXPECT_EQ(fischly[1], fischr[1]);
        float startX = fischx[1];
        // After 198 more frames the fish must still be in the pool and must have gained more than
        // 10 pixels toward the far side.
        for (frame = 2; frame < 200; frame++) drawfisches();
        ASSERT_NE(fischa[1], 0) << c.kind;
        EXPECT_GT((fischx[1] - startX) * ri, 10.0f) << c.kind;

        // a burst needs the speed along the way strictly below the threshold
        fischlx[1] = c.threshold * ri;
        fischlxs[1] = 0.0f;
        drawfisches();
        EXPECT_EQ(fischlxs[1], 0.0f) << c.kind;
        fischlx[1] = (c.threshold - 0.01f) * ri;
        drawfisches();
        EXPECT_NE(fischlxs[1], 0.0f) << c.kind;
    }
}

TEST_F(FishPool, FarFishMoveSlower) {
    instfisch(100, 300, 7, 7);
    instfisch(100, 300, 10, 7);
    // A speed of 2 lies above kind 7's threshold of 0.5, so no burst fires. The step is then
    // 1.9992 scaled by depth over 10: 1.39944 at depth 7 and 1.9992 at depth 10.
    for (int i : {1, 2}) fischlx[i] = fischlxs[i] = 2.0f;
    drawfisches();
    // fast enough for no new burst: the speed eases toward 2 * 0.98
    double speed = 2 + (2 * 0.98 - 2) * 0.02;
    EXPECT_NEAR(fischx[1] - 100, speed * 0.7, 1e-4);
    EXPECT_NEAR(fischx[2] - 100, speed * 1.0, 1e-4);
}

// The fish stays on any edge it reaches: x from -300 to 1324, y from -300 to 1068. Half a pixel
// past an edge frees the slot. kStill keeps the fish from moving before the check.
TEST_F(FishPool, FishLeaveOnlyBeyondTheBounds) {
    struct Case {
        float x, y;
        int z;
        bool stays;
    } cases[] = {{1324, 400, 8, true},   {1324.5f, 400, 8, false}, {-300, 400, 8, true},
                 {-300.5f, 400, 8, false}, {500, 1068, 8, true},   {500, 1068.5f, 8, false},
                 {500, -300, 8, true},   {500, -300.5f, 8, false}, {5000, 5000, 6, true},
                 {5000, 5000, 11, true}};  // outside the four layers nothing touches a fish
    for (const Case& c : cases) {
        killfisches();
        instfisch(0, 0, c.z, kStill);
        fischx[1] = c.x;
        fischy[1] = c.y;
        drawfisches();
        EXPECT_EQ(fischa[1] != 0, c.stays) << c.x << "," << c.y << " z " << c.z;
    }
}

TEST_F(FishPool, DyingFishSinksInItsBubbleAndKeepsItsFrame) {
    instfisch(300, 300, 10, 3);
    fischtod[1] = 1;
    SetAlpha(0.6);
    drawfisches();
    EXPECT_EQ(fischtod[1], 2);
    EXPECT_DOUBLE_EQ(GetAlpha(), 0.6);
    EXPECT_DOUBLE_EQ(GetRotation(), 0.0);
    double sx, sy;
    GetScale(sx, sy);
    EXPECT_EQ(sx, 1.0);
    EXPECT_EQ(sy, 1.0);
    // y is read after the first frame, so only the 39 later frames count toward the sinking.
    float y = fischy[1];
    for (frame = 2; frame <= 40; frame++) drawfisches();
    // The death counter stops at 10 instead of climbing on each of the 40 frames.
    EXPECT_EQ(fischtod[1], 10);
    EXPECT_EQ(fischani[1], 1);
    // slot 1 sinks by 1 + 1 * 10 * 0.01 per frame at full depth scale
    EXPECT_NEAR(fischy[1] - y, 39 * 1.1, 1e-2);
    SetAlpha(1);
}

TEST_F(FishPool, KillClearsOnlyTheKinds) {
    instfisch(-150, 250, 8, 16);
    killfisches();
    EXPECT_EQ(fischa[1], 0);
    EXPECT_EQ(fischx[1], -150.0f);
    EXPECT_EQ(fischz[1], 8);
}

// Drawing: solid test pictures in place of two fish kinds, read back from
// the presented frame.
class FishDrawing : public FishPool {
protected:
    // ARGB values with full alpha. Picture splits each one into R, G, B and A bytes.
    static constexpr uint32_t kRed = 0xFFE02020u, kGreen = 0xFF20C020u, kBlue = 0xFF2040E0u;
    testutil::TempDir dir;
    // Builds a 40x40 picture: the left half has one colour, the right half the other. It is saved
    // as a PNG and loaded back with a middle handle, so it is drawn centred on the fish's
    // position.
    Image Picture(const std::string& name, uint32_t left, uint32_t right) {
        std::vector<uint8_t> px(40 * 40 * 4);
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) {
                uint32_t c = x < 20 ? left : right;
                uint8_t* p = &px[(y * 40 + x) * 4];
                p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = 255;
            }
        EXPECT_TRUE(SavePngRGBA(dir / name, 40, 40, px));
        Image img = LoadImage(dir / name);
        MidHandleImage(img);
        return img;
    }
    void SetUp() override {
        FishPool::SetUp();
        testutil::HeadlessDisplay();
        Image a = Picture("a.png", kRed, kGreen), b = Picture("b.png", kBlue, kBlue);
        // All four animation frames of both still kinds point at the pictures, so any frame draws
        // them. TearDown clears these pointers before the pool is cleared.
        for (int f = 1; f <= 4; f++) ddfisch[kStill][f] = a, ddfisch[kStill2][f] = b;
        SetBlend(ALPHABLEND);
        SetColor(255, 255, 255);
        SetAlpha(1);
    }
    void TearDown() override {
        for (int f = 1; f <= 4; f++) ddfisch[kStill][f] = nullptr, ddfisch[kStill2][f] = nullptr;
        FishPool::TearDown();
    }
    static void Show() {
        Cls();
        drawfisches();
        Flip(0);
    }
    // Width of what was drawn on row y.
    static int Extent(int y) {
        int first = -1, last = -1;
        for (int x = 0; x < 1024; x++)
            if ((ScreenPixelARGB(x, y) & 0xFFFFFF) != 0) {
                if (first < 0) first = x;
                last = x;
            }
        return first < 0 ? 0 : last - first + 1;
    }
};

// The 40-pixel picture is scaled by depth over 10, so it spans 4*z pixels; depth 7 gives 28. A
// fish started at 100 swims right and shows red on its left. A fish started at 900 is mirrored, so
// green shows on the left. Pixel 500 - z lies inside the left half.
TEST_F(FishDrawing, DepthScalesAndDirectionMirrors) {
    struct Case {
        int z, startX;
        uint32_t leftColour;
    } cases[] = {{7, 100, kRed}, {8, 900, kGreen}, {10, 100, kRed}, {10, 900, kGreen}};
    for (const Case& c : cases) {
        killfisches();
        instfisch(c.startX, 300, c.z, kStill);
        fischx[1] = 500;
        Show();
        EXPECT_NEAR(Extent(300), 4 * c.z, 1) << "z " << c.z;
        EXPECT_EQ(ScreenPixelARGB(500 - c.z, 300), c.leftColour) << "z " << c.z << " from " << c.startX;
    }
}

// The larger depth draws on top. At equal depth, slot 2 is drawn after slot 1 and covers it.
TEST_F(FishDrawing, FarLayersLieUnderNearOnesWhateverTheSlot) {
    struct Case {
        int z1, z2;  // depth of slot 1 (red/green) and slot 2 (blue)
        bool blueOnTop;
    } cases[] = {{10, 7, false}, {7, 10, true}, {8, 8, true}, {9, 8, false}};
    for (const Case& c : cases) {
        killfisches();
        instfisch(100, 300, c.z1, kStill);
        instfisch(100, 300, c.z2, kStill2);
        fischx[1] = fischx[2] = 500;
        Show();
        // Pixel 498 lies inside both pictures, left of their shared centre.
        EXPECT_EQ(ScreenPixelARGB(498, 300) == kBlue, c.blueOnTop) << c.z1 << " / " << c.z2;
    }
}

// The level screen starts fish and draws them behind the board.
TEST(FishRun, FishSwimThroughTheLevel) {
    using namespace testing_harness;
    std::string home = FreshDir("fish-run");
    std::string dump = home + "/end.json", shot = home + "/fish.png";
    auto r = RunPlay("--home " + home + " --seed 3 --level 5 --frames 2400 --dump end:" + dump + " --shot 2400:" + shot +
                     " --tables fischa,fischz");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto kinds = DumpTable(dump, "fischa"), depths = DumpTable(dump, "fischz");
    // 101 entries: index 0 followed by slots 1 to 100.
    ASSERT_EQ(kinds.size(), 101u);
    int live = 0;
    for (int i = 1; i <= 100; i++) {
        if (kinds[i] == 0) continue;
        live++;
        // During a real level, live fish are only of kinds 7, 8 or 13 to 16, at depths 7 to 10.
        EXPECT_TRUE(kinds[i] == 7 || kinds[i] == 8 || (kinds[i] >= 13 && kinds[i] <= 16)) << kinds[i];
        EXPECT_GE(depths[i], 7);
        EXPECT_LE(depths[i], 10);
    }
    EXPECT_GT(live, 0);
    std::string text = ReadAll(dump);
    // Cuts the dump text from the missing_files key to the first ']' and requires that no fish
    // picture path appears in it.
    auto miss = text.find("\"missing_files\"");
    EXPECT_EQ(text.substr(miss, text.find(']', miss) - miss).find("fishes/"), std::string::npos);
}

}  // namespace
