/*
 * Plays fixture states through an Animator and checks the notes that the state's hooks and the
 * called component methods leave in a log. The fixture points the shared log pointer at its own
 * vector, registers the types, then loads the scene and steps once. Each test plays a state,
 * advances time and compares notes without frame numbers, so order is checked but not timing.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTestTypes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::WithoutFrames;
using testing_support::TestWorld;
using Notes = std::vector<std::string>;

namespace {

class AnimationEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        anim_test::g_log = &log;
        anim_test::RegisterTestTypes(world.world());
        world.LoadFixtureScene("anim-events");
        actor = GameObject::Find("Actor")->GetComponent<Animator>();
        world.Step();
        // Drops what the first step noted; hook entry counters are not reset by this.
        log.clear();
    }
    // The world member is destroyed after this, and notes made then are skipped because the
    // pointer is null.
    void TearDown() override { anim_test::g_log = nullptr; }
    // One frame of `seconds` (up to the world's 1/3 s clamp).
    void LongFrame(double seconds) { world->Step(seconds); }

    Notes log;
    TestWorld world;
    Animator* actor = nullptr;
};

TEST_F(AnimationEventTest, ALongFrameFiresEveryPassOfALoopInTimeOrder) {
    actor->Play("Loop");  // 0.125 s loop: "start" at 0, Count at 0.0625
    LongFrame(0.3);
    // Starts fall at 0, 0.125 and 0.25 s, counts at 0.0625 and 0.1875 s; the next count, at 0.3125
    // s, belongs to the second frame.
    EXPECT_EQ(WithoutFrames(log),
              (Notes{"enter Loop", "Say start", "Count 1", "Say start", "Count 1", "Say start"}));
    log.clear();
    LongFrame(0.3);  // 0.3 to 0.6 s
    EXPECT_EQ(WithoutFrames(log), (Notes{"Count 1", "Say start", "Count 1", "Say start", "Count 1"}));
}

TEST_F(AnimationEventTest, AClipThatDoesNotLoopFiresEachEventOnceIncludingOneAtItsEnd) {
    actor->Play("Once");
    LongFrame(0.3);
    EXPECT_EQ(WithoutFrames(log), (Notes{"enter Once #1", "Say begin", "Ping"}));
    log.clear();
    // Two more frames, so that a repeat of the end event would show up.
    LongFrame(0.3);
    LongFrame(0.3);
    EXPECT_EQ(WithoutFrames(log), Notes{"Amount 2.50"});
}

TEST_F(AnimationEventTest, PlayOfTheStatePlayingRestartsItAndFiresItsEventsAgain) {
    actor->Play("Once");
    world.Step(20);
    log.clear();
    actor->Play("Once");
    world.Step(20);
    // "#2" shows that the restart keeps the same hook instance.
    EXPECT_EQ(WithoutFrames(log), (Notes{"exit Once", "enter Once #2", "Say begin", "Ping"}));
}

TEST_F(AnimationEventTest, EveryComponentWithTheMethodIsCalled) {
    actor->gameObject().AddComponent<anim_test::Receiver>();
    actor->Play("Once");
    // Short enough to stop before Ping.
    LongFrame(0.1);
    EXPECT_EQ(WithoutFrames(log), (Notes{"enter Once #1", "Say begin", "Say begin"}));
}

TEST_F(AnimationEventTest, EachAnimatorHasItsOwnCopyOfTheAuthoredHooks) {
    GameObject* copy = Instantiate(actor->gameObject());
    actor->Play("Once");
    copy->GetComponent<Animator>()->Play("Once");
    LongFrame(0.1);
    // A hook shared by both animators would note "#2" for the second entry.
    EXPECT_EQ(WithoutFrames(log), (Notes{"enter Once #1", "Say begin", "enter Once #1", "Say begin"}));
}

TEST_F(AnimationEventTest, AnEventNoComponentHasWarnsOnce) {
    actor->Play("Lost");
    world.StepSeconds(1.2);  // passes the event three times
    int warnings = 0;
    for (const std::string& w : world.warnings()) warnings += w.find("Nowhere") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnimationEventTest, ASpeedParameterScalesTheStateTime) {
    actor->Play("Slow");
    world.Step(30);
    EXPECT_NEAR(actor->CurrentState().normalizedTime, 0.5, 1e-4);
    actor->SetFloat("speedMul", 0.5f);
    actor->Play("Slow");
    // Play restarts from zero: 30 frames at 1/60 s and half speed give 0.25, not 0.75.
    world.Step(30);
    EXPECT_NEAR(actor->CurrentState().normalizedTime, 0.25, 1e-4);
    EXPECT_FLOAT_EQ(actor->CurrentState().speed, 0.5f);
    actor->speed = 0;  // the animator's own speed holds everything
    world.Step(30);
    EXPECT_NEAR(actor->CurrentState().normalizedTime, 0.25, 1e-4);
}

}  // namespace
