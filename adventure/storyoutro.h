#pragma once

namespace marindel {

int inststoryoutro();
int showstoryoutro();

}  // namespace marindel
