// The win sequence and the level start sign. (Placeholder.)
#include "match3/game.h"

namespace marindel {

int makewin() { return 0; }
int playsign() { return 0; }

}  // namespace marindel
