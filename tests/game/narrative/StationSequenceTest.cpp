// The camera steps and a whole authored sequence, on the fixture scene
// narrative-station: a follow camera on the hero, a cabin on a cable and
// the cabin's sequence, started by the tap's story script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/PostActionStart.h"
#include "game/narrative/CameraEvent.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/CameraBoundaries.h"
#include "game/player/CameraController.h"
#include "game/services/CameraShake.h"
#include "tests/game/narrative/NarrativeFixture.h"
#include "tests/game/narrative/SequenceTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::CameraEvent;
using narrative_test::BusRecord;
using narrative_test::State;
using testing_support::TestWorld;

namespace {

// Builds options that differ from the defaults in the frame length alone, so Station can pass them
// to its world while that member is being constructed.
TestWorld::Options AtFrameTime(double frameTime) {
    TestWorld::Options o;
    o.frameTime = frameTime;
    return o;
}

// The fixture's objects, found once it is loaded.
class Station {
public:
    // The world has to exist before anything can be looked up, which is why it is the first member
    // and takes the frame time in the initializer list. The game data is adopted before the scene
    // loads, and the lookups come after one step. The pointers own nothing and are good only while
    // this Station lives.
    explicit Station(double frameTime = 1.0 / 60.0) : world(AtFrameTime(frameTime)) {
        data = &narrative_test::AdoptGameDataWithSpeakers(world);
        world.LoadFixtureScene("narrative-station");
        world.Step();  // the start phase: the boundaries find their ends
        camera = GameObject::Find("Main Camera");
        controller = camera->GetComponent<game::CameraController>();
        boundaries = camera->GetComponent<game::CameraBoundaries>();
        cabin = &GameObject::Find("Cabin")->transform();
        hero = &GameObject::Find("Hero")->transform();
        sequence = GameObject::Find("Cabin Sequence");
        builder = sequence->GetComponent<game::SequentialEventBuilder>();
    }
    Camera& MainCamera() { return *camera->GetComponent<Camera>(); }
    // The tap on the cabin: its interaction's story script runs.
    void Tap() { sequence->GetComponent<game::PostActionStart>()->DoAction(); }
    // A camera step of its own on a new object.
    CameraEvent& Step(CameraEvent::CameraEventType kind) {
        // The step is returned unstarted: the caller fills in the fields its kind needs and then
        // calls Execute. The controller is handed over here because the new object is not part of
        // the authored sequence.
        auto* step = GameObject::Create("Camera Step")->AddComponent<CameraEvent>();
        step->cameraEventType = kind;
        step->cameraController = controller;
        return *step;
    }

    TestWorld world;
    game::GameData* data = nullptr;
    GameObject* camera = nullptr;
    game::CameraController* controller = nullptr;
    game::CameraBoundaries* boundaries = nullptr;
    Transform* cabin = nullptr;
    Transform* hero = nullptr;
    GameObject* sequence = nullptr;
    game::SequentialEventBuilder* builder = nullptr;
};

TEST(StationSequenceTest, TheTapRunsTheCabinSequenceWithTheHUDHiddenAndTheCameraOnTheCabin) {
    Station s;
    BusRecord bus;
    s.Tap();
    // The recorder is created after the scene has loaded, so it holds only what the tap caused.
    // Both entries are there before a single frame has been stepped, in this order.
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"modal on", "HUD hidden"}));
    s.world.StepSeconds(0.8);
    // The follow camera is frozen and the camera glides to the cabin.
    EXPECT_EQ(s.builder->currentEventId, 2);
    EXPECT_TRUE(s.controller->Disable);
    EXPECT_FALSE(s.controller->enabled());
    EXPECT_FALSE(s.boundaries->enabled());
    // The two bounds catch the camera in the middle of its glide: it has left its place near the
    // hero but not yet reached x 2.
    EXPECT_GT(s.camera->transform().position().x, -3.5f);
    EXPECT_LT(s.camera->transform().position().x, 2);
    // On the cable, the camera follows the cabin.
    s.world.StepSeconds(2);
    EXPECT_EQ(s.builder->currentEventId, 3);
    EXPECT_GT(s.cabin->position().x, 2);
    EXPECT_LT(s.cabin->position().x, 14);
    // Exact equality needs the camera to take the cabin's x in the same frame the cabin moves; a
    // camera one frame late would fail here. Height 2 and depth -10 stay fixed during the ride.
    EXPECT_EQ(s.camera->transform().position(), Vector3(s.cabin->position().x, 2, -10));
    EXPECT_TRUE(s.data->isOnCanvas);
    // Waiting for the event's index rather than a fixed time makes the half second below count
    // from the start of the zoom.
    ASSERT_TRUE(s.world.RunUntil([&] { return s.builder->currentEventId == 8; }, 5));
    EXPECT_TRUE(GameObject::Find("Cabin Lamp"));
    s.world.StepSeconds(0.5);
    EXPECT_LT(s.MainCamera().orthographicSize, 4.5f);  // zooming in
    EXPECT_GT(s.MainCamera().orthographicSize, 3);
}

