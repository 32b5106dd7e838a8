// Button widgets: an image-shaped button (the slider knob), a rectangular
// captioned button and a bobbing captioned main-menu button.
#include "shell/buttons.h"

#include <cmath>

#include "adventure/menu.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

Image ddcoll3;

namespace {

// The part every button shares: is it reacting, and did it take the click?
int React(bool over, int x, int l) {
    if (!over || layer != l || fade != in || pause != -1) return 0;
    if (fireleft == 1) {
        fireleft = 0;
        PlayS(soundbutton1, x);
        return 3;
    }
    return 2;
}

// Tint for drawing: full grey on the button's own layer, half on another.
void Tint(int hc, int l) {
    if (layer == l) {
        SetColor(hc, hc, hc);
    } else {
        int d = int(double(hc) * 0.5);
        SetColor(d, d, d);
    }
}

const Image& Slot(const Image* table, int n, int a) {
    static const Image none;
    return (a >= 0 && a < n) ? table[a] : none;
}

// The caption and the additive glow of a hovered captioned button.
void FaceAndCaption(const Image& img, int x, float y, int result, const std::string& s, int font, int k,
                    double al) {
    DrawImage(img, x, y, 0);
    float ty = float(double(y) + double(k));
    if (!s.empty()) textout(s, x - 2, ty, 3, font);
    if (result == 2 || result == 3) {
        SetBlend(LIGHTBLEND);
        SetAlpha(al * double(0.15f));
        DrawImage(img, x, y, 0);
        if (!s.empty()) textout(s, x - 2, ty, 3, font);
        SetBlend(ALPHABLEND);
    }
}

}  // namespace

int butt(int x, int y, int a, int l) {
    int hc, g, b;
    GetColor(hc, g, b);
    double al = GetAlpha();
    const Image& img = Slot(ddbutt, 50, a);
    bool over = ImagesCollide(img, x, y, 0, ddcoll3, mx, my, 0);
    int result = React(over, x, l);
    if (result != 0 && ingameshow != popcredits && ingameshow != 102 && ingameshow != 108 && ingameshow != 5 &&
        ingameshow != popstoneset && leftdown == 1 && a == bnmove2)
        result = 4;
    Tint(hc, l);
    if (layer == l) {
        if (result == 0) {
            SetScale(1, 1);
            DrawImage(img, x, y, 0);
        } else {
            SetScale(double(1.025f), double(1.025f));
            DrawImage(img, x, y, 0);
            SetScale(1, 1);
        }
    } else {
        DrawImage(img, x, y, 0);
    }
    SetColor(hc, hc, hc);
    SetAlpha(al);
    return result;
}

namespace {

// The captioned buttons: hit box of half the picture less `inset` on every
// side around (x, y); face and caption drawn at (x, drawy).
int Captioned(const Image& img, int x, float y, float drawy, int inset, int l, const std::string& s, int font,
              int k) {
    int hc, g, b;
    GetColor(hc, g, b);
    double al = GetAlpha();
    int w = ImageWidth(img) / 2 - inset, h = ImageHeight(img) / 2 - inset;
    bool over = x - w < mx && mx < x + w && double(y) - h < my && double(my) < double(y) + h;
    int result = React(over, x, l);
    SetScale(1, 1);
    Tint(hc, l);
    FaceAndCaption(img, x, drawy, result, s, font, k, al);
    SetColor(hc, hc, hc);
    SetAlpha(al);
    return result;
}

}  // namespace

int butt2(int x, int y, int a, int l, const std::string& s) {
    int font = (a == 1 || a == 3 || a == 9) ? 2 : 1;
    int k = a == 9 ? -17 : -21;
    return Captioned(Slot(ddbutt2, 11, a), x, float(y), float(y), 0, l, s, font, k);
}

int butt3(int x, float y, int a, int l, const std::string& s) {
    double deg = double(frame * 5 + x * 88) + double(y) * 88.0;
    float bob = float(2.0 * std::sin(deg * M_PI / 180.0));
    int font = (a == 1 || a == 3) ? 2 : 1;
    int k = -22;
    if (a == 6 || a == 7) k = 48;
    if (a == 8) k = 55;
    return Captioned(Slot(ddbutt3, 11, a), x, y, float(double(y) + double(bob)), 10, l, s, font, k);
}

REG_IMAGE(ddcoll3);

}  // namespace marindel
