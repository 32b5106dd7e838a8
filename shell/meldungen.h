// Floating messages: short texts that rise from where something happened
// on the level screen and fade out.
#pragma once

#include <string>

namespace marindel {

constexpr int maxmeld = 20;   // message slots

extern int mer[21];           // slots 1..20: age in frames, 0 free, 1..45 live
extern std::string mes[21];   // slots 1..20: the text
extern int mex[21];           // slots 1..20: x the text is centred on
extern int mey[21];           // slots 1..20: y passed to textout

int instmeldung(int x, int y, const std::string& s);
int showmeldungen();
int killmeldungen();

}  // namespace marindel
