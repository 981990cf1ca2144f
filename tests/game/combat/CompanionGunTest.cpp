// The companion's automatic gun in the shipped CompanionRange: aiming, her
// drag, the shot routine with its reload, the spread and the aim on Rovad.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/AimControllerNPC.h"
#include "game/combat/RovadController.h"
#include "game/player/PlayAsNPCController.h"
#include "tests/game/combat/RangeTestWorld.h"

using namespace engine;
using game::AimControllerNPC;
using game::PlayAsNPCController;
using range_test::RangeWorld;

namespace {

// Runs the companion's gun in the shipped scene by calling Aim, Shoot, StopShoot and UnAim
// directly, or by feeding pointer events, and then stepping the world. Every test builds its own
// Yard, and aims before it shoots. Results are read in two ways: from the blood clones that hits
// leave in the scene, and from the gun's own counts and flags. Shooting goes on over later frames
// once begun, so a test must step the world before it counts.
struct Yard {
    explicit Yard(double frameTime = 1.0 / 60.0) : w(frameTime) {
        w.LoadScene("CompanionRange");
        w.StepSeconds(1.2);  // past the scene fader's fade-in
        npc = FindFirst<PlayAsNPCController>();
        gun = npc->gameObject().GetComponent<AimControllerNPC>();
    }
    // Finds hits by the name a cloned blood effect carries and gives their places in the world.
    // The number stands for shots fired only while the shots hit something and their clones are
    // still in the scene.
    std::vector<Vector3> Blood() {
        std::vector<Vector3> at;
        for (SpriteRenderer* s : FindAll<SpriteRenderer>())
            if (s->gameObject().name == "Blood(Clone)") at.push_back(s->transform().position());
        return at;
    }
    bool Aiming() { return gun->anim->GetBool("Aim"); }
    // Screen pixels per world unit, up the screen.
    float PixelsPerUnit() {
        // The difference between two projected points one unit apart cancels the camera's own
        // offset: if y 0 lands on pixel 360 and y 1 on pixel 432, the answer is 72.
        Camera& camera = *Camera::Main();
        return camera.WorldToScreenPoint({0, 1, 0}).y - camera.WorldToScreenPoint({0, 0, 0}).y;
    }

