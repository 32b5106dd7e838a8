// Pictures: decoding, masking, drawing under the drawing state, and the
// pixel-exact overlap test.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>

#include "platform_test_util.h"

namespace marindel {
namespace {

using testutil::TempDir;

// Opaque black and white in the same 0xAARRGGBB form that f returns and ImagePixelARGB and
// ScreenPixelARGB compare against. A pixel left untouched after Cls reads as kBlack.
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// w x h picture filled by f(x, y) -> 0xAARRGGBB, saved as PNG and loaded.
template <class F>
Image MakeImage(const TempDir& dir, const std::string& name, int w, int h, F f, int flags = DEFAULT_IMAGE_FLAGS) {
    // Four bytes per pixel, row after row. size_t(w) comes first so the product is computed in
    // size_t rather than int.
    std::vector<uint8_t> px(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = f(x, y);
            uint8_t* p = &px[(size_t(y) * w + x) * 4];
            // Unpacks 0xAARRGGBB into R, G, B, A byte order. For example, 0xFF2040A0 becomes 20 40
            // A0 FF.
            p[0] = uint8_t(c >> 16);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c);
            p[3] = uint8_t(c >> 24);
        }
    // These are EXPECT checks, not ASSERT, because gtest's ASSERT macros only work in functions
    // returning void. A failure is reported and the test goes on with whatever LoadImage returned.
    EXPECT_TRUE(SavePngRGBA(dir / name, w, h, px));
    // With the default flags, the mask colour in effect at load time is applied, so black pixels
    // come back transparent (see MaskColourAndMissingFiles).
    Image img = LoadImage(dir / name, flags);
    EXPECT_TRUE(img != nullptr);
    return img;
}

// The default white is not the default mask colour, so a Solid picture loads fully opaque.
Image Solid(const TempDir& dir, const std::string& name, int w, int h, uint32_t c = kWhite) {
    return MakeImage(dir, name, w, h, [c](int, int) { return c; });
}

// A PNG written chunk by chunk, for the colour types our writer never makes.
void WritePngChunks(const std::string& path, int w, int h, int depth, int colorType,
                    const std::vector<std::pair<std::string, std::string>>& extra, const std::string& raw) {
    // Big-endian 32-bit encoding, which is how PNG stores chunk lengths, sizes and CRCs.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    std::string out = "\x89PNG\r\n\x1a\n";
    // Each chunk is written as length, type, data, then a CRC-32 over type plus data but not the
    // length. crc32(0, ...) starts a fresh CRC.
    auto chunk = [&](const std::string& type, const std::string& data) {
        out += be32(uint32_t(data.size()));
        std::string td = type + data;
        out += td;
        out += be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(td.data()), uInt(td.size()))));
    };
    // IHDR holds width, height, bit depth, colour type, then the compression, filter and interlace
    // methods, all 0 here.
    chunk("IHDR", be32(w) + be32(h) + std::string{char(depth), char(colorType), 0, 0, 0});
    for (auto& [t, d] : extra) chunk(t, d);
    // raw must already start each scanline with a filter-type byte, as the callers' leading 0
    // does. compress writes the zlib stream IDAT needs, and n shrinks from the worst-case bound to
    // the real size.
    uLongf n = compressBound(uLong(raw.size()));
    std::string z(n, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()));
    z.resize(n);
    chunk("IDAT", z);
    chunk("IEND", "");
    // The temporary ofstream is closed and flushed as soon as the statement ends, so the file is
    // complete before LoadImage reads it.
    std::ofstream(path, std::ios::binary) << out;
}

// Each test runs on the shared headless 1024 x 768 display and starts and ends with the drawing
// state reset. A test that stops midway therefore leaks no colour, alpha, blend, rotation, scale,
// viewport or mask colour into the next.
class PlatformImages : public testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        // HeadlessDisplay opens the display only on its first call in the process; later calls
        // return at once.
        testutil::HeadlessDisplay();
        ResetState();
    }
    void TearDown() override { ResetState(); }
    static void ResetState() {
        SetColor(255, 255, 255);
        SetAlpha(1);
        SetBlend(ALPHABLEND);
        SetRotation(0);
        SetScale(1, 1);
        SetViewport(0, 0, 1024, 768);
        SetMaskColor(0, 0, 0);
    }
};

