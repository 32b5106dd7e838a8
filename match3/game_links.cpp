// Weak stand-ins for services of modules that are still being built; a
// module's own definition takes their place when it is linked in.
#include "match3/game_links.h"

#define WEAK __attribute__((weak))

namespace marindel {

WEAK int trophywinsave = 0;

}  // namespace marindel
