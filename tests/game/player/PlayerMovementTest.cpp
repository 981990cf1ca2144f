/*
 * Drives a PlayerController inside a stepped HeroWorld and checks its speed ramps, status changes,
 * crouch and injury modes, lantern lock, facing and energy. A test constructs the world, makes the
 * hero, then steps once so that creation is finished before the first request. Requests such as
 * RightMove, Run or Idle are called straight on the hero, and the checks read his public fields,
 * either right after the call or after more frames. Rules that need no scene objects use a bare
 * hero; tests that need an animator, a turning body or the energy panel spawn "Hero", with
 * "CommonCanvas" ahead of it where the panel is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::PlayerController;
using game::PlayerMovementRestrictions;
using game::PlayerStatus;
using hero_test::HeroWorld;

namespace {

// A bare hero made in code: no body, animator, level ends or HUD, so only
// the movement rules act.
PlayerController* BareHero(float walk, float run, float delay) {
    // Callers construct a HeroWorld before this call and take the creation step after it, so the
    // three values below are in place before the hero's first frame.
    auto* hero = GameObject::Create("hero")->AddComponent<PlayerController>();
    hero->WalkSpeed = walk;
    hero->RunSpeed = run;
    hero->DelayForMaxVelocity = delay;
    return hero;
}

float X(const PlayerController& hero) { return hero.transform().position().x; }

}  // namespace

// The ramp: each frame moves the exact distance of constant acceleration, a
// walk reaches WalkSpeed after DelayForMaxVelocity, and a run adds
// RunSpeed / DelayForMaxVelocity per second on top of the walk speed.
TEST(PlayerRamp, FirstStepTimeToFullSpeedAndRunAcceleration) {
    // Speeds are in units per second, delay and dt in seconds.
    struct Row {
        float walk, run, delay, dt;
    };
    // The rows give walk accelerations of 2 / 0.5 = 4 and 3 / 0.3 = 10, reached in about 25 frames
    // of 0.02 s and 18 frames of 1/60 s. Two frame lengths show that the ramp follows time and not
    // the frame count.
    for (Row row : {Row{2, 4, 0.5f, 0.02f}, Row{3, 7, 0.3f, 1.0f / 60}}) {
        SCOPED_TRACE(testing::Message() << "walk " << row.walk << " run " << row.run << " dt " << row.dt);
        HeroWorld w(row.dt);
        PlayerController* hero = BareHero(row.walk, row.run, row.delay);
        w.Step();  // creation step
        const float a = row.walk / row.delay;

        hero->RightMove();
        w.Step();
        // The first frame starts the walk clock at 0.000001, not 0, so the next continues the ramp.
        EXPECT_FLOAT_EQ(hero->t1, 0.000001f);
        // Distance from rest is a/2 * t^2, taken between the clock's start and its value one frame
        // later, so the start's square, 1e-12, comes off. In the first row that is 4 / 2 * 0.0004,
        // about 0.0008 units.
        EXPECT_NEAR(X(*hero), a / 2 * (row.dt * row.dt - 1e-12f), 1e-7);

        // Starts at 1 because the step above already belongs to the ramp. The cap of 1000 makes a
        // hero who never reaches full speed fail the checks below instead of looping forever.
        int frames = 1;
        while (hero->CurrentVelocity < row.walk && frames < 1000) {
            w.Step();
            ++frames;
        }
        // Full speed may come at the delay or up to one frame later, since speed changes only on
        // whole frames: 0.5 to 0.52 s in the first row. The 1e-4 absorbs float rounding.
        EXPECT_GE(frames * row.dt, row.delay - 1e-4f);
        EXPECT_LE(frames * row.dt, row.delay + row.dt + 1e-4f);
        // The ramp as a whole covers a/2 * delay^2.
        EXPECT_NEAR(X(*hero), a / 2 * row.delay * row.delay, a * row.dt * row.delay);

        // The loop stops at any speed at or above WalkSpeed, so one more frame shows that the
        // speed settles on the limit and does not overshoot it.
        w.Step();
        EXPECT_FLOAT_EQ(hero->CurrentVelocity, row.walk);

        hero->Run();
        // Run sets its acceleration within the call, before a frame passes: 4 / 0.5 = 8 in the
        // first row.
        EXPECT_FLOAT_EQ(hero->Acceleration, row.run / row.delay);
        int runFrames = 0;
        while (hero->CurrentVelocity < row.run && runFrames < 1000) {
            w.Step();
            ++runFrames;
        }
        // The run climbs from the walk speed, not from rest, so only the difference counts: (4 -
        // 2) / 8 = 0.25 s, which takes 13 frames of 0.02 s.
        const float toRunSpeed = (row.run - row.walk) / (row.run / row.delay);
        EXPECT_GE(runFrames * row.dt, toRunSpeed - 1e-4f);
        EXPECT_LE(runFrames * row.dt, toRunSpeed + row.dt + 1e-4f);

        // Leaving the run for a walk drops to the walk speed the next frame.
        hero->StopRun();
        w.Step();
        EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
        EXPECT_FLOAT_EQ(hero->CurrentVelocity, row.walk);
    }
}

// What a request does in each state of the hero.
TEST(PlayerStatusMachine, TransitionTable) {
    // One transition: setUp brings the hero to the starting state, request is the single call
    // under test, and expected is his status right after it. An empty setUp leaves him idle, as he
    // is after creation.
    struct Row {
        const char* name;
        std::function<void(PlayerController&, game::GameData&)> setUp;
        std::function<void(PlayerController&)> request;
        PlayerStatus expected;
    };
    auto walking = [](PlayerController& h, game::GameData&) { h.RightMove(); };
    const std::vector<Row> rows = {
        {"idle, walk right", {}, [](PlayerController& h) { h.RightMove(); }, PlayerStatus::walk},
        {"locked, walk right", [](PlayerController& h, game::GameData&) { h.isOnEvent = true; },
         [](PlayerController& h) { h.RightMove(); }, PlayerStatus::idle},
        {"modal state, walk left", [](PlayerController&, game::GameData& d) { d.isOnCanvas = true; },
         [](PlayerController& h) { h.LeftMove(); }, PlayerStatus::idle},
        {"exhausted, walk right", [](PlayerController& h, game::GameData&) { h.NoEnergyNow(); },
         [](PlayerController& h) { h.RightMove(); }, PlayerStatus::noEnergy},
        {"right blocked, walk right", [](PlayerController& h, game::GameData&) { h.blockRightMove = true; },
         [](PlayerController& h) { h.RightMove(); }, PlayerStatus::idle},
        {"right blocked, walk left", [](PlayerController& h, game::GameData&) { h.blockRightMove = true; },
         [](PlayerController& h) { h.LeftMove(); }, PlayerStatus::walk},
        {"walking, run", walking, [](PlayerController& h) { h.Run(); }, PlayerStatus::run},
        {"idle, run", {}, [](PlayerController& h) { h.Run(); }, PlayerStatus::idle},
        {"crouched walk, run",
         [](PlayerController& h, game::GameData&) {
             // Crouching does not stop him from walking, so the run is refused because of the
             // crouch and not for want of a walk.
             h.Crouch();
             h.RightMove();
         },
         [](PlayerController& h) { h.Run(); }, PlayerStatus::walk},
        {"injured walk, run",
         [](PlayerController& h, game::GameData&) {
             h.Injured();
             h.RightMove();
         },
         [](PlayerController& h) { h.Run(); }, PlayerStatus::walk},
        {"running, stop run while walk held",
         [](PlayerController& h, game::GameData&) {
             // The walk has to come first: Run does nothing to an idle hero, as the "idle, run"
             // row shows.
             h.RightMove();
             h.Run();
         },
         [](PlayerController& h) { h.StopRun(); }, PlayerStatus::walk},
        {"running, stop run with no walk held",
         [](PlayerController& h, game::GameData&) {
             h.RightMove();
             h.Run();
             // Clearing isMoving by hand stands for a released walk. StopRun reads it to choose
             // between walk and idle, which is the sole difference from the row above.
             h.isMoving = false;
         },
         [](PlayerController& h) { h.StopRun(); }, PlayerStatus::idle},
        {"exhausted, stop run", [](PlayerController& h, game::GameData&) { h.NoEnergyNow(); },
         [](PlayerController& h) { h.StopRun(); }, PlayerStatus::noEnergy},
        {"walking and locked, idle",
         [](PlayerController& h, game::GameData&) {
             // The walk must start before the lock, because a locked hero refuses RightMove and
             // would be idle already.
             h.RightMove();
             h.isOnEvent = true;
         },
         [](PlayerController& h) { h.Idle(); }, PlayerStatus::walk},
        {"no energy left, idle", [](PlayerController& h, game::GameData&) { h.CurrentEnergyTime = 0; },
         [](PlayerController& h) { h.Idle(); }, PlayerStatus::noEnergy},
        {"exhausted with energy back, idle",
         [](PlayerController& h, game::GameData&) {
             // With 0.1 s of energy back Idle lets him out of exhaustion; with 0, as in the row
             // above, the same call puts him into it.
             h.NoEnergyNow();
             h.CurrentEnergyTime = 0.1f;
         },
         [](PlayerController& h) { h.Idle(); }, PlayerStatus::idle},
        {"anything, start a quick-time event", walking, [](PlayerController& h) { h.StartQTE(); }, PlayerStatus::qte},
        {"running, grab",
         [](PlayerController& h, game::GameData&) {
             h.RightMove();
             h.Run();
         },
         [](PlayerController& h) { h.Grab(); }, PlayerStatus::grab},
        {"exhausted, grab", [](PlayerController& h, game::GameData&) { h.NoEnergyNow(); },
         [](PlayerController& h) { h.Grab(); }, PlayerStatus::grab},
        {"exhausted, grab from above", [](PlayerController& h, game::GameData&) { h.NoEnergyNow(); },
         [](PlayerController& h) { h.Grab2({}); }, PlayerStatus::grab},
        {"left blocked, walk left", [](PlayerController& h, game::GameData&) { h.blockLeftMove = true; },
         [](PlayerController& h) { h.LeftMove(); }, PlayerStatus::idle},
        {"idle, aim", {}, [](PlayerController& h) { h.Aim(); }, PlayerStatus::aim},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new world for each row keeps locks, blocks and the modal flag of one row out of the
        // next.
        HeroWorld w;
        PlayerController* hero = BareHero(2, 4, 0.5f);
        w.Step();
        // Calling an empty std::function throws, so rows without a setUp are skipped here.
        if (row.setUp) row.setUp(*hero, *w.data);
        row.request(*hero);
        // No step comes between request and check: the status has to change inside the call
        // itself.
        EXPECT_EQ(hero->_PlayerStatus, row.expected);
    }
}

// Runs the same exhausted hero through Grab and Grab2. Both must refill the energy to EnergyTime,
// while the body may turn kinematic only under Grab2.
TEST(PlayerStatusMachine, BothGrabsGiveAnExhaustedHeroHisEnergyBackAndOnlyTheSecondHoldsHisBody) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "Grab2" : "Grab");
        HeroWorld w;
        PlayerController* hero = BareHero(2, 4, 0.5f);
        // A bare hero has no body, so one is added before the creation step, where the hero can
        // still find it.
        auto* body = hero->gameObject().AddComponent<engine::Body2D>();
        w.Step();
        // Emptied by hand, so that a full value afterwards can only come from the grab.
        hero->CurrentEnergyTime = 0;
        hero->NoEnergyNow();
        second ? hero->Grab2({}) : hero->Grab();
        EXPECT_FLOAT_EQ(hero->CurrentEnergyTime, hero->EnergyTime);
        EXPECT_EQ(body->isKinematic, second);
    }
}

// Takes one hero through crouching and then injury. WalkSpeed is compared with its first value
// after each way out, so a slowdown left in place or undone twice would show.
TEST(PlayerStatusMachine, ModesExcludeEachOtherAndSlowTheWalk) {
    HeroWorld w;
    PlayerController* hero = BareHero(2, 4, 0.5f);
    w.Step();
    hero->Crouch();
    EXPECT_TRUE(hero->IsCrouching);
    // Half of the 2 he was made with.
    EXPECT_FLOAT_EQ(hero->WalkSpeed, 1);
    hero->Injured();  // refused while crouched
    EXPECT_FALSE(hero->IsInjured);
    // Standing up ends the crouch, which is what lets the second Injured call below succeed.
    hero->GetUp();
    EXPECT_FLOAT_EQ(hero->WalkSpeed, 2);
    hero->Injured();
    EXPECT_TRUE(hero->IsInjured);
    EXPECT_EQ(hero->movementRestriction, PlayerMovementRestrictions::noRun);
    hero->GetUpInjured();
    EXPECT_FLOAT_EQ(hero->WalkSpeed, 2);
    // Healing scripts reset the restriction themselves.
    EXPECT_EQ(hero->movementRestriction, PlayerMovementRestrictions::noRun);
}

// A walking or running status stays set in the modal state; the hero does
// not move and walks on once it clears.
TEST(PlayerStatusMachine, ModalStateHoldsTheWalkWithoutMoving) {
    HeroWorld w(0.02);
    PlayerController* hero = BareHero(2, 4, 0.5f);
    w.Step();
    hero->RightMove();
    // Five frames are 0.1 s, still inside the 0.5 s ramp, so the modal state catches him while he
    // is speeding up.
    w.Step(5);
    const float before = X(*hero);
    w.data->isOnCanvas = true;
    w.Step(5);
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    EXPECT_FLOAT_EQ(X(*hero), before);
    w.data->isOnCanvas = false;
    w.Step();
    EXPECT_GT(X(*hero), before);
}

// The lantern works as a toggle behind a short lock. A call while walking or locked must change
// nothing, which the animator's "Lantern" flag makes visible.
TEST(PlayerStatusMachine, LanternLocksTheHeroForAFifthOfASecondFromIdleOnly) {
    HeroWorld w(0.02);
    // The lantern test reads the animator, which a bare hero lacks.
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    w.Step();
    hero->RightMove();
    hero->UseLantern();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    EXPECT_FALSE(hero->anim->GetBool("Lantern"));

    hero->Idle();
    hero->UseLantern();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::qte);
    EXPECT_TRUE(hero->isOnEvent);
    EXPECT_TRUE(hero->anim->GetBool("Lantern"));
    EXPECT_EQ(hero->movementRestriction, PlayerMovementRestrictions::noRun);
    // An accepted second call would put the lantern away again, and the check after the lock would
    // then find the flag false.
    hero->UseLantern();  // refused by the lock
    w.StepSeconds(0.1);
    EXPECT_TRUE(hero->isOnEvent);
    // Brings the total to about 0.24 s, past the lock of 0.2 s, while the 0.1 s before it lies
    // well inside.
    w.StepSeconds(0.14);
    EXPECT_FALSE(hero->isOnEvent);
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
    EXPECT_TRUE(hero->anim->GetBool("Lantern"));

    // Works because the lock has returned him to idle. Putting the lantern away also lifts the ban
    // on running that came with it.
    hero->UseLantern();  // out again
    EXPECT_FALSE(hero->anim->GetBool("Lantern"));
    EXPECT_EQ(hero->movementRestriction, PlayerMovementRestrictions::noRestrictions);
}

// Facing is kept twice, as IsRightFace and as the sign of the body's x scale, and the two have to
// agree. SetPosition takes the facing as its second argument, true for right, while FaceTarget
// works it out from the two x positions.
TEST(PlayerFacing, SetPositionAndFaceTargetTurnTheBody) {
    HeroWorld w;
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    Transform& body = hero->Playerbody->transform();
    w.Step();
    GameObject* spot = GameObject::Create("spot");
    spot->transform().SetPosition({3, 0, 0});

    hero->SetPosition(&spot->transform(), false);
    EXPECT_FALSE(hero->IsRightFace);
    EXPECT_LT(body.localScale().x, 0);
    EXPECT_FLOAT_EQ(hero->transform().position().x, 3);
    hero->SetPosition(&spot->transform(), true);
    EXPECT_TRUE(hero->IsRightFace);
    EXPECT_GT(body.localScale().x, 0);

    // The hero stands on the spot at x 3 and faces right from the call before, so turning left
    // shows how a tie is decided and is no leftover.
    hero->FaceTarget(&spot->transform());  // same x: left
    EXPECT_FALSE(hero->IsRightFace);
    spot->transform().SetPosition({5, 0, 0});
    hero->FaceTarget(&spot->transform());
    EXPECT_TRUE(hero->IsRightFace);
}

// Walking drains nothing; each moving run frame takes its time off the
// energy, and the frame that reaches 0 shows the no-energy panel.
TEST(PlayerEnergy, RunningDrainsToExactlyTheCrossingFrame) {
    const float dt = 0.02f;
    HeroWorld w(dt);
    w.Spawn("CommonCanvas");
    // The ends lie 1000 units away so that he cannot reach one during the run, which would stop
    // him and end the drain early.
    GameObject* right = GameObject::Create("end right");
    right->transform().SetPosition({1000, 0, 0});
    GameObject* left = GameObject::Create("end left");
    left->transform().SetPosition({-1000, 0, 0});
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    // The right end goes first, then the left.
    hero->PlayarBoundaries = {&right->transform(), &left->transform()};
    w.Step();
    const float full = hero->EnergyTime;

    hero->RightMove();
    w.StepSeconds(2);
    EXPECT_FLOAT_EQ(hero->CurrentEnergyTime, full);

    // A run held by the modal state drains nothing.
    hero->Run();
    // Set after Run, so the status is already run and only the modal state keeps the energy from
    // draining.
    w.data->isOnCanvas = true;
    w.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(hero->CurrentEnergyTime, full);
    w.data->isOnCanvas = false;

    int expectedFrames = 0;
    // Subtracts frame by frame in float, as the drain does, because a plain division could round
    // to one frame more or less. An energy of 0.05 would go 0.03, 0.01, -0.01 and give 3 frames.
    for (float e = full; e > 0; e -= dt) ++expectedFrames;
    // The panel is reached by position, as the first child of the canvas's third child, so
    // reordering the canvas breaks this lookup.
    GameObject* panel = &GameObject::FindWithTag("CommonCanvas")->transform().GetChild(2)->GetChild(0)->gameObject();
    ASSERT_FALSE(panel->activeSelf()) << "the no-energy panel starts hidden";
    // Stops one frame short, leaving the crossing frame to the single step below.
    for (int frame = 1; frame < expectedFrames; ++frame) {
        w.Step();
        ASSERT_EQ(hero->_PlayerStatus, PlayerStatus::run) << "frame " << frame;
    }
    EXPECT_GT(hero->CurrentEnergyTime, 0);
    EXPECT_TRUE(hero->zedidEnergySliderUI->gameObject().activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    w.Step();
    EXPECT_LE(hero->CurrentEnergyTime, 0);
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::noEnergy);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_NE(GameObject::Find(PlayerController::kTiredSoundName), nullptr);

    // Exhausted, he regains at the no-energy rate and leaves the state only through Idle.
    w.StepSeconds(1);
    // The crossing frame can leave the energy slightly below 0, so the regained amount may differ
    // by up to two frames, 0.04.
    EXPECT_NEAR(hero->CurrentEnergyTime, hero->EnergyBackSpeedInNoEnergy * 1.0f, 2 * dt);
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::noEnergy);
    hero->Idle();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
    EXPECT_FALSE(panel->activeSelf());
    // The status and panel change within Idle, but the tired sound's object is looked for only
    // after another frame.
    w.Step();
    EXPECT_EQ(GameObject::Find(PlayerController::kTiredSoundName), nullptr);
}

// Reaches exhaustion through Idle with no energy left, then grabs. One call must refill the
// energy, hide the panel, change the status and set the animator's flag.
TEST(PlayerEnergy, GrabWhileExhaustedRefillsAndHidesThePanel) {
    HeroWorld w;
    w.Spawn("CommonCanvas");
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    w.Step();
    hero->CurrentEnergyTime = 0;
    hero->Idle();
    // Without a visible panel here, finding it hidden after the grab would prove nothing.
    ASSERT_TRUE(hero->NoEnegryPanel->activeSelf());
    hero->Grab();
    EXPECT_FLOAT_EQ(hero->CurrentEnergyTime, hero->EnergyTime);
    EXPECT_FALSE(hero->NoEnegryPanel->activeSelf());
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::grab);
    EXPECT_TRUE(hero->anim->GetBool("Grab"));
}
