// Start-up, process end, headless mode and what is recorded for the harness.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/internal.h"

namespace marindel {

namespace {
bool g_init = false;
bool g_headless = false;
bool g_realtime = false;
bool g_keepDir = false;
std::string g_title = "Marindel";
std::string g_userRoot;
HarnessHooks g_hooks;
std::vector<std::string> g_missing;
std::vector<std::string> g_written;
std::vector<SoundPlayRecord> g_sounds;
}  // namespace

int g_presentedFrames = 0;  // counted by Flip

namespace plat {
bool Initialised() { return g_init; }
bool Headless() { return g_headless; }
bool Realtime() { return g_realtime; }
bool VirtualClock() { return g_headless && !g_realtime; }
int CurrentFrame() { return g_presentedFrames + 1; }
const std::string& UserRootOverride() { return g_userRoot; }

void EnsureInit() {
    if (!g_init) PlatformInit();
}

void RunBeforeFrame() {
    if (g_hooks.beforeFrame) g_hooks.beforeFrame(g_presentedFrames + 1);
}

void RunAfterPresent() {
    if (g_hooks.afterPresent) g_hooks.afterPresent(g_presentedFrames);
}

void RecordMissing(const std::string& path) {
    // Named as the folder spells it ("data/UI/x.png" is data/ui/x.png).
    std::string p = ResolvePath(path);
    if (std::find(g_missing.begin(), g_missing.end(), p) == g_missing.end()) g_missing.push_back(p);
}

void RecordWritten(const std::string& path) { g_written.push_back(path); }
}  // namespace plat

static bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

void PlatformInit() {
    if (g_init) return;
    g_init = true;
#ifdef M_MMAP_THRESHOLD
    // Pictures and sounds get pages of their own that go back to the system
    // when freed (the allocator would otherwise raise this bound after the
    // first large free and keep such blocks in its heap).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    CatchTerminateSignals();
    if (!g_keepDir) {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        if (n > 0) {
            std::string exe(buf, size_t(n));
            size_t slash = exe.rfind('/');
            if (slash != std::string::npos) {
                std::string dir = exe.substr(0, slash == 0 ? 1 : slash);
                if (chdir(dir.c_str()) != 0) {
                    // stay where we are; relative data paths will simply be missing
                }
            }
        }
    }
    if (g_headless && (!g_realtime || !HasDisplay())) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Our own handlers turn SIGTERM / SIGINT into a polled flag.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // Fall back to the dummy driver so events and the software renderer still work.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    plat::StartClock();
}

void AppTitle(const std::string& title) {
    g_title = title;
    if (SDL_Window* w = plat::Window()) SDL_SetWindowTitle(w, Latin1ToUtf8(title).c_str());
}

const std::string& CurrentAppTitle();
const std::string& CurrentAppTitle() { return g_title; }

void PlatformExit(int code) {
    if (g_hooks.atExit) g_hooks.atExit(code);
    std::exit(code);
}

void SetHeadless(bool headless, bool realtime) {
    g_headless = headless;
    g_realtime = realtime;
}

bool IsHeadless() { return g_headless; }

void SetHarnessHooks(HarnessHooks hooks) { g_hooks = std::move(hooks); }

int PresentedFrames() { return g_presentedFrames; }

const std::vector<std::string>& MissingFiles() { return g_missing; }
const std::vector<std::string>& FilesWritten() { return g_written; }
const std::vector<SoundPlayRecord>& SoundsPlayed() { return g_sounds; }

void RecordSoundPlayed(const std::string& file, double volume, double pan) {
    g_sounds.push_back({file, g_presentedFrames + 1, volume, pan});
}

void SetUserRootOverride(const std::string& root) { g_userRoot = root; }

void SetKeepWorkingDir(bool keep) { g_keepDir = keep; }

}  // namespace marindel
