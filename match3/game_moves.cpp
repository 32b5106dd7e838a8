// Moves, hints, the swap animation, the re-roll wave and the removal of a
// selection. (Placeholder: the board rests until these arrive.)
#include "match3/game.h"

namespace marindel {

int make_chains() { return 0; }
int make_groups() { return 0; }
int make_swaps() { return 0; }
int gt1_gt2_tipp() { return 0; }
int gt3_tipp() { return 0; }
int gt3swappen() { return 0; }
int gt1_gt2_gt3_swapping() { return 0; }
int remove_items() { return 0; }
int drawgt3partner() { return 0; }

}  // namespace marindel
