// The boss-fight gun: what each hit does, the wait between shots, reloads,
// the laser, and the keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/AerialDamageObjects.h"
#include "game/combat/AimControllerKeyboard.h"
#include "game/combat/GroundDamageObjects.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "tests/game/combat/BossGunTestWorld.h"

using boss_gun_test::GunWorld;
using game::AimController;
using Status = game::RovadControllerBossFight::Status;

namespace {

// Heights for AimAt: 1 meets Rovad's body, 2.45 his head, and 6 passes over him and hits nothing.
constexpr float kBody = 1;
constexpr float kHead = 2.45f;
constexpr float kOver = 6;

// A shootable box at `at` on a layer the gun's mask takes.
engine::GameObject* Box(const char* name, engine::Vector3 at) {
    // The tests place the box at x 4.5, in front of Rovad, whose near side the laser test finds at
    // about 5.55, so a shot at its height meets the box first.
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.5f, 0.5f};
    return o;
}

}  // namespace

TEST(BossGun, EachHitOnRovadDoesWhatHisStateAllows) {
    struct Case {
        const char* name;
        float aimY;
        std::function<void(GunWorld&)> setUp;
        float health;       // after the shot
        int hitCounter;     // after the shot
        bool hurt;          // a hurt reaction ("dmg") was asked of his graph
        bool stunned;       // a stun started
    };
    // All cases start at health 100 with the counter at 0 unless they set it. A body hit takes 2,
    // a head hit 4, a ceiling hit 5, a hit on a stunned Rovad 3, and the fifth counted hit 7. That
    // fifth hit starts the stun and puts the counter back to 0. Hits during the stun do not count
    // towards the next one.
    const std::vector<Case> cases = {
        {"nothing hit", kOver, [](GunWorld&) {}, 100, 0, false, false},
        {"immune while Dirora shields him", kBody, [](GunWorld& w) { w.decision->isImmune = true; }, 100, 0, false, false},
        {"stunned on the ground", kBody, [](GunWorld& w) { w.rovad->rovadStatus = Status::stun_idle; }, 97, 0, false, false},
        {"stunned on the ground, critical", kBody,
         [](GunWorld& w) {
             w.rovad->rovadStatus = Status::stun_idle;
             // Critical raises the hit on a stunned Rovad from 3 to 11, which leaves 89.
             w.gun->canCritical = true;
         },
         89, 0, false, false},
        {"the stunning hit deals only its own damage", kBody, [](GunWorld& w) { w.gun->hitCounter = 4; }, 93, 0, false, true},
        {"on the ceiling", kBody, [](GunWorld& w) { w.rovad->ceiling = true; }, 95, 1, false, false},
        {"body while walking", kBody, [](GunWorld& w) { w.config.bodyHurtProbability = 100; }, 98, 1, true, false},
        {"body while walking, no hurt roll", kBody, [](GunWorld& w) { w.config.bodyHurtProbability = -1; }, 98, 1, false, false},
        {"head while walking", kHead, [](GunWorld& w) { w.config.headHurtProbability = 100; }, 96, 1, true, false},
        {"head with his guard up", kHead,
         [](GunWorld& w) {
             // At 100 the hurt roll succeeds, as the plain head case shows, so the missing
             // reaction here comes from the guard. The damage of 4 is the same with or without it.
             w.config.headHurtProbability = 100;
             w.rovad->walkParameter = "Walk_Guard";
         },
         96, 1, false, false},
        {"held by an event", kBody, [](GunWorld& w) { w.rovad->isOnEvent = true; }, 100, 1, false, false},
        {"another status only counts", kBody, [](GunWorld& w) { w.rovad->rovadStatus = Status::teleport_dissolve; }, 100, 1,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunWorld w;
        // A trigger stays set until it is consumed or reset, so it is cleared first; otherwise one
        // left from the setup could pass for a reaction to this shot.
        w.RovadGraph()->ResetTrigger("dmg");
        c.setUp(w);
        w.AimAt(c.aimY);
        w.ShootNow();
        EXPECT_FLOAT_EQ(w.gun->healthPoint, c.health);
        EXPECT_EQ(w.gun->hitCounter, c.hitCounter);
        EXPECT_EQ(w.RovadGraph()->GetTrigger("dmg"), c.hurt);
        EXPECT_EQ(w.rovad->isStuned, c.stunned);
        if (c.hurt) {
            EXPECT_TRUE(w.decision->hold) << "a hurt freezes the decisions";
        }
        // The gun keeps the Rovad it hit even when the hit did no damage, as in the immune case,
        // and holds null after a shot that met nothing.
        EXPECT_EQ(w.gun->rovad.get(), c.aimY == kOver ? nullptr : w.rovad);
    }
}

TEST(BossGun, GuardedHeadHitsCycleTheGuardClipsAndTheStunOnACeilingDropsHim) {
    GunWorld w;
    w.config.headHurtProbability = 100;
    w.rovad->walkParameter = "Walk_Guard";
    // Two entries are enough to show the index wrapping round, and they may be null because the
    // test looks at the index and not at what is played.
    w.gun->rovadHitOnGuard = {nullptr, nullptr};
    w.AimAt(kHead);
    for (int expected : {1, 0, 1}) {
        // A hurt roll changes the probability, so it is set back to 100 before each shot to give
        // the three shots the same conditions.
        w.config.headHurtProbability = 100;
        w.ShootNow();
        EXPECT_EQ(w.gun->rovadHitOnGroundIndex, expected);
    }
    // Three head hits at 4 each: 100 - 12 = 88. They also leave the counter at 3, short of the
    // fifth hit that would stun him.
    EXPECT_FLOAT_EQ(w.gun->healthPoint, 88);

    GunWorld c;
    c.rovad->ceiling = true;
    // With four hits counted, the next one is the stunning hit, and its 7 replaces the 5 of an
    // ordinary ceiling hit.
    c.gun->hitCounter = 4;
    c.ShootNow();
    EXPECT_FLOAT_EQ(c.gun->healthPoint, 93);
    EXPECT_FALSE(c.rovad->isStuned) << "the ceiling stun is the decision component's";
    // The trigger may already have been consumed when this is read, so any one of three traces
    // will do: the trigger, the falling state, or next switched off by the routine.
    EXPECT_TRUE(c.RovadGraph()->GetTrigger("stun_ceiling") || c.RovadGraph()->CurrentState().IsName("Ceiling_Fall") ||
                !c.decision->next)
        << "StunCeiling ran";
}

TEST(BossGun, AHitWithAStageChangeDueOnlyDamages) {
    GunWorld w;
    w.Machine();
    // A body hit takes 2 and leaves 98, just under 98.5, so this very shot makes the stage change
    // due. The hurt reaction is then skipped, although a probability of 100 would otherwise bring
    // it.
    w.gun->changeStageByHealthPoint = {98.5f, 50, 0};
    w.config.bodyHurtProbability = 100;
    w.RovadGraph()->ResetTrigger("dmg");
    w.ShootNow();
    EXPECT_FLOAT_EQ(w.gun->healthPoint, 98);
    EXPECT_FALSE(w.RovadGraph()->GetTrigger("dmg"));
    EXPECT_EQ(w.config.bodyHurtProbability, 100) << "no hurt roll was made";
}

TEST(BossGun, AShotReachesTheArenasHazardsAndDirora) {
    GunWorld w;
    w.AimAt(0.5f);
    engine::GameObject* explosive = Box("Explosive", {4.5f, 0.5f, 0});
    auto* bomb = explosive->AddComponent<game::GroundDamageObjects>();
    bomb->distanceToRovad = 0.5f;
    // One frame is stepped after each new object is placed and before the shot at it.
    w.Step();
    w.ShootNow();
    EXPECT_TRUE(bomb->isExploding);
    // Each target stands at the same place, so it has to be switched off before the next one is
    // tried, or the shot would meet it again.
    explosive->SetActive(false);

    engine::GameObject* hanging = Box("Weight", {4.5f, 0.5f, 0});
    // Without gravity the weight cannot drop by itself, so startedToFall has to come from the
    // shot.
    hanging->AddComponent<engine::Body2D>()->gravityScale = 0;
    auto* weight = hanging->AddComponent<game::AerialDamageObjects>();
    w.Step();
    w.ShootNow();
    EXPECT_TRUE(weight->startedToFall);
    EXPECT_EQ(weight->aim.get(), w.gun);
    hanging->SetActive(false);

    // This box has a collider and a name but no component of its own, so it is the name that tells
    // the gun it has hit Dirora.
    Box("Dirora", {4.5f, 0.5f, 0});
    w.decision->isImmune = true;
    w.Step();
    w.ShootNow();
    EXPECT_FALSE(w.decision->isImmune) << "RemoveDirora ran";
    // The health is still full after all three shots, so none of them went on through its target
    // to Rovad.
    EXPECT_FLOAT_EQ(w.gun->healthPoint, 100);
}

TEST(BossGun, TheWaitBetweenShotsEndsByWhatIsLeft) {
    struct Case {
        const char* name;
        int loaded, pool;
        bool autoReload;
        bool canShootAfterWait, shootAfterWait;  // once the 0.25 s between shots are over
        bool canShootLater, shootLater, dragLater;  // 0.2 s after that
        int loadedAfter;
    };
    const std::vector<Case> cases = {
        {"bullets left", 3, 5, true, true, true, true, true, true, 2},
        // The hero's reload state ends in the frame it starts, which loads the gun.
        {"emptied, automatic reload with a pool", 1, 5, true, true, true, true, true, true, 5},
        // Shooting stays off, but the panel can still stop aiming.
        {"emptied, automatic reload without a pool", 1, 0, true, false, false, true, false, true, 0},
        {"emptied, no automatic reload", 1, 5, false, false, false, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunWorld w;
        // With true the call toggles aiming: this first one opens it, and a second would close it.
        // The counts are set afterwards, just before the shot.
        w.gun->InitiateAiming(true);
        w.gun->currentAmmo = c.loaded;
        w.gun->ammo = c.pool;
        w.gun->hasAutoReload = c.autoReload;
        w.gun->Shoot();
        EXPECT_FALSE(w.gun->canShoot);
        EXPECT_FALSE(w.gun->aimButton->activeSelf());
        EXPECT_EQ(w.data()->zedidGun.numberOfBullets, c.loaded - 1) << "counts written at the shot";
        EXPECT_EQ(w.data()->zedidGun.numberOfMagazines, c.pool);
        // The checks fall at 0.27 s and 0.47 s after the shot. The first is just past the 0.25 s
        // wait, when shooting may be back but the aim button is not; the button follows about 0.2
        // s later.
        w.StepSeconds(0.25 + 0.02);
        EXPECT_EQ(w.gun->canShoot, c.canShootAfterWait);
        EXPECT_EQ(w.gun->shoot->activeSelf(), c.shootAfterWait);
        EXPECT_FALSE(w.gun->aimButton->activeSelf());
        w.StepSeconds(0.2);
        EXPECT_EQ(w.gun->canShoot, c.canShootLater);
        EXPECT_EQ(w.gun->shoot->activeSelf(), c.shootLater);
        EXPECT_EQ(w.gun->aimButton->activeSelf(), c.dragLater);
        EXPECT_EQ(w.gun->currentAmmo, c.loadedAfter);
    }
}

TEST(BossGun, ClosingTheAimInTheWaitBetweenShotsKeepsShootingOff) {
    // Both ways out of the wait are covered: with bullets left it would turn shooting back on, and
    // with the gun emptied it would start the automatic reload. Closing the aim has to stop both.
    for (const int loaded : {3, 1}) {
        SCOPED_TRACE(loaded == 1 ? "the shot emptied the gun" : "bullets left");
        GunWorld w;
        w.gun->hasAutoReload = true;
        w.gun->ammo = 5;
        w.gun->InitiateAiming(true);
        w.gun->currentAmmo = loaded;
        w.gun->Shoot();
        w.gun->InitiateAiming(true);
        // One second is well past the 0.25 s wait and the 0.2 s after it, so anything still
        // pending from the shot would have shown by now.
        w.StepSeconds(1);
        EXPECT_FALSE(w.gun->canShoot);
        EXPECT_FALSE(w.gun->shoot->activeSelf());
        EXPECT_FALSE(w.hero->anim->GetBool("Reload"));
        EXPECT_EQ(w.gun->currentAmmo, loaded - 1);
        // Aiming again shoots at once.
        w.gun->InitiateAiming(true);
        EXPECT_TRUE(w.gun->canShoot);
    }
}

TEST(BossGun, AReloadLoadsWhenTheHerosReloadEndsAndGivesShootingBackOnlyWhileAiming) {
    GunWorld w;
    w.gun->InitiateAiming(true);
    w.gun->currentAmmo = 0;
    w.gun->ammo = 4;
    w.gun->Reload();
    EXPECT_FALSE(w.gun->canShoot);
    EXPECT_TRUE(w.hero->anim->GetBool("Reload"));
    // The test makes the call that marks the end of the hero's reload. The pool moves into the gun
    // here, not in Reload: 0 + 4 gives 4 loaded and 0 left. The argument is the delay before the
    // aim button returns, which is why 0.25 s is stepped below.
    w.gun->ContinueShootingAfterReload(0.2f);
    EXPECT_EQ(w.gun->currentAmmo, 4);
    EXPECT_EQ(w.gun->ammo, 0);
    EXPECT_TRUE(w.gun->canShoot);
    EXPECT_EQ(w.data()->zedidGun.numberOfBullets, 4);
    EXPECT_EQ(w.data()->zedidGun.numberOfMagazines, 0);
    w.StepSeconds(0.25);
    EXPECT_TRUE(w.gun->aimButton->activeSelf());

    // An empty pool leaves shooting as it was: the player can still stop aiming.
    w.gun->Reload();
    EXPECT_TRUE(w.gun->canShoot);

    // A reload cut short by a grab: aiming closed, so shooting stays off.
    w.gun->ammo = 6;
    w.gun->Reload();
    w.gun->InitiateAiming(false);
    w.gun->ContinueShootingAfterReload(0.2f);
    EXPECT_FALSE(w.gun->canShoot);
    // The bullets are loaded even though aiming was closed: 4 + 6 = 10. Closing the aim holds back
    // shooting, not the ammunition.
    EXPECT_EQ(w.gun->currentAmmo, 10);
}

TEST(BossGun, TheLaserEndsAtTheHitOrItsLengthAndRestsOnRovadWithinItsReach) {
    GunWorld w;
    engine::GameObject* laserObject = engine::GameObject::Create("Laser");
    auto* laser = laserObject->AddComponent<engine::LineRenderer>();
    auto* range = engine::GameObject::Create("Range")->AddComponent<engine::LineRenderer>();
    w.gun->lineRenderer = laser;
    w.gun->lineRendererRange = range;
    w.gun->gunRange = 7;
    w.gun->maxRange = 50;
    w.gun->InitiateAiming(true);
    w.Step();
    EXPECT_TRUE(range->gameObject().activeSelf());
    ASSERT_TRUE(w.gun->startAiming);
    ASSERT_EQ(laser->positionCount(), 2);
    EXPECT_NEAR(laser->positions[1].x, 5.55f, 0.05f) << "Rovad's left side (he walks)";
    // Both lines start at x 3, so a range of 7 ends at 10, and the laser's 50 ends at 53 when
    // nothing is in the way.
    EXPECT_NEAR(range->positions[1].x, 10, 1e-3f);
    EXPECT_TRUE(w.gun->isOnRovad);

    // Rovad's side is about 5.55 - 3 = 2.55 from the start of the laser, so a reach of 2 falls
    // short of him although the laser still meets him.
    w.gun->laserOnRovadRange = 2;
    w.Step();
    EXPECT_FALSE(w.gun->isOnRovad) << "out of the laser's reach on Rovad";

    w.AimAt(kOver);
    w.Step();
    EXPECT_NEAR(laser->positions[1].x, 53, 1e-3f);
    EXPECT_FALSE(w.gun->isOnRovad);

    w.gun->InitiateAiming(true);
    w.Step();
    EXPECT_FALSE(range->gameObject().activeSelf());
}

TEST(BossGun, AnSMGFiresWhileHeldAndTheKeysOpenAimingOnlyFromTheFreeGame) {
    GunWorld w;
    w.gun->isSMG = true;
    w.gun->InitiateAiming(true);
    // Holding fires the first shot at once, and each later one comes a little more than 0.25 s
    // after the last, so the fifth would fall just past 1 s.
    w.gun->SetKeepFiring(true);
    w.StepSeconds(1.0);
    // The first at once, then one each 0.25 s wait and the frame that fires it.
    EXPECT_EQ(w.gun->currentAmmo, 10 - 4);
    w.gun->SetKeepFiring(false);
    w.gun->InitiateAiming(true);
    w.gun->isSMG = false;
    // The gun is no longer an SMG and its aim has been closed, so the request to keep firing has
    // to be refused.
    w.gun->SetKeepFiring(true);
    EXPECT_FALSE(w.gun->keepFiring);

    auto* keys = w.gun->gameObject().AddComponent<game::AimControllerKeyboard>();
    keys->aim = w.gun;
    w.data()->isOnCanvas = true;
    // The key is held for one stepped frame and then released, which makes a single press for the
    // keyboard component to read.
    w.HoldKey(engine::Key::F);
    w.Step();
    w.ReleaseKey(engine::Key::F);
    EXPECT_FALSE(w.gun->startAiming) << "not over a modal screen";
    w.data()->isOnCanvas = false;
    w.HoldKey(engine::Key::F);
    w.Step();
    w.ReleaseKey(engine::Key::F);
    w.Step();
    EXPECT_TRUE(w.gun->startAiming);
    w.HoldKey(engine::Key::F);
    w.Step();
    w.ReleaseKey(engine::Key::F);
    EXPECT_FALSE(w.gun->startAiming) << "closing works over its own modal state";
}

TEST(BossGun, ASavedNegativeCountReadsAsEmptyAndTheDummyButtonsAreMade) {
    GunWorld w;
    // The saved counts are written before the second gun is created, because it reads them as its
    // component is added: the checks follow without a frame. -3 bullets become 0, and the 7 in the
    // pool are kept.
    w.data()->zedidGun = {-3, 7};
    auto* gun = engine::GameObject::Create("Second Gun")->AddComponent<AimController>();
    EXPECT_EQ(gun->currentAmmo, 0);
    EXPECT_EQ(gun->ammo, 7);
    // No buttons are assigned to this gun, so it has to make its own. The assert stops the test
    // before the names are read through a null reference.
    ASSERT_TRUE(gun->shoot);
    EXPECT_EQ(gun->shoot->name, "Dummy Shoot Button - Generated");
    EXPECT_EQ(gun->aimButton->name, "Dummy Aim Button - Generated");
}
