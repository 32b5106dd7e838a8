// Font metrics, text measuring and placement, digit strip and play-time layout.
#include <gtest/gtest.h>

#include <string>

#include "adventure/playerstuff.h"
#include "shell/fonter.h"
#include "shell/glyphtable.h"
#include "tests/platform_test_util.h"

using namespace marindel;

namespace {

class TextMetrics : public ::testing::Test {
protected:
    void SetUp() override { initfonts(); }
};

}  // namespace

// Each case names a font and a character code and gives the expected atlas cell origin (letterx1,
// lettery1), ink window, height and pen advance. For example, font 4's space is cell 101: (101 -
// 1) % 29 = 13 columns of 52 px gives 676, plus the 2 px inset gives 678, and (101 - 1) / 29 = 3
// rows of 53 px gives 159.
TEST_F(TextMetrics, GlyphWindowsAndAdvances) {
    struct Case {
        int font, code, x1, y1, window, h, advance;
    };
    // Fonts 1–3 and 7 use 40 px cells, fonts 4–6 use 52 x 53 cells whose glyphs start 2 px in, and
    // font 8 uses 30 px cells. That is why the same cell lands on different pixel origins per
    // font.
    const Case cases[] = {
        {1, 'A', 0, 0, 15, 40, 11},
        {3, 'A', 0, 0, 15, 40, 10},
        {7, 'A', 0, 0, 15, 40, 9},
        {4, 'A', 2, 0, 49, 53, 17},
        {4, ' ', 100 * 52 % (29 * 52) + 2, 3 * 53, 49, 53, 17},  // cell 101: row 3, column 13
        {4, '-', 23 * 52 + 2, 2 * 53, 49, 53, 21},               // cell 82: row 2, column 23
        {8, 'A', 0, 0, 12, 30, 7},
        {8, 'I', 8 * 30, 0, 8, 30, 3},
        {8, '!', 11 * 30, 2 * 30, 8, 30, 3},
        {8, ' ', 13 * 30, 3 * 30, 8, 30, 3},
        // cell 117, the acute accent, starts atlas row 4
        {1, 0xb4, 0, 160, 16, 40, 12},
        {7, 0xb4, 0, 160, 16, 40, 10},
        {5, 0xb4, 2, 212, 49, 53, 10},
        {8, 0xb4, 0, 120, 12, 30, 7},
        // cell 428, U+00BA: row 14, column 21
        {2, 0xba, 840, 560, 13, 40, 9},
        {6, 0xba, 1094, 742, 49, 53, 7},
        {8, 0xba, 630, 420, 10, 30, 5},
        // the euro and dollar signs take their later cells, 354 and 357
        {1, 0x20ac, 5 * 40, 12 * 40, 15, 40, 11},
        {1, '$', 8 * 40, 12 * 40, 17, 40, 13},
        // outside the repertoire: no room, nothing shown
        {1, 0xa0, 0, 0, 3, 0, 0},
        {1, '\t', 0, 0, 3, 0, 0},
        {4, 0xd7, 0, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "font " << c.font << " code " << c.code);
        // The tables are indexed by the code point itself, so the euro case at 0x20ac needs the
        // second dimension to reach at least that far.
        EXPECT_EQ(letterx1[c.font][c.code], c.x1);
        EXPECT_EQ(lettery1[c.font][c.code], c.y1);
        // The stored width is the window minus 3. A character outside the repertoire has width 0,
        // so its window is just 3, with height and advance 0.
        EXPECT_EQ(letterw[c.font][c.code] + 3, c.window);
        EXPECT_EQ(letterh[c.font][c.code], c.h);
        EXPECT_EQ(letterw2[c.font][c.code], c.advance);
    }
    // 428 is the highest cell in use, the one holding U+00BA.
    EXPECT_EQ(maxunibuch, 428);
}

// Counts every code from 1 to maxchar that has a non-zero height in font 1. That height is what
// marks a character as present.
TEST_F(TextMetrics, RepertoireHoldsFourHundredNineCharacters) {
    int chars = 0;
    for (int code = 1; code <= maxchar; code++)
        if (letterh[1][code] != 0) chars++;
    EXPECT_EQ(chars, 409);
    // Latin-1 holes: no-break space, soft hyphen and ¦ © ¬ ® ° ± ² ³ µ ¹ ¼ ½ ¾ × ÷
    for (int code : {0xa0, 0xad, 0xa6, 0xa9, 0xac, 0xae, 0xb0, 0xb1, 0xb2, 0xb3, 0xb5, 0xb9, 0xbc, 0xbd, 0xbe, 0xd7,
                     0xf7, int('^'), int('`')})
        EXPECT_EQ(letterh[1][code], 0) << code;
    // Starts at 0xa1 because the no-break space is already checked as a hole above. Every other
    // Latin-1 code that is not a hole must have the full 40 px cell height in font 1.
    for (int code = 0xa1; code <= 0xff; code++) {
        bool hole = code == 0xad || code == 0xa6 || code == 0xa9 || code == 0xac || code == 0xae ||
                    (code >= 0xb0 && code <= 0xb3) || code == 0xb5 || code == 0xb9 || (code >= 0xbc && code <= 0xbe) ||
                    code == 0xd7 || code == 0xf7;
        if (!hole) {
            EXPECT_EQ(letterh[1][code], 40) << code;
        }
    }
}

