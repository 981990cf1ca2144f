// When routines resume relative to each other: start order across kinds of
// wait, routines started or stopped while others resume, the end of the
// frame, fixed steps, delayed calls and delayed destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineScheduler.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Routines belong to components and can't see the fixture, so they write through this pointer. It
// must be set before a routine runs, since Note doesn't check it.
std::vector<std::string>* g_log = nullptr;

// Gives entries such as "flag@6", so one comparison of the log covers both the order and the
// frame.
void Note(const std::string& what) { g_log->push_back(what + "@" + std::to_string(Time::frameCount())); }

// Routines that note what they do, by name, with the frame.
class Script : public Component {
public:
    bool flag = false;
    RoutineHandle child;

    // The name is taken by value in these routines because a coroutine copies its parameters into
    // its own state. A reference would be left pointing at a temporary that is gone once the first
    // wait begins.
    Routine Seconds(std::string name, double s) {
        co_await WaitSeconds(s);
        Note(name);
    }
    Routine Frames(std::string name, int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame();
            Note(name);
        }
    }
    Routine UntilFlag(std::string name, Script* other) {
        // The lambda keeps a bare pointer, so the other script must live for as long as this wait
        // does.
        co_await WaitUntil([other] { return other->flag; });
        Note(name);
    }
    Routine SetFlagAfter(std::string name, int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        // The flag is set before the note, so a routine that checks its condition later in the
        // same frame already finds it true.
        flag = true;
        Note(name);
    }
    Routine EndsOfFrames(std::string name, int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitEndOfFrame();
            Note(name);
        }
    }
    Routine FixedSteps(std::string name, int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitFixedStep();
            Note(name);
        }
    }
    // Never ends by itself, so a parent waiting for it goes on only if it is stopped.
    Routine Forever() {
        for (;;) co_await WaitSeconds(1000);
    }
    Routine Parent(std::string name, Script* owner) {
        // The nested routine is made from the owner and belongs to it, not to the parent. That
        // lets the owner's StopAllRoutines end it while the parent lives on.
        co_await owner->Forever();
        Note(name);
    }
    // Stops the other's nested routine after `frames` frames.
    Routine StopChildAfter(std::string name, Script* other, int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        other->StopAllRoutines();
        Note(name);
    }
    Routine StartsAnother(std::string name) {
        co_await NextFrame();
        // One new routine waits for a frame and the other for zero seconds; neither may run again
        // in the frame that starts it.
        StartRoutine(Frames(name + "-started", 1));
        StartRoutine(Seconds(name + "-zero", 0));
        Note(name);
    }
    // Takes a pointer because the handle exists only once StartRoutine has returned. The first
    // wait lets the caller store it before it is read.
    Routine StopsItself(std::string name, RoutineHandle* self) {
        co_await NextFrame();
        // Stopping doesn't cut off code that is already running; the routine is dropped at its
        // next wait, so the last note is never reached.
        StopRoutine(*self);
        Note(name + "-goes-on");
        co_await NextFrame();
        Note(name + "-never");
    }
    void Bump() { Note("call"); }
    void Again() {
        Note("again");
        // The call is looked up by name, which is why Describe has to register Bump.
        CallLater("Bump", 0);
    }
    static void Describe(TypeBuilder<Script>& t) {
        t.Base<Component>();
        t.Method("Bump", &Script::Bump);
        t.Method("Again", &Script::Again);
    }
};

class RoutineScheduling : public ::testing::Test {
protected:
    RoutineScheduling() {
        g_log = &log;
        // Script has a Describe, so it must be registered before AddComponent is called with it.
        world->registry().Add<Script>("Script");
        a = GameObject::Create("a")->AddComponent<Script>();
        b = GameObject::Create("b")->AddComponent<Script>();
    }
    ~RoutineScheduling() override { g_log = nullptr; }
    std::vector<std::string> log;
    TestWorld world;
    Script* a;
    Script* b;
};

