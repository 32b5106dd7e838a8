#pragma once

namespace marindel {

int insttrophyroom();
int showtrophyroom();

}  // namespace marindel
