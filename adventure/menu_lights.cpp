// Shafts of light falling through the water: the large rays that hang from
// above the top edge, and the smaller ray star at a point. They slowly sway
// and breathe; a caller fades them with its own opacity.
#include <cmath>

#include "adventure/menu.h"
#include "shell/loading.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

double sindeg(double a) { return std::sin(a * 3.14159265358979323846 / 180.0); }

// One pass: scale, opacity factor and rotation for a draw of the picture.
struct RayPass {
    double scale, alpha, rotation;
};

// Two additive passes; leaves alpha blending, the caller's opacity,
// rotation 0 and scale 1. The caller's opacity counts as drawing takes it,
// held to 0..1 (a story page's runs far past 1 while it fades in).
void rays(const Image& img, double x, double y, const RayPass& p1, const RayPass& p2) {
    const double a = GetAlpha();
    const double shown = a > 1.0 ? 1.0 : (a > 0.0 ? a : 0.0);
    SetBlend(LIGHTBLEND);
    for (const RayPass* p : {&p1, &p2}) {
        SetScale(p->scale, p->scale);
        SetAlpha(shown * p->alpha);
        SetRotation(p->rotation);
        DrawImage(img, x, y);
    }
    SetBlend(ALPHABLEND);
    SetAlpha(a);
    SetRotation(0.0);
    SetScale(1.0, 1.0);
}

// The breathing of size and brightness shared by all three: factor k on
// the size, m on the brightness, and turn speeds r1, r2.
void breathingrays(const Image& img, double x, double y, double k, double base, double swing, double m,
                   double r1, double r2) {
    const double f = frame;
    const double s3 = sindeg(double(0.3f) * f), s5 = sindeg(double(0.5f) * f);
    rays(img, x, y, {k * (1.0 + double(0.1f) * s3), m * (base + swing * s5), 90.0 * sindeg(r1 * f)},
         {k * (1.0 + double(0.1f) * s5), m * (base + swing * s3), 90.0 * sindeg(r2 * f)});
}

}  // namespace

int submarine_lights() {
    breathingrays(ddrays, 512, -300, 2.0, double(0.2f), double(0.12f), 1.0, double(0.02f), double(0.04f));
    return 0;
}

int submarine_lights2(int x, int y) {
    breathingrays(ddrays2, x, y, 1.0, double(0.6f), double(0.4f), 1.0, double(0.02f), double(0.04f));
    return 0;
}

int submarine_lights3(float x, float y) {
    breathingrays(ddrays2, x, y, double(0.5f), double(0.6f), double(0.4f), double(0.8f), double(0.08f),
                  double(0.16f));
    return 0;
}

}  // namespace marindel
