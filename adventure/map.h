// The adventure map and the stage and level table.
#pragma once

namespace marindel {

extern int stagefinish[33];   // last level of each stage 1..12: 10, 20, .., 120
extern int stagecount[33];    // levels per stage 1..12: 10
extern int zm3, zmj, zsu, zsp; // running level counters by type, start 1
extern float mapsigny;         // y of the level title sign

int instleveltypes();
int whatstage();
int whatlevel();
int instadventuremap();
int showadventuremap();
int loadmapstuff();

}  // namespace marindel
