// The picture mini-games. (Placeholder: comes with its own change.)
#include "minigames/magiccanvas.h"

#include "platform/registry.h"

namespace marindel {

int miniart = 0;

int instmini(int, int, int) { return 0; }
int minigame() { return 0; }
int loadministuff() { return 0; }

REG_INT(miniart);

}  // namespace marindel
