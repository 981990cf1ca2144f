/*
 * Pins down when routines resume, in frames, and what ends them early. Runner's coroutines log
 * their segments with the frame number, and the tests step a TestWorld and compare that log. A
 * plain step is 1/60 s, so waits in seconds turn into exact frame numbers. Guard and a shared
 * pointer's use count show that an ended routine has also let go of its locals and its wait
 * condition.
 */
#include <gtest/gtest.h>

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

// Lives as a local inside a suspended coroutine, so the flag turns true when the coroutine's frame
// is destroyed, even if the body never runs on.
struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

// Runs scripted routines and notes what happened when, in frames.
class Runner : public Component {
public:
    std::vector<std::string> log;
    int calledLater = 0;
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
    void Bump() { ++calledLater; }

    // Calling this only creates the routine; nothing is logged until StartRoutine runs it, which
    // is why a refused start leaves the log empty.
    Routine Seconds(double s) {
        Note("start");
        co_await WaitSeconds(s);
        Note("done");
    }
    Routine RealSeconds(double s) {
        co_await WaitRealSeconds(s);
        Note("real");
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame();
        Note("eof");
    }
    Routine FixedSteps(int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitFixedStep();
            Note("fixed");
        }
    }
    // g is built before the wait, so it is alive whenever the routine is stopped during it.
    Routine Guarded(bool* destroyed) {
        Guard g{destroyed};
        co_await WaitSeconds(100);
        Note("never");
    }
    Routine Inner() {
        Note("inner-start");
        co_await WaitSeconds(0.5);
        Note("inner-end");
    }
    Routine Outer() {
        Note("outer-start");
        co_await Inner();
        Note("outer-end");
    }
    // The wait comes first so that the exception leaves a resumed segment during a step and not
    // the StartRoutine call.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
    static void Describe(TypeBuilder<Runner>& t) {
        t.Base<Component>();
        // CallLater finds Bump by this name.
        t.Method("Bump", &Runner::Bump);
    }
};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        world->registry().Add<Runner>("Runner");
        // Create takes no world argument, so the world member has to exist by now; it does, as
        // members are built before the constructor body.
        runner = GameObject::Create("r")->AddComponent<Runner>();
    }
    TestWorld world;
    Runner* runner;
};

TEST_F(RoutineTest, FirstSegmentRunsInsideStartAndWaitSecondsResumesOnTheFirstFrameAtOrPastTheTime) {
    runner->StartRoutine(runner->Seconds(1.0));
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start@0"}));
    // 59 frames of 1/60 s fall short of 1 s, and the 60th reaches it.
    world.Step(59);
    EXPECT_EQ(runner->log.size(), 1u);
    world.Step();
    EXPECT_EQ(runner->log.back(), "done@60");
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        float scale;
        int framesForOneSecond;  // frames until a 1 s game-time wait is over
    };
    // At scale 2 a frame adds 2/60 s of game time, so 1 s takes 30 frames; at 0.5 it takes 120.
    for (Case c : {Case{2.0f, 30}, Case{0.5f, 120}}) {
        TestWorld w;
        w->registry().Add<Runner>("Runner");
        Runner* r = GameObject::Create("r")->AddComponent<Runner>();
        Time::SetTimeScale(c.scale);
        r->StartRoutine(r->Seconds(1.0));
        r->StartRoutine(r->RealSeconds(1.0));
        w.Step(c.framesForOneSecond - 1);
        // A finish before this frame would carry a smaller number and slip past this count, but
        // the exact label looked for after the next step would then be missing.
        EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "done@" + std::to_string(c.framesForOneSecond)), 0);
        w.Step();
        EXPECT_NE(std::find(r->log.begin(), r->log.end(), "done@" + std::to_string(c.framesForOneSecond)), r->log.end())
            << "scale " << c.scale;
        // The real-time wait ends at frame 60 in both cases; at scale 0.5 that frame has already
        // gone by.
        if (c.framesForOneSecond < 60) w.Step(60 - c.framesForOneSecond);
        EXPECT_NE(std::find(r->log.begin(), r->log.end(), "real@60"), r->log.end()) << "scale " << c.scale;
    }
}

TEST_F(RoutineTest, TimeScaleZeroHoldsGameTimeWaits) {
    Time::SetTimeScale(0);
    runner->StartRoutine(runner->Seconds(0.1));
    world.Step(600);
    EXPECT_EQ(runner->log.size(), 1u);
    Time::SetTimeScale(1);
    world.StepSeconds(0.2);
    EXPECT_EQ(runner->log.size(), 2u);
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrameAndFixedStepsFollowTheLongFrame) {
    runner->StartRoutine(runner->EndOfFrame());
    world.Step();
    EXPECT_EQ(runner->log, (std::vector<std::string>{"eof@1"}));
    runner->log.clear();
    runner->StartRoutine(runner->FixedSteps(5));
    world->Step(0.1);  // five fixed steps of 0.02 s in one frame
    EXPECT_EQ(runner->log.size(), 5u);
}

