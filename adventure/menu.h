// The main menu and the pop-up layer that lies over every screen.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

// pop-up ids (`ingameshow`)
constexpr int popquit = 99, popoptions = 100, popcredits = 101, popmanager = 103, popnewplayer = 105,
              popdeleteplayer = 106, popresume = 107, popbgshowend = 110, popchamp = 111,
              popadventurehelp = 112, popingame = 298, poptrophyhelp = 430, poptrophywin = 431,
              popnewgame = 432, popminiintro = 445, popminioutro = 446, popinstructions = 447,
              popleveloutro = 448, popskip = 550, popstage = 551, poppicturehelp = 552,
              popskipfull = 553, popstoneset = 554;
// declared with the others; no body and nothing opens them
constexpr int pophelp = 102, popscores = 104, popmap = 108, popsinglehelp = 109, popresumesi = 113;

extern int ingameshow;        // id of the open pop-up, 0 none
extern int ingame;            // fade step of the open pop-up 0..16
extern int ingamedir;         // 1 opening, 2 closing
extern int layer;             // 1 the screen, 2 an open pop-up
extern int soundbuttonhold;   // options slider drag flags
extern int musikbuttonhold;
extern int namingslot;        // slot whose name entry (105) is open and unconfirmed, 0 none

extern Image ddbutt[50];      // slot 25: slider knob
extern Image ddbutt2[11];     // captioned rectangular button faces
extern Image ddbutt3[11];     // bobbing button faces
extern int sx[7], sy[7];      // menu table, slots 1..6
extern float sb[7];           // slot 6: opacity of the play button and the welcome line
extern int menurun;           // frames since the menu was entered
extern int trophywinsave;     // trophy the trophy pop-up shows
extern int ingameautohelp;    // set by showlevelhelp; nothing reads it
// champions list, rows 1..16
extern std::string champ[17];
extern int champl[17], champp[17];

// One pop-up body and the id it answers to.
struct PopupBody {
    int id;
    int (*body)();
};
extern const PopupBody popupbodies[23];

int instmenu();
int showmenu();
int drawelcome(int x, int y);
int openmanager();
int loadmenustuff();
int pop(int w);
int showingamemenu();
int submarine_lights();
int submarine_lights2(int x, int y);
int submarine_lights3(float x, float y);

// game-flow dialogs
int showquit();        // 99
int resumegame();      // 107
int newgame();         // 432
int showingamem();     // 298
int showtrophywin();   // 431
int showleveloutro();  // 448
int showskip();        // 550
int showskipfull();    // 553
int showbgend();       // 110
int showlevelhelp();
// options, help pages, credits, stone sets, champions
int ingameoptions();   // 100
int credits();         // 101
int adventurehelp();   // 112
int showtrophyhelp();  // 430
int showpicturehelp(); // 552
int showstoneset();    // 554
int sortchamps();
int champions();       // 111
// profiles (playerstuff)
int manager();         // 103
int newplayer();       // 105
int delplayer();       // 106
// bodies other modules supply
int showinstructions();  // 447
int showmapstage();      // 551
int showminiintro();     // 445
int showminioutro();     // 446

}  // namespace marindel
