// Shared game pictures, best times, trophies and the play-time counter.
// (Placeholder: only the pause overlay's picture is loaded so far.)
#include "adventure/gamestuff.h"

#include "platform/registry.h"

namespace marindel {

Image ddblack;
int besttime[201];
std::string besttimename[201];
int trophywin = 0;
int oldticks = 0;

int loadgamestuff() {
    ddblack = LoadImage("data/bg/black2.png");
    MidHandleImage(ddblack);
    return 0;
}

int loadbesttimes(int) { return 0; }
int savebesttimes() { return 0; }
int inctime() { return 0; }

REG_INT(trophywin);
REG_INT(oldticks);

}  // namespace marindel