TEST_F(PlatformImages, DecodesPaletteGreyAndSixteenBit) {
    // 2 x 1 palette picture: entry 0 red and half transparent, entry 1 blue.
    WritePngChunks(dir / "pal.png", 2, 1, 8, 3,
                   {{"PLTE", std::string("\xff\x00\x00\x00\x00\xff", 6)}, {"tRNS", std::string("\x80", 1)}},
                   std::string("\x00\x00\x01", 3));
    // With flags 0 no mask colour is applied, so alpha comes only from the file's tRNS data.
    Image pal = LoadImage(dir / "pal.png", 0);
    ASSERT_TRUE(pal);
    // tRNS holds one byte, 0x80, for palette entry 0. Entry 1 has no tRNS byte and is therefore
    // opaque.
    EXPECT_EQ(ImagePixelARGB(pal, 0, 0), 0x80FF0000u);
    EXPECT_EQ(ImagePixelARGB(pal, 1, 0), 0xFF0000FFu);

    // 2 x 1 grey 8-bit with a transparent grey level 0x40.
    WritePngChunks(dir / "grey.png", 2, 1, 8, 0, {{"tRNS", std::string("\x00\x40", 2)}}, std::string("\x00\x40\x90", 3));
    Image grey = LoadImage(dir / "grey.png", 0);
    ASSERT_TRUE(grey);
    // For grey, tRNS is the 16-bit level 0x0040. Pixel 0 matches it and gets alpha 0 with its grey
    // kept; pixel 1 at 0x90 stays opaque.
    EXPECT_EQ(ImagePixelARGB(grey, 0, 0), 0x00404040u);
    EXPECT_EQ(ImagePixelARGB(grey, 1, 0), 0xFF909090u);

    // 1 x 1 RGB 16-bit: the high bytes are kept.
    WritePngChunks(dir / "deep.png", 1, 1, 16, 2, {}, std::string("\x00\x12\x34\x56\x78\x9a\xbc", 7));
    Image deep = LoadImage(dir / "deep.png", 0);
    ASSERT_TRUE(deep);
    // The raw bytes are filter 0, then R=0x1234, G=0x5678, B=0x9abc. Keeping the high byte of each
    // gives 12 56 9A with full alpha.
    EXPECT_EQ(ImagePixelARGB(deep, 0, 0), 0xFF12569Au);
    EXPECT_EQ(ImageWidth(deep), 1);
}

TEST_F(PlatformImages, MaskColourAndMissingFiles) {
    auto pattern = [](int x, int) { return x == 0 ? kBlack : x == 1 ? 0xFFFF00FFu : kWhite; };
    Image masked = MakeImage(dir, "m.png", 3, 1, pattern);
    EXPECT_EQ(ImagePixelAlpha(masked, 0, 0), 0);    // black is the default mask colour
    EXPECT_EQ(ImagePixelAlpha(masked, 1, 0), 255);
    // Loading the same file with FILTEREDIMAGE as the only flag keeps black opaque.
    Image plain = LoadImage(dir / "m.png", FILTEREDIMAGE);
    EXPECT_EQ(ImagePixelAlpha(plain, 0, 0), 255);
    // SetMaskColor affects later loads: this load makes the magenta pixel 1 transparent and leaves
    // the black pixel 0 opaque. Reading past the width gives alpha 0.
    SetMaskColor(255, 0, 255);
    Image magenta = LoadImage(dir / "m.png");
    EXPECT_EQ(ImagePixelAlpha(magenta, 0, 0), 255);
    EXPECT_EQ(ImagePixelAlpha(magenta, 1, 0), 0);
    EXPECT_EQ(ImagePixelAlpha(magenta, 5, 0), 0);    // outside
    int r, g, b;
    GetMaskColor(r, g, b);
    // 255 + 0 + 255 = 510, showing the magenta mask colour was stored.
    EXPECT_EQ(r + g + b, 510);

    std::string missing = dir / "nothing.png";
    // The same missing path fails twice, then a file that exists but does not decode fails.
    // MissingFiles lists each failing path exactly once, without a duplicate for the repeat.
    EXPECT_FALSE(LoadImage(missing));
    EXPECT_FALSE(LoadImage(missing));
    std::ofstream(dir / "junk.png") << "not a picture";
    EXPECT_FALSE(LoadImage(dir / "junk.png"));
    EXPECT_EQ(std::count(MissingFiles().begin(), MissingFiles().end(), missing), 1);
    EXPECT_EQ(std::count(MissingFiles().begin(), MissingFiles().end(), dir / "junk.png"), 1);
    // A null handle is accepted: drawing it does nothing and its width reads 0.
    DrawImage(nullptr, 0, 0);  // draws nothing
    EXPECT_EQ(ImageWidth(nullptr), 0);
}

