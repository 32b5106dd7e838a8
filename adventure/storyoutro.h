// The story outro after the last level: two pages, then the champions
// entry and the main menu.
#pragma once

namespace marindel {

int loadstoryoutrostuff();
int inststoryoutro();
int showstoryoutro();

}  // namespace marindel