    RangeWorld w;
    PlayAsNPCController* npc = nullptr;
    AimControllerNPC* gun = nullptr;
};

TEST(CompanionGun, AimAndUnAimRaiseAndLowerHerArm) {
    Yard y;
    AimControllerNPC& g = *y.gun;
    // Moved far off first, so that finding the target at its default place shows that Aim put it
    // there.
    g.ikTarget->SetPosition({-20, -20, 0});
    g.Aim();
    EXPECT_TRUE(y.Aiming());
    EXPECT_TRUE(y.w.data->isOnCanvas);
    EXPECT_FLOAT_EQ(g.aimIK->weight, 1);
    EXPECT_NEAR(Vector3::Distance(g.ikTarget->position(), g.defaultAimPosition), 0, 1e-4);
    y.w.Step();
    EXPECT_EQ(y.npc->status, game::NPCStatus::aim) << "set by her hook as \"Aim_Idle\" begins";
    // Set by hand, since nothing here puts Rovad in front of the barrel; UnAim has to clear it.
    g.isOnRovad = true;
    g.UnAim();
    EXPECT_FALSE(y.Aiming());
    EXPECT_FALSE(y.w.data->isOnCanvas);
    EXPECT_FLOAT_EQ(g.aimIK->weight, 0);
    EXPECT_FALSE(g.isOnRovad);
    EXPECT_NEAR(Vector3::Distance(g.ikTarget->position(), g.defaultAimPosition), 0, 1e-4);
}

// Her secondary button aims from the free game only: under a dialogue it
// would raise aiming, and UnAim would then clear the dialogue's modal state.
TEST(CompanionGun, TheSecondaryButtonAimsOnlyWhileNoModalScreenIsUp) {
    Yard y;
    const Vector2 at{400, 300};
    // The same click is fed twice and just this flag differs, so the aim that follows the second
    // click shows that the first was refused because of the flag.
    y.w.data->isOnCanvas = true;
    y.w.input().FeedPointerDown(at, 1);
    y.w.input().FeedPointerUp(at, 1);
    y.w.Step();
    EXPECT_FALSE(y.Aiming());
    y.w.data->isOnCanvas = false;
    y.w.input().FeedPointerDown(at, 1);
    y.w.input().FeedPointerUp(at, 1);
    y.w.Step();
    EXPECT_TRUE(y.Aiming());
}

TEST(CompanionGun, ADragUpByOneUnitMovesTheTargetFiveUnitsTowardSmallerXAndTheNextDragStartsThere) {
    Yard y;
    AimControllerNPC& g = *y.gun;
    g.Aim();
    y.w.Step();
    const float startX = g.defaultAimPosition.x;
    const float unit = y.PixelsPerUnit();
    const Vector2 at{400, 300};
    for (int drag = 1; drag <= 2; ++drag) {
        SCOPED_TRACE(drag);
        y.w.input().FeedPointerDown(at);
        // The press gets a frame of its own before the pointer moves, so the drag has a starting
        // point to be measured from.
        y.w.Step();
        y.w.input().FeedPointerMove({at.x, at.y + unit});
        y.w.Step();
        // Both drags start at the same pixel, yet their effects add up: from a startX of 8 the
        // target would go to 3, then to -2. A drag that restarted from the first default would
        // stop at 3 again.
        EXPECT_NEAR(g.ikTarget->position().x, startX - 5.0f * drag, 1e-3);
        EXPECT_NEAR(g.ikTarget->position().y, g.dragHeight, 1e-4);
        EXPECT_NEAR(g.currentAimPosition.x, startX - 5.0f * drag, 1e-3);
        y.w.input().FeedPointerUp({at.x, at.y + unit});
        y.w.Step();
        // Checked after the release, because the next drag is measured from this value.
        EXPECT_NEAR(g.defaultX, startX - 5.0f * drag, 1e-3);
    }
}

// The routine ends with the gun: the muzzle and the fire loop stop with the shots.
TEST(CompanionGun, ThreeLoadedAndNoMagazineGiveExactlyThreeShotsAndThenStopFiring) {
    Yard y;
    AimControllerNPC& g = *y.gun;
    g.currentAmmo = 3;
    g.numberOfMagazines = 0;
    g.Aim();
    g.Shoot();
    y.w.Step();
    EXPECT_TRUE(g.muzzle->activeSelf());
    EXPECT_TRUE(g.fireSFXSource->isPlaying());
    // Far longer than three shots need, so a fourth one would have time to show.
    y.w.StepSeconds(2);
    EXPECT_EQ(y.Blood().size(), 3u);
    EXPECT_FALSE(g.isFiring);
    EXPECT_FALSE(g.anim->GetBool("isFiring"));
    EXPECT_FALSE(g.muzzle->activeSelf());
    EXPECT_FALSE(g.fireSFXSource->isPlaying());
}

TEST(CompanionGun, FireReleasedDuringAReloadLetsItFinishAndStops) {
    Yard y;
    AimControllerNPC& g = *y.gun;
    // With one round loaded, the first shot leaves the gun empty, and the reload has begun by the
    // time Shoot returns.
    g.currentAmmo = 1;
    g.numberOfMagazines = 2;
    g.Aim();
    y.w.Step();
    g.Shoot();
    EXPECT_TRUE(g.isReloading);
    g.StopShoot();
    EXPECT_FALSE(g.isFiring);
    // Her "Reload" state's hook ends the reload.
    ASSERT_TRUE(y.w.RunUntil([&] { return !g.isReloading; }, 3));
    y.w.Step();
    // The reload costs one whole magazine, 2 to 1, and fills the gun to its capacity.
    EXPECT_EQ(g.numberOfMagazines, 1);
    EXPECT_EQ(g.currentAmmo, g.gunCapacity);
    // A further second with fire released: the single blood clone is the shot from before the
    // reload, and the full gun shows that nothing was fired after it.
    y.w.StepSeconds(1);
    EXPECT_EQ(y.Blood().size(), 1u);
    EXPECT_EQ(g.currentAmmo, g.gunCapacity);
}

// Pressed again before that reload ends, the one routine fires on: never
// two side by side at twice the rate.
TEST(CompanionGun, FirePressedAgainDuringTheReloadKeepsOneRoutine) {
    Yard y;
    AimControllerNPC& g = *y.gun;
    g.currentAmmo = 1;
    g.numberOfMagazines = 2;
    g.Aim();
    g.Shoot();
    // Released and pressed again within one frame, while the first routine is still waiting for
    // the reload.
    g.StopShoot();
    g.Shoot();
    ASSERT_TRUE(y.w.RunUntil([&] { return !g.isReloading; }, 3));
    y.w.StepSeconds(1.0);
    g.StopShoot();
    // Rounds gone since the refill. This counts shots only if the capacity exceeds what one second
    // of fire uses; a second reload would hide some of them.
    const int afterReload = g.gunCapacity - g.currentAmmo;
    // At a rate of 5, one routine gives 5 shots in the second, give or take one, while two
    // routines would give about 10.
    EXPECT_NEAR(afterReload, g.fireRate * 1.0, 1.0);
}

TEST(CompanionGun, HoldingFireFiresAtItsRateAtAnyFrameRateAndThroughAHitch) {
    struct Case {
        double frame;
        bool hitch;
    };
    for (const Case& c : std::vector<Case>{{1.0 / 20, false}, {1.0 / 60, false}, {1.0 / 144, false}, {1.0 / 60, true}}) {
        SCOPED_TRACE(::testing::Message() << "1/" << 1 / c.frame << " s" << (c.hitch ? " with a hitch" : ""));
        Yard y(c.frame);
        AimControllerNPC& g = *y.gun;
        // Plenty for two seconds of fire, so no reload takes time out of the measurement.
        g.gunCapacity = g.currentAmmo = 100;
        g.fireRate = 5;
        g.Aim();
        g.Shoot();
        if (c.hitch) {
            y.w.StepSeconds(0.5);
            // The long frame spans more than one interval of 0.2 s, so a gun limited to one shot a
            // frame would fall behind. The three steps still add up to 2 s, as in the other
            // branch.
            y.w.world().Step(0.25);
            y.w.StepSeconds(1.25);
        } else {
            y.w.StepSeconds(2);
        }
        g.StopShoot();
        // 5 shots a second for 2 s make 10; the one shot of slack covers where the first and last
        // shots fall.
        EXPECT_NEAR(100 - g.currentAmmo, 10, 1);
    }
}

TEST(CompanionGun, EachShotTurnsTheBarrelByATenthOfADegreeEitherWayAsTheSeedDecides) {
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        Yard y;
        AimControllerNPC& g = *y.gun;
        g.Aim();
        y.w.Step();
        // Seeded after aiming and right before the first shot, so both runs draw the same numbers
        // for the same shots.
        y.w->random().Seed(7);
        g.Shoot();
        y.w.StepSeconds(1.9);
        g.StopShoot();
        const Vector3 tip = g.gunTip->position();
        // The turn of a shot is the angle from the tip to its hit less this angle. With a level
        // barrel, a hit 10 units out and 0.01745 up is atan2(0.01745, 10), or 0.1 degrees.
        const float barrel = std::atan2(g.gunDirectionVector.y, g.gunDirectionVector.x);
        std::vector<float> turns;
        for (const Vector3& hit : y.Blood())
            turns.push_back((std::atan2(hit.y - tip.y, hit.x - tip.x) - barrel) * 180 / 3.14159265f);
        // Without a minimum, an empty list would pass the loop below, and a few shots might all
        // turn the same way.
        ASSERT_GE(turns.size(), 8u);
        bool up = false, down = false;
        for (float t : turns) {
            EXPECT_NEAR(std::fabs(t), 0.1f, 0.01f);
            up = up || t > 0;
            down = down || t < 0;
        }
        EXPECT_TRUE(up && down);
        runs.push_back(turns);
    }
    // The sizes must agree first, or the loop could index past the end of the second run.
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (std::size_t i = 0; i < runs[0].size(); ++i) EXPECT_NEAR(runs[0][i], runs[1][i], 1e-4) << "the same seed, the same spread";
}

