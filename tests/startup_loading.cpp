// The loading screen: its frame-by-frame values, the loading schedule, the
// hand-over to the menu, the menu background by progress and the rays.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "adventure/gamestuff.h"
#include "adventure/map.h"
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "adventure/trophyroom.h"
#include "match3/effects.h"
#include "match3/fischstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "shell/loading.h"
#include "shell/marindel.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;
using namespace testing_harness;

namespace {

// Which step ran in which frame.
std::vector<std::pair<int, int>> stepsRun;  // (step index, loadrun)
// Each instantiation is its own function with its own address, so ten of them can fill the ten
// schedule slots; each logs its index together with the loadrun value of the frame it ran in, and
// returns 0 to match the loaders' signature.
template <int I>
int recordStep() {
    stepsRun.push_back({I, loadrun});
    return 0;
}

}  // namespace

// Rows give expected values only for chosen frames; the sentinel in each field skips that check,
// while bgAlpha has no sentinel and is checked on every row.
TEST(LoadingScreen, FrameByFrameValues) {
    struct Row {
        int n;
        double logoAlpha;  // NAN: not checked
        int bary;          // -1: not checked
        int hx;            // INT32_MIN: not checked
        double bgAlpha;
    };
    const int no = INT32_MIN;
    const double nc = NAN;
    std::vector<Row> rows = {
        {1, nc, 1068, -213, 1.0},  {40, 0.0, -1, no, 1.0},     {41, 0.02, -1, no, 1.0},
        {59, nc, -1, 0, 1.0},      {90, 1.0, -1, no, 1.0},     {150, nc, 1068, 335, 1.0},
        {187, nc, 744, no, 1.0},   {188, nc, 743, no, 1.0},    {200, nc, 743, 518, 1.0},
        {320, nc, 743, 960, 1.0},  {321, nc, 748, no, 1.0},    {411, nc, -1, no, 1.0},
    };
    // From frame 412 the background fades by 0.05 a frame: 0.05 * (431 - 412) = 0.95 at frame 412,
    // down to 0.05 at frame 430, with a row for every frame so the fade is checked without gaps.
    for (int n = 412; n <= 430; n++) rows.push_back({n, nc, -1, no, 0.05 * (431 - n)});
    // Keyed by frame so the loop can look rows up; a second row for the same frame would overwrite
    // the first.
    std::map<int, Row> byFrame;
    for (auto& r : rows) byFrame[r.n] = r;

    // instload starts the counter afresh; each showload then advances exactly one frame, and the
    // ASSERT stops the loop at the first frame where loadrun drifts from n.
    instload();
    for (int n = 1; n <= 430; n++) {
        showload();
        ASSERT_EQ(loadrun, n);
        // Frames without a row still run, since the state builds up frame by frame, but nothing is
        // checked there.
        if (!byFrame.count(n)) continue;
        const Row& r = byFrame[n];
        if (!std::isnan(r.logoAlpha)) {
            // The logo alpha and fill edge are asked for with the frame number, while loadbary is
            // read as left by the showload just run.
            EXPECT_NEAR(loadlogoalpha(n), r.logoAlpha, 1e-6) << "frame " << n;
        }
        if (r.bary >= 0) {
            EXPECT_EQ(loadbary, r.bary) << "frame " << n;
        }
        if (r.hx != no) {
            EXPECT_EQ(loadfilledge(n), r.hx) << "frame " << n;
        }
        EXPECT_NEAR(loadbgalpha(n), r.bgAlpha, 1e-6) << "frame " << n;
    }
    // the logo has moved up and shrunk for the menu
    EXPECT_NEAR(logoy, 203, 1);
    // logox stays exactly at 512 while y and scale are checked only roughly.
    EXPECT_NEAR(logosc, 0.81, 0.01);
    EXPECT_FLOAT_EQ(logox, 512.0f);
    EXPECT_EQ(figurani[1], 430 - 215) << "the wobble runs after frame 215";
}

