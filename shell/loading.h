// The splash pages shown at start-up and the loading screen that follows
// them, with the pictures they load.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

// ---- pictures loaded at start-up (loadload)
extern Image ddcursor;       // the game's own pointer, centred
extern Image ddlogo;         // title logo "data/UI/logo3.png", centred; drawn here and by the menu
extern Image ddtitelbg1;     // menu background by progress (reload_menu_BG), top-left handle
extern Image ddloadbg1;      // loading background, top-left handle
extern Image ddloaduidown;   // the load bar's backing, centred
extern Image ddloadbar;      // the empty load bar, centred
extern Image ddloadfill;     // the load bar's filling, centred
extern Image ddlogoglow;     // round glow sprite shared by several screens, centred
extern Image ddrays;         // large light rays, centred
extern Image ddrays2;        // small ray star, centred
extern Image ddmenufish[5];  // slots 1..4; left empty, nothing draws them

// ---- splash pages (screen -2)
extern std::string logopath[7];  // page picture under "data/branding/", file pages 1..6
extern int introframes[7];       // page time in frames, file pages 1..6 (0 = no time)
extern int introposi[7];         // page number of each file page 1..6
extern int introskip[7];         // 1 when file page 1..6 may be skipped
extern Image introimage[7];      // pictures of the shown pages 1..intropages, centred
extern int intropageslot[7];     // file page (1..6) of each shown page 1..intropages
extern int intropages;           // pages to show, 0..6
extern int intropage;            // shown page on screen, from 1
extern int introrun;             // frames the current page has been shown, from 1

// ---- loading screen (screen -1)
extern int loadrun;              // frame of the loading screen, 0 after instload, 1..430
extern int loadbary;             // y of the load bar, 1068 after instload
extern float logox, logoy, logosc, logor;  // title logo position, scale, rotation (menu goes on)
extern float figurx[5], figury[5];         // figure records 1..4 (nothing draws them)
extern int figurr[5], figurani[5];         // figure gates and phases 1..4; figurani[1] wobbles the logo
extern int zr;                   // counts frames after 215; read by the menu
extern int logoglowani;          // reset by instload; nothing reads it
extern float loadwaspx, loadwaspy;  // eased from frame 380 on; the menu continues them
extern int cheatenabled;         // 1 once F3 was held on a splash page or the loading screen

// One step of the loading schedule: the loader runs in frame `frame`.
struct LoadStep {
    int frame;
    int (*step)();
};
extern LoadStep loadschedule[11];  // steps 0..9 in order of running; slot 10 ends the table

int loadload();
// The data files the splash pages and the loading screen cannot do
// without (configuration, text table, fonts, loading-screen pictures).
std::vector<std::string> firstscreenfiles();
// Start-up: without one of them the game says so (stderr and a message
// box naming the data folder) and ends with exit code 1.
int checkfirstscreenfiles();
// The pictures the loading steps load, in their order (decoded ahead).
std::vector<std::string> loadsteppictures();
int reload_menu_BG();
std::string menubgpath();    // the menu background reload_menu_BG loads
int readintrosettings();
int instroka(int w);
int showroka();
int instload();
int showload();

// Values of the loading screen at frame n (1..430).
double loadbgalpha(int n);   // opacity of the loading background and rays
double loadlogoalpha(int n); // opacity of the title logo (clamped when drawn)
int loadfilledge(int n);     // right edge hx of the bar's filling

}  // namespace marindel
