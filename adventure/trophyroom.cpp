// (Placeholder screen: comes with its own change.)
#include "adventure/trophyroom.h"

#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

int insttrophyroom() {
    show = trophyroom;
    fadein();
    return 0;
}

int showtrophyroom() { return 0; }
int trophycheck(int) { return 0; }
int loadtrophystuff() { return 0; }

}  // namespace marindel
