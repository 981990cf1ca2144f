// The boss fight's grab on its timing bar and the fatality, the arena's
// hazards and the ammunition drops.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/AerialDamageObjects.h"
#include "game/combat/AmmoSpawner.h"
#include "game/combat/FatalityPostAction.h"
#include "game/combat/GrabPostAction.h"
#include "game/combat/GroundDamageObjects.h"
#include "game/combat/SpawnedAmmoController.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerStatus.h"
#include "game/player/SliderTimerController.h"
#include "game/player/ZedidDeathController.h"
#include "tests/game/combat/BossGunTestWorld.h"

using boss_gun_test::GunWorld;
using Status = game::RovadControllerBossFight::Status;

namespace {

// The grab's script, its fatality and a bar whose outcome the test sets.
struct Grab {
    // Puts both scripts on one holder object and links them. The bar starts inactive, so that a
    // grab is seen to open it, and the hero stands at x = 4, the same place that Start passes as
    // the grab position.
    explicit Grab(GunWorld& w) : world(w) {
        bar = engine::GameObject::Create("Grab Bar");
        bar->SetActive(false);
        slider = bar->AddComponent<game::SliderTimerController>();
        engine::GameObject* holder = engine::GameObject::Create("Grab Event");
        fatality = holder->AddComponent<game::FatalityPostAction>();
        script = holder->AddComponent<game::GrabPostAction>();
        script->fatalityPostAction = fatality;
        // Two seconds, the time that the timeout test measures.
        script->countDownTimer = 2;
        w.hero->transform().SetPosition({4, 0, 0});
    }
    void Start() {
        // The position and the bar have to be handed over before DoAction, which starts the grab
        // with them.
        script->SetGrab({4, 0, 0}, bar);
        script->DoAction();
    }
    // The fatality gave the hero its death (its own timings tell it apart).
    bool Lost() const {
        // A hero who is not dying has no such controller, so null counts as not lost. 2.5 is exact
        // in binary, which makes the plain comparison work.
        const game::ZedidDeathController* death = GunWorld::DeathOf(world.hero);
        return death && death->animationLength == 2.5f;
    }

    GunWorld& world;
    engine::GameObject* bar = nullptr;
    game::SliderTimerController* slider = nullptr;
    game::FatalityPostAction* fatality = nullptr;
    game::GrabPostAction* script = nullptr;
};

// Only the object and its trigger box; callers add the body and the hazard script themselves.
engine::GameObject* Trigger(const char* name, engine::Vector3 at, engine::Vector2 size) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    return o;
}

}  // namespace

TEST(BossGrab, AWinBreaksTheGrabAndThreeSecondsLaterTheHeroStandsWhereHeWasGrabbed) {
    GunWorld w;
    Grab g(w);
    // Exhaustion lives in three places, the status, the remaining energy time and the animator's
    // flag, and the test sets them all by hand.
    w.hero->_PlayerStatus = game::PlayerStatus::noEnergy;
    w.hero->CurrentEnergyTime = 0;
    w.hero->anim->SetBool("NoEnergy", true);
    g.Start();
    EXPECT_TRUE(g.bar->activeSelf());
    // The script notes the exhaustion when the grab starts. A win clears the note and fills the
    // energy up again, as checked below.
    EXPECT_TRUE(g.script->hasNoEnergy);
    EXPECT_FALSE(w.hero->anim->GetBool("NoEnergy")) << "the exhausted look goes at once";
    EXPECT_TRUE(w.data()->isOnCanvas);
    w.Step();
    // Stands in for the player's hit on the bar; the script picks the flag up in the next step.
    g.slider->hasWon = true;
    w.Step();
    EXPECT_FALSE(g.script->start);
    EXPECT_FALSE(g.bar->activeSelf());
    EXPECT_FALSE(g.script->hasNoEnergy);
    EXPECT_FLOAT_EQ(w.hero->CurrentEnergyTime, w.hero->EnergyTime);
    // Either answer will do: the step may leave the trigger waiting or already have used it to
    // enter the state.
    EXPECT_TRUE(w.RovadGraph()->GetTrigger("grab_break") || w.RovadGraph()->CurrentState().IsName("Grab_Break"));
    EXPECT_FALSE(g.Lost());
    // Moved away from the grab position, so that being put back at 4 can be seen.
    w.hero->transform().SetPosition({9, 0, 0});
    // 2.9 and then 0.2 more seconds bracket the three second wait: the controls are still held
    // before it and free after it.
    w.StepSeconds(2.9);
    EXPECT_TRUE(w.data()->isOnCanvas);
    w.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(w.hero->transform().position().x, 4);
    EXPECT_FALSE(w.data()->isOnCanvas);
}