TEST_F(RoutineTest, StopByHandleAndDeactivationEndTheRoutineAndRunItsLocalsDestructors) {
    bool destroyedA = false, destroyedB = false;
    RoutineHandle a = runner->StartRoutine(runner->Guarded(&destroyedA));
    runner->StartRoutine(runner->Guarded(&destroyedB));
    runner->StopRoutine(a);
    EXPECT_TRUE(destroyedA);
    EXPECT_FALSE(destroyedB);
    runner->StopRoutine(a);  // already ended: no-op
    runner->gameObject().SetActive(false);
    EXPECT_TRUE(destroyedB);
    runner->gameObject().SetActive(true);
    // Stepping 200 s goes past the 100 s wait, so a routine revived by reactivation would have
    // logged.
    world.StepSeconds(200);
    EXPECT_TRUE(runner->log.empty());
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
    runner->StartRoutine(runner->Seconds(0.5));
    runner->SetEnabled(false);
    world.StepSeconds(0.6);
    EXPECT_EQ(runner->log.back().substr(0, 4), "done");
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    runner->gameObject().SetActive(false);
    RoutineHandle h = runner->StartRoutine(runner->Seconds(0.1));
    EXPECT_TRUE(h.IsNone());
    EXPECT_TRUE(runner->log.empty());
    EXPECT_TRUE(world.SawLog("routine refused"));
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndTheOuterGoesOnInTheFrameTheInnerEnds) {
    runner->StartRoutine(runner->Outer());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer-start@0", "inner-start@0"}));
    world.StepSeconds(0.5);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"outer-start@0", "inner-start@0", "inner-end@30", "outer-end@30"}));
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesForGood) {
    bool destroyed = false;
    runner->StartRoutine(runner->Guarded(&destroyed));
    Destroy(&runner->gameObject());
    // The flag is checked after a step, which gives the destruction a frame to take effect.
    world.Step();
    EXPECT_TRUE(destroyed);
    world.StepSeconds(1);
}

TEST(RoutineErrors, AnExceptionEndsTheRoutineAndIsReported) {
    TestWorld::Options options;
    options.failOnUncaughtError = false;
    TestWorld world(options);
    world->registry().Add<Runner>("Runner");
    Runner* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartRoutine(r->Throws());
    world.Step(2);
    ASSERT_EQ(world.uncaughtErrors().size(), 1u);
    EXPECT_NE(world.uncaughtErrors()[0].find("boom"), std::string::npos);
    EXPECT_EQ(world->routines().runningCount(), 0u);
}

TEST_F(RoutineTest, CallLaterCallsARegisteredMethodByNameAfterTheDelayEvenWhileInactive) {
    runner->CallLater("Bump", 0.5f);
    runner->gameObject().SetActive(false);
    // 0.4 s is short of the 0.5 s delay and the next 0.2 s pass it, all while the object is
    // inactive.
    world.StepSeconds(0.4);
    EXPECT_EQ(runner->calledLater, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(runner->calledLater, 1);
    runner->CallLater("Bump", 0.1f);
    runner->CancelCallLater();
    world.StepSeconds(0.5);
    EXPECT_EQ(runner->calledLater, 1);
}

}  // namespace

namespace {

class Waiter : public Component {
public:
    // The use count stays raised while the wait holds copies of value. In the test the number
    // stays 0, so the routine is still waiting when it is ended.
    Routine WaitOnShared(std::shared_ptr<int> value) {
        // A condition holding a shared value is a named function (see WaitUntil).
        std::function<bool()> positive = [value] { return *value > 0; };
        co_await WaitUntil(positive);
        ++*value;
    }
    Routine WaitThenDeactivate() {
        co_await WaitUntil([this] {
            gameObject().SetActive(false);  // the wait's own owner goes away while it is polled
            // The wait reports itself over just after its owner went inactive; the routine must
            // still leave the running count.
            return true;
        });
    }
};

TEST(RoutineWaits, AStoppedOrDestroyedWaitReleasesWhatItsConditionHolds) {
    TestWorld world;
    auto value = std::make_shared<int>(0);
    Waiter* a = GameObject::Create("a")->AddComponent<Waiter>();
    Waiter* b = GameObject::Create("b")->AddComponent<Waiter>();
    RoutineHandle h = a->StartRoutine(a->WaitOnShared(value));
    b->StartRoutine(b->WaitOnShared(value));
    world.Step();
    EXPECT_GT(value.use_count(), 1);
    a->StopRoutine(h);
    Destroy(&b->gameObject());
    world.Step();
    // A count of one means only the test's own pointer remains, so both the stopped and the
    // destroyed routine gave up their copies.
    EXPECT_EQ(value.use_count(), 1);
}

TEST(RoutineWaits, AConditionThatDeactivatesItsOwnerEndsTheRoutineSafely) {
    TestWorld world;
    Waiter* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->WaitThenDeactivate());
    world.Step(3);
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_EQ(world->routines().runningCount(), 0u);
}

}  // namespace
