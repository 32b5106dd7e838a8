// The large light rays that hang from above the top edge and slowly sway
// and breathe; a caller fades them with its own opacity.
#include <cmath>

#include "adventure/menu.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

static double sindeg(double a) { return std::sin(a * 3.14159265358979323846 / 180.0); }

int submarine_lights() {
    const double a = GetAlpha();
    const double f = frame;
    SetBlend(LIGHTBLEND);
    double s = 2.0 * (1.0 + double(0.1f) * sindeg(double(0.3f) * f));
    SetScale(s, s);
    SetAlpha(a * (double(0.2f) + double(0.12f) * sindeg(double(0.5f) * f)));
    SetRotation(90.0 * sindeg(double(0.02f) * f));
    DrawImage(ddrays, 512, -300);
    s = 2.0 * (1.0 + double(0.1f) * sindeg(double(0.5f) * f));
    SetScale(s, s);
    SetAlpha(a * (double(0.2f) + double(0.12f) * sindeg(double(0.3f) * f)));
    SetRotation(90.0 * sindeg(double(0.04f) * f));
    DrawImage(ddrays, 512, -300);
    SetBlend(ALPHABLEND);
    SetAlpha(a);
    SetRotation(0.0);
    SetScale(1.0, 1.0);
    return 0;
}

}  // namespace marindel
