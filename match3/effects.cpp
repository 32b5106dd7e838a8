// The effect pool. (Placeholder: comes with its own change.)
#include "match3/effects.h"

namespace marindel {

int insteff(double, double, int, double, double) { return 0; }
int draweff() { return 0; }
int killeffs() { return 0; }
int loadeffects() { return 0; }

}  // namespace marindel
