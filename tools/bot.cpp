// The bot that plays levels through the real input path. (Comes with the
// moves; until then it does nothing.)
#include "tools/harness.h"

namespace harness {

void BotBeforeFrame(int) {}
void BotReport() {}

}  // namespace harness
