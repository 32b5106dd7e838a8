// The adventure map, its stage pop-up and the stage and level table.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

extern int stagefinish[33];   // last level of each stage 1..12: 10, 20, .., 120
extern int stagecount[33];    // levels per stage 1..12: 10
extern int zm3, zmj, zsu, zsp; // running level counters by type, start 1
extern float mapsigny;         // y of the level title sign
extern int maprun;             // frames since the map (or the trophy room) was entered
extern int showprogress;       // 1: the newest segment of the current stage grows on this visit
extern int mapscrolly;         // vertical offset of the sign grid, 430
extern int mapx[13], mapy[13]; // centres of stage signs 1..12
extern int seite;              // stage of the open stage pop-up (also the credits page)
extern int leveltouch[221];    // hover growth 0..10 of each level button, by level
extern Image ddmapbg;          // map background, top-left
extern Image ddmapui;          // map frame, top-left
extern Image ddmapperg;        // overlay on every sign, centred
extern Image ddmappopup2;      // stage pop-up panel, centred
extern Image ddstagemap;       // level strip of the stage pop-up, centred
extern Image ddmapempty[13], ddmapfull[13];  // stage signs 1..12, centred
extern Image ddstagesign[21];  // stage pictures 1..12, centred
extern Image ddmaps[11];       // level buttons by level type (1, 4), centred

int instleveltypes();
int whatstage();
int whatlevel();
int instadventuremap();
int showadventuremap();
int loadmapstuff();
int showmapstage();            // body of the stage pop-up
int mapzyklusitem(int l, int a);

// Pieces of the map and its pop-up, shared with the trophy room and tests.
void ambientlife();                      // fish entering from both sides
void risingbubbles();                    // now and then three bubbles from the floor
int stagedone(int i, int next);          // won levels of stage i, 11 when finished
int stagefilledge(int i, int next);      // right edge of the filled part of sign i
bool stagepulses(int i, int next);       // sign i pulses as the stage of the next level
std::string maptitle(int next);          // the title line
bool stagebuttonhovered(int k, int x, int y);  // level button k (1..10) under the pointer
std::string besttimeline(int l);         // best-time line of level l

}  // namespace marindel
