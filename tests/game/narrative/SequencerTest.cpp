// The step sequencer: the builder's run and the nine kinds of step, on
// lists built in code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Registry.h"
#include "game/core/GameData.h"
#include "game/narrative/AnimationEvent.h"
#include "game/narrative/AudioEvent.h"
#include "game/narrative/CameraEvent.h"
#include "game/narrative/ComponentEvent.h"
#include "game/narrative/DelayEvent.h"
#include "game/narrative/DialogueEvent.h"
#include "game/narrative/MovementEvent.h"
#include "game/narrative/ObjectEvent.h"
#include "game/narrative/UIEvent.h"
#include "tests/game/narrative/NarrativeFixture.h"
#include "tests/game/narrative/SequenceTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::AnimationEvent;
using narrative_test::BusRecord;
using narrative_test::Point;
using narrative_test::State;
using narrative_test::StepList;
using testing_support::TestWorld;

namespace {

class SequencerTest : public ::testing::Test {
protected:
    SequencerTest() : data(narrative_test::AdoptGameDataWithSpeakers(world)) {}

    // Makes a new object on every call, so parameters set by one case do not reach the next. The
    // "narrative/cabin" controller supplies the parameters and the "Arrive" state that the tests
    // name.
    Animator& Actor() {
        GameObject* o = GameObject::Create("Actor");
        auto* animator = o->AddComponent<Animator>();
        animator->SetController(world->assets().Load<AnimatorController>("narrative/cabin"));
        return *animator;
    }
    AudioSource& Speaker() {
        GameObject* o = GameObject::Create("Speaker");
        auto* source = o->AddComponent<AudioSource>();
        source->playOnEnable = false;
        source->clip = world->assets().Load<AudioClip>("anim/click");
        return *source;
    }

