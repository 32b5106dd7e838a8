// Input sampling, focus and pause.
#include "adventure/menu.h"
#include "adventure/playerstuff.h"
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/easysound.h"
#include "shell/eigener_commoncode.h"
#include "shell/marindel.h"

namespace marindel {

int mx = 0, my = 0;
int fireleft = 0, fireright = 0;
int leftdown = 0, rightdown = 0;
int leftdowncount = 0;
int enter = 0, esc = 0, space = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
int mouseok = 0;
int SuspendedEvent = 0;
int pause = 0;
int WindowHandle = 0;

// The profile is kept on the level, the menu, the splash pages and the
// loading screen; elsewhere only the settings.
static void savebeforeleaving() {
    // show ≤ 0 covers the menu (0), loading (−1) and splash (−2).
    if (aktplayer > -1 && (show == game || show <= 0)) saveplayer(aktplayer);
    savesettings(0);
}

int inputter() {
    // Cleared every frame, so no click or hold counts while mouseok is 0. mx and my keep their
    // last values.
    fireleft = 0;
    fireright = 0;
    leftdown = 0;
    rightdown = 0;
    if (mouseok == 1) {
        mx = MouseX();
        my = MouseY();
        fireleft = MouseHit(1);
        fireright = MouseHit(2);
        leftdown = MouseDown(1);
        rightdown = MouseDown(2);
        // Holding for three frames gives 3, and releasing resets it to 0. It only counts while
        // mouseok is 1.
        if (leftdown == 1)
            leftdowncount = leftdowncount + 1;
        else
            leftdowncount = 0;
    }
    enter = esc = space = f3 = f2 = f1 = f4 = 0;
    // Key codes: 13 enter, 27 escape, 32 space, 112 to 115 F1 to F4.
    if (KeyDown(13)) enter = 1;
    if (KeyDown(27)) esc = 1;
    if (KeyDown(32)) space = 1;
    if (KeyDown(115)) f4 = 1;
    if (KeyDown(114)) f3 = 1;
    if (KeyDown(113)) f2 = 1;
    if (KeyDown(112)) f1 = 1;

    if (AppTerminate()) pop(popquit);

    // Every pending event is read, and the last suspend or resume decides SuspendedEvent.
    while (PeekEvent()) {
        int id = PollEvent();
        if (id == EVENT_APPSUSPEND) SuspendedEvent = 1;
        if (id == EVENT_APPRESUME) SuspendedEvent = 0;
    }

    // Moving to 2 makes this run once per focus loss, and only while the game is running, not when
    // it is already paused.
    if (SuspendedEvent == 1 && pause == -1) {
        SuspendedEvent = 2;
        pause = 1;
        savebeforeleaving();
        ccMinimiseWindow(WindowHandle);
        if (musicchannel) PauseChannel(musicchannel);
    }

    // Logout or kill: keep what a focus loss keeps, then end quietly.
    if (TerminationRequested()) {
        savebeforeleaving();
        PlatformExit(0);
    }
    return 0;
}

REG_INT(mx);
REG_INT(my);
REG_INT(fireleft);
REG_INT(fireright);
REG_INT(leftdown);
REG_INT(rightdown);
REG_INT(leftdowncount);
REG_INT(enter);
REG_INT(esc);
REG_INT(space);
REG_INT(f1);
REG_INT(f2);
REG_INT(f3);
REG_INT(f4);
REG_INT(mouseok);
REG_INT(SuspendedEvent);
REG_INT(pause);
REG_INT(WindowHandle);

}  // namespace marindel
