// Player profiles: the per-profile tables, indexed by profile slot 1..15
// (slot 0 and 16 hold nothing), and their files "players<slot>.ppp".
#pragma once

#include <string>

namespace marindel {

extern int aktplayer;                 // active profile slot 1..15, -1 none (settings line 4)
extern int adventure;                 // 1 once the adventure is started or resumed

extern std::string player[17];        // profile names, "" = empty slot
extern int playerset[17], playerid[17], playerpoints[17];
extern int playergsolved[17][6];
extern int playertrials[17], playertrialsad[17], adload[17], adloadpoints[17], playertime[17],
    siscroll[17], adscroll[17], playerfinished[17], anzmoss[17], anzkaefer[17], anzitems[17];
extern int cellloadstone[17][501], cellloaddoor[17][501], cellloadmoss[17][501];
extern int itemloadx[17][501], itemloady[17][501], itemloada[17][501], itemloadkaefcol[17][501];
extern int playerpusoll[17][8], playerpu[17][8];   // power-ups 1..7 (1..4 used)
extern int siloadpoints[17], playerendlessrun[17], playerarrowrun[17], playertimesoll[17],
    playerhelp[17], adlevel[17], miniload[17], playersinglepoints[17], playernextlevel[17],
    playerskipfill[17], playerresumelevel[17], sigametype[17];
// Adventure champions, entries 1..15 by score, highest first (file "adchampions.ppp").
extern std::string adchamp[16];       // name
extern int adscore[16], adchlevel[16];// score (profile points), adventure level when entered
extern int rank;                      // place of the last entry, 0 none
extern int pof[17][23][7], pofserve[17][23][7];
extern int playerorderrun[17][23], playerorderrundir[17][23], playerorderprev[17][23],
    playerorderclient[17][23], playerorderpartner[17][23];
extern int playerordercount[17], playerordersolved[17];
extern int playerordercoin[17][23][7];
extern int playermoney[17], playermoneyaktlevel[17];
extern int ordx[17][23], ordy[17][23], ordsize[17][23], ordwait[17][23];
extern float pofx[23][7], pofy[23][7];
extern int entry[16];
extern int playertrophyrun[17][31];   // trophies 1..19: 0 not won
extern int gtgametype[17];            // move type 1 chains, 2 groups, 3 swaps
extern int mahjonggset[17], match3set[17], playersutip[17], playersufail[17];

// Profile files "players<slot>.ppp": 4101 integers of the slot, then the
// name length and the name's bytes.
int saveplayer(int slot);             // does nothing for a locked slot
// A slot whose file exists but could not be read at start: the file is left
// untouched and the slot is not offered for this run.
bool profileslotlocked(int slot);
// A profile is active: `aktplayer` names a slot 1..15. Nothing of the
// adventure (story, map, levels, pictures, trophies) runs without one.
bool profileactive();
int loadplayers(int how);             // how = 9999: first start, write 15 empty profiles first
int deleteplayer(int i);              // empty slot i
int deleteplayerfornewadventure(int i);  // restart slot i's adventure, keeping name and settings

// Profile manager and name entry
extern int eingabe;                   // characters of the name being typed, 0..12
extern int first;                     // 1 while the name entry was opened because no profile was active
extern int oldplayer;                 // slot active before the manager's New, -1 none
extern int nameerror;                 // name-rejected flag; always 0
int checkfirstplayer();               // no active profile: name a new one in the first free slot
int managerentries();                 // entry[1..15]: slots by points, highest first
int playerok();                       // prepares the typed name; 1 = accepted
int firstfreeslot();                  // lowest slot without a name, 0 none
int firstusedslot();                  // lowest slot with a name, 0 none
bool namechar(int c);                 // a code the name entry takes as a character

int checkchampions(int sp);           // enter the active profile after the story outro, save
int savechampions(int how);           // how = 9999 empties the table first
int loadchampions();

}  // namespace marindel