// Align 1 starts at x, 2 ends at x and 3 centres on x; 0 and 4 queue nothing. "AB" in font 1 is 11
// + 11 = 22 px wide, so right alignment puts the pens at 478 and 489, and centring at 500 - 11 =
// 489. For "AEI," (31 px), integer halving gives 500 - 15 = 485.
TEST_F(TextMetrics, MeasuringAndPlacement) {
    struct Case {
        std::string s;
        int x;
        float y;
        int align;
        int font;
        std::vector<int> pens;
    };
    const Case cases[] = {
        {"AB", 500, 100.0f, 2, 1, {478, 489}},
        {"AB", 500, 100.0f, 3, 1, {489, 500}},
        {"AB", 500, 100.0f, 1, 1, {500, 511}},
        {"AEI,", 500, 100.0f, 3, 1, {485, 496, 505, 511}},  // 31 px wide: starts at x - 15
        {"AB", 500, 100.0f, 0, 1, {}},
        {"AB", 500, 100.0f, 4, 1, {}},
        {"", 500, 100.0f, 3, 1, {}},
        // fonts outside 1..8 take no room and queue nothing
        {"AB", 500, 100.0f, 1, 0, {}},
        {"AB", 500, 100.0f, 1, 9, {}},
        {"AB", 500, 100.0f, 1, -3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s + " align " + std::to_string(c.align) + " font " + std::to_string(c.font));
        textqueue(c.s, c.x, c.y, c.align, c.font);
        std::vector<int> pens;
        // Queued glyphs fill slots from 1 upward. The first slot holding -1 ends the run.
        for (int i = 1; i <= bbmax && buch[i] != -1; i++) {
            pens.push_back(buchx[i]);
            // Every glyph is queued 4 px above the y that was passed, and the fractional part is
            // kept, as the 100.5 → 96.5 check below shows.
            EXPECT_FLOAT_EQ(buchy[i], 96.0f);
            EXPECT_EQ(buchf[i], c.font);
        }
        EXPECT_EQ(pens, c.pens);
        // Each case reads from slot 1, so the queue must be emptied between cases or the previous
        // pens would be read again.
        schriftentod();
    }
    EXPECT_EQ(textbreite("AEI,", 1), 31);
    EXPECT_EQ(textbreite("", 1), 0);
    // An out-of-range font measures as 0 wide. breiten gives 11 for "AB", which equals half of its
    // 22 px width.
    EXPECT_EQ(textbreite("AB", 12), 0);
    EXPECT_EQ(breiten("AB", 1), 11);
    textqueue("A", 10, 100.5f, 1, 1);
    EXPECT_FLOAT_EQ(buchy[1], 96.5f);
    schriftentod();
}

TEST_F(TextMetrics, LongTextKeepsEveryGlyphPlaced) {
    // 250 characters: the queue is drained when it is full and refilled from
    // slot 1; the pens still advance across the whole text.
    std::string s(250, 'A');
    // buchx[1] holding 200 * 11 shows that the 201st character went into slot 1. The queue
    // therefore held 200 glyphs before it was drained, and the last 50 remain in slots 1 to 50.
    textqueue(s, 0, 0.0f, 1, 1);
    EXPECT_EQ(bb, 50);
    EXPECT_EQ(buchx[1], 200 * 11);
    EXPECT_EQ(buchx[50], 249 * 11);
    EXPECT_EQ(buch[51], -1);
    EXPECT_EQ(textbreite(s, 1), 250 * 11);
    // outss draws the queue and leaves every slot marked free.
    outss();
    for (int i = 1; i <= bbmax; i++) ASSERT_EQ(buch[i], -1);
}