TEST_F(PlatformImages, MidHandleUsesIntegerHalves) {
    Image img = Solid(dir, "odd.png", 5, 3);
    // The mid handle uses integer halves: for 5 x 3 it is (2, 1). Drawing at (100, 100) puts the
    // first pixel at (98, 99) and the last at (102, 101).
    MidHandleImage(img);
    Cls();
    DrawImage(img, 100, 100);  // covers 98..102 x 99..101
    Flip(1);
    EXPECT_EQ(ScreenPixelARGB(98, 99), kWhite);
    EXPECT_EQ(ScreenPixelARGB(102, 101), kWhite);
    EXPECT_EQ(ScreenPixelARGB(97, 99), kBlack);
    EXPECT_EQ(ScreenPixelARGB(103, 100), kBlack);
    EXPECT_EQ(ScreenPixelARGB(100, 102), kBlack);
}

TEST_F(PlatformImages, ClipRectangle) {
    Image img = Solid(dir, "w.png", 10, 10);
    struct Case {
        int x, y, w, h;
        bool inside, outside;  // pixel (2,2) white? pixel (7,7) white?
    } cases[] = {
        {0, 0, 1024, 768, true, true},
        {0, 0, 5, 5, true, false},
        {0, 0, 0, 768, false, false},  // width 0 clips everything away
        {0, 0, 1024, -3, false, false},
        {-100, -100, 105, 105, true, false},
        {2000, 0, 10, 10, false, false},  // outside the frame
    };
    // The 10 x 10 white picture is drawn at the origin under each viewport. A zero or negative
    // size clips everything. The viewport (-100, -100, 105, 105) ends at 5, 5, so it acts like the
    // 5 x 5 one: (2, 2) inside, (7, 7) outside.
    for (const Case& c : cases) {
        Cls();
        SetViewport(c.x, c.y, c.w, c.h);
        DrawImage(img, 0, 0);
        Flip(1);
        // The streamed viewport numbers name the case that failed.
        EXPECT_EQ(ScreenPixelARGB(2, 2) == kWhite, c.inside) << c.x << "," << c.y << "," << c.w << "," << c.h;
        EXPECT_EQ(ScreenPixelARGB(7, 7) == kWhite, c.outside) << c.x << "," << c.y << "," << c.w << "," << c.h;
    }
}

TEST_F(PlatformImages, TintAlphaAndBlendClampWhenDrawing) {
    Image img = Solid(dir, "w.png", 4, 4);
    Image grey = Solid(dir, "g.png", 4, 4, 0xFF646464u);
    Cls();
    // Colour components are clamped only when drawing: 300 becomes 255 and -5 becomes 0, so tinted
    // white reads 0xFFFF0080. GetColor still returns the stored 300 and -5.
    SetColor(300, -5, 128);
    DrawImage(img, 0, 0);
    SetColor(255, 255, 255);
    // Alpha 2.5 draws like 1. Alpha -0.5 draws like 0, which leaves the black from Cls.
    SetAlpha(2.5);
    DrawImage(img, 10, 0);
    SetAlpha(-0.5);
    DrawImage(img, 20, 0);
    SetAlpha(1);
    // Light blend adds the picture to the screen. Drawn twice onto black, each channel becomes 0 +
    // 0x64 + 0x64 = 0xC8.
    SetBlend(LIGHTBLEND);
    DrawImage(grey, 30, 0);
    DrawImage(grey, 30, 0);
    SetBlend(SOLIDBLEND);
    SetAlpha(0.5);
    DrawImage(img, 40, 0);
    Flip(1);
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(ScreenPixelARGB(1, 1), 0xFFFF0080u);
    EXPECT_EQ(ScreenPixelARGB(11, 1), kWhite);
    EXPECT_EQ(ScreenPixelARGB(21, 1), kBlack);
    EXPECT_EQ(ScreenPixelARGB(31, 1), 0xFFC8C8C8u);
    EXPECT_EQ(ScreenPixelARGB(41, 1), kWhite);  // solid ignores opacity
    SetColor(300, -5, 128);
    GetColor(r, g, b);
    EXPECT_EQ(r, 300);
    EXPECT_EQ(g, -5);
    SetAlpha(2.5);
    EXPECT_EQ(GetAlpha(), 2.5);
}

