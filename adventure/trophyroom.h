#pragma once

namespace marindel {

int insttrophyroom();
int showtrophyroom();
int trophycheck(int n);  // awards trophy n (1..19) to the active profile, once
int loadtrophystuff();

}  // namespace marindel
