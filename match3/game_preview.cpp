// The level previews of the adventure map. (Placeholder.)
#include "match3/game.h"

namespace marindel {

int load_for_preview_match3() { return 0; }

}  // namespace marindel