    // Declared before `data`: members are initialised in this order, and the constructor builds
    // `data` from a live world. The state itself is owned by the world's assets, so the reference
    // is good as long as the world.
    TestWorld world;
    game::GameData& data;
};

TEST_F(SequencerTest, AMixedListStartsEachStepAndLandsItsEffectOnItsFrame) {
    // Frame 0 is the ExecuteEvents call; frame n the n-th frame after it. A
    // step that finishes a frame after it started is seen by the run in the
    // frame after that, as the run's routine is resumed before the step's.
    StepList list;
    Animator& actor = Actor();
    AudioSource& speaker = Speaker();
    Transform& mover = Point("Mover", {0, 1, 0});
    Transform& goal = Point("Goal", {5, 7, 0});
    GameObject* sign = GameObject::Create("Sign");
    sign->SetActive(false);
    int calls = 0;

    list.Add<game::UIEvent>(1).SetUIActive = false;
    auto& lit = list.Add<AnimationEvent>(2);
    lit.anim = &actor;
    // The values are name, kind, int, float, bool; the kind decides which of the last three is
    // applied.
    lit.parameter = {"Lit", AnimationEvent::AnimationParameter::_bool, 0, 0, true};
    lit.animationDelayStart = 0.5f;
    lit.animationDuration = 9;  // unused with a start delay
    auto& sound = list.Add<game::AudioEvent>(3);
    sound.source = &speaker;
    // With this the step finishes in the frame that starts the clip. Step 2 with its start delay
    // and step 4 without blocking also finish in frame 2, so step 5 starts there too.
    sound.hasNextWithoutDelay = true;
    auto& slide = list.Add<game::MovementEvent>(4);
    slide.movable = &mover;
    slide.to = &goal;
    slide.duration = 1;
    slide.isBlocking = false;
    list.Add<game::DelayEvent>(5).delay = 0.25f;
    auto& show = list.Add<game::ObjectEvent>(6);
    show._gameObject = sign;
    show.setActive = true;
    list.Add<game::ComponentEvent>(7).OnComponentActivation.AddListener([&calls] { ++calls; });
    auto& door = list.Add<AnimationEvent>(8);
    door.anim = &actor;
    door.parameter = {"Door", AnimationEvent::AnimationParameter::_int, 2, 0, false};
    door.animationDuration = 0.5f;

    // Expected frames for one step. `landed` looks at the world and not at the step, so an effect
    // may come after the step has finished, as with steps 2 and 4.
    struct Row {
        int eventId;
        int started, effect, finished;
        std::function<bool()> landed;
    };
    // At 60 frames a second, step 2 applies at 2 + 0.5 * 60 = 32 and step 5 ends at 2 + 0.25 * 60
    // = 17. The run sees that end in frame 18 and starts step 6, which ends in 19; step 7 takes 20
    // to 21, and step 8 starts in 22 and ends 0.5 s later, in 52.
    std::vector<Row> rows = {
        {1, 0, 0, 1, [&] { return data.isOnCanvas; }},
        {2, 2, 32, 2, [&] { return actor.GetBool("Lit"); }},
        {3, 2, 2, 2, [&] { return speaker.isPlaying(); }},
        {4, 2, 61, 2, [&] { return mover.position() == Vector3(5, 1, 0); }},
        {5, 2, -1, 17, nullptr},  // a pause has no effect of its own
        {6, 18, 18, 19, [&] { return sign->activeSelf(); }},
        {7, 20, 20, 21, [&] { return calls == 1; }},
        {8, 22, 22, 52, [&] { return actor.GetInteger("Door") == 2; }},
    };
    // -1 means not seen yet; step 5, with no `landed`, keeps it for its effect and so matches its
    // row.
    struct Seen {
        int started = -1, effect = -1, finished = -1;
    };
    std::vector<Seen> seen(rows.size());
    int listFinished = -1;
    list.builder->ExecuteEvents();
    // Frame 0 is read without stepping, which catches what happened inside ExecuteEvents. Frame 70
    // lies beyond the last expected event, the mover's arrival in frame 61.
    for (int frame = 0; frame <= 70; ++frame) {
        if (frame > 0) world.Step();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* step = list.builder->events[i].get();
            // Any state but `created` counts as started, so a step that starts and finishes within
            // one frame gets both numbers in it.
            if (seen[i].started < 0 && step->eventState != State::created) seen[i].started = frame;
            if (seen[i].finished < 0 && step->eventState == State::finished) seen[i].finished = frame;
            if (seen[i].effect < 0 && rows[i].landed && rows[i].landed()) seen[i].effect = frame;
        }
        if (listFinished < 0 && list.builder->finished) listFinished = frame;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "step " << rows[i].eventId);
        EXPECT_EQ(seen[i].started, rows[i].started);
        EXPECT_EQ(seen[i].finished, rows[i].finished);
        EXPECT_EQ(seen[i].effect, rows[i].effect);
    }
    EXPECT_EQ(listFinished, 53);
    EXPECT_EQ(list.builder->currentEventId, 8);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequencerTest, StepsThatNeedNoWaitFinishInsideTheCallAndTheNextOneStartsThere) {
    StepList empty("Empty");
    empty.builder->ExecuteEvents();
    EXPECT_TRUE(empty.builder->finished);

    StepList list;
    list.Add<game::CameraEvent>(1).cameraEventType = game::CameraEvent::CameraEventType::activateController;
    auto& near = list.Add<game::MovementEvent>(2);
    // 0.05 from the goal's x is close enough to snap, so the 2 s duration is not waited out.
    near.movable = &Point("Mover", {3.95f, 0, 0});
    near.to = &Point("Goal", {4, 2, 0});
    near.duration = 2;
    auto& sound = list.Add<game::AudioEvent>(3);
    sound.source = &Speaker();
    sound.hasNextWithoutDelay = true;
    // The fourth step does wait. Its being started right after the call shows that the run went
    // through the first three without a frame between.
    list.Add<game::DelayEvent>(4).delay = 1;
    list.builder->ExecuteEvents();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.builder->events[i]->eventState, State::finished) << i;
    EXPECT_EQ(near.movable->position(), Vector3(4, 0, 0));  // snapped on x, its own y kept
    EXPECT_EQ(list.builder->events[3]->eventState, State::started);
    EXPECT_EQ(list.builder->currentEventId, 4);
    EXPECT_FALSE(list.builder->finished);
}

