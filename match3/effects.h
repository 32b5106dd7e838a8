// The effect pool.
#pragma once

namespace marindel {

int insteff(double x, double y, int kind, double lx, double ly);
int draweff();
int killeffs();
int loadeffects();

}  // namespace marindel
