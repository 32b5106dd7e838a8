// (Placeholder screen: comes with its own change.)
#include "adventure/storyoutro.h"

#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

int inststoryoutro() {
    show = storyoutro;
    fadein();
    return 0;
}

int showstoryoutro() { return 0; }

}  // namespace marindel
