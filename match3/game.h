// The match-three level screen: its start and per-frame driver, the level
// files and the board set-up, gravity, item choice, board drawing and
// points, and the tables of the whole match-three game.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

// ---- level kinds (`leveltype`)
constexpr int match3 = 1, mahjongg = 2, sudoku = 3, swappuzzle = 4, puzzle = 5;

// ---- tables of the match-three game (sizes include slot 0)
extern Image ddgl[10], ddglo[10], dddirt[10];   // glow, glow-outline and dirt pictures 1..9
extern Image ddglowstarcolor[11];               // coloured glow stars 1..9
extern Image dddemandfield[7];                  // order demand fields 1..3
extern Image dditem[5][30];                     // item pictures [set 1, kind 1..18]
extern Image ddcellarrow[7];                    // chain arrows 1 right, 2 left, 3 down, 4 up
extern Image ddpuholder[5], ddpuholderoff[5], ddpuholderglow[5];  // power-up holders 1..4
extern Image ddcolordrop[10];                   // colour drops 1..9
extern Image ddcellborder[31];                  // cell border pieces 1..24
extern Image ddorderbubble[11];                 // order bubbles for 1..3 items
extern int matchcount[31];                      // 1..30
extern int pupop[5];                            // power-ups 1..4
extern int hla[502];                            // level file read buffer, value + 1, slots 1..300
// level previews [level file 1..108, cell or item slot 1..200]
extern int preview_cellx[201][501], preview_celly[201][501], preview_cella[201][501],
    preview_cellmoss[201][501], preview_cellbug[201][501], preview_cellstone[201][501],
    preview_celldoor[201][501], preview_cellbord[201][501], preview_itemx[201][501],
    preview_itemy[201][501], preview_itema[201][501], preview_itemkaefcol[201][501];
// cells, slots 1..500 (a board uses 1..200)
extern int cellx[501], celly[501];   // pixel centre, 48 i - 20 / 48 j - 20
extern int cella[501];               // > 0 the cell exists
extern int cellmoss[501];            // 1 moss on the cell
extern int cellglow[501];            // flash counter: 9 hover, 18 glow sweep
extern int cellfumm[501];            // selection mark 0..5
extern int cellri[501];              // arrow 0 none, 1 right, 2 left, 3 down, 4 up
extern int cellitem[501];            // item resting on the cell, 0 none
extern int cellbug[501];             // 1 a pearl starts here
extern int cellstone[501];           // 1 stone on the cell
extern int celldoor[501];            // 1 door on the cell
extern int cellbord[501];            // border piece 0..24
// items, slots 1..500 (items only ever in 1..150)
extern int itemtipp[501];            // hint wobble phase 0..71
extern int itemx[501], itemy[501];   // pixel position
extern int itema[501];               // kind: 0 free, 1..5, 6 pearl, 7 stone, 10 bomb, 12 mushroom, 18 door, 999 floor
extern int itemf[501];               // 1 falling
extern int itemglow[501];
extern int itemcell[501];            // cell the item rests on, 0 none
extern int itemkaefcol[501];         // pearl colour 1..4, -1 none
extern int itemalter[501];           // fade-in age 0..20
extern int itemfalldynamic[501];     // -1 falling, 6..0 landing bounce
extern int itemrumble[501];          // shake strength 0..30
extern int itemnew[501];             // stone or door: items released when it goes
extern int itembef[501];             // 1 in the current selection
extern int itembombspreng[501];      // 1 this bomb has gone off
extern int fummpipe[201];            // the selection, positions 1..200 holding item slots
extern int puenabled[5];             // power-ups 1..4: 1 available
extern float pux[5], puy[5];         // holder centres
extern int puglow[5], purun[5], putarget[5], pusollschlafen[5];
extern int levelzeiger[201];         // levels 1..120: number within its kind (level file 1..108)
extern int leveltype[201];           // levels 1..120: 1 match3, 4 swappuzzle

