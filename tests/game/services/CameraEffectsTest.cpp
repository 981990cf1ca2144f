// Camera shake and blink, the camera start point and the Bezier route, on
// the fixture scene services-camera.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/services/BezierFollow.h"
#include "game/services/CameraShake.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using testing_support::TestWorld;

namespace {

// Runs the camera shake, blink, start point and Bezier follower in the scene services-camera and
// compares positions and flags after measured stretches of game time. The fixture adopts a
// GameData asset before it loads the scene, and the start point test loads the scene again for
// each case. The accessors look the camera up afresh on every call, so they work only while it is
// active. Effects advance only when the test steps the world, so what is checked straight after a
// call happened inside that call.
class CameraEffectsTest : public ::testing::Test {
protected:
    CameraEffectsTest() {
        world->assets().Adopt("resources/GameData", std::make_unique<GameData>());
        world.LoadFixtureScene("services-camera");
    }
    GameObject& Camera() { return *GameObject::Find("Main Camera"); }
    game::CameraShake& Shake() { return *Camera().GetComponent<game::CameraShake>(); }
    Vector3 CameraAt() { return Camera().transform().localPosition(); }

    TestWorld world;
};

TEST_F(CameraEffectsTest, AShakeIsIgnoredWhileOneRunsAndTheCameraEndsAtRest) {
    const Vector3 rest = CameraAt();
    Shake().DoCameraShakeEffect(1, 0.2f);
    EXPECT_TRUE(Shake().isShaking);
    world.StepSeconds(0.5);
    EXPECT_NE(CameraAt(), rest);
    // The offset's length is bounded by the shake's strength; the small extra absorbs float
    // rounding.
    EXPECT_LE((CameraAt() - rest).magnitude(), 0.2f + 1e-5f);
    // Had this call been taken, the shake would last until 0.5 + 1.2 = 1.7 s, and the check at
    // 1.05 s would still find it running.
    Shake().DoCameraShakeEffect(1.2f, 0.2f);  // ignored: the first shake still ends at 1 s
    world.StepSeconds(0.55);
    EXPECT_FALSE(Shake().isShaking);
    EXPECT_EQ(CameraAt(), rest);
    world.StepSeconds(1);
    EXPECT_EQ(CameraAt(), rest);
}

TEST_F(CameraEffectsTest, AShakeCutShortByDeactivationPutsTheCameraBackAndShakesAgainLater) {
    const Vector3 rest = CameraAt();
    GameObject& camera = Camera();  // found by name only while active
    Shake().DoCameraShakeEffect();
    world.StepSeconds(0.3);
    camera.SetActive(false);
    // Goes through the kept reference, since Shake() would look up an inactive camera and
    // dereference null. No step lies between, so the deactivation itself must clear the flag and
    // restore the position.
    EXPECT_FALSE(camera.GetComponent<game::CameraShake>()->isShaking);
    EXPECT_EQ(camera.transform().localPosition(), rest);
    camera.SetActive(true);
    Shake().DoCameraShakeEffect(0.5f, 0.1f);
    EXPECT_TRUE(Shake().isShaking);
    world.StepSeconds(0.6);
    EXPECT_FALSE(Shake().isShaking);
    EXPECT_EQ(CameraAt(), rest);
}

TEST_F(CameraEffectsTest, ABlinkShowsItsFlashesAndNothingWithoutTheBlinkObject) {
    Image& blink = *GameObject::Find("Camera Effect Blink")->GetComponent<Image>();
    Shake().CameraBlink(0, 0.1f, 3);
    int flashes = 0, litFrames = 0;
    bool wasLit = false;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        const bool lit = blink.enabled();
        // Counts a flash on the change from dark to lit, so a flash spanning six frames counts
        // once.
        flashes += lit && !wasLit;
        litFrames += lit;
        wasLit = lit;
    }
    EXPECT_EQ(flashes, 3);
    // 0.1 s is 6 frames, so 18 lit frames are expected; the tolerance leaves one frame of rounding
    // for each flash.
    EXPECT_NEAR(litFrames, 3 * 6, 3);  // three flashes of 0.1 s at 60 frames a second
    EXPECT_FALSE(blink.enabled());

    // The reference stays usable while the object is inactive, which lets the test see that a
    // blink request neither lights the image nor throws.
    blink.gameObject().SetActive(false);
    Shake().CameraBlink(0, 0.1f, 3);
    world.StepSeconds(1);
    EXPECT_FALSE(blink.enabled());
    EXPECT_TRUE(world.uncaughtErrors().empty());
}

TEST_F(CameraEffectsTest, TheCameraStartPointFallsBackToPointZeroOutsideTheList) {
    struct Case {
        bool hasPoint;
        int index;
        Vector3 expected;
    };
    const Case cases[] = {
        {false, 1, {0, 0, -10}},
        {true, 1, {-4, 2, -10}},
        {true, 2, {3, 1, -10}},  // equal to the list's length
        {true, -1, {3, 1, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hasPoint << " " << c.index);
        // Both values are set before the load because the camera picks its start point as the
        // scene comes up; setting them later would leave it where it is.
        GameData::GetInstance()->hasCameraRespawnPoint = c.hasPoint;
        GameData::GetInstance()->CameraRespawnPoint = c.index;
        world.LoadFixtureScene("services-camera");
        EXPECT_EQ(Camera().transform().position(), c.expected);
    }
}

TEST_F(CameraEffectsTest, ABezierRunLandsOnTheLastPointAndCannotBeRestartedMidway) {
    GameObject& mover = *GameObject::Find("Mover");
    auto& follow = *mover.GetComponent<game::BezierFollow>();
    EXPECT_FLOAT_EQ(follow.speedModifier, 0.8f);
    follow.GoByRoute();
    EXPECT_FALSE(follow.coroutineAllowed);
    world.StepSeconds(0.6);
    const float midway = follow.tParam;
    // At speed 0.8 the parameter grows by 0.8 a second: 0.6 s gives 0.48, and the whole run takes
    // 1 / 0.8 = 1.25 s.
    EXPECT_GT(midway, 0.4f);
    EXPECT_LT(midway, 0.6f);
    EXPECT_EQ(mover.transform().position(), follow.objectPosition);
    follow.GoByRoute();  // ignored
    // A restart would have put tParam back to 0, below the midway value.
    EXPECT_GE(follow.tParam, midway);
    world.StepSeconds(0.7);  // 1.25 s in all
    EXPECT_TRUE(follow.coroutineAllowed);
    EXPECT_EQ(follow.tParam, 0);
    const Vector3 end = mover.transform().position();
    EXPECT_EQ(end.x, 4.0f);  // exactly the last point, not past it
    EXPECT_EQ(end.y, 0.0f);
}

TEST_F(CameraEffectsTest, ABezierRunCutShortByDeactivationCanRunAgain) {
    GameObject& mover = *GameObject::Find("Mover");
    auto& follow = *mover.GetComponent<game::BezierFollow>();
    follow.GoByRoute();
    world.StepSeconds(0.5);
    mover.SetActive(false);
    EXPECT_TRUE(follow.coroutineAllowed);
    EXPECT_EQ(follow.tParam, 0);
    mover.SetActive(true);
    follow.GoByRoute(&GameObject::Find("Route")->transform());
    EXPECT_FALSE(follow.coroutineAllowed);
    // The first run had reached about 0.5 * 0.8 = 0.4, so a value under 0.1 shows that the new run
    // starts over instead of resuming.
    EXPECT_LT(follow.tParam, 0.1f);
}

}  // namespace
