// The main menu and the pop-up layer that lies over every screen.
#pragma once

#include "platform/platform.h"

namespace marindel {

// pop-up ids (`ingameshow`)
constexpr int popquit = 99, popoptions = 100, popcredits = 101, popmanager = 103, popnewplayer = 105,
              popdeleteplayer = 106, popresume = 107, popbgshowend = 110, popchamp = 111,
              popadventurehelp = 112, popingame = 298, poptrophyhelp = 430, poptrophywin = 431,
              popnewgame = 432, popminiintro = 445, popminioutro = 446, popinstructions = 447,
              popleveloutro = 448, popskip = 550, popstage = 551, poppicturehelp = 552,
              popskipfull = 553, popstoneset = 554;

extern int ingameshow;        // id of the open pop-up, 0 none
extern int ingame;            // fade step of the open pop-up 0..16
extern int ingamedir;         // 1 opening, 2 closing
extern int layer;             // 1 the screen, 2 an open pop-up
extern int soundbuttonhold;   // options slider drag flags
extern int musikbuttonhold;

extern Image ddbutt[50];      // slot 25: slider knob
extern Image ddbutt2[11];     // captioned rectangular button faces
extern Image ddbutt3[11];     // bobbing button faces
extern int sx[7], sy[7];      // menu table, slots 1..6
extern float sb[7];

int instmenu();
int showmenu();
int loadmenustuff();
int pop(int w);
int showingamemenu();
int showquit();
int showplaceholder();
int showtrophywin();   // pop-up 431, the trophy won
int submarine_lights();

}  // namespace marindel
