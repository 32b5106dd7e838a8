// The options pop-up: music and effect volume sliders, the full-screen
// box, and OK to write the settings.
#include "adventure/menu.h"
#include "adventure/menu_images.h"
#include "adventure/playerstuff.h"
#include "shell/buttons.h"
#include "shell/easysound.h"
#include "shell/fader.h"
#include "shell/fonter.h"
#include "shell/marindel.h"

namespace marindel {

namespace {

// One volume row: its texts, the track, and the knob that follows the
// pointer while it is held. The knob is drawn before its value follows the
// pointer, so it trails the pointer by one frame and may stand beyond the
// track's end for that frame.
void volumerow(int y, int knoby, int caption, int& value, int& hold, int& otherhold) {
    textout(tt_text[caption], 512, float(y - 58), 3, 7);
    DrawImage(ddoptionstrack, 512, y);
    textout(tt_text[19], 322, float(y - 12), 3, 8);
    textout(tt_text[20], 702, float(y - 12), 3, 8);
    value = clampvolume(value);
    if (butt(value + 372, knoby, bnmove2, layer2) == 4 && otherhold == 0) hold = 1;
    if (hold == 1) value = mx - 372;
}

}  // namespace

int ingameoptions() {
    const double a = GetAlpha();
    SetScale(1, 1);
    DrawImage(ddpopupmedium, 512, 369);
    textout(tt_text[15], 512, 164, 3, 4);
    volumerow(384, 387, 17, soundlaut, soundbuttonhold, musikbuttonhold);
    volumerow(289, 292, 16, musiklautsoll, musikbuttonhold, soundbuttonhold);

    int cbx[16] = {}, cby[16] = {};
    cbx[1] = 446;
    cby[1] = 480;
    const int cx = cbx[1], cy = cby[1];
    DrawImage(ddcheckbox, cx, cy);
    textout(tt_text[18], cx + 37, float(cy - 15), 1, 7);
    if (soundbuttonhold == 0 && musikbuttonhold == 0 && cx - 20 < mx && mx < cx + 20 && cy - 20 < my &&
        my < cy + 20) {
        SetBlend(LIGHTBLEND);
        DrawImage(ddcheckbox, cx, cy);
        SetBlend(ALPHABLEND);
        // Not while paused: the click that ends the pause after a switch
        // must not switch back.
        if (fireleft == 1 && pause == -1 && fade == in) togglefullscreen();
    }
    if (fullscreen == 1) DrawImage(ddhook, cx + 6, cy - 6);
    if (aktplayer == -1) {
        SetAlpha(a * 0.5);
        DrawImage(ddhook, cx + 6, cy - 6);
        SetAlpha(a);
    }
    if (leftdown == 0) {
        soundbuttonhold = 0;
        musikbuttonhold = 0;
    }
    if (butt2(512, 564, 3, layer2, tt_text[5]) == 3) {
        savesettings(0);
        ingamedir = 2;
    }
    return 0;
}

}  // namespace marindel
