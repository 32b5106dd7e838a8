// The bot on a picture level: it confirms the intro and outro pop-ups and
// solves the tile swap by clicks, one exchange at a time: a tile away from
// home, then the tile lying on that tile's home place (also for a first pick
// kept by a resumed game).
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "match3/game.h"
#include "minigames/magiccanvas.h"
#include "platform/platform.h"
#include "shell/marindel.h"
#include "tools/harness.h"

using namespace marindel;

namespace harness {

namespace {

bool down = false;
int partner = 0;  // the second tile of the exchange under way

void clickat(int x, int y) {
    InjectMouseMove(x, y);
    InjectMouseButton(1, true);
    down = true;
}

void clicktile(int p, int t) { clickat(pox + mkx[p][t] + kachw / 2, poy + mky[p][t] + kachh / 2); }

// No tile lifted, travelling or lowering.
bool atrest(int p, int n) {
    if (zweitfumm[p] != 0 || kachfumm[p] != 0) return false;
    for (int t = 1; t <= n; t++)
        if (mkmarkrun[p][t] != 0 || mkx[p][t] != mksx[p][t] || mky[p][t] != mksy[p][t]) return false;
    return true;
}

}  // namespace

bool BotPictureLevel() { return show == game && level >= 1 && level <= 200 && leveltype[level] != match3; }

void BotPictureFrame() {
    int p = aktplayer;
    if (p < 1 || p > 15) return;
    if (down) {
        InjectMouseButton(1, false);
        down = false;
        return;
    }
    if (marindel::pause != -1) return;
    bool popup = (ingameshow == popminiintro || ingameshow == popminioutro) && ingame == 16 && ingamedir == 1;
    if (popup) {
        clickat(512, 570);
        return;
    }
    if (miniart != miniswap || winrun <= 580 || winrun >= 891 || ingame != 0 || gamerun <= 140) return;
    int n = xcount * ycount;
    if (partner > 0 && kachfumm[p] > 0 && zweitfumm[p] == 0) {
        clicktile(p, partner);
        partner = 0;
        return;
    }
    // a pick resumed from a saved game: exchange it with the tile lying on
    // its home, or put it back when none does
    int f = kachfumm[p];
    if (partner == 0 && f > 0 && zweitfumm[p] == 0 && mkmarkdir[p][f] == 1 && mkmarkrun[p][f] < 6) {
        int o = f;
        for (int t = 1; t <= n; t++)
            if (t != f && mkx[p][t] == mkrx[f] && mky[p][t] == mkry[f]) o = t;
        clicktile(p, o);
        return;
    }
    if (!atrest(p, n)) return;
    for (int t = 1; t <= n; t++) {
        if (mklay[p][t] != 0 || (mkx[p][t] == mkrx[t] && mky[p][t] == mkry[t])) continue;
        for (int o = 1; o <= n; o++)
            if (o != t && mkx[p][o] == mkrx[t] && mky[p][o] == mkry[t]) {
                clicktile(p, t);
                partner = o;  // clicked once the first tile is picked
                return;
            }
    }
}

}  // namespace harness
