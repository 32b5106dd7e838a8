// The text table, the glyph tables of the eight bitmap fonts, and text,
// number and time drawing.
#include "shell/fonter.h"

#include <cmath>
#include <string_view>

#include "adventure/playerstuff.h"
#include "platform/registry.h"
#include "shell/glyphtable.h"
#include "shell/marindel.h"

namespace marindel {

// Slots 1..460 are filled by loadcodetexts; every other slot, and all of them when the file is
// missing, stays an empty string.
std::string tt_text[601];

// Written by FillGlyphTable, and hold whichever glyph table was filled last, which is why
// initfonts refills table 1 before fonts 7 and 8.
int l[10001];
int w[10001];
int maxunibuch = 0;

// Written by initfont and read by breiten, instbuch and outss through a character code.
int letterx1[19][10001];
int lettery1[19][10001];
int letterw[19][10001];
int letterh[19][10001];
int letterw2[19][10001];

Image ddfont[19];
Image ddnumbers[3];

// The glyph queue: instbuch fills slots 1..200, and outss draws and frees them all.
int buch[201];
int buchx[201];
float buchy[201];
int buchf[201];
int bb = 0;

namespace {
// Glyphs are gathered into g_placed only while a watcher is set, between WatchStart and WatchEnd.
TextWatcher g_watcher;
std::vector<PlacedGlyph> g_placed;  // the glyphs of the watched text so far

void WatchStart(const std::string& text, int font) {
    g_placed.clear();
    g_watcher(false, text, font, g_placed);
}

void WatchEnd(const std::string& text, int font) {
    g_watcher(true, text, font, g_placed);
    g_placed.clear();
}
}  // namespace

// An empty watcher stops textout, outss and DrawStrip from collecting glyphs.
void SetTextWatcher(TextWatcher watcher) { g_watcher = std::move(watcher); }

// The queue starts empty, even before loadfonts runs.
[[maybe_unused]] static const int queue_ready = (schriftentod(), 0);

// ---------------------------------------------------------------- text table

int loadcodetexts() {
    int f = ReadDataFile("data/texts/codetexts.txt");
    if (f == 0) return 0;  // a missing file leaves every text empty
    // Exactly codetextcount lines are read, whatever the file's length.
    for (int i = 1; i <= codetextcount; i++) {
        std::string line = ReadLine(f);
        // Mid drops each line's leading part, so the text proper starts at position 18 as Mid
        // counts it.
        tt_text[i] = Mid(line, 18);
    }
    CloseFile(f);
    return 0;
}

// ---------------------------------------------------------------- glyph tables

namespace {

void FillGlyphTable(bool table2) {
    // Skipped empty cells keep their earlier l and w. Both tables share CellChar, so these entries
    // stay 0.
    for (int j = 1; j <= 428; j++) {
        int code = glyphtable::CellChar(j);
        if (code == 0) continue;  // empty cells keep "" and 0
        l[j] = code;
        w[j] = glyphtable::CellWidth(j, table2 ? 2 : 1);
    }
    maxunibuch = 428;
}

// The metric tables hold fonts 0..18, but the drawing calls only accept the installed fonts 1..8.
bool FontOk(int gr) { return gr >= 1 && gr <= 8; }
bool CodeOk(int c) { return c >= 0 && c <= maxchar; }

}  // namespace

int buchstaben_mister_earl() {
    FillGlyphTable(false);
    return 0;
}

int buchstaben_p22_sniplash() {
    FillGlyphTable(true);
    return 0;
}

// Walks the cells in atlas order, 29 per row. For example, cell 30 wraps to column 1 of row 1, so
// with dx = dy = 40 its window is at (0, 40). All empty cells write to code 0, so the last empty
// cell sets code 0's metrics.
int initfont(int nr, int dx, int dy) {
    if (nr < 0 || nr > maxfont) return 0;
    int col = 0, row = 0;
    for (int j = 1; j <= maxunibuch; j++) {
        col = col + 1;
        if (col > 29) {
            col = 1;
            row = row + 1;
        }
        int c = l[j];
        if (c < 0) c = 0;
        letterx1[nr][c] = dx * (col - 1);
        letterw[nr][c] = w[j];
        lettery1[nr][c] = dy * row;
        letterh[nr][c] = dy;
        // Advance adjustments per font. Fonts 4-6 also move the window 2 px right and fix its
        // width at 46. Font 8 scales the width by 0.75: a width of 12 becomes 9, with an advance
        // of 7.
        switch (nr) {
            case 1:
            case 2: letterw2[nr][c] = letterw[nr][c] - 1; break;
            case 3: letterw2[nr][c] = letterw[nr][c] - 2; break;
            case 4:
            case 5:
            case 6:
                letterx1[nr][c] = letterx1[nr][c] + 2;
                letterw[nr][c] = 46;
                letterw2[nr][c] = w[j] - 3;
                break;
            case 7: letterw2[nr][c] = letterw[nr][c] - 3; break;
            case 8:
                letterw[nr][c] = int(double(w[j]) * double(0.75f));
                letterw2[nr][c] = letterw[nr][c] - 2;
                break;
            default: break;
        }
    }
    return 0;
}

// The order matters because initfont reads whichever glyph table l and w hold at that moment.
int initfonts() {
    buchstaben_mister_earl();
    initfont(1, 40, 40);
    initfont(2, 40, 40);
    initfont(3, 40, 40);
    buchstaben_p22_sniplash();
    initfont(4, 52, 53);
    initfont(5, 52, 53);
    initfont(6, 52, 53);
    buchstaben_mister_earl();
    initfont(7, 40, 40);
    initfont(8, 30, 30);
    schriftentod();
    return 0;
}

int loadfonts() {
    initfonts();
    // fontsheet+1 up to fontsheet+9 gives the eight names of fonts 1..8. Slot i takes loaded[i-1].
    std::vector<std::string> sheets(fontsheet + 1, fontsheet + 9);
    std::vector<Image> loaded = LoadImages(sheets);
    for (int i = 1; i <= 8; i++) ddfont[i] = loaded[size_t(i - 1)];
    // Only strip 1 is loaded; DrawStrip sends any g outside 0..2 to strip 0.
    ddnumbers[1] = LoadImage("data/texts/numbers1.png");
    return 0;
}

// A free slot has code -1 and font 0; out-of-range indices are ignored.
int buchtod(int i) {
    if (i < 0 || i > bbmax) return 0;
    buch[i] = -1;
    buchf[i] = 0;
    return 0;
}

int schriftentod() {
    for (int i = 1; i <= bbmax; i++) buchtod(i);
    return 0;
}

// ---------------------------------------------------------------- drawing

int breiten(const std::string& s, int gr) {
    // Measures only the first byte of s, read as 0..255, so each byte of a string counts as one
    // glyph.
    if (s.empty() || !FontOk(gr)) return 0;
    int c = static_cast<unsigned char>(s[0]);
    if (!CodeOk(c)) return 0;
    return letterw2[gr][c];
}

// Sums the advances. For example, "Ab" in font 1: A is 12-1 = 11 and b is 11-1 = 10, giving 21.
int textbreite(const std::string& s, int gr) {
    int d = 0;
    for (size_t i = 0; i < s.size(); i++) d = d + breiten(s.substr(i, 1), gr);
    return d;
}

int instbuch(int x, float y, const std::string& s, int gr) {
    if (s.empty() || !FontOk(gr)) return 0;
    int c = static_cast<unsigned char>(s[0]);
    if (!CodeOk(c)) return 0;
    // The search always steps at least once past bb, so after textqueue resets bb to 0 the first
    // glyph tries slot 1. Slots before bb are not looked at again.
    do {
        bb = bb + 1;
    } while (bb < bbmax && buch[bb] != -1);
    // bb can pass bbmax only when the call starts with bb already at bbmax.
    if (bb > bbmax) bb = bbmax;
    if (buch[bb] != -1) {
        // The queue is full: draw what it holds and go on from slot 1, so a
        // long text still draws whole.
        outss();
        bb = 1;
    }
    buchf[bb] = gr;
    buch[bb] = c;
    buchx[bb] = x;
    // The window top sits 4 px above the given y.
    buchy[bb] = float(double(y) - 4.0);
    // The advance is returned so that the caller moves its pen by it.
    return letterw2[gr][c];
}

// Draws every occupied slot whose x is greater than -40, then frees every slot, drawn or not.
int outss() {
    for (int i = 1; i <= bbmax; i++) {
        if (buch[i] > -1 && buchx[i] > -40) {
            int f = buchf[i], c = buch[i];
            SetViewport(buchx[i], int(buchy[i]), letterw[f][c] + 3, letterh[f][c]);
            // The whole sheet is shifted so the glyph's cell lands at the pen. The viewport,
            // letterw+3 by letterh, shows only that glyph.
            DrawImage(ddfont[f], double(buchx[i] - letterx1[f][c]), double(buchy[i]) - double(lettery1[f][c]), 0);
            if (g_watcher)
                g_placed.push_back({ddfont[f], buchx[i], int(buchy[i]), letterw[f][c] + 3, letterh[f][c],
                                    double(buchx[i] - letterx1[f][c]), double(buchy[i]) - double(lettery1[f][c])});
        }
        buchtod(i);
    }
    // Restores the full-frame viewport so that later drawing is not clipped to the last glyph.
    SetViewport(0, 0, 1024, 768);
    return 0;
}

int textqueue(const std::string& s, int x, float y, int align, int size) {
    bb = 0;
    int d = textbreite(s, size);
    int pen;
    // For example, align 3 with x = 500 and a width of 21 starts the pen at 490.
    switch (align) {
        case 1: pen = x; break;
        case 2: pen = x - d; break;
        case 3: pen = x - d / 2; break;
        default: return 0;
    }
    for (size_t i = 0; i < s.size(); i++) pen = pen + instbuch(pen, y, s.substr(i, 1), size);
    return 0;
}

int textout(const std::string& s, int x, float y, int align, int size) {
    if (g_watcher) WatchStart(s, size);
    textqueue(s, x, y, align, size);
    outss();
    if (g_watcher) WatchEnd(s, size);
    return 0;
}

int activetextout(const std::string& s, int x, float y, int align, int size) {
    if (align == 1) {
        int d = textbreite(s, size);
        // The hover box is the text's width by 30 px down from y, tested only for left-aligned
        // text. Hovered text draws one font number lower.
        if (mx > x && mx < x + d && double(my) > double(y) && double(my) < double(y) + 30.0) {
            textout(s, x, y, align, size - 1);
            return fireleft == 1 ? 2 : 0;
        }
    }
    textout(s, x, y, align, size);
    return 0;
}

// Cells 4 and 8 are separators, so the count jumps from 3 to 5 and from 7 to 9. For example, 1234
// gives 5 cells, right to left: 4, 3, 2, separator, 1.
int numberslayout(int n, int x, int a, int eng, StripCell out[12]) {
    x = x - 14;
    int cells = 1;
    if (n > 9) cells = 2;
    if (n > 99) cells = 3;
    if (n > 999) cells = 5;
    if (n > 9999) cells = 6;
    if (n > 99999) cells = 7;
    if (n > 999999) cells = 9;
    if (n > 9999999) cells = 10;
    if (n > 99999999) cells = 11;
    int step = eng == 0 ? 10 : 8;
    // With align 1 the rightmost cell moves right by the whole width, so the number starts near x.
    // Align 3 moves it by half.
    if (a == 1) x = x + cells * step;
    if (a == 3) x = x + cells * (step / 2);
    // The decimal exponent of each cell slot; slots 4 and 8 are separators and never read it.
    static const int power[12] = {0, 0, 1, 2, 0, 3, 4, 5, 0, 6, 7, 8};
    for (int i = 1; i <= cells; i++) {
        int cw;
        if (i == 4 || i == 8) {
            cw = 10;
        } else {
            int p = 1;
            for (int k = 0; k < power[i]; k++) p = p * 10;
            cw = (n / p) % 10;
        }
        out[i] = {x, cw};
        x = x - step;
        // After slots 3, 4, 7 and 8 the step shrinks by 2, so each separator sits tighter between
        // its digits.
        if (i == 3 || i == 4 || i == 7 || i == 8) x = x + 2;
    }
    return cells;
}

namespace {

// Draws strip cells 1..count of digit strip g with their tops at y.
void DrawStrip(const StripCell* cells, int count, int y, int g) {
    if (g < 0 || g > 2) g = 0;
    std::string shown;  // the cells as text, for a watcher
    if (g_watcher) {
        // Built from the last cell down to the first so the text reads left to right, with cell 10
        // shown as '.' and 11 as ':'.
        for (int i = count; i >= 1; i--) shown += cells[i].cell < 10 ? char('0' + cells[i].cell) : cells[i].cell == 10 ? '.' : ':';
        WatchStart(shown, 10 + g);
    }
    for (int i = 1; i <= count; i++) {
        SetViewport(cells[i].left, y, 16, 30);
        // The strip holds 16-px cells side by side; shifting it left by 16 * cell shows that cell
        // in the 16x30 viewport.
        DrawImage(ddnumbers[g], double(cells[i].left - 16 * cells[i].cell), double(y), 0);
        if (g_watcher) g_placed.push_back({ddnumbers[g], cells[i].left, y, 16, 30, double(cells[i].left - 16 * cells[i].cell), double(y)});
    }
    SetViewport(0, 0, 1024, 768);
    if (g_watcher) WatchEnd(shown, 10 + g);
}

// Splits a play time in seconds into hours, minutes and seconds.
void SplitTime(int t, int& h, int& m, int& s) {
    // For example, 3725 s gives h = 1, m = 2, s = 5.
    s = t % 60;
    m = (t / 60) % 60;
    h = t / 3600;
}

}  // namespace

int numbersout(int n, int x, int y, int a, int g, int eng) {
    StripCell cells[12];
    int count = numberslayout(n, x, a, eng, cells);
    DrawStrip(cells, count, y, g);
    return 0;
}

int timelayout(int x, StripCell out[9]) {
    int t = 0;
    if (aktplayer >= 1 && aktplayer <= 15) t = playertime[aktplayer];  // no profile: 00:00:00
    if (t < 0) t = 0;
    int h, m, s;
    SplitTime(t, h, m, s);
    // The hours have only two cells, so times of 100 hours or more show 99:59:59.
    if (h >= 100) {  // the hours have two cells
        h = 99;
        m = 59;
        s = 59;
    }
    x = x + 22;
    // Slots 1..8, right to left: seconds, colon, minutes, colon, hours. The step is 8 px after
    // slots 2, 3, 5 and 6, which flank the colons, and 10 px elsewhere.
    const int cells[9] = {0, s % 10, s / 10, 11, m % 10, m / 10, 11, h % 10, h / 10};
    for (int i = 1; i <= 8; i++) {
        out[i] = {x, cells[i]};
        x = x - ((i == 2 || i == 3 || i == 5 || i == 6) ? 8 : 10);
    }
    return 8;
}

int drawtime(int x, int y, int g) {
    StripCell cells[9];
    int count = timelayout(x, cells);
    DrawStrip(cells, count, y, g);
    return 0;
}

std::string timetostr(int t) {
    int h, m, s;
    SplitTime(t, h, m, s);
    // Nothing is clamped here: 123 hours gives "12" then "3", so the string reads "123:...".
    return Str(h / 10) + Str(h % 10) + ":" + Str(m / 10) + Str(m % 10) + ":" + Str(s / 10) + Str(s % 10);
}

REG_TABLE_STRING(tt_text, 601);
REG_TABLE_INT(l, 10001);
REG_TABLE_INT(w, 10001);
REG_INT(maxunibuch);
REG_TABLE_INT(letterx1, 19, 10001);
REG_TABLE_INT(lettery1, 19, 10001);
REG_TABLE_INT(letterw, 19, 10001);
REG_TABLE_INT(letterh, 19, 10001);
REG_TABLE_INT(letterw2, 19, 10001);
REG_TABLE_INT(buch, 201);
REG_TABLE_INT(buchx, 201);
REG_TABLE_FLOAT(buchy, 201);
REG_TABLE_INT(buchf, 201);
REG_INT(bb);
REG_IMAGE(ddfont, 19);
REG_IMAGE(ddnumbers, 3);

}  // namespace marindel