TEST(StationSequenceTest, TheCabinSequenceEndsTheSameAtEveryFrameRateAndAfterAHitch) {
    for (double frameTime : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frameTime);
        Station s(frameTime);
        BusRecord bus;
        s.Tap();
        s.world.StepSeconds(3);
        // The long frame equals 5 normal frames at 20 per second, 15 at 60 and 36 at 144. It comes
        // 3 seconds after the tap, while the cabin is still on its way to x 14.
        s.world->Step(0.25);  // one long frame in the middle of the cabin's slide
        ASSERT_TRUE(s.world.RunUntil([&] { return s.builder->finished; }, 15));
        // Compared exactly, so a slide that overshoots its end on a long frame, or stops just
        // short of it, fails.
        EXPECT_EQ(s.cabin->position(), Vector3(14, 3, 0));
        EXPECT_TRUE(GameObject::Find("Cabin Lamp"));
        EXPECT_TRUE(GameObject::Find("Cabin")->GetComponent<Animator>()->GetTrigger("Open"));
        EXPECT_EQ(s.MainCamera().orthographicSize, 4.5f);
        EXPECT_FALSE(s.data->isOnCanvas);
        // The full list is compared, so a second "modal off" or a HUD shown too early fails as
        // well as a missing entry.
        EXPECT_EQ(bus.seen, (std::vector<std::string>{"modal on", "HUD hidden", "modal off", "HUD shown"}));
        // The follow camera is back and takes the camera to the hero.
        EXPECT_FALSE(s.controller->Disable);
        EXPECT_TRUE(s.controller->enabled());
        EXPECT_TRUE(s.boundaries->enabled());
        s.world.StepSeconds(2);
        // The follow camera is smoothed, so it gets 2 seconds to settle at its lead of 2 units
        // ahead of the hero, within 0.05.
        EXPECT_NEAR(s.camera->transform().position().x, s.hero->position().x + 2, 0.05f);
        EXPECT_EQ(s.world.warnings(), std::vector<std::string>{});
    }
}

// The speed comes from the main camera even when another one is zoomed: from 4.5 to 2.5 in 1
// second is 2 per second. The other camera therefore goes from 6 to 4, not to the requested 2.5,
// while the main camera waits at 4.5 and jumps to 2.5 at the end.
TEST(StationSequenceTest, AZoomChangesTheOtherCameraForItsWholeDurationThenSetsTheMainCamera) {
    for (bool withOther : {false, true}) {
        SCOPED_TRACE(withOther);
        Station s;
        auto* other = GameObject::Create("Cutscene Camera")->AddComponent<Camera>();
        other->orthographicSize = 6;
        CameraEvent& zoom = s.Step(CameraEvent::CameraEventType::zoom);
        zoom.orthographicSize = 2.5f;
        zoom.zoomInOutDuration = 1;
        if (withOther) zoom.otherCamera = other;
        zoom.Execute();
        s.world.StepSeconds(0.5);
        if (withOther) {
            // At 60 frames per second one frame changes the size by about 0.033, so the tolerance
            // of 0.05 allows for one frame more or less.
            EXPECT_NEAR(other->orthographicSize, 5, 0.05f);  // 6 - 2 per second
            EXPECT_EQ(s.MainCamera().orthographicSize, 4.5f);
        } else {
            EXPECT_NEAR(s.MainCamera().orthographicSize, 3.5f, 0.05f);
        }
        s.world.StepSeconds(0.45);
        // At 0.95 seconds the step must still be running; the wait below then lets it finish by
        // 1.15.
        EXPECT_EQ(zoom.eventState, State::started);
        ASSERT_TRUE(s.world.RunUntil([&] { return zoom.eventState == State::finished; }, 0.2));
        EXPECT_EQ(s.MainCamera().orthographicSize, 2.5f);
        if (withOther) {
            EXPECT_NEAR(other->orthographicSize, 4, 0.05f);
        }
    }
}

TEST(StationSequenceTest, AShakeStepShakesTheMainCameraAndWaitsItsDuration) {
    Station s;
    CameraEvent& shake = s.Step(CameraEvent::CameraEventType::effect);
    shake.intensity = 0.2f;
    shake.shakeDuration = 0.5f;
    shake.Execute();
    auto* effect = s.camera->GetComponent<game::CameraShake>();
    // The test assigns no effect to the step, so Execute itself has to fill in the main camera's.
    EXPECT_EQ(shake.cameraShakeEffect.get(), effect);
    EXPECT_TRUE(effect->isShaking);
    s.world.StepSeconds(0.4);
    EXPECT_EQ(shake.eventState, State::started);
    ASSERT_TRUE(s.world.RunUntil([&] { return shake.eventState == State::finished; }, 0.2));
    EXPECT_FALSE(effect->isShaking);
    // Without activateControllerAfterEvent the follow camera stays frozen.
    EXPECT_TRUE(s.controller->Disable);
    EXPECT_FALSE(s.controller->enabled());
    EXPECT_FALSE(s.boundaries->enabled());
}

TEST(StationSequenceTest, HandingTheCameraBackPutsItOnTheTargetsXAndLetsItFollow) {
    struct Case {
        bool hasTarget;
        Vector3 after;  // the camera's position when the step returns
    };
    // Only x is taken from the target, here -6; height 7 and depth -10 stay as they were. Without
    // a target the camera stays at x 30.
    const Case cases[] = {{true, {-6, 7, -10}}, {false, {30, 7, -10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hasTarget);
        Station s;
        s.camera->transform().SetPosition({30, 7, -10});
        if (!c.hasTarget) s.controller->target = nullptr;
        CameraEvent& back = s.Step(CameraEvent::CameraEventType::activateController);
        back.activateControllerAfterEvent = true;
        // Switched off first, so that finding the boundaries enabled below proves the step did it.
        s.boundaries->SetEnabled(false);
        back.Execute();
        // No frame is stepped after Execute: this kind of step finishes within the call.
        EXPECT_EQ(back.eventState, State::finished);
        EXPECT_EQ(s.camera->transform().position(), c.after);
        EXPECT_FALSE(s.controller->Disable);
        EXPECT_TRUE(s.controller->enabled());
        // The boundaries are only switched with a controller that has a target.
        EXPECT_EQ(s.boundaries->enabled(), c.hasTarget);
    }
}

}  // namespace