TEST_F(RoutineScheduling, RoutinesDueInOneFrameResumeInStartOrderWhateverTheyWaitFor) {
    // Due together in frame 6: two time waits, a frame count and a condition
    // that an earlier-started routine makes true in that frame.
    a->StartRoutine(a->SetFlagAfter("flag", 6));
    a->StartRoutine(a->Seconds("seconds", 0.1));
    b->StartRoutine(b->UntilFlag("until-earlier", a));
    a->StartRoutine(a->Frames("frames", 6));
    b->StartRoutine(b->Seconds("seconds-2", 0.1));
    world.Step(6);
    // Start order decides, not the order in which the current waits began. "frames" began its last
    // wait only in frame 5, yet it still comes before "seconds-2". The 0.1 s waits end in frame 6,
    // as a step is 1/60 s.
    EXPECT_EQ(log, (std::vector<std::string>{"frames@1", "frames@2", "frames@3", "frames@4", "frames@5", "flag@6",
                                             "seconds@6", "until-earlier@6", "frames@6", "seconds-2@6"}));
}

TEST_F(RoutineScheduling, AConditionMadeTrueByALaterStartedRoutineIsSeenTheFrameAfter) {
    b->StartRoutine(b->UntilFlag("until", a));
    a->StartRoutine(a->SetFlagAfter("flag", 2));
    world.Step(3);
    // In frame 2 the condition is checked before the flag's routine has had its turn, so it first
    // comes out true in frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"flag@2", "until@3"}));
}

TEST_F(RoutineScheduling, RoutinesStartedWhileOthersResumeWaitForALaterFrame) {
    a->StartRoutine(a->StartsAnother("starter"));
    world.Step(3);
    // The starter runs in frame 1. Both new routines first resume in frame 2, so even a wait of
    // zero seconds doesn't finish within the same pass.
    EXPECT_EQ(log, (std::vector<std::string>{"starter@1", "starter-started@2", "starter-zero@2"}));
}

TEST_F(RoutineScheduling, AParentWhoseNestedRoutineIsStoppedGoesOnInTheNextRoutinePhase) {
    struct Case {
        const char* what;
        bool killerFirst;  // the stopping routine started before the parent
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"stopped by an earlier routine: the same phase", true, {"stop@2", "parent@2"}},
        {"stopped by a later routine: the next frame", false, {"stop@2", "parent@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld w;
        std::vector<std::string> notes;
        // The notes of each case go to their own list; the pointer is put back at the end of the
        // round, before that list is destroyed.
        g_log = &notes;
        w->registry().Add<Script>("Script");
        Script* parent = GameObject::Create("p")->AddComponent<Script>();
        Script* owner = GameObject::Create("o")->AddComponent<Script>();
        Script* killer = GameObject::Create("k")->AddComponent<Script>();
        // The two start calls are the only difference between the cases. In frame 2 the parent can
        // still have its turn if it started after the routine that stops its child; otherwise its
        // turn has passed.
        if (c.killerFirst) killer->StartRoutine(killer->StopChildAfter("stop", owner, 2));
        parent->StartRoutine(parent->Parent("parent", owner));
        if (!c.killerFirst) killer->StartRoutine(killer->StopChildAfter("stop", owner, 2));
        w.Step(3);
        EXPECT_EQ(notes, c.expected);
        g_log = &log;
    }
}

TEST_F(RoutineScheduling, AStopOutsideTheRoutinePhaseWakesTheParentInTheNextOne) {
    a->StartRoutine(a->Parent("parent", b));
    // One frame first, so that the parent is already waiting for its nested routine when that is
    // stopped.
    world.Step();
    b->StopAllRoutines();  // between frames: the next frame's routine phase
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent@2"}));
}

TEST_F(RoutineScheduling, ARoutineThatStopsItselfRunsOnToItsNextWaitAndEnds) {
    RoutineHandle self;
    self = a->StartRoutine(a->StopsItself("self", &self));
    world.Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"self-goes-on@1"}));
    EXPECT_FALSE(world->routines().IsRunning(self));
}

TEST_F(RoutineScheduling, EndOfFrameWaitsResumeOncePerFrameAndFixedStepWaitsOncePerStep) {
    a->StartRoutine(a->EndsOfFrames("eof", 2));
    world.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"eof@1", "eof@2"}));
    log.clear();
    a->StartRoutine(a->FixedSteps("fixed", 4));
    // The two steps above may have left part of a fixed step over, which would shift the counts
    // below.
    world->time().fixedAccumulator = 0;
    // The time left over carries on: 0.01 gives no step, 0.05 gives two and leaves 0.01, 0.02
    // gives one, and the last 0.01 none.
    for (double frame : {0.01, 0.04, 0.01, 0.01}) world->Step(frame);  // 0, 2, 1 and 0 fixed steps of 0.02 s
    // Four waits were asked for but only three steps ran, so the fourth is still pending and adds
    // no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"fixed@4", "fixed@4", "fixed@5"}));
}

