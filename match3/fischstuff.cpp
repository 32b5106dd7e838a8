// The fish pool. (Placeholder: comes with its own change.)
#include "match3/fischstuff.h"

namespace marindel {

int instfisch(int, int, int, int) { return 0; }
int drawfisches() { return 0; }
int killfisches() { return 0; }
int loadfischstuff() { return 0; }

}  // namespace marindel