// numberslayout fills out[] from index 1, rightmost cell first, and the loop below reverses that
// order. Cells 0–9 are digits and cell 10 is the thousands separator. With eng set, 1234 starts at
// x - 42 instead of x - 50.
TEST(TextNumbers, DigitStripLayout) {
    struct Case {
        int n, a, eng;
        std::vector<int> lefts;  // left to right
        std::vector<int> cells;
    };
    const int x = 500;
    const Case cases[] = {
        {1234, 2, 0, {x - 50, x - 42, x - 34, x - 24, x - 14}, {1, 10, 2, 3, 4}},
        {1234, 2, 1, {x - 42, x - 36, x - 30, x - 22, x - 14}, {1, 10, 2, 3, 4}},
        {1234, 3, 0, {x - 25, x - 17, x - 9, x + 1, x + 11}, {1, 10, 2, 3, 4}},
        {5, 1, 0, {x - 4}, {5}},
        {0, 2, 0, {x - 14}, {0}},
        {1000000, 2, 0, {}, {1, 10, 0, 0, 0, 10, 0, 0, 0}},
        {-7, 2, 0, {x - 14}, {-7}},
        {1234567890, 2, 0, {}, {2, 3, 4, 10, 5, 6, 7, 10, 8, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Indexing starts at 1, so twelve slots hold at most eleven cells. The ten-digit case
        // fills all of them.
        StripCell out[12];
        int count = numberslayout(c.n, x, c.a, c.eng, out);
        std::vector<int> lefts, cells;
        for (int i = count; i >= 1; i--) {
            lefts.push_back(out[i].left);
            cells.push_back(out[i].cell);
        }
        // Cases with no lefts check only the cell sequence.
        if (!c.lefts.empty()) {
            EXPECT_EQ(lefts, c.lefts);
        }
        EXPECT_EQ(cells, c.cells);
    }
}

// timelayout lays out hh:mm:ss as eight cells, with cell 11 as the colon. For example, 3725 s is 1
// h 2 min 5 s, giving 0 1 : 0 2 : 0 5. The left edges depend only on x.
TEST(TextNumbers, PlayTime) {
    struct Case {
        int profile, seconds;
        std::vector<int> cells;
    };
    const Case cases[] = {
        {1, 3725, {0, 1, 11, 0, 2, 11, 0, 5}},
        {2, 0, {0, 0, 11, 0, 0, 11, 0, 0}},
        {3, 359999, {9, 9, 11, 5, 9, 11, 5, 9}},
        {4, 360000, {9, 9, 11, 5, 9, 11, 5, 9}},  // 100 hours and more stop at 99:59:59
        {-1, 0, {0, 0, 11, 0, 0, 11, 0, 0}},      // no profile
    };
    // aktplayer is shared global state, so it is saved here and restored after the loop.
    const int saved = aktplayer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        aktplayer = c.profile;
        // Only real profiles get a stored time. The -1 case relies on timelayout showing zeros
        // when there is no profile.
        if (c.profile > 0) playertime[c.profile] = c.seconds;
        StripCell out[9];
        ASSERT_EQ(timelayout(100, out), 8);
        std::vector<int> lefts, cells;
        for (int i = 8; i >= 1; i--) {
            lefts.push_back(out[i].left);
            cells.push_back(out[i].cell);
        }
        EXPECT_EQ(lefts, (std::vector<int>{60, 70, 78, 86, 96, 104, 112, 122}));
        EXPECT_EQ(cells, c.cells);
    }
    aktplayer = saved;
    EXPECT_EQ(timetostr(3725), "01:02:05");
    EXPECT_EQ(timetostr(0), "00:00:00");
    // Unlike the strip, the text form does not stop at 99 hours.
    EXPECT_EQ(timetostr(360000), "100:00:00");
}

// Every sheet is 29 cells across and 15 rows down. For each of the 428 cells, any pixel with alpha
// outside the glyph's window counts as stray ink.
TEST(FontSheets, InkStaysInsideGlyphWindows) {
    testutil::HeadlessDisplay();
    initfonts();
    const int cw[9] = {0, 40, 40, 40, 52, 52, 52, 40, 30}, ch[9] = {0, 40, 40, 40, 53, 53, 53, 40, 30};
    for (int f = 1; f <= 8; f++) {
        Image sheet = LoadImage(fontsheet[f]);
        ASSERT_TRUE(sheet) << fontsheet[f];
        EXPECT_EQ(ImageWidth(sheet), 29 * cw[f]);
        EXPECT_EQ(ImageHeight(sheet), 15 * ch[f]);
        int stray = 0;
        for (int j = 1; j <= 428; j++) {
            // The second argument to CellWidth is 2 for the large fonts 4–6 and 1 for all others.
            int c = glyphtable::CellChar(j), w = glyphtable::CellWidth(j, f >= 4 && f <= 6 ? 2 : 1);
            int left = (j - 1) % 29 * cw[f], top = (j - 1) / 29 * ch[f];
            // Fonts 4–6 use a fixed 46 px window, and font 8 scales the width by 3/4, integer
            // division. For example, a width of 12 gives 9.
            int lw = (f >= 4 && f <= 6) ? 46 : (f == 8 ? w * 3 / 4 : w);
            // A cell with no character gets an empty window (wr == wl), so any ink in it counts as
            // stray.
            int wl = left + ((f >= 4 && f <= 6) ? 2 : 0), wr = c ? wl + lw + 3 : wl;
            for (int y = top; y < top + ch[f]; y++)
                for (int x = left; x < left + cw[f]; x++)
                    if ((x < wl || x >= wr) && ImagePixelAlpha(sheet, x, y) > 0) stray++;
        }
        EXPECT_EQ(stray, 0) << fontsheet[f];
    }
    Image strip = LoadImage("data/texts/numbers1.png");
    ASSERT_TRUE(strip);
    EXPECT_EQ(ImageWidth(strip), 192);
    EXPECT_EQ(ImageHeight(strip), 30);
}