TEST_F(PlatformImages, RotationTurnsClockwiseAndNegativeScaleMirrors) {
    Image bar = Solid(dir, "bar.png", 20, 2);
    Image halves = MakeImage(dir, "halves.png", 10, 2, [](int x, int) { return x < 5 ? 0xFFFF0000u : 0xFF00FF00u; });
    Cls();
    // A positive angle turns clockwise on a y-down screen. The 20 x 2 bar then runs down from
    // (100, 100) and lies just left of x 100, which the checks at (99, 115), (110, 101) and (99,
    // 95) pin down.
    SetRotation(90);
    DrawImage(bar, 100, 100);  // points down from (100, 100)
    SetRotation(0);
    SetScale(-1, 1);
    DrawImage(halves, 50, 50);  // spans 40..50, the red half on the right
    // Scale 2, 3 turns the 20 x 2 bar into 40 x 6 from (200, 200). So x 238 is inside and 241
    // outside, y 205 is inside and 207 outside.
    SetScale(2, 3);
    DrawImage(bar, 200, 200);   // 40 x 6
    Flip(1);
    EXPECT_EQ(ScreenPixelARGB(99, 115), kWhite);
    EXPECT_EQ(ScreenPixelARGB(110, 101), kBlack);
    EXPECT_EQ(ScreenPixelARGB(99, 95), kBlack);
    // x 48 falls where the mirrored source columns 0..4 (red) land, x 42 where columns 5..9
    // (green) land, and x 52 lies past the handle.
    EXPECT_EQ(ScreenPixelARGB(48, 50), 0xFFFF0000u);
    EXPECT_EQ(ScreenPixelARGB(42, 50), 0xFF00FF00u);
    EXPECT_EQ(ScreenPixelARGB(52, 50), kBlack);
    EXPECT_EQ(ScreenPixelARGB(238, 205), kWhite);
    EXPECT_EQ(ScreenPixelARGB(241, 205), kBlack);
    EXPECT_EQ(ScreenPixelARGB(238, 207), kBlack);
}

TEST_F(PlatformImages, PicturesSurviveReopeningTheDisplay) {
    Image img = Solid(dir, "w.png", 4, 4);
    // Each pass reopens the display at a different depth, and the picture loaded earlier must
    // still draw white. Ending on depth 0 leaves the display in the mode HeadlessDisplay opened.
    for (int depth : {32, 0}) {
        Graphics(1024, 768, depth, 60, 0);
        ASSERT_TRUE(GraphicsOpen());
        Cls();
        DrawImage(img, 0, 0);
        Flip(1);
        EXPECT_EQ(ScreenPixelARGB(1, 1), kWhite) << depth;
    }
}

TEST_F(PlatformImages, ScreenshotHoldsThePresentedFrame) {
    Image img = Solid(dir, "w.png", 3, 3, 0xFF2040A0u);
    Cls();
    DrawImage(img, 7, 9);
    Flip(1);
    // The shot is loaded with flags 0 so its black stays opaque and can equal kBlack. The 3 x 3
    // picture at (7, 9) covers (8, 10); (6, 10) lies left of it.
    ASSERT_TRUE(SaveScreenshot(dir / "shot.png"));
    Image shot = LoadImage(dir / "shot.png", 0);
    ASSERT_TRUE(shot);
    EXPECT_EQ(ImageWidth(shot), 1024);
    EXPECT_EQ(ImageHeight(shot), 768);
    EXPECT_EQ(ImagePixelARGB(shot, 8, 10), 0xFF2040A0u);
    EXPECT_EQ(ImagePixelARGB(shot, 6, 10), kBlack);
}

