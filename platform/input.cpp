// Input: SDL events and injected harness events feed one state machine,
// read by the polled calls the game uses once per frame.
#include <csignal>
#include <deque>

#include "platform/internal.h"

namespace marindel {

namespace {

// Kinds of event that change the input state.
enum class Ev { Move, Button, Key, Text, Focus, Close };

struct InputEvent {
    Ev type;
    // Meaning depends on type, as listed.
    int a;  // x / button / vk / gained
    int b;  // y / down / down
    // Used only for Key events: an auto-repeat.
    bool repeat;
    std::string text;  // Latin-1
    InputEvent(Ev t, int a_ = 0, int b_ = 0, bool r = false) : type(t), a(a_), b(b_), repeat(r) {}
};

// Mouse position in frame pixels.
int g_mx = 0, g_my = 0;
// Presses since the last MouseHit and current held state, indexed by button 1 to 3; index 0 is
// unused.
int g_hits[4] = {0, 0, 0, 0};
bool g_buttons[4] = {false, false, false, false};
// Held keys indexed by virtual key 1 to 255.
bool g_keys[256] = {};
// Codes for GetChar: 8 and 13 from keys, and Latin-1 characters of 32 and up from text.
std::deque<int> g_chars;
// Focus changes waiting for PollEvent.
std::deque<int> g_focus;
int g_lastEvent = 0;
// Close requests not yet consumed, one per AppTerminate.
int g_closeRequests = 0;
// Harness events, applied before SDL events in PumpEvents.
std::deque<InputEvent> g_injected;
// Written only by the signal handler and InjectTerminate, and read by TerminationRequested.
volatile std::sig_atomic_t g_terminate = 0;

extern "C" void OnTerminateSignal(int) { g_terminate = 1; }

// Letters map to 65 to 90, digits to 48 to 57 and F1 to F12 to 112 to 123; SDLK_c gives 67.
// Unlisted keys give 0, which Handle ignores.
int VkFromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 65 + int(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return 48 + int(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + int(k - SDLK_F1);
    switch (k) {
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return 16;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return 17;
        case SDLK_ESCAPE: return 27;
        case SDLK_SPACE: return 32;
        case SDLK_LEFT: return 37;
        case SDLK_UP: return 38;
        case SDLK_RIGHT: return 39;
        case SDLK_DOWN: return 40;
        case SDLK_DELETE: return 46;
        default: return 0;
    }
}

// Other buttons give 0, which Handle drops.
int ButtonFromSdl(Uint8 b) {
    if (b == SDL_BUTTON_LEFT) return 1;
    if (b == SDL_BUTTON_RIGHT) return 2;
    if (b == SDL_BUTTON_MIDDLE) return 3;
    return 0;
}

// Applies one event to the shared state, whether it came from SDL or was injected.
void Handle(const InputEvent& e) {
    switch (e.type) {
        case Ev::Move:
            g_mx = e.a;
            g_my = e.b;
            break;
        case Ev::Button:
            if (e.a < 1 || e.a > 3) break;
            if (e.b) {
                // A press counts only on going from up to down, so repeated downs without an up
                // count once.
                if (!g_buttons[e.a]) ++g_hits[e.a];
                g_buttons[e.a] = true;
            } else {
                g_buttons[e.a] = false;
            }
            break;
        case Ev::Key:
            if (e.a <= 0 || e.a > 255) break;
            if (e.b) {
                // Auto-repeat never counts as a press, so a key held across
                // FlushKeys stays released until it is pressed again.
                if (!e.repeat) g_keys[e.a] = true;
                // Backspace is queued on every down, repeats included, and Enter only on its first
                // press; other characters arrive as Text.
                if (e.a == 8 || (e.a == 13 && !e.repeat)) g_chars.push_back(e.a);
            } else {
                g_keys[e.a] = false;
            }
            break;
        case Ev::Text:
            for (unsigned char c : e.text)
                if (c >= 32) g_chars.push_back(c);
            break;
        case Ev::Focus:
            g_focus.push_back(e.a ? EVENT_APPRESUME : EVENT_APPSUSPEND);
            break;
        case Ev::Close:
            ++g_closeRequests;
            break;
    }
}

}  // namespace

namespace plat {


void HandleSdlEvent(const SDL_Event& ev) {
    // Each handled case overwrites e; unhandled types return before Handle.
    InputEvent e{Ev::Move};
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            // The renderer's logical size maps window pixels to frame pixels.
            e = {Ev::Move, ev.motion.x, ev.motion.y};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A button event also moves the mouse position, even without a motion event.
            g_mx = ev.button.x;
            g_my = ev.button.y;
            e = {Ev::Button, ButtonFromSdl(ev.button.button), ev.type == SDL_MOUSEBUTTONDOWN ? 1 : 0};
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e = {Ev::Key, VkFromSdl(ev.key.keysym.sym), ev.type == SDL_KEYDOWN ? 1 : 0, ev.key.repeat != 0};
            break;
        case SDL_TEXTINPUT:
            e.type = Ev::Text;
            e.text = Utf8ToLatin1(ev.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                e = {Ev::Focus, 0};
            else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                e = {Ev::Focus, 1};
            else
                return;
            break;
        case SDL_QUIT:
            e = {Ev::Close};
            break;
        default:
            return;
    }
    Handle(e);
}

// Injected events run first and even before SDL is initialised; SDL is polled only once it is.
void PumpEvents() {
    while (!g_injected.empty()) {
        InputEvent e = std::move(g_injected.front());
        g_injected.pop_front();
        Handle(e);
    }
    if (!Initialised()) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) HandleSdlEvent(ev);
}

}  // namespace plat

int MouseX() { return g_mx; }
int MouseY() { return g_my; }

// Returns the count and resets it, so each press is reported once.
int MouseHit(int button) {
    if (button < 1 || button > 3) return 0;
    int n = g_hits[button];
    g_hits[button] = 0;
    return n;
}

int MouseDown(int button) {
    if (button < 1 || button > 3) return 0;
    return g_buttons[button] ? 1 : 0;
}

int KeyDown(int vk) {
    if (vk <= 0 || vk > 255) return 0;
    return g_keys[vk] ? 1 : 0;
}

// Clears held keys and queued characters, but not mouse state or focus events.
void FlushKeys() {
    for (bool& k : g_keys) k = false;
    g_chars.clear();
}

int GetChar() {
    if (g_chars.empty()) return 0;
    int c = g_chars.front();
    g_chars.pop_front();
    return c;
}

bool AppTerminate() {
    if (g_closeRequests == 0) return false;
    --g_closeRequests;
    return true;
}

// Looks only at the focus queue.
bool PeekEvent() { return !g_focus.empty(); }

// An empty queue returns 0 and leaves EventID unchanged.
int PollEvent() {
    if (g_focus.empty()) return 0;
    g_lastEvent = g_focus.front();
    g_focus.pop_front();
    return g_lastEvent;
}

int EventID() { return g_lastEvent; }

bool TerminationRequested() { return g_terminate != 0; }

// SIGTERM and SIGINT only set a flag, which the game reads through TerminationRequested.
void CatchTerminateSignals() {
    struct sigaction sa = {};
    sa.sa_handler = OnTerminateSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // A request that arrived while a launcher kept them blocked is taken now.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

// Queued until the next PumpEvents; injected keys are never auto-repeats.
void InjectMouseMove(int x, int y) { g_injected.push_back({Ev::Move, x, y}); }
void InjectMouseButton(int button, bool down) { g_injected.push_back({Ev::Button, button, down ? 1 : 0}); }
void InjectKey(int vk, bool down) { g_injected.push_back({Ev::Key, vk, down ? 1 : 0}); }

void InjectText(const std::string& latin1) {
    InputEvent e{Ev::Text};
    e.text = latin1;
    g_injected.push_back(std::move(e));
}

void InjectFocus(bool gained) { g_injected.push_back({Ev::Focus, gained ? 1 : 0}); }
void InjectClose() { g_injected.push_back({Ev::Close}); }
// Sets the flag at once rather than queuing it.
void InjectTerminate() { g_terminate = 1; }

}  // namespace marindel
