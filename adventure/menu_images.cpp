// The pictures of the main menu and the pop-ups. (Placeholder.)
#include "adventure/menu.h"

namespace marindel {

int loadmenustuff() { return 0; }

}  // namespace marindel