TEST(LoadingScreen, ScheduleRunsEachLoaderOnceInItsFrameThenTheMenu) {
    // the schedule itself: which loaders, in which frames, in which order
    int (*const expected[])() = {loadmenustuff, loadtrophystuff, loadmatch3stuff, loadfischstuff, loadministuff,
                                 instleveltypes, loadgamestuff,  loadeffects,     loadmapstuff,   load_for_preview_match3};
    // Two steps share each of frames 200, 210 and 215, and four share frame 205.
    const int frames[] = {200, 200, 205, 205, 205, 205, 210, 210, 215, 215};
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(loadschedule[i].step, expected[i]) << "step " << i;
        EXPECT_EQ(loadschedule[i].frame, frames[i]) << "step " << i;
    }
    // The null step at index 10 ends the list, which is why 11 entries are saved and restored
    // below.
    EXPECT_EQ(loadschedule[10].step, nullptr);

    // running it: every step once, in its frame and in order
    LoadStep saved[11];
    std::copy(loadschedule, loadschedule + 11, saved);
    int (*const recorders[])() = {recordStep<0>, recordStep<1>, recordStep<2>, recordStep<3>, recordStep<4>,
                                  recordStep<5>, recordStep<6>, recordStep<7>, recordStep<8>, recordStep<9>};
    for (int i = 0; i < 10; i++) loadschedule[i].step = recorders[i];
    stepsRun.clear();
    // Starts from the splash screen (roka) with loserun set, so the checks below can see the
    // hand-over set show to menu, showalt to loadd and loserun back to 0.
    intropages = 2;
    introimage[1] = introimage[2] = nullptr;
    loserun = 1;
    show = roka;
    instload();
    // The loop ends as soon as show leaves loadd, so loadrun equal to 430 afterwards proves the
    // hand-over came on frame 430 and not before.
    for (int n = 1; n <= 430 && show == loadd; n++) showload();
    // The real loaders go back before any ASSERT below, so a failing check cannot leave the
    // recorders in the table for later tests.
    std::copy(saved, saved + 11, loadschedule);

    ASSERT_EQ(stepsRun.size(), 10u);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(stepsRun[i].first, i);
        EXPECT_EQ(stepsRun[i].second, frames[i]) << "step " << i;
    }
    EXPECT_EQ(loadrun, 430);
    EXPECT_EQ(show, menu);
    EXPECT_EQ(showalt, loadd);
    EXPECT_EQ(loserun, 0);
}

TEST(LoadingScreen, StepsTakeEveryPictureDecodedAhead) {
    // the steps load exactly the pictures decoded ahead, each from there:
    // none left over, none read from its file while the steps run
    const std::vector<std::string> ahead = loadsteppictures();
    DecodeAhead(ahead);
    // Runs the real loaders in table order up to the null terminator.
    for (int i = 0; loadschedule[i].step; i++) loadschedule[i].step();
    int taken = 0, missed = 0;
    DecodedAheadCounts(taken, missed);
    // The leftover decoded pictures are dropped before the expectations, so they are released even
    // when the counts are wrong.
    DropDecodedAhead();
    EXPECT_EQ(taken, int(ahead.size()));
    EXPECT_EQ(missed, 0);
    // the same pictures as read from their files (masked alike)
    for (const auto& [img, path] : {std::pair{ddtrophy[19], "data/trophies/t19.png"}, {ddmapui, "data/map/mapframe2.png"},
                                    {ddpuzzlepreview[12], "data/puzzles/m12/preview.png"}}) {
        ASSERT_TRUE(img) << path;
        int mr, mg, mb;
        // The mask colour is saved and restored around the direct read; the puzzle preview is read
        // under mask 255,255,0, the others under the current one, so each direct read is masked
        // the same way as its loaded copy.
        GetMaskColor(mr, mg, mb);
        if (img == ddpuzzlepreview[12]) SetMaskColor(255, 255, 0);
        const Image direct = LoadImage(path);
        SetMaskColor(mr, mg, mb);
        ASSERT_EQ(ImageWidth(img), ImageWidth(direct)) << path;
        ASSERT_EQ(ImageHeight(img), ImageHeight(direct)) << path;
        // Compares every pixel as ARGB and stops at the first difference, naming its coordinates.
        for (int y = 0; y < ImageHeight(img); y++)
            for (int x = 0; x < ImageWidth(img); x++)
                ASSERT_EQ(ImagePixelARGB(img, x, y), ImagePixelARGB(direct, x, y)) << path << " " << x << "," << y;
    }
}

