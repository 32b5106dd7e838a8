#pragma once

namespace marindel {

int insttrophyroom();
int showtrophyroom();
int loadtrophystuff();

}  // namespace marindel