// Cls's black may be skipped only when the first picture replaces every
// pixel: whatever leaves a gap, shows through or comes first in another way
// still lands on black, never on the last frame.
TEST_F(PlatformImages, ClsBlackUnlessTheFirstPictureCoversTheFrame) {
    const uint32_t kGrey = 0xFF808080u;
    Image full = Solid(dir, "full.png", 1024, 768, kGrey);
    Image dot = Solid(dir, "dot.png", 4, 4, 0xFF2040A0u);
    struct Step {
        const char* what;
        double x, alpha;
        double scale;
        int blend;
        uint32_t at0, at500;  // the pixels then at (0, 5) and (500, 500)
    };
    // Each non-covering step follows a covering one, so a frame that was not fully replaced would
    // show the previous grey rather than black. In "faded", 0x80 at half alpha over black gives
    // 0x40. In "scaled down", 0.5 covers only 512 x 384, leaving (500, 500) black. At x 1, column
    // 0 stays black; at x -5000, nothing lands on screen.
    const Step steps[] = {
        {"covering copy", 0, 1, 1, ALPHABLEND, kGrey, kGrey},
        {"nothing drawn", -5000, 1, 1, ALPHABLEND, kBlack, kBlack},
        {"covering again", 0, 1, 1, SOLIDBLEND, kGrey, kGrey},
        {"one column short", 1, 1, 1, ALPHABLEND, kBlack, kGrey},
        {"covering", 0, 1, 1, ALPHABLEND, kGrey, kGrey},
        {"faded", 0, 0.5, 1, ALPHABLEND, 0xFF404040u, 0xFF404040u},
        {"covering", 0, 1, 1, ALPHABLEND, kGrey, kGrey},
        {"added light", 0, 1, 1, LIGHTBLEND, kGrey, kGrey},
        {"covering", 0, 1, 1, ALPHABLEND, kGrey, kGrey},
        {"scaled down", 0, 1, 0.5, ALPHABLEND, kGrey, kBlack},
    };
    // Each step runs Cls, draws under its own alpha, blend and scale, then resets the state before
    // Flip. The next step therefore starts from the defaults.
    for (const Step& s : steps) {
        Cls();
        SetAlpha(s.alpha);
        SetBlend(s.blend);
        SetScale(s.scale, s.scale);
        DrawImage(full, s.x, 0);
        ResetState();
        Flip(1);
        EXPECT_EQ(ScreenPixelARGB(0, 5), s.at0) << s.what;
        EXPECT_EQ(ScreenPixelARGB(500, 500), s.at500) << s.what;
    }
    // the covering picture drawn first: no black needed, and none left over
    Cls();
    // A picture drawn after the covering one must still show, and (0, 5) must hold grey rather
    // than Cls black.
    DrawImage(full, 0, 0);
    DrawImage(dot, 700, 700);
    Flip(1);
    EXPECT_EQ(ScreenPixelARGB(701, 701), 0xFF2040A0u);
    EXPECT_EQ(ScreenPixelARGB(0, 5), kGrey);
}

