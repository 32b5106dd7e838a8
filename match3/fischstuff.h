// The fish pool.
#pragma once

namespace marindel {

int instfisch(int x, int y, int z, int a);
int drawfisches();
int killfisches();
int loadfischstuff();

}  // namespace marindel
