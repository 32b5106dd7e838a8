// The adventure map and the stage and level table.
// (Placeholder: the map screen comes later; the stage arithmetic is here.)
#include "adventure/map.h"

#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

int stagefinish[33];
int stagecount[33];
int zm3 = 1, zmj = 1, zsu = 1, zsp = 1;
float mapsigny = 0.0f;

int instleveltypes() {
    stagecount[0] = 0;
    for (int s = 1; s <= 13; s++) stagecount[s] = 10;
    stagefinish[0] = 0;
    stagefinish[1] = stagecount[1];
    for (int s = 2; s <= 13; s++) stagefinish[s] = stagecount[s] + stagefinish[s - 1];
    for (int l = 1; l <= 120; l++) {
        leveltype[l] = match3;
        if (l % 10 == 0) leveltype[l] = swappuzzle;
    }
    for (int l = 1; l <= 120; l++) {
        int* z = nullptr;
        switch (leveltype[l]) {
            case match3: z = &zm3; break;
            case mahjongg: z = &zmj; break;
            case sudoku: z = &zsu; break;
            case swappuzzle: z = &zsp; break;
            default: break;
        }
        if (z) levelzeiger[l] = (*z)++;
    }
    return 0;
}

int whatstage() {
    if (aktplayer < 1 || aktplayer > 15) return 1;
    int r = 1;
    for (int i = 1; i <= 12; i++)
        if (adlevel[aktplayer] > stagefinish[i]) r = i + 1;
    if (r < 1) r = 1;
    if (r > 12) r = 12;
    return r;
}

int whatlevel() {
    int s = stage < 1 ? 1 : (stage > 13 ? 13 : stage);
    return adlevel[aktplayer] - stagefinish[s - 1];
}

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
REG_FLOAT(mapsigny);

}  // namespace marindel
