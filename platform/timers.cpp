// Tick timers, the millisecond clock (real or the harness's virtual one)
// and the seeded random generator.
#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/internal.h"

namespace marindel {

namespace {

// This is the zero point of the real clock, which StartClock resets.
std::chrono::steady_clock::time_point g_start = std::chrono::steady_clock::now();
// The virtual time changes only through AdvanceVirtual.
int64_t g_virtualUs = 0;

struct Timer {
    double hz;
    int64_t startUs;
    // This is the last tick handed out by WaitTimer, starting at 0, so the first wait counts every
    // tick since creation.
    int64_t lastWaitTick;
};
// Handles are 1-based, so 0 can mean failure.
std::vector<Timer> g_timers;  // handle = index + 1

// For example, at 60 Hz, 50000 us elapsed gives floor(3.0) = 3.
int64_t TickOf(const Timer& t, int64_t now) { return int64_t(std::floor(double(now - t.startUs) * t.hz / 1e6)); }

// Time of tick k, rounded up to a whole microsecond so TickOf(timeOf(k)) == k.
int64_t TimeOfTick(const Timer& t, int64_t k) {
    // For example, at 60 Hz, k = 1 gives ceil(16666.67) = 16667, and TickOf gives floor(1.00002) =
    // 1.
    int64_t us = t.startUs + int64_t(std::ceil(double(k) * 1e6 / t.hz));
    while (TickOf(t, us) < k) ++us;
    return us;
}

Timer* Find(int timer) {
    if (timer < 1 || timer > int(g_timers.size())) return nullptr;
    return &g_timers[size_t(timer - 1)];
}

// Minimal-standard multiplicative congruential generator.
constexpr uint32_t kModulus = 2147483647u;  // 2^31 - 1
constexpr uint32_t kMultiplier = 48271u;
// A zero state would stay zero forever, so a zero seed maps to this fixed non-zero state.
constexpr uint32_t kZeroSeedState = 0x2545F491u % kModulus;
int g_seed = 0;
uint32_t g_state = kZeroSeedState;

uint32_t Next() {
    // The 64-bit product cannot overflow, and the state stays within 1 to kModulus-1.
    g_state = uint32_t(uint64_t(g_state) * kMultiplier % kModulus);
    return g_state;
}

}  // namespace

namespace plat {

void StartClock() { g_start = std::chrono::steady_clock::now(); }

int64_t NowMicros() {
    if (VirtualClock()) return g_virtualUs;
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - g_start).count();
}

void AdvanceVirtual(int64_t micros) { g_virtualUs += micros; }

}  // namespace plat

int CreateTimer(double hz) {
    // A zero, negative or NaN rate returns 0, which is never a valid handle.
    if (!(hz > 0)) return 0;
    int64_t now = plat::NowMicros();
    g_timers.push_back({hz, now, 0});
    return int(g_timers.size());
}

int TimerTicks(int timer) {
    Timer* t = Find(timer);
    return t ? int(TickOf(*t, plat::NowMicros())) : 0;
}

int WaitTimer(int timer) {
    Timer* t = Find(timer);
    if (!t) return 0;
    int64_t now = plat::NowMicros();
    int64_t tick = TickOf(*t, now);
    // When no tick has passed since the last wait, this blocks until the next one is due.
    if (tick <= t->lastWaitTick) {
        int64_t due = TimeOfTick(*t, t->lastWaitTick + 1);
        if (plat::VirtualClock()) {
            // On the virtual clock the wait jumps straight to the due time.
            plat::AdvanceVirtual(due - now);
            plat::PumpEvents();
        } else {
            // Sleep in short slices and keep collecting window and input events.
            for (;;) {
                plat::PumpEvents();
                now = plat::NowMicros();
                if (now >= due) break;
                int64_t ms = (due - now) / 1000;
                if (plat::Initialised()) {
                    SDL_Event ev;
                    // Each wait lasts 1 to 10 ms, so events are handled while sleeping.
                    if (SDL_WaitEventTimeout(&ev, int(ms < 1 ? 1 : ms > 10 ? 10 : ms))) plat::HandleSdlEvent(ev);
                } else {
                    SDL_Delay(Uint32(ms < 1 ? 1 : ms));
                }
            }
        }
        tick = TickOf(*t, plat::NowMicros());
    }
    // Ticks that piled up count as one wait: the game never runs catch-up frames.
    int passed = int(tick - t->lastWaitTick);
    t->lastWaitTick = tick;
    return passed;
}

int MilliSecs() { return int(plat::NowMicros() / 1000); }

void SeedRnd(int seed) {
    g_seed = seed;
    // A seed that is a multiple of kModulus also reduces to zero.
    uint32_t s = uint32_t(seed) % kModulus;
    g_state = s == 0 ? kZeroSeedState : s;
}

int RndSeed() { return g_seed; }

// Next returns 1 to kModulus-1, so the result covers 0.0 to 1.0 inclusive.
double Rnd() { return double(Next() - 1) / double(kModulus - 1); }

int Rand(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    int64_t range = int64_t(hi) - lo + 1;
    int64_t v = lo + int64_t(Rnd() * double(range));
    // Rnd can return exactly 1.0. For example, Rand(1,6) would then give 7, which is clamped to 6.
    if (v > hi) v = hi;
    return int(v);
}

}  // namespace marindel
