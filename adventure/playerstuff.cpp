// Player profiles. (Placeholder: profiles are neither written nor read
// until the profile files arrive.)
#include "adventure/playerstuff.h"

#include "platform/registry.h"

namespace marindel {

int aktplayer = 0;
int adventure = 0;
std::string player[17];
int playerset[17], playerid[17], playerpoints[17];
int playergsolved[17][6];
int playertrials[17], playertrialsad[17], adload[17], adloadpoints[17], playertime[17], siscroll[17],
    adscroll[17], playerfinished[17], anzmoss[17], anzkaefer[17], anzitems[17];
int cellloadstone[17][501], cellloaddoor[17][501], cellloadmoss[17][501];
int itemloadx[17][501], itemloady[17][501], itemloada[17][501], itemloadkaefcol[17][501];
int playerpusoll[17][8], playerpu[17][8];
int siloadpoints[17], playerendlessrun[17], playerarrowrun[17], playertimesoll[17], playerhelp[17],
    adlevel[17], miniload[17], playersinglepoints[17], playernextlevel[17], playerskipfill[17],
    playerresumelevel[17], sigametype[17];
std::string adchamp[16];
int adscore[16], adchlevel[16];
int pof[17][23][7], pofserve[17][23][7];
int playerorderrun[17][23], playerorderrundir[17][23], playerorderprev[17][23], playerorderclient[17][23],
    playerorderpartner[17][23];
int playerordercount[17], playerordersolved[17];
int playerordercoin[17][23][7];
int playermoney[17], playermoneyaktlevel[17];
int ordx[17][23], ordy[17][23], ordsize[17][23], ordwait[17][23];
float pofx[23][7], pofy[23][7];
int entry[16];
int playertrophyrun[17][31];
int gtgametype[17];
int mahjonggset[17], match3set[17], playersutip[17], playersufail[17];

int saveplayer(int) { return 0; }
int loadplayers(int) { return 0; }
int deleteplayer(int) { return 0; }
int deleteplayerfornewadventure(int) { return 0; }

REG_INT(aktplayer);
REG_INT(adventure);
REG_TABLE_STRING(player, 17);
REG_TABLE_INT(playerpoints, 17);
REG_TABLE_INT(playertime, 17);
REG_TABLE_INT(adlevel, 17);
REG_TABLE_INT(playernextlevel, 17);
REG_TABLE_INT(gtgametype, 17);
REG_TABLE_INT(adload, 17);
REG_TABLE_INT(anzitems, 17);
REG_TABLE_INT(anzmoss, 17);
REG_TABLE_INT(anzkaefer, 17);
REG_TABLE_INT(playerordercount, 17);
REG_TABLE_INT(ordsize, 17, 23);
REG_TABLE_INT(ordx, 17, 23);
REG_TABLE_INT(ordy, 17, 23);
REG_TABLE_INT(ordwait, 17, 23);
REG_TABLE_INT(pof, 17, 23, 7);
REG_TABLE_INT(pofserve, 17, 23, 7);
REG_TABLE_INT(playerorderclient, 17, 23);
REG_TABLE_INT(playerorderprev, 17, 23);
REG_TABLE_FLOAT(pofx, 23, 7);
REG_TABLE_FLOAT(pofy, 23, 7);
REG_TABLE_INT(playertrophyrun, 17, 31);
REG_TABLE_INT(playerpusoll, 17, 8);
REG_TABLE_INT(playerpu, 17, 8);

}  // namespace marindel
