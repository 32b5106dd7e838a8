// Input state fed by injected events, pumped at the start of each frame.
#include <gtest/gtest.h>

#include "platform_test_util.h"

namespace marindel {
namespace {

// One frame as the game runs it: input is collected in Cls.
void Frame() {
    Cls();
    Flip(1);
}

// SetUp clears what earlier tests left behind. One frame takes in pending events, reading MouseHit
// clears the hit counts, FlushKeys clears keys, and the loops drain queued events and termination
// requests.
class PlatformInput : public testing::Test {
protected:
    void SetUp() override {
        testutil::HeadlessDisplay();
        Frame();
        MouseHit(1);
        MouseHit(2);
        FlushKeys();
        while (PollEvent()) {
        }
        // AppTerminate reports each close request once, so looping until it returns false drains
        // them all.
        while (AppTerminate()) {
        }
    }
};

TEST_F(PlatformInput, MouseHitsAccumulateUntilRead) {
    InjectMouseMove(300, 200);
    // Three press and release pairs, each in its own frame, pile up as three hits. The count lasts
    // until read, then drops to 0.
    for (int frame = 0; frame < 3; ++frame) {
        InjectMouseButton(1, true);
        Frame();
        InjectMouseButton(1, false);
        Frame();
    }
    InjectMouseButton(2, true);
    Frame();
    EXPECT_EQ(MouseX(), 300);
    EXPECT_EQ(MouseY(), 200);
    EXPECT_EQ(MouseHit(1), 3);  // nobody asked for three clicks
    EXPECT_EQ(MouseHit(1), 0);
    // Button 2 is still held, so MouseDown reads 1 and its one press counts as one hit.
    EXPECT_EQ(MouseDown(2), 1);
    EXPECT_EQ(MouseHit(2), 1);
    InjectMouseButton(2, false);
    Frame();
    EXPECT_EQ(MouseDown(2), 0);
}

TEST_F(PlatformInput, EventsAreCollectedWhileWaitingForTheTimer) {
    // WaitTimer takes in pending events while it waits, so the move is seen without a Cls.
    int timer = CreateTimer(40);
    InjectMouseMove(12, 34);
    WaitTimer(timer);
    EXPECT_EQ(MouseX(), 12);
    EXPECT_EQ(MouseY(), 34);
}

TEST_F(PlatformInput, InjectedEventsArriveInTheSameFrame) {
    int seen = -1;
    HarnessHooks hooks;
    // The hook fires during Cls for the frame about to be presented, PresentedFrames() + 1, before
    // input is collected. So KeyDown reads 1 right after that same Cls.
    hooks.beforeFrame = [&](int frame) {
        if (frame == PresentedFrames() + 1) InjectKey(13, true);
    };
    SetHarnessHooks(hooks);
    Cls();
    seen = KeyDown(13);
    Flip(1);
    SetHarnessHooks({});
    EXPECT_EQ(seen, 1);
    InjectKey(13, false);
    Frame();
}

TEST_F(PlatformInput, KeyHeldAcrossFlushReadsReleased) {
    InjectKey(27, true);
    Frame();
    EXPECT_EQ(KeyDown(27), 1);
    // FlushKeys marks held keys released. A key that stays down reads 0 until it is let go and
    // pressed again.
    FlushKeys();
    EXPECT_EQ(KeyDown(27), 0);
    Frame();
    EXPECT_EQ(KeyDown(27), 0);  // still held, but not pressed again
    InjectKey(27, false);
    InjectKey(27, true);
    Frame();
    EXPECT_EQ(KeyDown(27), 1);
    InjectKey(27, false);
    Frame();
    EXPECT_EQ(KeyDown(27), 0);
    // Mouse presses survive a flush.
    InjectMouseButton(1, true);
    Frame();
    FlushKeys();
    EXPECT_EQ(MouseHit(1), 1);
    InjectMouseButton(1, false);
    Frame();
}

TEST_F(PlatformInput, TypedCharacters) {
    // Typed text and the keys 8 and 13 enter one character queue in order. The single byte 0xe4
    // comes back as 0xe4, GetChar gives 0 once the queue is empty, and FlushKeys empties it.
    InjectText("a\xe4");
    InjectKey(8, true);
    InjectKey(8, false);
    InjectKey(13, true);
    InjectKey(13, false);
    Frame();
    EXPECT_EQ(GetChar(), 'a');
    EXPECT_EQ(GetChar(), 0xe4);
    EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 13);
    EXPECT_EQ(GetChar(), 0);
    InjectText("zz");
    Frame();
    FlushKeys();
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(PlatformInput, FocusEventsCloseAndTerminate) {
    // Focus loss and gain queue EVENT_APPSUSPEND then EVENT_APPRESUME in order. The close raises
    // an AppTerminate request that reads true once, while TerminationRequested turns true only
    // after InjectTerminate.
    InjectFocus(false);
    InjectFocus(true);
    InjectClose();
    Frame();
    EXPECT_TRUE(PeekEvent());
    EXPECT_EQ(PollEvent(), EVENT_APPSUSPEND);
    EXPECT_EQ(EventID(), EVENT_APPSUSPEND);
    EXPECT_EQ(PollEvent(), EVENT_APPRESUME);
    EXPECT_FALSE(PeekEvent());
    EXPECT_EQ(PollEvent(), 0);
    EXPECT_TRUE(AppTerminate());
    EXPECT_FALSE(AppTerminate());  // once per request
    EXPECT_FALSE(TerminationRequested());
    InjectTerminate();
    EXPECT_TRUE(TerminationRequested());
}

}  // namespace
}  // namespace marindel