TEST_F(SequencerTest, AnAnimationStepAppliesEachKindOfParameter) {
    using P = AnimationEvent::AnimationParameter;
    struct Case {
        AnimationEvent::Parameter parameter;
        std::function<bool(Animator&)> applied;
    };
    const std::vector<Case> cases = {
        {{"Lit", P::_bool, 0, 0, true}, [](Animator& a) { return a.GetBool("Lit"); }},
        {{"Sway", P::_float, 0, 0.75f, false}, [](Animator& a) { return a.GetFloat("Sway") == 0.75f; }},
        {{"Door", P::_int, 3, 0, false}, [](Animator& a) { return a.GetInteger("Door") == 3; }},
        {{"Open", P::_trigger, 0, 0, false}, [](Animator& a) { return a.GetTrigger("Open"); }},
        // A state played takes effect in the next animation step.
        {{"Arrive", P::_clip, 0, 0, false}, [](Animator& a) { return a.CurrentState().IsName("Arrive"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter.name);
        StepList list;
        Animator& actor = Actor();
        world.Step();
        auto& step = list.Add<AnimationEvent>(1);
        step.anim = &actor;
        step.parameter = c.parameter;
        step.animationDuration = 0.5f;
        list.builder->ExecuteEvents();
        if (c.parameter.type != P::_clip) {
            EXPECT_TRUE(c.applied(actor));
        }
        world.Step();
        EXPECT_TRUE(c.applied(actor));
    }
}

TEST_F(SequencerTest, AnAnimationStartDelayReportsFinishedAtOnceAndAppliesLaterWithoutADelayItWaitsTheDuration) {
    struct Case {
        float delayStart;
        double appliedAt, finishedAt;  // seconds after the start
        bool warned;
    };
    // With a start delay the two times part: applied at 0.5 s, finished at 0 s. Without one the
    // parameter is applied at 0 s and the step lasts its `animationDuration` of 0.75 s.
    const Case cases[] = {
        {0.5f, 0.5, 0, false},
        {0, 0, 0.75, false},
        {-1, 0, 0.75, true},  // a negative start delay counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayStart);
        Animator& actor = Actor();
        auto& step = *GameObject::Create("Step")->AddComponent<AnimationEvent>();
        step.anim = &actor;
        step.parameter = {"Lit", AnimationEvent::AnimationParameter::_bool, 0, 0, true};
        step.animationDuration = 0.75f;
        step.animationDelayStart = c.delayStart;
        const double start = Time::timeAsDouble();
        double applied = -1, finished = -1;
        step.Execute();
        // Ninety frames are 1.5 s, twice the longest expected time. Sampling comes before
        // stepping, so that something done inside Execute is stamped 0. What does not happen stays
        // at -1 and fails the comparison.
        for (int frame = 0; frame < 90; ++frame) {
            const double at = Time::timeAsDouble() - start;
            if (applied < 0 && actor.GetBool("Lit")) applied = at;
            if (finished < 0 && step.eventState == State::finished) finished = at;
            world.Step();
        }
        EXPECT_NEAR(applied, c.appliedAt, 1.5 / 60);
        EXPECT_NEAR(finished, c.finishedAt, 1.5 / 60);
        // The cases share the fixture's world and its log, so the row that warns stands last;
        // ahead of the others, its message would be found by their checks too.
        EXPECT_EQ(world.SawLog("animationDelayStart -1 is negative"), c.warned);
    }
}

TEST_F(SequencerTest, MovementsAndCameraGlidesEndExactlyOnTheirTarget) {
    enum class Kind { Movement, CameraGlide };
    // A movement changes one coordinate, y with `useY` and x without, and keeps the other two. A
    // camera glide ends on all three of the target's coordinates, z included, whichever axis
    // `useY` names. The uneven start and end values make it unlikely that frame-sized moves add up
    // to an exact hit by themselves.
    struct Case {
        const char* name;
        Kind kind;
        bool useY;
        bool blocking;
        bool targetMovesAway;  // so that the time runs out before the object arrives
        Vector3 expected;
    };
    // From (0.3, -0.7, 2) towards (7.77, 3.33, -10) in 1.3 s.
    const Case cases[] = {
        {"movement on x", Kind::Movement, false, true, false, {7.77f, -0.7f, 2}},
        {"movement on y", Kind::Movement, true, true, false, {0.3f, 3.33f, 2}},
        {"non-blocking movement", Kind::Movement, false, false, false, {7.77f, -0.7f, 2}},
        {"movement out of time", Kind::Movement, false, true, true, {20, -0.7f, 2}},
        {"glide on x", Kind::CameraGlide, false, true, false, {7.77f, 3.33f, -10}},
        {"glide on y", Kind::CameraGlide, true, true, false, {7.77f, 3.33f, -10}},
        {"glide out of time", Kind::CameraGlide, false, true, true, {20, 3.33f, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepList list;
        Transform& object = Point("Object", {0.3f, -0.7f, 2});
        Transform& target = Point("Target", {7.77f, 3.33f, -10});
        Transform& follower = Point("Follower", {-1, -1, -1});
        if (c.kind == Kind::Movement) {
            auto& step = list.Add<game::MovementEvent>(1);
            step.movable = &object;
            step.to = &target;
            // Not a camera in this test: a plain object whose matching coordinate the step sets
            // along with that of `movable`.
            step._camera = &follower;
            step.duration = 1.3f;
            step.useY = c.useY;
            step.isBlocking = c.blocking;
        } else {
            auto& step = list.Add<game::CameraEvent>(1);
            step._camera = &object;
            step.to = &target;
            step.movementDuration = 1.3f;
            step.useY = c.useY;
        }
        list.builder->ExecuteEvents();
        // A non-blocking movement reports finished inside the call while the object is still on
        // its way, so the list ends with it.
        EXPECT_EQ(list.builder->finished, !c.blocking);
        world.StepSeconds(0.5);
        // Moved at 0.5 s of 1.3. The end is expected at x = 20 and not 7.77, so the step has to
        // use the target's position when the time runs out and not the one it had at the start.
        if (c.targetMovesAway) target.SetPosition({20, 3.33f, -10});
        ASSERT_TRUE(world.RunUntil([&] { return list.builder->finished; }, 3));
        world.StepSeconds(1);  // a non-blocking movement goes on after the list
        EXPECT_EQ(object.position(), c.expected);
        if (c.kind == Kind::Movement) {
            // The follower's coordinate on that axis is the object's; the rest is its own.
            EXPECT_EQ(follower.position(), c.useY ? Vector3(-1, c.expected.y, -1) : Vector3(c.expected.x, -1, -1));
        }
    }
}

TEST_F(SequencerTest, ADurationOfZeroSnapsAtOnce) {
    StepList list;
    Transform& object = Point("Object", {0, 0, 0});
    Transform& target = Point("Target", {9, 1, -10});
    auto& glide = list.Add<game::CameraEvent>(1);
    glide._camera = &object;
    glide.to = &target;
    auto& slide = list.Add<game::MovementEvent>(2);
    slide.movable = &object;
    slide.to = &Point("Back", {-2, 5, 5});
    list.builder->ExecuteEvents();
    EXPECT_TRUE(list.builder->finished);
    // The glide puts the object on (9, 1, -10), then the movement replaces x alone: -2, with y 1
    // and z -10 left from the glide and not the 5 and 5 of "Back".
    EXPECT_EQ(object.position(), Vector3(-2, 1, -10));
}

TEST_F(SequencerTest, UIStepsRaiseTheModalStateAndTheHUDAndFinishAFrameLater) {
    struct Case {
        bool setUIActive, activateCanvas;
        std::vector<std::string> raised;
        bool modal;
    };
    // `activateCanvas` matters when the UI is switched on: without it the modal state goes off but
    // no HUD event is raised.
    const std::vector<Case> cases = {
        {true, true, {"modal off", "HUD shown"}, false},
        {true, false, {"modal off"}, false},
        {false, true, {"modal on", "HUD hidden"}, true},
        {false, false, {"modal on", "HUD hidden"}, true},  // hidden whatever activateCanvas holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.setUIActive << " " << c.activateCanvas);
        BusRecord bus;
        data.isOnCanvas = !c.modal;
        auto& step = *GameObject::Create("UI")->AddComponent<game::UIEvent>();
        step.SetUIActive = c.setUIActive;
        step.activateCanvas = c.activateCanvas;
        step.Execute();
        EXPECT_EQ(bus.seen, c.raised);
        EXPECT_EQ(data.isOnCanvas, c.modal);
        // Started but not finished inside the call, which is why the mixed list reaches its second
        // step in frame 2 and not earlier.
        EXPECT_EQ(step.eventState, State::started);
        world.Step();
        EXPECT_EQ(step.eventState, State::finished);
        EXPECT_TRUE(step.next);
    }
}

TEST_F(SequencerTest, ADialogueStepPlaysThePanelAndWaitsForItsEnd) {
    world->registry().Add<narrative_test::StandInPanel>("StandInPanel");
    GameObject* panelObject = GameObject::Create("Dialogue Panel");
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<narrative_test::StandInPanel>();
    StepList list;
    list.Add<game::DialogueEvent>(1).dialogueEvent = panel;
    list.Add<game::DelayEvent>(2).delay = 5;
    list.builder->ExecuteEvents();
    EXPECT_TRUE(panelObject->activeSelf());
    EXPECT_EQ(panel->activations, 1);
    world.StepSeconds(2);
    EXPECT_EQ(list.builder->currentEventId, 1);
    panel->finished = true;
    // Two frames: one for the step to see the panel's end and one for the run to see the step's.
    world.Step(2);
    EXPECT_EQ(list.builder->currentEventId, 2);

    // A panel that closes without ending its dialogue (skipped for its step
    // flag) would hold the list for good: the step stops waiting, logged.
    panel->finished = false;
    panelObject->SetActive(false);
    StepList skipped("Skipped");
    skipped.Add<game::DialogueEvent>(1).dialogueEvent = panel;
    skipped.builder->ExecuteEvents();
    // Closes the panel by hand with `finished` still false, which is how a skipped dialogue looks
    // to the step.
    panelObject->SetActive(false);
    world.Step(2);
    EXPECT_TRUE(skipped.builder->finished);
    EXPECT_TRUE(world.SawLog("closed without finishing its dialogue"));
}

TEST_F(SequencerTest, AStepWithoutItsRequiredLinkIsLoggedAndFinishedAtOnce) {
    struct Case {
        // The reference return type is spelled out in the lambdas: a deduced one would drop the
        // reference and return a copy, not the step in the list.
        std::function<game::SequentialEvent&(StepList&)> add;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {[](StepList& l) -> game::SequentialEvent& { return l.Add<AnimationEvent>(1); }, "anim is not set"},
        {[](StepList& l) -> game::SequentialEvent& { return l.Add<game::AudioEvent>(1); }, "source is not set"},
        {[](StepList& l) -> game::SequentialEvent& { return l.Add<game::CameraEvent>(1); }, "_camera is not set"},
        {[](StepList& l) -> game::SequentialEvent& {
             auto& s = l.Add<game::CameraEvent>(1);
             // Zoom works on the main camera, not on `_camera`, and this world has no scene loaded
             // that brings one.
             s.cameraEventType = game::CameraEvent::CameraEventType::zoom;
             return s;
         }, "the main camera is not set"},
        {[](StepList& l) -> game::SequentialEvent& { return l.Add<game::DialogueEvent>(1); }, "dialogueEvent is not set"},
        {[](StepList& l) -> game::SequentialEvent& {
             auto& s = l.Add<game::MovementEvent>(1);
             s.movable = &Point("Mover", {});
             return s;
         }, "to is not set"},
        {[](StepList& l) -> game::SequentialEvent& { return l.Add<game::ObjectEvent>(1); }, "_gameObject is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        StepList list;
        game::SequentialEvent& step = c.add(list);
        list.builder->ExecuteEvents();
        // A missing link costs no frame: step and list are finished when the call returns, so such
        // a step cannot hold up the ones after it.
        EXPECT_EQ(step.eventState, State::finished);
        EXPECT_TRUE(list.builder->finished);
        EXPECT_TRUE(world.SawLog(c.logged));
    }
}

TEST_F(SequencerTest, ARerunAfterResetsReportsItsOwnEndAndWithoutResetsFinishesInsideTheCall) {
    StepList list;
    list.Add<game::DelayEvent>(1).delay = 0.5f;
    list.Add<game::DelayEvent>(2).delay = 0.5f;
    list.builder->ExecuteEvents();
    ASSERT_TRUE(world.RunUntil([&] { return list.builder->finished; }, 2));

    // Without resets every step is passed over: the rerun ends inside the call.
    list.builder->ExecuteEvents();
    EXPECT_TRUE(list.builder->finished);

    // After resets the rerun clears the flag when it starts and sets it at its own end.
    for (auto& step : list.builder->events) step->ResetEvent();
    list.builder->ExecuteEvents();
    // A flag still set from the earlier run would tell a waiting caller that the rerun is over
    // before it has begun.
    EXPECT_FALSE(list.builder->finished);
    EXPECT_EQ(list.builder->events[0]->eventState, State::started);
    // 0.8 s is past the first delay's 0.5 s and short of the 1 s both need, so the second step
    // must be the current one.
    world.StepSeconds(0.8);
    EXPECT_FALSE(list.builder->finished);
    EXPECT_EQ(list.builder->currentEventId, 2);
    ASSERT_TRUE(world.RunUntil([&] { return list.builder->finished; }, 1));
}

TEST_F(SequencerTest, AStepOnAnInactiveObjectOrStoppedMidwayIsLoggedAndTheListGoesOn) {
    StepList list;
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    // Added by hand: StepList::Add puts its steps on the list's own object, and these need objects
    // that can be inactive, cut off or destroyed without the list.
    auto* refused = asleep->AddComponent<game::DelayEvent>();
    refused->delay = 1;
    list.builder->events.emplace_back(refused);
    GameObject* cut = GameObject::Create("Cut Short");
    auto* stopped = cut->AddComponent<game::DelayEvent>();
    // Ten seconds is far beyond what the test steps, so the step can end here only by its object
    // being switched off.
    stopped->delay = 10;
    list.builder->events.emplace_back(stopped);
    // A step whose kind does nothing when executed never starts.
    list.Add<game::SequentialEvent>(3);
    // A step that goes with its object counts as finished, and that is no fault.
    GameObject* gone = GameObject::Create("Gone");
    auto* destroyed = gone->AddComponent<game::DelayEvent>();
    destroyed->delay = 10;
    destroyed->eventId = 4;
    list.builder->events.emplace_back(destroyed);
    list.Add<game::DelayEvent>(5).delay = 0.1f;

    list.builder->ExecuteEvents();
    EXPECT_EQ(refused->eventState, State::finished);
    EXPECT_TRUE(world.SawLog("its object is inactive, so the step cannot run"));
    EXPECT_EQ(stopped->eventState, State::started);
    world.Step(3);
    cut->SetActive(false);
    // No frame lies between, so the step has to finish inside SetActive; the run moves on when it
    // next looks.
    EXPECT_EQ(stopped->eventState, State::finished);
    EXPECT_TRUE(world.SawLog("stopped before it finished"));
    // Reaching id 4 means that the run has passed the cut step and events[2], whose message is
    // logged on the way.
    ASSERT_TRUE(world.RunUntil([&] { return list.builder->currentEventId == 4; }, 1));
    EXPECT_TRUE(world.SawLog("events[2] (SequentialEvent) did not start; passed over"));
    const std::size_t warned = world.warnings().size();
    Destroy(gone);
    ASSERT_TRUE(world.RunUntil([&] { return list.builder->finished; }, 1));
    EXPECT_EQ(world.warnings().size(), warned);
    EXPECT_EQ(list.builder->currentEventId, 5);
}

TEST_F(SequencerTest, ATimeScaleOfZeroPausesAList) {
    StepList list;
    Transform& mover = Point("Mover", {0, 0, 0});
    auto& slide = list.Add<game::MovementEvent>(1);
    slide.movable = &mover;
    slide.to = &Point("Goal", {4, 0, 0});
    slide.duration = 1;
    list.Add<game::DelayEvent>(2).delay = 0.5f;
    list.builder->ExecuteEvents();
    world.StepSeconds(0.5);
    const Vector3 halfway = mover.position();
    Time::SetTimeScale(0);
    // Frames go on while scaled time stands still: the position has to be exactly the one taken
    // before, not just close.
    world.StepSeconds(3);
    EXPECT_EQ(mover.position(), halfway);
    EXPECT_EQ(list.builder->currentEventId, 1);
    Time::SetTimeScale(1);
    // Half a second of movement and 0.5 s of delay remain, 1 s plus a few frames for the
    // hand-over, hence a limit of 1.2 s.
    ASSERT_TRUE(world.RunUntil([&] { return list.builder->finished; }, 1.2));
    EXPECT_EQ(mover.position(), Vector3(4, 0, 0));
}

}  // namespace
