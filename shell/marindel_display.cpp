// The display: one 1024 x 768 frame in a window or full screen.
#include "platform/platform.h"
#include "platform/registry.h"
#include "shell/eigener_commoncode.h"
#include "shell/marindel.h"

namespace marindel {

int fullscreen = 0;

// WindowHandle is set to this 1 or 0.
static int activewindow() { return GraphicsOpen() ? 1 : 0; }

int instgraphic() {
    if (fullscreen == 0) {
        // Windowed mode passes depth 0 and full screen passes 32; both ask for 60 Hz.
        Graphics(width, height, 0, 60, 0);
        // Minimising is enabled only in window mode.
        ccEnableMinimize(activewindow());
    }
    if (fullscreen == 1) Graphics(width, height, 32, 60, 0);
    WindowHandle = activewindow();
    ccSetIcon("icon32.ico", WindowHandle);
    return 0;
}

int togglefullscreen() {
    // Switching pauses the game, and the pause overlay resumes it on a left click.
    pause = 1;
    if (fullscreen == 1) {
        Graphics(width, height, 0, 60, 0);
        fullscreen = 0;
        WindowHandle = activewindow();
        ccEnableMinimize(WindowHandle);
    } else {
        Graphics(width, height, 32, 60, 0);
        fullscreen = 1;
        WindowHandle = activewindow();
    }
    ccSetIcon("icon32.ico", WindowHandle);
    return 0;
}

REG_INT(fullscreen);

}  // namespace marindel
