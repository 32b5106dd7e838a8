#pragma once

namespace marindel {

int inststoryintro();
int showstoryintro();

}  // namespace marindel
