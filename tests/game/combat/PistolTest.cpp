// The hero's pistol in the shipped ShootingRange: aiming, the drag, shots,
// reloads and the saved counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/IkSolver2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/combat/PlayerAimController.h"
#include "game/combat/PostShotEffectsManager.h"
#include "game/core/GameEventManager.h"
#include "game/services/CameraShake.h"
#include "game/player/PlayerController.h"
#include "tests/game/combat/RangeTestWorld.h"

using namespace engine;
using game::PlayerAimController;
using game::PlayerController;
using game::PlayerStatus;
using range_test::RangeWorld;

namespace {

// Drives the hero's pistol in the shipped range through Aim, Shoot and Reload, or through the
// pointer, and steps the world between them. Aim is a toggle: one call raises the gun and the next
// puts it away. A shot turns canShoot off until its wait is over, so a second shot needs time to
// pass first. The loaded rounds and the spare ones live in the pistol and are mirrored in the
// saved game data, so the tests compare both.
struct Range : range_test::PistolRange {
    explicit Range(double frameTime = 1.0 / 60.0) : PistolRange(frameTime) { Load(); }
    // Reads whether the target's script has run from its "Lit" child. A target that isn't found
    // counts as unlit.
    bool Lit(int target) {
        GameObject* t = GameObject::Find("Targets/Target " + std::to_string(target));
        return t && t->transform().Find("Lit")->gameObject().activeSelf();
    }
    float TargetX() { return pistol->aimTargetIK->localPosition().x; }
};

TEST(Pistol, AimTurnsTheHeroToAimingAndBackFromAnyState) {
    Range r;
    PlayerAimController& p = *r.pistol;
    int hudHidden = 0, hudShown = 0;
    game::GameEventManager::OnCommonCanvasDisableEvent().Subscribe([&] { ++hudHidden; });
    game::GameEventManager::OnCommonCanvasEnableEvent().Subscribe([&] { ++hudShown; });
    // Put out of place beforehand, so the distance check below shows that Aim brings it back to
    // the default.
    p.aimTargetIK->SetPosition({9, 9, 0});

    p.Aim();
    EXPECT_TRUE(r.w.data->isOnCanvas);
    EXPECT_EQ(hudHidden, 1);
    EXPECT_FALSE(r.hero->enabled());
    EXPECT_EQ(r.hero->_PlayerStatus, PlayerStatus::aim);
    EXPECT_TRUE(p.playerAnimator->GetBool("Aim"));
    EXPECT_TRUE(p.gun->activeSelf());
    EXPECT_TRUE(p.startAiming);
    EXPECT_TRUE(p.canShoot);
    EXPECT_FLOAT_EQ(p.aimIK->weight, 1);
    EXPECT_NEAR(Vector3::Distance(p.aimTargetIK->position(), p.aimDefaultTransform->position()), 0, 1e-4);
    EXPECT_EQ(r.sounds.played(), std::vector<std::string>{"ui-click"});
    r.w.Step();
    EXPECT_TRUE(p.mouseSet);

    // The shot has turned canShoot off and its wait is still running when Aim is called, so
    // putting the gun away has to work in the middle of a shot.
    p.Shoot();  // off again while the shot is in flight
    p.Aim();
    EXPECT_FALSE(r.w.data->isOnCanvas);
    EXPECT_EQ(hudShown, 1);
    EXPECT_TRUE(r.hero->enabled());
    EXPECT_EQ(r.hero->_PlayerStatus, PlayerStatus::idle);
    EXPECT_TRUE(p.playerAnimator->GetBool("Idle"));
    EXPECT_FALSE(p.playerAnimator->GetBool("Aim"));
    EXPECT_FALSE(p.gun->activeSelf());
    EXPECT_FLOAT_EQ(p.aimIK->weight, 0);
    EXPECT_FALSE(p.canShoot);
    EXPECT_FALSE(p.startAiming);
    EXPECT_FALSE(p.mouseSet);
}

// One fixed step a frame, whatever the pointer did, only while held and
// allowed; clamped to the authored bounds.
TEST(Pistol, DragStepsOncePerFrameTowardTheBoundsAndNoFurther) {
    struct Case {
        const char* name;
        float startX;
        float dy;  // screen pixels the pointer moves in one frame (up is positive)
        bool held;
        bool canShoot;
        float expectedX;
    };
    // Built just to read the shipped step and bounds, which the table needs before its cases run;
    // each case then gets a Range of its own.
    Range probe;
    // A distanceScaler of 20 would make the step 0.05.
    const float step = 1 / probe.pistol->distanceScaler;
    const float minAim = probe.pistol->minAim, maxAim = probe.pistol->maxAim;
    // Just the sign of the movement counts: 300 pixels and 1 pixel both give one step, and up
    // lowers x. The last two cases start half a step from a bound, so a full step would pass it by
    // half a step and has to be cut off there.
    const std::vector<Case> cases = {
        {"a long way up in one frame", 0, 300, true, true, -step},
        {"one pixel down", 0, -1, true, true, step},
        {"held still", 0, 0, true, true, 0},
        {"moved without holding", 0, 200, false, true, 0},
        {"while a shot is in flight", 0, 200, true, false, 0},
        {"up against minAim", minAim + step / 2, 50, true, true, minAim},
        {"down against maxAim", maxAim - step / 2, -50, true, true, maxAim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range r;
        PlayerAimController& p = *r.pistol;
        const Vector2 at{640, 360};
        // The pointer is put in place a frame before aiming, so its jump to this spot isn't taken
        // for a drag.
        r.w.input().FeedPointerMove(at);
        r.w.Step();
        p.Aim();
        Vector3 local = p.aimTargetIK->localPosition();
        local.x = c.startX;
        p.aimTargetIK->SetLocalPosition(local);
        if (c.held) r.w.input().FeedPointerDown(at);
        r.w.Step();
        ASSERT_NEAR(r.TargetX(), c.startX, 1e-5) << "pressing without moving steps nothing";
        // Changed after the still frame, so that the coming move is the first thing it can affect.
        p.canShoot = c.canShoot;
        r.w.input().FeedPointerMove({at.x, at.y + c.dy});
        r.w.Step();
        EXPECT_NEAR(r.TargetX(), c.expectedX, 1e-4);
        r.w.Step();
        EXPECT_NEAR(r.TargetX(), c.expectedX, 1e-4) << "a pointer that stopped moves nothing more";
    }
}

TEST(Pistol, AShotWritesTheCountsRunsTheTargetsScriptAndWaitsForTheFireRate) {
    Range r;
    PlayerAimController& p = *r.pistol;
    p.Aim();
    r.w.Step();  // the solver turns the arm toward the default aim, at Target 1
    p.Shoot();
    // The gun starts full with 9 rounds. A shot takes one from the gun and leaves the 12 spare
    // ones alone.
    EXPECT_EQ(p.currentAmmo, 8);
    EXPECT_EQ(r.w.data->zedidGun.numberOfBullets, 8);
    EXPECT_EQ(r.w.data->zedidGun.numberOfMagazines, 12);
    EXPECT_TRUE(r.Lit(1));
    EXPECT_FALSE(r.Lit(2));
    EXPECT_TRUE(r.hero->anim->GetTrigger("Shoot"));
    Transform& effects = GameObject::Find("Generated-Effects-Parent")->transform();
    // One shot leaves one effect, at the position of the target it hit.
    ASSERT_EQ(effects.childCount(), 1);
    EXPECT_NEAR(Vector3::Distance(effects.GetChild(0)->position(),
                                  GameObject::Find("Targets/Target 1")->transform().position()),
                0, 1e-4);
    p.Shoot();
    EXPECT_EQ(p.currentAmmo, 8) << "no second shot while the first is in flight";

    // A target outside whatIsTarget is not a target.
    r.w.StepSeconds(0.6);
    // Put out by hand, so that a new hit would show. The wait before it lets the first shot end;
    // otherwise the next would be refused.
    GameObject::Find("Targets/Target 1")->transform().Find("Lit")->gameObject().SetActive(false);
    // The mask now holds layer 0 alone, which leaves the target out. The round is still spent, so
    // the count shows that the shot was fired and the dark target that it found nothing.
    p.whatIsTarget = LayerMask{1u << 0};
    p.Shoot();
    EXPECT_EQ(p.currentAmmo, 7);
    EXPECT_FALSE(r.Lit(1));
}

TEST(Pistol, TheWaitBetweenShotsIsOneOverTheFireRateAtAnyFrameRate) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        Range r(frame);
        PlayerAimController& p = *r.pistol;
        p.Aim();
        // The clock is read before the shot, in the same frame, so the difference covers the whole
        // wait.
        const double start = Time::timeAsDouble();
        p.Shoot();
        ASSERT_TRUE(r.w.RunUntil([&] { return p.canShoot; }, 2));
        // The wait can end only on a frame, so it may run over by up to one: at a rate of 2 and 20
        // frames a second, 0.5 s may become 0.55 s.
        EXPECT_NEAR(Time::timeAsDouble() - start, 1.0 / p.fireRate, frame + 1e-6);
    }
}

