// Services of other modules that the level screen calls and that are still
// being built elsewhere. Each has a weak stand-in in game_links.cpp, so the
// module's own definition replaces it as soon as it is linked in.
#pragma once

namespace marindel {

extern int page;           // page 1..9 of the rules pop-up
extern int helpwanted;     // state of the rules pop-up
extern int trophywinsave;  // trophy shown by the trophy pop-up

}  // namespace marindel
