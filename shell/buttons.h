// Button widgets: an image-shaped button (the slider knob), a rectangular
// captioned button and a bobbing captioned main-menu button. Each call draws
// the button for this frame and returns its state.
#pragma once

#include <string>

#include "platform/platform.h"

namespace marindel {

constexpr int layer1 = 1, layer2 = 2;   // the screen, an open pop-up
constexpr int bnmove2 = 25;             // `ddbutt` slot of the slider knob

// Results: 0 idle, 2 pointer on a reacting button, 3 clicked this frame,
// 4 (butt only) the slider knob is held.
extern Image ddcoll3;                   // pointer mask for butt's pixel test, centred

int butt(int x, int y, int a, int l);
int butt2(int x, int y, int a, int l, const std::string& s);
int butt3(int x, float y, int a, int l, const std::string& s);

}  // namespace marindel
