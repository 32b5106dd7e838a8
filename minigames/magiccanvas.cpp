// The picture mini-games. (Placeholder: comes with its own change.)
#include "minigames/magiccanvas.h"

#include "platform/registry.h"

namespace marindel {

int miniart = 0;
int mksx[17][101], mksy[17][101], mkx[17][101], mky[17][101], mklx[17][101], mkly[17][101];
int mkf[17][101], mkm[17][101], mkmarkrun[17][101], mkmarkdir[17][101], mklay[17][101];
int kachfumm[17], zweitfumm[17];
int px[17][101], py[17][101], pzx[17][101], pzy[17][101], pstat[17][101], pz[17][101];
int prestx[17][101], presty[17][101], prestsx[17][101], prestsx2[17][101], presthold[17][101], prestfumm[17][101];
int anzrest[17], anzpuz[17], puzhang[17], pzzz[17];

int instmini(int, int, int) { return 0; }
int minigame() { return 0; }
int loadministuff() { return 0; }

REG_INT(miniart);
REG_TABLE_INT(kachfumm, 17);
REG_TABLE_INT(zweitfumm, 17);
REG_TABLE_INT(anzpuz, 17);
REG_TABLE_INT(puzhang, 17);

}  // namespace marindel
