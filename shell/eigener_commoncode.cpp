// Small operating-system helpers: single instance, window icon,
// minimising, the per-user data folder.
#include "shell/eigener_commoncode.h"

#include <cstdio>

#include "platform/platform.h"
#include "platform/registry.h"

namespace marindel {

int ccFlipSync = 1;

void ccCreateMutex(const std::string& name) {
    // Another running copy holds the lock: end at once, with one line.
    if (!AcquireInstanceLock(name)) {
        std::fprintf(stderr, "marindel: another copy of the game is already running; this one ends\n");
        PlatformExit(0);
    }
}

void ccSetIcon(const std::string& iconname, int TheWindow) {
    if (TheWindow == 0) return;
    SetWindowIconFromIco(iconname);
}

void ccMinimiseWindow(int hWnd) {
    if (hWnd == 0) return;
    MinimiseWindow();
}

// Window managers here always offer the minimise and maximise boxes.
void ccEnableMinimize(int64_t) {}
void ccEnableMaximize(int64_t) {}

std::string ccGetSpecialFolder(int folder_id) {
    if (folder_id != CSIDL_APPDATA) return "";
    return UserDataRoot();
}

// No name is kept for this operating system; nothing reads it.
std::string ccGetVersionString() { return ""; }

std::string ccGetSharedUserDataFolder() { return ""; }

void ccFlip() { Flip(ccFlipSync); }

REG_INT(ccFlipSync);

}  // namespace marindel
