// Floating messages: short texts that rise from where something happened
// on the level screen and fade out.
#include "shell/meldungen.h"

#include <cmath>

#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/fonter.h"

namespace marindel {

int mer[21];
std::string mes[21];
int mex[21];
int mey[21];

int instmeldung(int x, int y, const std::string& s) {
    // The first free slot; when slots 1..19 are all live, slot 20 is taken
    // whatever it holds.
    int i = 1;
    while (i < maxmeld && mer[i] != 0) i++;
    mer[i] = 1;
    mes[i] = s;
    mex[i] = x;
    mey[i] = y;
    return 0;
}

int showmeldungen() {
    double al = GetAlpha();
    for (int i = 1; i <= maxmeld; i++) {
        if (mer[i] <= 0) continue;
        mer[i] = mer[i] + 1;
        mey[i] = mey[i] - 1;
        SetAlpha(al * std::cos(4.0 * double(mer[i]) * M_PI / 180.0));
        textout(mes[i], mex[i], float(mey[i]), 3, 1);
        if (mer[i] >= 45) mer[i] = 0;
    }
    SetAlpha(al);
    return 0;
}

int killmeldungen() {
    for (int i = 1; i <= maxmeld; i++) mer[i] = 0;
    return 0;
}

REG_TABLE_INT(mer, 21);
REG_TABLE_STRING(mes, 21);
REG_TABLE_INT(mex, 21);
REG_TABLE_INT(mey, 21);

}  // namespace marindel
