// The picture mini-games played as the tenth level of each stage.
#pragma once

namespace marindel {

extern int miniart;  // running picture game kind: 0 none, 1 painting, 2 tile swap, 3 jigsaw

int instmini(int w, int art, int diff);
int minigame();
int loadministuff();

}  // namespace marindel
