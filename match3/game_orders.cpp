// Customer orders. (Placeholder: an order place only takes its slot, size
// and position until the orders arrive.)
#include "adventure/playerstuff.h"
#include "match3/game.h"

namespace marindel {

int instorder(int x, int y, int size, int sollon) {
    int on = sollon;
    if (on == 0) {
        on = 1;
        while (on < 22 && ordsize[aktplayer][on] != 0) on++;
    }
    ordsize[aktplayer][on] = size;
    ordx[aktplayer][on] = x;
    ordy[aktplayer][on] = y;
    if (on > maxorderplaces) maxorderplaces = on;
    return 0;
}

int ordercheck(int, int, int) { return 0; }
int draworders() { return 0; }

}  // namespace marindel