// ---- level state
extern int level;         // adventure level being played 1..120
extern int winrun;        // win sequence phase, 0 while the level is played
extern int gamerun;       // frames of the running level
extern int loserun;       // 0 during every level
extern int maxitem;       // upper bound of the item loops, 150
extern int alevel;        // level number within its stage
extern int showlevel;     // `level` copied at level start
extern float globalph;    // board opacity 0..1 of this frame
extern int wholeglow;     // x of the moss glow sweep
extern int stonesoundx, doorsoundx, mosssoundx;  // deferred sound positions, -1 none
extern int omax;          // orders to serve to win
extern int maxorderplaces;// highest order slot in use
extern int bugcount;      // pearls on the board
extern int mosscount;     // moss cells, recounted every drawn frame
extern int mossda;        // the same count, read by the moss power-up
extern int points;        // score of the level being played
extern int geholfen;      // 1 once the no-move help was given
extern int sprengpilzrun; // 1 while a mushroom blast was alive in the last effect pass
extern int inruhe;        // 1 the board is at rest
extern int purunning;     // 1 while a power-up is armed or firing
extern int swapping;      // radius of the re-roll wave, 0 none
extern int nixdo;         // idle frames for the hints
extern int zugpointer;    // hint move found, 0 none
extern int hairun;        // moss power-up animation counter
extern int tomap;         // 0 on a picture level
extern int abwahl;        // 1 a selection waits for removal
extern int fummcount, fummcol, letztfumm, erstfumm;
extern int gt3partner1, gt3partner2, gt3swap, gt3swapdir, gt3partner1fumm, gt3partner2fumm;
extern int gt3swaplx1, gt3swaply1, gt3swaplx2, gt3swaply2;

// ---- pictures of the level screen
extern Image ddgamebg1;           // background of the current stage
extern Image ddgameuimatch3;      // upper heads-up frame, centred at (512, 44)
extern Image ddgameuidownmatch3;  // lower heads-up frame, centred at (512, 726)
extern Image ddpuzzleframe;       // frame around the picture game
extern Image ddpofbubble;         // bubble of one wanted item
extern Image ddcell, ddmoss, ddcellmask, ddcellmark;
extern Image ddlogoglow;          // glow under pearls, bombs and mushrooms

// ---- level screen
// A picture with its handle at its centre (empty when the file is missing).
inline Image loadimagemid(const std::string& path) {
    Image img = LoadImage(path);
    MidHandleImage(img);
    return img;
}
int loadmatch3stuff();
int load_for_preview_match3();
int instpreviewcell(int l, int x, int y, int a, int moss, int kaefer, int stone, int door);
int instpreviewitem(int l, int x, int y, int a);
int draw_preview_match3(int l, int mapl);
int instgame();
int showgame();
int drawadventurebg();

// ---- level files and board set-up
std::string levelfilename(int n);   // "data/levelz/m3/lvlaNNN.lvl"
void readlevelfile(int n);          // the 300 codes of level file n into hla[1..300]
int preparelevelmatch3();
int instcell(int x, int y, int a, int moss, int kaefer, int stone, int door);
int institem(int x, int y, int a, int fall);
int savedboardvalid(int slot);      // 1 when the profile's saved board can be restored
bool savedordersvalid(int slot);    // the saved orders could have been left by a level of omax orders
constexpr int maxordwait = 100000000;  // frames an order may have waited (about 29 days of play)
void makeno3groups();

// ---- gravity, item choice, drawing and points
int item_slide();
int itemauswahl(int orderitems);
int zyklusitem(int a);
int drawcells();
int drawitems();
int incpoints(int x, int y, int p);

// ---- moves, hints and removal (their own module)
int make_chains();
int make_groups();
int make_swaps();
int gt1_gt2_tipp();
int gt3_tipp();
int gt3swappen();
int gt1_gt2_gt3_swapping();
int remove_items();
int drawgt3partner();

// ---- orders, power-ups, win sequence, level texts and buttons
int instorder(int x, int y, int size, int sollon);
int ordercheck(int x, int y, int a);
int draworders();
int drawpu();
int managepus(int i);   // holder i (1..4): draw it and step its meter
int drawpu1();          // targeted shot
int drawpu2();          // re-roll wave
int drawpu3();          // moss sweep
int drawpu4();          // bomb shot
int makewin();
int playsign();
int drawgamebuttons();
int drawleveltexts();
// The heads-up lines drawleveltexts writes: "<stage name> - Level <n>" for a
// board level, "<stage name> - <picture title>" for the picture level, and
// the orders still to serve (never below 0).
std::string leveltitle(int lvl, int numberinstage);
std::string picturetitle(int lvl);
int ordersleft();

}  // namespace marindel