TEST(Pistol, AnEmptyGunClicksAndReloadsOnlyWhenAutomatic) {
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        Range r;
        PlayerAimController& p = *r.pistol;
        p.autoReaload = automatic;
        p.Aim();
        p.currentAmmo = 0;
        p.Shoot();
        EXPECT_TRUE(r.sounds.EmptyClicked());
        EXPECT_FALSE(r.Lit(1));
        // The automatic gun takes 9 of the 12 spare rounds and leaves 3. The shot that asked for
        // the reload isn't fired, so all 9 are still there.
        EXPECT_EQ(p.currentAmmo, automatic ? 9 : 0);
        EXPECT_EQ(p.magazines, automatic ? 3 : 12);
        EXPECT_EQ(r.hero->anim->GetBool("Reload"), automatic);
    }
}

TEST(Pistol, AShotThatEmptiesAnAutomaticGunReloadsAndShootingWaitsForTheReloadToEnd) {
    Range r;
    PlayerAimController& p = *r.pistol;
    p.autoReaload = true;
    p.Aim();
    // One round and a pool of 5: the shot empties the gun, and the reload then has room for 9 but
    // just 5 to give, so the pool ends at 0.
    p.currentAmmo = 1;
    p.magazines = 5;
    // canShoot is off from here because of the shot itself. The wait below therefore also asks for
    // an arm weight of 0, which tells the reload from the pause between shots.
    p.Shoot();
    // The reload starts once the shot's wait is over: shooting stops and the arm drops...
    ASSERT_TRUE(r.w.RunUntil([&] { return !p.canShoot && p.aimIK->weight == 0; }, 1));
    EXPECT_EQ(p.currentAmmo, 5);
    EXPECT_EQ(p.magazines, 0);
    EXPECT_EQ(r.w.data->zedidGun.numberOfBullets, 5);
    EXPECT_EQ(r.w.data->zedidGun.numberOfMagazines, 0);
    // ...until the hero's "Reload" state has ended.
    ASSERT_TRUE(r.w.RunUntil([&] { return p.canShoot; }, 2));
    EXPECT_FLOAT_EQ(p.aimIK->weight, 1);
}

