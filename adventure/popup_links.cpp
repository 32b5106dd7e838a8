// Stand-ins for pop-up bodies that other modules supply (the rules pages,
// the stage pop-up of the map, the picture game's intro and outro). Each is
// weak: the module's own body takes its place as soon as it is linked in.
// Until then the pop-up closes on a click, Enter or Escape, so the screen
// below never waits for a body that is not there.
#include "adventure/menu.h"

#define WEAK __attribute__((weak))

namespace marindel {

WEAK int showinstructions() { return showplaceholder(); }
WEAK int showmapstage() { return showplaceholder(); }
WEAK int showminiintro() { return showplaceholder(); }
WEAK int showminioutro() { return showplaceholder(); }

}  // namespace marindel
