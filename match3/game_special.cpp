// Special items: moss, stones, doors, bombs and mushrooms. (Placeholder:
// the rules come with the moves.)
#include "match3/game.h"
#include "match3/game_play.h"
#include "platform/registry.h"

namespace marindel {

int doorcheck = 0;

int mosscheck(int) { return 0; }
int mosscheckpu3(int) { return 0; }
int stonecheck(int) {
    doorcheck = 0;
    return doorcheck;
}
int bombcheck(int, int) { return 0; }
int sprengpilzcheck(int) { return 0; }

REG_INT(doorcheck);

}  // namespace marindel
