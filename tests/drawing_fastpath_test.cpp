// The quick drawing paths (native textures, unblended opaque pictures, the
// specialised sampler, cached layers) show the same frames as the exact
// general path: screenshots of fixed frames of the loading screen and of
// played levels, drawn both ways in this build, differ by at most one step
// of 255 in any channel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/harness_run.h"

using namespace marindel;
using namespace testing_harness;

namespace {

struct Case {
    const char* name;
    const char* args;
};

// Largest channel difference between two PNG files, and how many pixels
// differ by more than one step.
struct Diff {
    int worst = 0;
    long over = 0;
    bool loaded = false;
};

Diff Compare(const std::string& a, const std::string& b) {
    Diff d;
    Image ia = LoadImage(a, 0), ib = LoadImage(b, 0);
    if (!ia || !ib || ImageWidth(ia) != ImageWidth(ib) || ImageHeight(ia) != ImageHeight(ib)) return d;
    d.loaded = true;
    for (int y = 0; y < ImageHeight(ia); y++)
        for (int x = 0; x < ImageWidth(ia); x++) {
            uint32_t p = ImagePixelARGB(ia, x, y), q = ImagePixelARGB(ib, x, y);
            int m = 0;
            for (int sh = 0; sh <= 16; sh += 8) m = std::max(m, std::abs(int((p >> sh) & 255) - int((q >> sh) & 255)));
            d.worst = std::max(d.worst, m);
            if (m > 1) d.over++;
        }
    return d;
}

}  // namespace

TEST(DrawingFastPath, FramesMatchTheReferenceDrawing) {
    // loading screen (rays, logo, load bar, text), then the level screen
#if defined(__SANITIZE_ADDRESS__)
    // a sample under the sanitizers: the loading screen only
    const std::vector<int> frames = {340, 400};
#else
    const std::vector<int> frames = {340, 600, 845, 870};
#endif
    const std::vector<Case> cases = {{"level55", "--level 55 --bot"}};
    for (const Case& c : cases) {
        std::string dir = FreshDir(std::string("fastpath-") + c.name);
        auto run = [&](const std::string& tag, const std::string& extra) {
            std::string args = "--home " + dir + "/" + tag + " --frames " + std::to_string(frames.back()) + " " + c.args + extra;
            for (int f : frames) args += " --shot " + std::to_string(f) + ":" + dir + "/" + tag + std::to_string(f) + ".png";
            return RunPlay(args);
        };
        auto ref = std::async(std::launch::async, run, "ref", " --reference-drawing");
        RunResult fast = run("fast", "");
        RunResult slow = ref.get();
        ASSERT_EQ(fast.exitCode, 0) << fast.output;
        ASSERT_EQ(slow.exitCode, 0) << slow.output;
        for (int f : frames) {
            std::string n = std::to_string(f) + ".png";
            Diff d = Compare(dir + "/ref" + n, dir + "/fast" + n);
            ASSERT_TRUE(d.loaded) << c.name << " frame " << f;
            EXPECT_LE(d.worst, 1) << c.name << " frame " << f << ": " << d.over << " pixels differ by more than one step, by up to " << d.worst;
        }
    }
}
