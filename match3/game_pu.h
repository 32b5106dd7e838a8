// Shared steps of the four power-ups (the holder module's own helpers).
#pragma once

namespace marindel {

double pusin(double deg);   // sine of an angle in degrees
float puschweb(int i);      // bob offset of holder i this frame
int pucommon(int i);        // meter, charging, hover, arming, armed glow; 1 when the action runs
void puempty(int i);        // meter and target to 0, idle
// The holders and the targeted shot take clicks only while the level has the
// pointer to itself: no pop-up open or fading, no win sequence, not paused.
bool puclicksfree();

}  // namespace marindel
