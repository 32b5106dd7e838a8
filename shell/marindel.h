// The main program: start-up, the 40 Hz main loop and the per-frame driver,
// input sampling with focus and pause, the display, and the settings file.
#pragma once

#include <string>

namespace marindel {

// ---- constants of the main program
constexpr int width = 1024, height = 768;   // the frame
constexpr int hwidth = 512, hheight = 384;  // its centre
constexpr int def = 9999;                   // makes the profile and best-time loaders write defaults
// screen ids (`show`)
constexpr int roka = -2, loadd = -1, menu = 0, singlemap = 11, game = 12, adventuremap = 13,
              storyintro = 14, storyoutro = 15, trophyroom = 16, pictureroom = 17;
constexpr int exxx = -999;                   // the quit target of a fade-out
constexpr int english = 0, deutsch = 1;      // `sprache`

// ---- start-up, main loop and frame dispatch
extern int close;        // 0 while running; 1 ends the main loop after this frame
extern int frame;        // frames since instmain, 1 during the first frame
extern int stage;        // current stage 1..12, recomputed every frame
extern int frametimer;   // 40 Hz timer handle
extern int timetimer;    // 1 Hz timer handle (play-time clock)
extern int sprache;      // language, always 0 at run time
extern std::string osname;  // operating-system name; nothing reads it
extern int show;         // current screen id (roka .. trophyroom)
extern int showalt;      // the screen the menu, level, map or trophy room came from

int Marindel();          // the main program; returns the exit code (0)
int instmain();
int doall();

// ---- input sampling, focus and pause
extern int mx, my;                   // pointer in frame pixels, 0..1023 / 0..767
extern int fireleft, fireright;      // presses since the previous sample, normally 0..1
extern int leftdown, rightdown;      // 1 while held
extern int leftdowncount;            // consecutive frames the left button is held
extern int enter, esc, space, f1, f2, f3, f4;  // 1 while the key is held
extern int mouseok;                  // 1 once the pointer is sampled (menu, map, trophy room)
extern int SuspendedEvent;           // 0 active, 1 focus lost (unhandled), 2 handled
extern int pause;                    // -1 running, 1 paused
extern int WindowHandle;             // non-zero once the display is open

int inputter();

// ---- display
extern int fullscreen;               // 1 full screen, 0 window (settings line 1)
int instgraphic();
int togglefullscreen();

// ---- settings file and per-user folder
extern std::string userpath;         // per-user folder, ends in "/"
extern int virginizer;               // 1 on a first run
extern int userpatherror;            // 1 when the fallback folder "data/saves/" is used
extern int aktmenubg;                // menu background number (settings line 6)

int findUserPath();                  // start-up step 7: choose userpath, set virginizer
int loadsettings();
int savesettings(int how);

// ---- saves that fail
extern int savefail;                 // how many save files' last write failed (0: everything saved)
// Ends a save of `file`: a failure is told on stderr with the reason (and
// as a floating message on the level screen) and counts in `savefail`
// until that file saves again. Returns 0.
int savenote(const std::string& file, bool ok);
// A save file found but not usable this run: one line on stderr.
void savefileproblem(const std::string& file, const std::string& what);

}  // namespace marindel