// The cases match stage = (next - 1) / 10 + 1: next 11 gives (10 / 10) + 1 = 2, so bg2.jpg, and
// 120 gives bg12.jpg; next 0, -1 or 121, and profiles -1 or 0, fall back to menubgalt.jpg.
TEST(LoadingScreen, MenuBackgroundFollowsTheProfilesProgress) {
    struct Case {
        int player, next;
        const char* file;
    } cases[] = {
        {-1, 5, "menubgalt.jpg"}, {3, -1, "menubgalt.jpg"}, {3, 0, "menubgalt.jpg"}, {3, 1, "bg1.jpg"},
        {3, 10, "bg1.jpg"},       {3, 11, "bg2.jpg"},       {3, 120, "bg12.jpg"},    {3, 121, "menubgalt.jpg"},
        {0, 5, "menubgalt.jpg"},
    };
    for (auto& c : cases) {
        aktplayer = c.player;
        // All 17 slots get the same value, so the result does not depend on which slot the profile
        // reads.
        for (int s = 0; s < 17; s++) playernextlevel[s] = c.next;
        EXPECT_EQ(menubgpath(), std::string("data/bg/") + c.file) << "profile " << c.player << " next " << c.next;
    }
    // in the build folder every one of them is there
    for (int next : {0, 1, 120}) {
        aktplayer = 3;
        // Only slot 3 changes here; the other slots still hold 5 from the last case above.
        playernextlevel[3] = next;
        // Loads the real picture, so the 1024 x 768 checks prove that menubgalt (next 0), bg1 (1)
        // and bg12 (120) exist in the build folder.
        reload_menu_BG();
        EXPECT_EQ(ImageWidth(ddtitelbg1), 1024) << menubgpath();
        EXPECT_EQ(ImageHeight(ddtitelbg1), 768) << menubgpath();
    }
}

TEST(LightRays, LeaveAlphaBlendingAndTheCallersOpacity) {
    // Opacity 0 is included, so the state must be restored even when nothing visible is drawn.
    for (double a : {0.0, 0.7}) {
        SetBlend(LIGHTBLEND);
        SetAlpha(a);
        SetRotation(33);
        SetScale(2, 3);
        submarine_lights();
        double sx, sy;
        GetScale(sx, sy);
        EXPECT_EQ(GetBlend(), ALPHABLEND);
        EXPECT_DOUBLE_EQ(GetAlpha(), a);
        EXPECT_EQ(GetRotation(), 0.0);
        EXPECT_EQ(sx, 1.0);
        EXPECT_EQ(sy, 1.0);
    }
}

// The rays take the caller's opacity as drawing does, held to 0..1: a story
// page well into its fade-in (opacity 35) shows them as bright as opacity 1.
TEST(LightRays, TakeTheCallersOpacityHeldToOneAsDrawn) {
    testutil::HeadlessDisplay();
    if (!ddrays) ddrays = loadimagemid("data/effects/rays.png");
    ASSERT_TRUE(ddrays);
    // Every measurement draws at the same frame, so sums taken at equal opacity can be compared
    // exactly.
    frame = 100;
    auto brightness = [](double a) {
        Cls();
        SetColor(255, 255, 255);
        SetBlend(ALPHABLEND);
        SetAlpha(a);
        submarine_lights();
        Flip(1);
        int64_t sum = 0;
        // Samples every third pixel in each direction, 342 x 256 points, and sums their red, green
        // and blue.
        for (int y = 0; y < 768; y += 3)
            for (int x = 0; x < 1024; x += 3) {
                const uint32_t p = ScreenPixelARGB(x, y);
                sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
            }
        return sum;
    };
    const int64_t full = brightness(1.0);
    EXPECT_GT(full, 0);
    EXPECT_LT(brightness(0.5), full);
    // Opacity 35 must give exactly the full sum and -2 exactly 0, a black screen, so values
    // outside 0..1 are held to the nearest end.
    EXPECT_EQ(brightness(35.0), full);
    EXPECT_EQ(brightness(-2.0), 0);
    // Leaves full opacity for the tests that follow.
    SetAlpha(1);
}

TEST(StartupRun, TheStartUpPicturesAreInTheDataFolder) {
    std::string home = FreshDir("startup-files");
    auto r = RunPlay("--home " + home + " --dump 1:" + home + "/a.json --frames 1");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string dump = ReadAll(home + "/a.json");
    // Any mention of a name in the frame-1 dump fails the check; going by the message, a mention
    // marks a picture that was not found.
    for (const char* file : {"logo3.png", "loadbg1.jpg", "loaduidown.png", "loadbar.png", "loadfill.png",
                             "logoglow.png", "rays.png", "rays2.png", "veldrisk.jpg", "marindel.jpg", "menubgalt.jpg"})
        EXPECT_EQ(dump.find(file), std::string::npos) << file << " is missing from the data folder";
    // The real data defines two splash pages.
    EXPECT_EQ(DumpInt(home + "/a.json", "intropages"), 2);
}