TEST_F(PlatformImages, CollideUnderScaleAndRotation) {
    Image square = Solid(dir, "sq.png", 10, 10);
    Image dot = Solid(dir, "dot.png", 2, 2);
    // The mid handle centres the 2 x 2 dot on its position; the bar is handled the same way below.
    MidHandleImage(dot);
    // A 20 x 20 ring, 2 pixels wide, with a masked (black) inside.
    Image ring = MakeImage(dir, "ring.png", 20, 20, [](int x, int y) {
        return (x < 2 || y < 2 || x >= 18 || y >= 18) ? kWhite : kBlack;
    });
    Image bar = Solid(dir, "bar.png", 20, 2);
    MidHandleImage(bar);
    Image halfLeft = MakeImage(dir, "half.png", 10, 4, [](int x, int) { return x < 5 ? kWhite : kBlack; });

    struct Case {
        const char* what;
        double sx, sy, rot;
        Image a;
        double ax, ay;
        Image b;
        double bx, by;
        bool hit;
    } cases[] = {
        {"apart", 1, 1, 0, square, 0, 0, square, 15, 0, false},
        {"touching edges do not overlap", 1, 1, 0, square, 0, 0, square, 10, 0, false},
        {"one pixel overlap", 1, 1, 0, square, 0, 0, square, 9, 9, true},
        {"grown by scale", 2, 2, 0, square, 0, 0, square, 15, 0, true},
        {"shrunk by scale", 0.5, 0.5, 0, square, 0, 0, square, 6, 0, false},
        {"dot in the ring's hole", 1, 1, 0, ring, 100, 100, dot, 110, 110, false},
        {"dot on the ring", 1, 1, 0, ring, 100, 100, dot, 101, 110, true},
        {"dot below the ring", 1, 1, 0, ring, 100, 100, dot, 110, 140, false},
        {"scaled ring and dot meet", 4, 4, 0, ring, 100, 100, dot, 110, 140, true},
        {"scaled dot in the scaled hole", 4, 4, 0, ring, 100, 100, dot, 140, 140, false},
        {"bar lying beside the dot", 1, 1, 0, bar, 100, 100, dot, 100, 106, false},
        {"bar turned onto the dot", 1, 1, 90, bar, 100, 100, dot, 100, 106, true},
        {"bar turned 45 degrees", 1, 1, 45, bar, 100, 100, dot, 105, 105, true},
        {"bar turned 45, dot off the diagonal", 1, 1, 45, bar, 100, 100, dot, 105, 95, false},
        {"opaque half unmirrored", 1, 1, 0, halfLeft, 50, 50, dot, 47, 51, false},
        {"opaque half mirrored", -1, 1, 0, halfLeft, 50, 50, dot, 47, 51, true},
        {"zero scale", 0, 1, 0, square, 0, 0, square, 0, 0, false},
        {"empty handle", 1, 1, 0, nullptr, 0, 0, square, 0, 0, false},
    };
    // The scale and rotation in the drawing state apply to both pictures, and only opaque pixels
    // count. For example, squares at x 0 and 10 cover 0..9 and 10..19 and share nothing. At scale
    // 0.5 they are 5 wide, so 0..4 misses the square at 6. At scale 4 the ring's masked inside
    // spans 108..171, so the dot at (140, 140) touches nothing.
    for (const Case& c : cases) {
        SetScale(c.sx, c.sy);
        SetRotation(c.rot);
        EXPECT_EQ(ImagesCollide(c.a, c.ax, c.ay, 0, c.b, c.bx, c.by, 0), c.hit) << c.what;
        // Each case is repeated with the arguments swapped, so the result must not depend on
        // order.
        EXPECT_EQ(ImagesCollide(c.b, c.bx, c.by, 0, c.a, c.ax, c.ay, 0), c.hit) << c.what << " (swapped)";
    }
}

TEST_F(PlatformImages, TransformedPicturesKeepToTheClipRectangle) {
    Image big = Solid(dir, "big.png", 40, 40);
    MidHandleImage(big);
    Cls();
    // The 40 x 40 picture is grown 3x and turned 30 degrees about its centre at (110, 105), so it
    // covers far more than the 20 x 10 viewport. Every viewport pixel must turn white, and (99,
    // 105), (120, 105) and (110, 110) outside it must stay black.
    SetViewport(100, 100, 20, 10);
    SetRotation(30);
    SetScale(3, 3);
    DrawImage(big, 110, 105);
    SetViewport(0, 0, 1024, 768);
    SetRotation(0);
    SetScale(1, 1);
    Flip(1);
    EXPECT_EQ(ScreenPixelARGB(100, 100), kWhite);
    EXPECT_EQ(ScreenPixelARGB(119, 109), kWhite);
    EXPECT_EQ(ScreenPixelARGB(99, 105), kBlack);
    EXPECT_EQ(ScreenPixelARGB(120, 105), kBlack);
    EXPECT_EQ(ScreenPixelARGB(110, 110), kBlack);
}

}  // namespace
}  // namespace marindel
