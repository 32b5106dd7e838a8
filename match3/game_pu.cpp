// The power-up holders and the four power-ups. (Placeholder.)
#include "match3/game.h"

namespace marindel {

int drawpu() { return 0; }

}  // namespace marindel