TEST_F(RoutineScheduling, TimeWaitsBegunOutOfTheirDueOrderEachEndInTheirOwnFrame) {
    // Waits queued in due order take the fast way; the others must still
    // come out on time, and a stopped one not at all.
    a->StartRoutine(a->Seconds("long", 0.5));
    b->StartRoutine(b->Seconds("stopped", 0.2));
    a->StartRoutine(a->Seconds("short", 0.1));
    a->StartRoutine(a->Seconds("mid", 0.3));
    a->StartRoutine(a->Seconds("long-2", 0.5));
    // Ends only the routine of b, which would have been due in frame 12; those of a stay queued
    // around it.
    b->StopAllRoutines();
    world.Step(2);
    // Begun after frame 2, so its 0.05 s, or three frames, end in frame 5, ahead of waits that
    // were queued long before it.
    b->StartRoutine(b->Seconds("begun-later-due-first", 0.05));
    world.Step(28);
    EXPECT_EQ(log, (std::vector<std::string>{"begun-later-due-first@5", "short@6", "mid@18", "long@30", "long-2@30"}));
}

TEST_F(RoutineScheduling, AStoppedWaitNeverWakesTheRoutineStartedAfterIt) {
    RoutineHandle first = a->StartRoutine(a->Seconds("first", 0.5));
    a->StopRoutine(first);
    RoutineHandle second = a->StartRoutine(a->Seconds("second", 1.0));
    // The second routine must not be mistaken for the first, or a wait left over from the first
    // could wake it at 0.5 s.
    EXPECT_NE(first, second);
    EXPECT_FALSE(world->routines().IsRunning(first));
    // Goes past the first wait's 0.5 s but not the second's 1.0 s, so an entry here would come
    // from the stopped wait.
    world.StepSeconds(0.75);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(world->routines().IsRunning(second));
    world.StepSeconds(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"second@60"}));
    EXPECT_EQ(world->routines().runningCount(), 0u);
}

TEST_F(RoutineScheduling, DelayedCallsRunByDueTimeThenCallOrderAndACallMadeThenWaitsAFrame) {
    a->CallLater("Bump", 0.1f);
    b->CallLater("Again", 0.05f);
    a->CallLater("Again", 0.1f);
    world.StepSeconds(0.1);
    // The calls due in frame 6 run in the order they were made. "Again" ran in frame 3 and its
    // zero-delay call came in frame 4; the one that runs in frame 6 makes a call that is still
    // pending here and comes in frame 7.
    EXPECT_EQ(log, (std::vector<std::string>{"again@3", "call@4", "call@6", "again@6"}));
    log.clear();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"call@7"}));
}

}  // namespace

namespace {

class SelfStopper : public Component {
public:
    Routine WaitThenDeactivate(std::string* seen) {
        // The string is held inside the condition itself, so reading it after the stop would go
        // wrong if the routine's state were freed while the condition still runs.
        std::function<bool()> condition = [this, seen, text = std::string("read after the stop")] {
            gameObject().SetActive(false);  // stops this very routine while its condition runs
            *seen = text;                   // the condition's own state is still there
            // Says the wait is over, but the routine is already stopped, so the line after the
            // wait must not run.
            return true;
        };
        co_await WaitUntil(condition);
        *seen = "resumed";
    }
};

TEST(RoutineConditions, AConditionThatStopsItsOwnRoutineRunsToItsEndFirst) {
    TestWorld world;
    std::string seen;
    SelfStopper* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartRoutine(s->WaitThenDeactivate(&seen));
    // Two frames, so that a routine wrongly woken after its stop would have time to write
    // "resumed" over the text.
    world.Step(2);
    EXPECT_EQ(seen, "read after the stop");
    EXPECT_EQ(world->routines().runningCount(), 0u);
}

}  // namespace