// Rovad counts as aimed at only as the first thing the barrel's ray meets,
// within rovadRange, by the body on his root object.
TEST(CompanionGun, IsOnRovadOnlyWithinRangeAndNotBehindAnotherCollider) {
    struct Case {
        const char* name;
        float distance;
        bool blocker;
        bool onChild;
        bool aiming;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"within range", 10, false, false, true, true},
        {"a collider of his child", 10, false, true, true, true},
        {"past rovadRange", 25, false, false, true, false},
        {"hidden by a collider in front", 10, true, false, true, false},
        {"not aiming", 10, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Yard y;
        AimControllerNPC& g = *y.gun;
        // The wall and the targets go, so that the ray can meet the colliders placed below and not
        // the scene's own.
        GameObject::Find("Back Wall")->SetActive(false);
        GameObject::Find("Targets")->SetActive(false);
        // The two ranges differ so that the case at 25 lies past rovadRange but within maxRange:
        // the refusal then comes from rovadRange.
        g.rovadRange = 20;
        g.maxRange = 40;
        g.Aim();
        y.w.Step();
        const Vector3 tip = g.gunTip->position();
        // Normalized, so the distances in the table are world units along the barrel, however it
        // is tilted.
        const Vector3 along = (g.gunLength->position() - tip).normalized();
        GameObject* rovad = GameObject::Create("Rovad");
        rovad->AddComponent<game::RovadController>()->SetEnabled(false);  // only its presence is read
        rovad->transform().SetPosition(tip + along * c.distance);
        GameObject* body = rovad;
        if (c.onChild) {
            body = GameObject::Create("Rovad Body");
            // Passing false keeps the child's local position, which puts its collider right where
            // Rovad stands.
            body->transform().SetParent(&rovad->transform(), false);
        }
        body->AddComponent<BoxCollider>()->size = {1, 4};
        if (c.blocker) {
            GameObject* crate = GameObject::Create("Crate");
            // At 5 units the crate stands between the tip and Rovad at 10, so the ray meets it
            // first.
            crate->transform().SetPosition(tip + along * 5);
            crate->AddComponent<BoxCollider>()->size = {1, 4};
        }
        if (!c.aiming) g.UnAim();
        y.w.Step(2);
        EXPECT_EQ(g.isOnRovad, c.expected);
    }
}

TEST(CompanionGun, AMissingBloodTemplateIsLoggedOnce) {
    Yard y;
    AimControllerNPC& g = *y.gun;
    g.bloodVFX = {};
    g.Aim();
    g.Shoot();
    y.w.StepSeconds(0.5);
    g.StopShoot();
    // At least two shots must have missed the template, or a single log line would prove nothing.
    EXPECT_GE(g.gunCapacity - g.currentAmmo, 2);
    EXPECT_EQ(y.w.CountLog("has no blood effect"), 1);
}

}  // namespace
