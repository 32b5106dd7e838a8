// The adventure map and the stage and level table.
// (Placeholder: the map screen comes later; the stage arithmetic is here.)
#include "adventure/map.h"

#include "adventure/playerstuff.h"
#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

int stagefinish[33];
int stagecount[33];
int zm3 = 1, zmj = 1, zsu = 1, zsp = 1;

int instleveltypes() { return 0; }

int whatstage() {
    if (aktplayer < 1 || aktplayer > 15) return 1;
    int s = 1;
    for (int i = 1; i <= 12; i++)
        if (stagefinish[i] < adlevel[aktplayer]) s++;
    if (s > 12) s = 12;
    return s;
}

int whatlevel() { return adlevel[aktplayer] - stagefinish[stage - 1]; }

int instadventuremap() {
    showalt = show;
    pause = -1;
    mouseok = 1;
    show = adventuremap;
    fadein();
    return 0;
}

int showadventuremap() { return 0; }
int loadmapstuff() { return 0; }

REG_TABLE_INT(stagefinish, 33);
REG_TABLE_INT(stagecount, 33);
REG_INT(zm3);
REG_INT(zmj);
REG_INT(zsu);
REG_INT(zsp);

}  // namespace marindel
