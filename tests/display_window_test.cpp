// A real window shows the very frame a headless run draws: the same
// drawing (pictures copied, blended, tinted, faded, scaled and turned) in
// a window on a virtual X display and headless gives the same screenshot,
// and the window's own pixels are that frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "tests/harness_run.h"
#include "tests/platform_test_util.h"

using namespace marindel;
using namespace testing_harness;

namespace {

// A 96 x 64 picture with an alpha ramp, clear corners and an opaque band.
Image RampPicture(const std::string& path, int flags) {
    const int w = 96, h = 64;
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            p[0] = uint8_t(x * 255 / w), p[1] = uint8_t(y * 4), p[2] = uint8_t(200 - x), p[3] = uint8_t(x * 2 + y);
            if (y >= 20 && y < 30) p[3] = 255;
            if ((x < 8 || x >= w - 8) && (y < 8 || y >= h - 8)) p[3] = 0;
        }
    if (!SavePngRGBA(path, w, h, px)) return nullptr;
    return LoadImage(path, flags);
}

}  // namespace

// Run by the test below, once in a window and once headless: one frame
// drawn and saved to $MARINDEL_WINDOW_SHOT.
TEST(DisplayWindow, DISABLED_DrawOneFrame) {
    const char* shot = std::getenv("MARINDEL_WINDOW_SHOT");
    if (!shot) GTEST_SKIP() << "run by DisplayWindow.FramesInAWindowAreTheHeadlessFrames";
    SetHeadless(true, true);  // real time: a window when there is a display
    SetKeepWorkingDir(true);
    PlatformInit();
    Graphics(1024, 768, 0, 60, 0);
    ASSERT_TRUE(GraphicsOpen());
    const bool window = plat::Window() != nullptr;
    std::printf("window: %s\n", window ? "yes" : "no");
    testutil::TempDir dir;
    Image plain = RampPicture(dir / "plain.png", 0), smooth = RampPicture(dir / "smooth.png", FILTEREDIMAGE);
    ASSERT_TRUE(plain && smooth);
    Cls();
    SetColor(255, 255, 255);
    for (int i = 0; i < 12; i++) DrawImage(plain, 96.0 * i, 0, 0);  // laid over black
    SetAlpha(0.6);
    SetColor(255, 180, 90);
    DrawImage(plain, 100.5, 120.25, 0);  // tinted and faded
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(LIGHTBLEND);
    DrawImage(plain, 300, 120, 0);
    SetBlend(ALPHABLEND);
    MidHandleImage(smooth);
    SetScale(2.3, 1.7);
    SetRotation(17);
    DrawImage(smooth, 500, 400, 0);  // scaled, turned, filtered
    SetScale(-1.5, 1.5);
    SetRotation(-40);
    DrawImage(plain, 800, 600, 0);
    SetScale(1, 1);
    SetRotation(0);
    Flip(1);
    ASSERT_TRUE(SaveScreenshot(shot));
    if (!window) return;
    // what the window shows, read back from the window's renderer
    SDL_Renderer* screen = SDL_GetRenderer(plat::Window());
    ASSERT_NE(screen, nullptr);
    auto shownDiffers = [&] {
        int ow = 0, oh = 0;
        if (SDL_GetRendererOutputSize(screen, &ow, &oh) != 0 || ow != 1024 || oh != 768) return -1L;
        std::vector<uint32_t> shown(size_t(ow) * oh);
        if (SDL_RenderReadPixels(screen, nullptr, SDL_PIXELFORMAT_ARGB8888, shown.data(), ow * 4) != 0) return -1L;
        long differ = 0;
        for (int y = 0; y < 768; y++)
            for (int x = 0; x < 1024; x++) differ += (shown[size_t(y) * 1024 + x] | 0xFF000000u) != ScreenPixelARGB(x, y);
        return differ;
    };
    EXPECT_EQ(shownDiffers(), 0) << "pixels of the window that are not the frame's (-1: not read)";
    // to full screen and back in place: the same frame again
    const uint32_t probe = ScreenPixelARGB(500, 400);
    Graphics(1024, 768, 32, 60, 0);
    Flip(0);
    Graphics(1024, 768, 0, 60, 0);
    // the window's new size arrives as an event from the display
    for (int i = 0; i < 200; i++) {
        int ow = 0, oh = 0;
        SDL_PumpEvents();
        if (SDL_GetRendererOutputSize(screen, &ow, &oh) == 0 && ow == 1024 && oh == 768) break;
        SDL_Delay(10);
    }
    Flip(1);
    EXPECT_EQ(ScreenPixelARGB(500, 400), probe);
    EXPECT_EQ(shownDiffers(), 0) << "after switching to full screen and back";
}

TEST(DisplayWindow, FramesInAWindowAreTheHeadlessFrames) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    std::string dir = FreshDir("display-window");
    auto child = [&](const std::string& env, const std::string& name) {
        return RunCommand(env + " MARINDEL_WINDOW_SHOT=" + dir + "/" + name + ".png " + BuildDir() +
                          "/tests/marindel_tests --gtest_also_run_disabled_tests --gtest_filter=DisplayWindow.DISABLED_DrawOneFrame 2>&1");
    };
    RunResult headless = child("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "headless");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    ASSERT_NE(headless.output.find("window: no"), std::string::npos) << headless.output;
    Image b = LoadImage(dir + "/headless.png", 0);
    ASSERT_TRUE(b);
    // SDL's software renderer, and whatever the display offers first (on a
    // machine without a graphics card: OpenGL drawn by a software
    // rasteriser, which gives way to the software renderer)
    for (const char* driver : {"SDL_RENDER_DRIVER=software", ""}) {
        SCOPED_TRACE(*driver ? driver : "default renderer");
        const std::string name = *driver ? "window" : "window-default";
        RunResult win = child(std::string("xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ") +
                                  driver + " LSAN_OPTIONS=suppressions=" MARINDEL_SOURCE_DIR "/tests/lsan-window.supp",
                              name);
        ASSERT_EQ(win.exitCode, 0) << win.output;
        if (win.output.find("window: yes") == std::string::npos) GTEST_SKIP() << "no window on the virtual display: " << win.output;
        Image a = LoadImage(dir + "/" + name + ".png", 0);
        ASSERT_TRUE(a);
        ASSERT_EQ(ImageWidth(a), 1024);
        ASSERT_EQ(ImageHeight(a), 768);
        long differ = 0, lit = 0;
        for (int y = 0; y < 768; y++)
            for (int x = 0; x < 1024; x++) {
                differ += ImagePixelARGB(a, x, y) != ImagePixelARGB(b, x, y);
                lit += (ImagePixelARGB(b, x, y) & 0xFFFFFF) != 0;
            }
        EXPECT_EQ(differ, 0);
        EXPECT_GT(lit, 20000) << "the frame shows the pictures";
    }
}