TEST(BossGrab, ANewGrabCancelsTheRestoreLeftFromTheLastWin) {
    GunWorld w;
    Grab g(w);
    g.Start();
    w.Step();
    g.slider->hasWon = true;
    w.Step();
    w.StepSeconds(1);
    g.Start();
    // The flag is still set from the first win and would otherwise decide the new grab in its
    // first frame.
    g.slider->hasWon = false;
    // Any place other than the grab position 4 would do; a restore would show as a jump back
    // there.
    w.hero->transform().SetPosition({7, 0, 0});
    w.StepSeconds(1.5);
    EXPECT_FLOAT_EQ(w.hero->transform().position().x, 7) << "not put back in the middle of the next grab";
    EXPECT_TRUE(w.data()->isOnCanvas);
    // 1.5 seconds lie within the countdown of 2, so the second grab is still undecided.
    EXPECT_TRUE(g.script->start);
}

TEST(BossGrab, TheCountdownDecidesAWinInItsLastFrameAndALateWinIsALoss) {
    struct Case {
        const char* name;
        float timerLeft;
        bool lost;
    };
    // 0.001 seconds is less than one frame, so this win arrives in the frame in which the time
    // runs out and still counts. With 0 left the same win comes too late.
    for (const Case& c : {Case{"won with time left", 0.001f, false}, Case{"won after the time ran out", 0, true},
                          Case{"the bar failed", 1, true}}) {
        SCOPED_TRACE(c.name);
        GunWorld w;
        Grab g(w);
        g.Start();
        g.script->timer = c.timerLeft;
        // A timer of exactly 1 doubles as the mark of the case in which the bar failed; the others
        // are wins.
        g.slider->hasWon = c.timerLeft != 1;
        g.slider->maxFailedAttemptReached = c.timerLeft == 1;
        w.Step();
        EXPECT_FALSE(g.script->start);
        EXPECT_FALSE(g.bar->activeSelf());
        EXPECT_EQ(g.Lost(), c.lost);
    }
}

TEST(BossGrab, TheTimeoutLandsWithinAFrameAtEveryFrameRate) {
    // The helper runs this body in worlds with different frame rates and compares the durations
    // returned. The clock is read before the grab starts, so the first frame is counted in.
    chase_test::ExpectTheSameTimeAtEveryFrameRateIn<GunWorld>([](GunWorld& w, const std::function<void()>& hitch) {
        Grab g(w);
        const double from = engine::Time::timeAsDouble();
        g.Start();
        hitch();
        // -1 cannot be a real duration, so it marks a grab that did not end within 5 seconds.
        if (!w.RunUntil([&] { return !g.script->start; }, 5)) return -1.0;
        const double took = engine::Time::timeAsDouble() - from;
        EXPECT_TRUE(g.Lost());
        // The grab may never end before its 2 seconds; the tiny allowance is for rounding in the
        // summed frame times.
        EXPECT_GE(took, 2 - 1e-6);
        return took;
    }, 0.1);
}

TEST(BossGrab, TheFatalityKillsTheHeroWithItsOwnTimings) {
    GunWorld w;
    Grab g(w);
    // Called directly, without a grab or a bar, so what follows comes from the fatality alone.
    g.fatality->DoAction();
    game::ZedidDeathController* death = GunWorld::DeathOf(w.hero);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->deathAnimationName, "");
    EXPECT_FLOAT_EQ(death->animationLength, 2.5f);
    EXPECT_FLOAT_EQ(death->hurtAnimationDelay, 0.8f);
    // The trigger may still be waiting or may already have moved the graph out of Idle.
    EXPECT_TRUE(w.RovadGraph()->GetTrigger("grab_kill") || !w.RovadGraph()->CurrentState().IsName("Idle"));
    EXPECT_TRUE(w.SawLog("death"));
}

