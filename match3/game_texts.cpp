// The level's heads-up texts and buttons. (Placeholder.)
#include "match3/game.h"

namespace marindel {

int drawgamebuttons() { return 0; }
int drawleveltexts() { return 0; }

}  // namespace marindel
