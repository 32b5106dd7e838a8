// The text table, the glyph tables of the eight bitmap fonts, and text,
// number and time drawing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace marindel {

// ---- text table
extern std::string tt_text[601];   // index 0..600; 1..460 read from data/texts/codetexts.txt
constexpr int codetextcount = 460; // lines read from the text file
constexpr int unsavedtext = 459;   // floating message: a save failed
constexpr int quitunsavedtext = 460; // the quit question's second line while a save failed

int loadcodetexts();

// ---- glyph tables
constexpr int maxchar = 10000;     // highest character code the metric tables hold
constexpr int maxfont = 18;        // metric tables hold fonts 0..18; fonts 1..8 are installed
extern int l[10001];               // cell 1..428 -> its character code (0 for an empty cell)
extern int w[10001];               // cell 1..428 -> glyph width in px (0 for an empty cell)
extern int maxunibuch;             // number of cells, 428

// per-font metrics, indexed [font 0..18][character code 0..10000]
extern int letterx1[19][10001];    // window left in the sheet
extern int lettery1[19][10001];    // window top in the sheet
extern int letterw[19][10001];     // glyph picture width; the window shows letterw + 3
extern int letterh[19][10001];     // window height (the font's cell height)
extern int letterw2[19][10001];    // advance to the next pen position

extern Image ddfont[19];           // font sheets, slots 1..8
constexpr const char* fontsheet[9] = {"",                       // the sheet files of fonts 1..8
                                      "data/texts/font26.png",  "data/texts/font26b.png", "data/texts/font26c.png",
                                      "data/texts/font40.png",  "data/texts/font40b.png", "data/texts/font40c.png",
                                      "data/texts/font26d.png", "data/texts/font17.png"};
extern Image ddnumbers[3];         // digit strip, slot 1

// ---- glyph queue
constexpr int bbmax = 200;         // queue capacity
extern int buch[201];              // slots 1..200: queued character code, -1 free
extern int buchx[201];             // pen x in frame px
extern float buchy[201];           // window top in frame px
extern int buchf[201];             // font number, 0 in a free slot
extern int bb;                     // slot last taken, 0..200

int buchstaben_mister_earl();      // glyph table 1 (fonts 1-3, 7, 8)
int buchstaben_p22_sniplash();     // glyph table 2 (fonts 4-6)
int initfont(int nr, int dx, int dy);
int initfonts();                   // the metric tables of fonts 1-8, and an empty queue
int loadfonts();                   // initfonts, then the sheets and the digit strip
int schriftentod();
int buchtod(int i);

// ---- drawing
// align 1 starts at x, 2 ends at x, 3 centres on x; any other value draws nothing.
int textout(const std::string& s, int x, float y, int align, int size);
int textbreite(const std::string& s, int gr);
int breiten(const std::string& s, int gr);
int instbuch(int x, float y, const std::string& s, int gr);
int outss();
int activetextout(const std::string& s, int x, float y, int align, int size);
// Queues s as textout would (steps before drawing) and leaves the glyphs in the
// queue; the caller drains it with outss. Lets tests read the pen positions.
int textqueue(const std::string& s, int x, float y, int align, int size);

// Watching texts as they land on the frame (the harness measures how well
// each reads). The watcher is called with drawn = false before a text's
// first glyph is drawn and with drawn = true after its last one, then with
// every glyph drawn: its window on the frame and where the sheet's top-left
// corner went. `font` is 1..8, or 10 + g for digit strip g (numbersout and
// drawtime, `text` then holds the digits shown).
struct PlacedGlyph {
    Image sheet;
    int x, y, w, h;        // the window
    double sheetx, sheety; // the sheet's top-left corner
};
using TextWatcher = std::function<void(bool drawn, const std::string& text, int font, const std::vector<PlacedGlyph>& glyphs)>;
void SetTextWatcher(TextWatcher watcher);

int numbersout(int n, int x, int y, int a, int g, int eng);
// One cell of the digit strip placed on the frame: its left edge and the
// strip cell it shows (0-9 digits, 10 the separator, 11 the colon).
struct StripCell {
    int left;
    int cell;
};
// Where numbersout and drawtime put their cells, right to left in slots
// 1..count; returns count.
int numberslayout(int n, int x, int a, int eng, StripCell out[12]);
int timelayout(int x, StripCell out[9]);
int drawtime(int x, int y, int g);
std::string timetostr(int t);

}  // namespace marindel
