// The screen fader: every change of screen darkens to black, runs the
// target screen's init routine and brightens again.
#pragma once

namespace marindel {

constexpr int fadestep = 16;
constexpr int in = 1, out = 2;      // `fade`

extern int fade;          // 2 fading out; any other value fading in or at rest
extern int fadecolor;     // grey level of the tint: 256 full, 0 black, -16 end of a fade-out
extern int fadeshow;      // target screen id of the running or last fade-out
extern int fadeparam1;    // page number for the splash pages
extern int fadeparam2;    // always 0

int fadeout(int sh, int param1, int param2);
int fadein();
int fading();
int drawfader();

}  // namespace marindel
