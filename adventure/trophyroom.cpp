// The trophy room (placeholder screen: comes with its own change) and the
// awarding of trophies.
#include "adventure/trophyroom.h"

#include "adventure/gamestuff.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "platform/registry.h"
#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

Image ddtrophybg, ddtrophyframe, ddtrophypopup;
Image ddtrophy[21];

int insttrophyroom() {
    show = trophyroom;
    fadein();
    return 0;
}

int showtrophyroom() { return 0; }

int trophycheck(int n) {
    if (aktplayer < 1 || aktplayer > 15 || n < 1 || n > 30) return 0;
    int* s = playertrophyrun[aktplayer];
    // the first award on levels 1, 4 and 32 is that level's own trophy
    if (s[3] == 0 && level == 1) n = 3;
    if (s[14] == 0 && level == 4) n = 14;
    if (s[13] == 0 && level == 32) n = 13;
    if (s[n] == 0 && trophywin == 0) {
        trophywin = n;
        s[n] = 1;
    }
    return 0;
}

int loadtrophystuff() {
    ddtrophybg = LoadImage("data/trophies/trophyroombg.jpg");
    ddtrophyframe = LoadImage("data/trophies/trophyframe.png");
    ddtrophypopup = loadimagemid("data/trophies/trophypopup.png");
    for (int n = 1; n <= 19; n++) ddtrophy[n] = loadimagemid("data/trophies/t" + Str(n) + ".png");
    return 0;
}

REG_IMAGE(ddtrophybg);
REG_IMAGE(ddtrophyframe);
REG_IMAGE(ddtrophypopup);
REG_IMAGE(ddtrophy, 21);

}  // namespace marindel