TEST(Pistol, ReloadTable) {
    struct Case {
        const char* name;
        int loaded, pool;
        bool automatic;
        int expectedLoaded, expectedPool;
        bool animates;
    };
    // A reload moves the smaller of the free room and the pool. With 2 loaded and 12 spare it
    // moves 7, giving 9 and 5; with 2 and 3 it moves 3, giving 5 and 0. An empty pool moves
    // nothing and plays no animation, but a full gun still plays it.
    const std::vector<Case> cases = {
        {"full gun: the animation, nothing moved", 9, 12, false, 9, 12, true},
        {"room for all: the gun fills", 2, 12, false, 9, 5, true},
        {"pool smaller than the room: all of it", 2, 3, false, 5, 0, true},
        {"empty pool", 4, 0, false, 4, 0, false},
        {"empty pool, automatic", 4, 0, true, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Range r;
        PlayerAimController& p = *r.pistol;
        p.Aim();
        // Drops the click that Aim played, so the list checked below holds the reload's sounds
        // alone.
        r.sounds.Forget();
        p.autoReaload = c.automatic;
        p.currentAmmo = c.loaded;
        p.magazines = c.pool;
        // Moved away so that a reload that animates can be seen to bring it back to the default.
        p.aimTargetIK->SetPosition({20, 20, 0});
        p.Reload();
        EXPECT_EQ(p.currentAmmo, c.expectedLoaded);
        EXPECT_EQ(p.magazines, c.expectedPool);
        EXPECT_EQ(r.w.data->zedidGun.numberOfBullets, c.expectedLoaded);
        EXPECT_EQ(r.w.data->zedidGun.numberOfMagazines, c.expectedPool);
        EXPECT_EQ(p.canShoot, c.automatic) << "a manual reload turns shooting off";
        EXPECT_EQ(r.hero->anim->GetBool("Reload"), c.animates);
        EXPECT_EQ(r.sounds.played(), c.animates ? std::vector<std::string>{"sfx-creak"} : std::vector<std::string>{});
        if (c.animates) {
            EXPECT_FLOAT_EQ(p.aimIK->weight, 0);
            EXPECT_NEAR(Vector3::Distance(p.aimTargetIK->position(), p.aimDefaultTransform->position()), 0, 1e-4);
        }
    }
}

TEST(Pistol, BadSavedCountsFireRateAndMissingPartsAreLoggedOnceAndSkipped) {
    RangeWorld w;
    // Written before the scene loads, because the pistol takes its counts from the saved data at
    // the start; this is why the test doesn't use Range. Both negative counts are read as 0, with
    // one log line for each.
    w.data->zedidGun = {-3, -1};
    w.LoadScene("ShootingRange");
    w.StepSeconds(0.5);
    PlayerAimController& p = *FindFirst<PlayerAimController>();
    EXPECT_EQ(p.currentAmmo, 0);
    EXPECT_EQ(p.magazines, 0);
    EXPECT_EQ(w.CountLog("read as 0"), 2);

    p.Aim();
    // Four shots follow in this test, so five rounds keep the gun from running empty.
    p.currentAmmo = 5;
    // One over this rate would be no usable wait; the pistol waits a single frame instead, and two
    // shots log the problem once.
    p.fireRate = 0;
    for (int shot = 0; shot < 2; ++shot) {
        p.Shoot();
        EXPECT_FALSE(p.canShoot);
        w.Step();
        EXPECT_TRUE(p.canShoot) << "a rate of 0 waits one frame";
    }
    EXPECT_EQ(w.CountLog("fireRate 0 is not positive"), 1);

    p.aimIK = nullptr;
    // Destroy takes effect at the end of the frame, so a step has to pass before the pistol's own
    // pointer is cleared.
    Destroy(GameObject::Find("Main Camera")->GetComponent<game::CameraShake>());
    w.Step();
    p.cameraShake = nullptr;
    // The gun is already up, so this call lowers it and the next raises it again. Both meet the
    // missing solver, yet it is logged once.
    p.Aim();
    p.Aim();
    p.Shoot();
    // Lets the one-frame wait of the zero rate pass, so the second shot is really fired and meets
    // the missing shake again.
    w.StepSeconds(0.1);
    p.Shoot();
    EXPECT_EQ(w.CountLog("has no arm solver"), 1);
    EXPECT_EQ(w.CountLog("no camera shake"), 1);

    game::PostShotEffectsManager& effects = *FindFirst<game::PostShotEffectsManager>();
    // Counted beforehand, since the shots above may have left effects of their own.
    const int made = GameObject::Find("Generated-Effects-Parent")->transform().childCount();
    // An index past the effects, the same one again and a negative one: three refused calls share
    // one log line and create nothing.
    effects.InstantiateEffectAtPosition(5, {});
    effects.InstantiateEffectAtPosition(5, {});
    effects.InstantiateEffectAtPosition(-1, {});
    EXPECT_EQ(w.CountLog("no hit effect"), 1);
    EXPECT_EQ(GameObject::Find("Generated-Effects-Parent")->transform().childCount(), made);
}

}  // namespace