TEST(BossHazards, AnExplosiveBlowsUpOnceAndHurtsRovadOnlyCloseOnTheGround) {
    struct Case {
        const char* name;
        float explosiveX;
        bool stageDue;  // the hit brings him under the stage's threshold
        float health;
        bool stunned;
    };
    // In reach, the bomb's 10 and another 7 that come with the stun leave 83. If the hit brings on
    // a new stage, he loses the 10 but is neither stunned nor charged the 7.
    const std::vector<Case> cases = {
        {"close", 5, false, 100 - 10 - 7, true},
        {"out of reach", 1, false, 100, false},
        {"under the stage threshold", 5, true, 90, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GunWorld w;
        w.Machine();
        // The first threshold is raised to 95, so the drop from 100 to 90 crosses it.
        if (c.stageDue) w.gun->changeStageByHealthPoint = {95, 50, 0};
        engine::GameObject* o = Trigger("Explosive", {c.explosiveX, 0, 0}, {0.5f, 0.5f});
        // The visible part is the first child. The explosion hides that child and switches off the
        // box but leaves the object itself active.
        engine::GameObject::Create("Look")->transform().SetParent(&o->transform());
        engine::GameObject* vfx = engine::GameObject::Create("Boom");
        // Starts hidden, so that the check below can see the bomb switch it on.
        vfx->SetActive(false);
        auto* bomb = o->AddComponent<game::GroundDamageObjects>();
        bomb->vfx = vfx;
        bomb->damage = 10;
        bomb->distanceToRovad = 2;
        w.rovad->canContinue = false;
        bomb->TakeDamage(w.gun);
        EXPECT_TRUE(bomb->isExploding);
        EXPECT_TRUE(vfx->activeSelf());
        EXPECT_FALSE(o->transform().GetChild(0)->gameObject().activeSelf());
        EXPECT_FALSE(o->GetComponent<engine::BoxCollider>()->enabled());
        EXPECT_FLOAT_EQ(w.gun->healthPoint, c.health);
        EXPECT_EQ(w.rovad->isStuned, c.stunned);
        bomb->TakeDamage(w.gun);
        EXPECT_FLOAT_EQ(w.gun->healthPoint, c.health) << "a second shot does nothing";
    }
}

TEST(BossHazards, AFallingWeightStunsRovadOnTheFloorAndPassesHimOnTheCeiling) {
    for (bool onCeiling : {false, true}) {
        SCOPED_TRACE(onCeiling ? "ceiling" : "floor");
        GunWorld w;
        w.rovad->canContinue = false;
        w.rovad->ceiling = onCeiling;
        engine::GameObject* o = Trigger("Weight", {6, 4, 0}, {0.5f, 0.5f});
        // No gravity, so the weight comes down only through its own fall speed.
        o->AddComponent<engine::Body2D>()->gravityScale = 0;
        auto* weight = o->AddComponent<game::AerialDamageObjects>();
        weight->speedToFall = 6;
        weight->ground = w.downLevel;
        // The weight serves as its own end point.
        weight->objectEnd = &o->transform();
        w.Step();
        weight->Fall(w.gun);
        // Set after the fall has begun but before the hit; Rovad must end up with this value as
        // his own stun time.
        w.gun->stunCoolDown = 4;
        // Waits for whichever comes first, the weight disappearing or the stun. On the ceiling
        // only the first may happen.
        ASSERT_TRUE(w.RunUntil([&] { return !o->activeSelf() || w.rovad->isStuned; }, 2));
        // One more frame, so that the other effects of the hit are in place whichever condition
        // ended the wait.
        w.Step();
        EXPECT_EQ(w.rovad->isStuned, !onCeiling);
        // A stun by itself costs 7 health, the same 7 that the explosive adds to its own damage.
        EXPECT_FLOAT_EQ(w.gun->healthPoint, onCeiling ? 100 : 93);
        if (!onCeiling) {
            EXPECT_FLOAT_EQ(w.rovad->stunCoolDown, 4) << "the gun's stun time";
            EXPECT_FALSE(o->activeSelf());
        }
    }
}

TEST(AmmoDrops, ADropComesAtOneOfTwoHeightsInsideTheRangeAfterTheRandomTime) {
    int low = 0, high = 0;
    GunWorld w;
    auto* spawner = w.gun->gameObject().AddComponent<game::AmmoSpawner>();
    spawner->aim = w.gun;
    spawner->ammo = engine::World::Current()->assets().Load<engine::Prefab>("prefabs/BossAmmoDrop");
    spawner->xAxisRangeFrom = -2;
    spawner->xAxisRangeTo = 2;
    spawner->randomTimeFrom = 0.5f;
    spawner->randomTimeTo = 1;
    spawner->velocity = {0, 0};
    // An empty pool is what makes the spawner drop ammunition.
    w.gun->ammo = 0;
    for (int drop = 0; drop < 24; ++drop) {
        const double from = engine::Time::timeAsDouble();
        ASSERT_TRUE(w.RunUntil([&] { return spawner->hasSpawned; }, 2));
        const double took = engine::Time::timeAsDouble() - from;
        // The wait is drawn between 0.5 and 1 second, but the clock advances by whole frames of
        // 1/60, so one frame early and two late are allowed.
        EXPECT_GE(took, 0.5 - 1.0 / 60);
        EXPECT_LE(took, 1 + 2.0 / 60);
        std::vector<game::SpawnedAmmoController*> drops = engine::FindAll<game::SpawnedAmmoController>();
        ASSERT_FALSE(drops.empty());
        game::SpawnedAmmoController* pickUp = drops.back();
        // Read in the very frame the drop appears, while its height is still exactly the one it
        // was spawned at.
        const engine::Vector3 at = pickUp->transform().position();
        EXPECT_GE(at.x, -2);
        EXPECT_LE(at.x, 2);
        EXPECT_TRUE(at.y == 3 || at.y == 10) << at.y;
        (at.y == 3 ? low : high) += 1;
        // The amount includes the minimum and excludes the maximum.
        EXPECT_GE(pickUp->ammo, pickUp->minAmmo);
        EXPECT_LT(pickUp->ammo, pickUp->maxAmmo);
        // Longer than the longest delay of 1 second, so a spawner that did not wait for the
        // pick-up would have had time for another drop.
        w.StepSeconds(1.5);
        EXPECT_TRUE(spawner->hasSpawned) << "no second drop before this one is taken";
        // Plays the part of a pick-up by hand: the drop goes away and the spawner is free to start
        // its next wait.
        pickUp->gameObject().SetActive(false);
        spawner->hasSpawned = false;
    }
    // Of 24 drops each height must get at least 6, which shows that both are in use without asking
    // for an even split.
    EXPECT_GT(low, 5);
    EXPECT_GT(high, 5);
}

TEST(AmmoDrops, APickUpIsTakenWhileFallingNearTheHeroAndRefusedWhileRisingOrFar) {
    GunWorld w;
    auto* spawner = w.gun->gameObject().AddComponent<game::AmmoSpawner>();
    spawner->aim = w.gun;
    spawner->ammo = engine::World::Current()->assets().Load<engine::Prefab>("prefabs/BossAmmoDrop");
    w.gun->ammo = 5;  // no drop of its own
    // Both copies of the pool start at 5, so they can be compared after each attempt, refused ones
    // included.
    w.data()->zedidGun.numberOfMagazines = 5;
    struct Case {
        const char* name;
        float x, vy;
        bool taken;
    };
    // The two refusals each break one condition: x = 1 is near but moving up, and x = 8 is moving
    // down but too far away. The success comes last because it changes the pool.
    for (const Case& c : {Case{"rising", 1, 2, false}, Case{"far", 8, -1, false}, Case{"falling near", 1, -1, true}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* o = engine::Instantiate(*spawner->ammo.get(), {c.x, 1, 0}, engine::Quaternion::identity());
        auto* pickUp = o->GetComponent<game::SpawnedAmmoController>();
        // This drop is made directly and not by the spawner, so the link back and the spawned flag
        // have to be set by hand.
        pickUp->ammoSpawner = spawner;
        spawner->hasSpawned = true;
        o->GetComponent<engine::Body2D>()->velocity = {0, c.vy};
        const int before = w.gun->ammo;
        pickUp->PickUpAmmo();
        EXPECT_EQ(w.gun->ammo, c.taken ? before + pickUp->ammo : before);
        EXPECT_EQ(w.data()->zedidGun.numberOfMagazines, w.gun->ammo) << "both copies of the pool";
        EXPECT_EQ(spawner->hasSpawned, !c.taken);
        // The box goes off at once, while the object itself is only gone by the end of the second
        // that follows.
        EXPECT_EQ(o->GetComponent<engine::BoxCollider>()->enabled(), !c.taken);
        if (c.taken) {
            w.StepSeconds(1);
            EXPECT_FALSE(o->activeSelf());
        }
    }
}

// The pick-up is taken by a tap on it: its box must cover its whole look,
// the lower half as well as the upper, wherever a player taps it.
TEST(AmmoDrops, ATapAnywhereOnThePickUpsLookLandsOnItsBox) {
    GunWorld w;
    const engine::Prefab* drop = engine::World::Current()->assets().Load<engine::Prefab>("prefabs/BossAmmoDrop");
    engine::GameObject* o = engine::Instantiate(*drop, {2, 1, 0}, engine::Quaternion::identity());
    // Held still, so that the look is where it was measured when the points are tested.
    o->GetComponent<engine::Body2D>()->velocity = {0, 0};
    w.Step();
    // Measured after the step, from the first child, because the look may sit off the object's own
    // origin.
    const engine::Vector3 look = o->transform().GetChild(0)->position();
    // The centre, a point below and one above it, and two opposite corners of an area 0.7 wide and
    // 0.4 high.
    for (const engine::Vector2 offset : {engine::Vector2{0, 0}, engine::Vector2{0, -0.2f}, engine::Vector2{0, 0.2f},
                                         engine::Vector2{-0.35f, -0.2f}, engine::Vector2{0.35f, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        // Queries every layer, so a collider of something else found at the point would fail the
        // test as well.
        const engine::Collider* hit =
            engine::Physics2D::OverlapPoint({look.x + offset.x, look.y + offset.y}, engine::LayerMask::Everything());
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(&hit->gameObject(), o);
    }
}
