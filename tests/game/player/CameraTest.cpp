// The follow camera: lead, level-end clamp, smoothing, zoom and the
// level-end check that holds it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/player/CameraBoundaries.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::CameraBoundaries;
using game::CameraController;
using game::PlayerController;
using hero_test::HeroWorld;

namespace {

// Half the view height that gives a half width of 5 on the 16:9 test screen.
constexpr float kSizeForHalfWidth5 = 5.0f * 9.0f / 16.0f;

// Places a bare marker on the x axis; the level ends in these tests are such objects, and only
// their x matters here.
GameObject* At(const char* name, float x) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition({x, 0, 0});
    return o;
}

struct Rig {
    GameObject* object = nullptr;
    Camera* camera = nullptr;
    CameraController* follow = nullptr;
    CameraBoundaries* ends = nullptr;
};

// Needs a live HeroWorld, since the objects are created in it. The follow target and the level
// ends are left for each test to set. The starting height of 1 is the one the aim test expects
// back.
Rig MakeCamera() {
    Rig r;
    r.object = GameObject::Create("Main Camera");
    r.object->tag = "MainCamera";
    r.object->transform().SetPosition({0, 1, -10});
    r.camera = r.object->AddComponent<Camera>();
    r.camera->orthographicSize = kSizeForHalfWidth5;
    r.follow = r.object->AddComponent<CameraController>();
    r.ends = r.object->AddComponent<CameraBoundaries>();
    return r;
}

}  // namespace

// The right end is tested first, so in a level narrower than the view it wins.
TEST(FollowCamera, TargetPositionLeadsByFacingAndKeepsInsideTheLevelEnds) {
    struct Row {
        const char* name;
        float left, right;  // level ends; NAN for none
        float targetX;
        bool facingRight;
        float lead;
        float expectedX;
    };
    // The ends clamp the view's edge, not its centre: with a half width of 5, a right end at 20
    // stops the camera at 15. In the narrow level the view around 0 reaches 5, past the end at 3,
    // so the camera goes to 3 - 5 = -2; the left end would have given 2.
    const Row rows[] = {
        {"lead to the right", -20, 20, 0, true, 2, 2},
        {"lead to the left", -20, 20, 0, false, 2, -2},
        {"1 unit from the right end", -20, 20, 19, true, 0, 15},
        {"1 unit from the left end", -20, 20, -19, true, 0, -15},
        {"level narrower than the view", -3, 3, 0, true, 0, -2},
        {"no level ends", NAN, NAN, 100, true, 2, 102},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroWorld w;
        Rig rig = MakeCamera();
        // Both ends are given or missing together, so testing one is enough. NAN never equals
        // itself, hence isnan.
        if (!std::isnan(row.left)) {
            rig.ends->LeftEnd = At("left", row.left);
            rig.ends->RightEnd = At("right", row.right);
        }
        rig.follow->offsetFromTarget = {row.lead, 0, 0};
        EXPECT_FLOAT_EQ(rig.follow->GetCameraMinMaxWidth(), 5);
        // The aim is asked for directly and no frame is stepped, so smoothing plays no part in the
        // expected values.
        const Vector3 aim = rig.follow->TargetPositionFor({row.targetX, 0, 0}, row.facingRight);
        EXPECT_FLOAT_EQ(aim.x, row.expectedX);
        EXPECT_FLOAT_EQ(aim.y, 1) << "without followY the camera keeps its own height";
    }
}

TEST(FollowCamera, FollowsSmoothlyHoldsWhileDisabledAndZoomsOnlyWhenAllowed) {
    HeroWorld w;
    auto* hero = GameObject::Create("hero")->AddComponent<PlayerController>();
    Rig rig = MakeCamera();
    rig.follow->target = hero;
    rig.follow->offsetFromTarget = {2, 0, 0};
    rig.follow->ZoomOutIntensityInWalking = 1.5f;
    w.Step();
    hero->RightMove();
    w.StepSeconds(1);
    const float x = rig.object->transform().position().x;
    EXPECT_GT(x, 0);
    EXPECT_LT(x, hero->transform().position().x + 2) << "smoothed, behind its aim";
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, kSizeForHalfWidth5) << "zoom is off by default";

    rig.follow->Disable = true;
    w.StepSeconds(0.5);
    // The hero's walk is not stopped here, yet the camera must not move at all while Disable is
    // set.
    EXPECT_FLOAT_EQ(rig.object->transform().position().x, x);

    rig.follow->Disable = false;
    rig.follow->DisableZoom = false;
    w.StepSeconds(0.5);
    EXPECT_GT(rig.object->transform().position().x, x);
    EXPECT_GT(rig.camera->orthographicSize, kSizeForHalfWidth5);
    // The walking intensity multiplies the normal size, so the limit is 2.8125 * 1.5, about 4.22.
    // Half a second of easing must stay below it.
    EXPECT_LT(rig.camera->orthographicSize, kSizeForHalfWidth5 * 1.5f);
}

// Walking right until the right end comes into view holds the camera;
// turning back left frees it while that end is still in view.
TEST(FollowCamera, LevelEndInViewHoldsTheCameraInTheWalkingDirection) {
    HeroWorld w;
    GameObject* tagged = GameObject::Create("Camera Ends");
    tagged->tag = "CameraBoundaries";
    // The ends are children of the tagged object and in place before the first step, because the
    // boundaries look them up themselves here. The left one is far away so that only the right one
    // can come into view.
    At("left end", -100)->transform().SetParent(&tagged->transform());
    At("right end", 8)->transform().SetParent(&tagged->transform());
    auto* hero = GameObject::Create("hero")->AddComponent<PlayerController>();
    Rig rig = MakeCamera();
    rig.follow->target = hero;
    w.Step();
    // SetEnabled and Disable are separate switches: the component no longer moves the camera,
    // while the boundaries go on setting Disable, which is what this test reads.
    rig.follow->SetEnabled(false);  // hold the camera where the test puts it
    ASSERT_EQ(rig.ends->RightEnd->name, "right end");

    hero->HorizontalMove = 1;
    w.Step();
    EXPECT_FALSE(rig.follow->Disable) << "the right end (8) is outside the view (-5..5)";
    // At x 4 the view spans -1 to 9, so the right end at 8 is inside it. The camera stays there
    // for the rest of the test, so later changes of Disable come from the walking direction alone.
    rig.object->transform().SetPosition({4, 1, -10});
    w.Step();
    EXPECT_TRUE(rig.follow->Disable);
    hero->HorizontalMove = 0;  // standing keeps the last direction's answer
    w.Step();
    EXPECT_TRUE(rig.follow->Disable);
    hero->HorizontalMove = -1;
    w.Step();
    EXPECT_FALSE(rig.follow->Disable);
}

TEST(FollowCamera, StartsHigherInTheSecondCabinAfterALaterRespawnPoint) {
    for (int point : {0, 1}) {
        SCOPED_TRACE(point);
        HeroWorld w;
        // Set before the scene loads, because the camera's starting height depends on it. Both
        // cases load the same scene, so the respawn point alone makes the difference: 0 leaves the
        // camera at height 1, and 1 raises it.
        w.data->RespawnPoint = point;
        w.LoadFixtureScene("player-start", CameraController::kRaisedStartScene);
        GameObject* camera = GameObject::FindWithTag("MainCamera");
        EXPECT_FLOAT_EQ(camera->transform().position().y, point > 0 ? CameraController::kRaisedStartY : 1);
    }
}
