// (Placeholder screen: comes with its own change.)
#include "adventure/storyintro.h"

#include "shell/fader.h"
#include "shell/marindel.h"

namespace marindel {

int inststoryintro() {
    show = storyintro;
    fadein();
    return 0;
}

int showstoryintro() { return 0; }

}  // namespace marindel
