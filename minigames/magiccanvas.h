// The picture mini-games played as the tenth level of each stage.
#pragma once

namespace marindel {

extern int miniart;  // running picture game kind: 0 none, 1 painting, 2 tile swap, 3 jigsaw

// Per-profile picture game state [profile 1..15, tile or piece 1..100],
// kept in the profile files.
extern int mksx[17][101], mksy[17][101];   // tile target place, picture pixels
extern int mkx[17][101], mky[17][101];     // tile drawn position, picture pixels
extern int mklx[17][101], mkly[17][101];   // kept in the file, 0
extern int mkf[17][101];                   // tile hover glow 0..10
extern int mkm[17][101];                   // kept in the file, 0
extern int mkmarkrun[17][101];             // tile lift 0..6
extern int mkmarkdir[17][101];             // tile lift direction 0..2
extern int mklay[17][101];                 // 1 tile locked at home
extern int kachfumm[17], zweitfumm[17];    // first and second picked tile, 0 none
extern int px[17][101], py[17][101];       // jigsaw piece position, frame pixels
extern int pzx[17][101], pzy[17][101];     // jigsaw piece home offset
extern int pstat[17][101];                 // jigsaw piece state 0..4
extern int pz[17][101];                    // jigsaw stacking number
extern int prestx[17][101], presty[17][101];      // tray place position [place 1..100]
extern int prestsx[17][101], prestsx2[17][101];   // tray place x shown / hidden
extern int presthold[17][101];             // piece lying in the tray place, 0 none
extern int prestfumm[17][101];             // hover lift of the tray piece 0..5
extern int anzrest[17], anzpuz[17];        // tray places, pieces (0..100)
extern int puzhang[17];                    // piece in hand, 0 none
extern int pzzz[17];                       // last stacking number given out

int instmini(int w, int art, int diff);
int minigame();
int loadministuff();

}  // namespace marindel
