// Ridu's body: his status from the graph, facing, the crawl and its two catches, and his death.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "game/combat/RiduController.h"
#include "game/combat/RiduPatrolController.h"
#include "game/core/GameData.h"
#include "tests/game/combat/ChaseTestWorld.h"

using namespace engine;
using chase_test::ChaseWorld;
using game::ZedidDeathController;
using game::PlayerController;
using game::RiduController;
using Status = game::RiduController::RiduStatus;

namespace {

// Plays a state of his graph and lets the hook see it.
void Enter(ChaseWorld& w, RiduController* ridu, const char* state) {
    ridu->animator->Play(state);
    // The callers read his status as soon as this returns, so the frame that carries the state to
    // the hook is stepped here; each call costs one frame of world time.
    w.Step();
}

}  // namespace

TEST(RiduBody, TheHookWritesTheStatusOfEachNamedStateAndLeavesItForAnyOther) {
    // Each state is held by its parameter (null: none needed), so the graph
    // does not leave it in the same step.
    struct Row {
        const char* state;
        Status status;
        const char* holdingBool;
    };
    const Row rows[] = {
        {"Idle", Status::idle, nullptr},
        {"Crouch_Idle", Status::crouch_ide, nullptr},
        {"Crouch_Walk", Status::crouch_walk, "crouch_walk"},
        {"Crouch_Walk_Angry", Status::crouch_walk_angry, "crouch_walk_aggressive"},
        {"Crouch_Disappear", Status::crouch_disappear, nullptr},
        {"Crouch_Appear", Status::crouch_appear, nullptr},
        {"Scream", Status::scream, nullptr},
        {"Jen", Status::jen, nullptr},
        {"Ghost_Idle", Status::ghost_idle, nullptr},
        {"Ghost_Walk", Status::ghost_walk, "ghost_walk"},
    };
    ChaseWorld w;
    RiduController* ridu = w.SpawnRidu();
    // Cleared before the first step so that no chase starts by itself, and the statuses read below
    // come from the states played here.
    ridu->startChaseOnEnable = false;
    w.Step();
    // Enabling him raises isCrouching, so it is lowered after that to have no say in the states
    // played by the table.
    ridu->animator->SetBool("isCrouching", false);
    // The rows share one Ridu, so each begins with the status the row before it left. When
    // Crouch_Idle is played the status is still idle, and a hook that wrote nothing would fail
    // there.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        if (row.holdingBool) ridu->animator->SetBool(row.holdingBool, true);
        Enter(w, ridu, row.state);
        EXPECT_EQ(ridu->riduStatus, row.status);
        // A state the table does not name ("Die") leaves the status alone.
        Enter(w, ridu, "Die");
        EXPECT_EQ(ridu->riduStatus, row.status);
        // Lowered again because the animator is shared: crouch_walk left raised would still be set
        // when the next row plays Crouch_Walk_Angry.
        if (row.holdingBool) ridu->animator->SetBool(row.holdingBool, false);
    }

    // Entering the appearance clears its trigger, so a second Appear asked
    // for meanwhile does not play it again.
    ridu->animator->SetTrigger("crouch_appear");
    Enter(w, ridu, "Crouch_Appear");
    EXPECT_FALSE(ridu->animator->GetTrigger("crouch_appear"));
}

TEST(RiduBody, FacingMirrorsTheAuthoredScaleWhateverItsSign) {
    struct Row {
        const char* name;
        float authoredScaleX, riduX, targetX;
        bool facesRight;
    };
    const Row rows[] = {
        {"target to the right", 2, 0, 3, true},
        {"target to the left", 2, 0, -3, false},
        {"target at his x", 2, 0, 0, true},
        {"negative authored scale, target right", -2, 0, 3, true},
        {"negative authored scale, target left", -2, 0, -3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChaseWorld w;
        GameObject* object = w.Spawn("Ridu", {row.riduX, 0, 0});
        // He is switched off while his scale is written, so that the enabling below finds the
        // authored value. scaleRight and scaleLeft are read right after it, with no step in
        // between.
        object->SetActive(false);
        object->transform().SetLocalScale({row.authoredScaleX, 1.5f, 1});
        object->SetActive(true);
        auto* ridu = object->GetComponent<RiduController>();
        // The sign of the authored scale is dropped: both 2 and -2 give 2 for right and -2 for
        // left, so a Ridu authored mirrored still turns the correct way.
        EXPECT_EQ(ridu->scaleRight.x, 2);
        EXPECT_EQ(ridu->scaleLeft.x, -2);
        // He turns within this call, as no frame is stepped before the checks. A target at his own
        // x counts as being on the right.
        ridu->SetTarget(&ChaseWorld::Marker("goal", {row.targetX, 0, 0})->transform(), true);
        EXPECT_EQ(object->transform().localScale().x, row.facesRight ? 2 : -2);
        // Turning may change x alone; the uneven height of 1.5 would show a scale that had been
        // rebuilt instead of mirrored.
        EXPECT_EQ(object->transform().localScale().y, 1.5f);
        EXPECT_EQ(ridu->GetFaceDirection(), row.facesRight ? 1 : -1);
        // The flip goes by the side he faces and not by his target: with the target at 3 he faces
        // right, and afterwards he faces left although the target has not moved.
        ridu->FlipFace();
        EXPECT_EQ(ridu->GetFaceDirection(), row.facesRight ? -1 : 1);
        EXPECT_EQ(object->transform().localScale().x, row.facesRight ? -2 : 2);
    }
}

// The crawl moves him only in the three walking statuses; the others hold
// him in place with a target set. His status is written directly here, as
// the hook would.
TEST(RiduBody, OnlyTheWalkingStatusesMoveHimAtHisCrawlSpeed) {
    struct Row {
        Status status;
        bool moves;
    };
    const Row rows[] = {
        {Status::idle, false},       {Status::crouch_ide, false},       {Status::crouch_walk, true},
        {Status::crouch_walk_angry, true}, {Status::crouch_disappear, false}, {Status::crouch_appear, false},
        {Status::scream, false},     {Status::jen, false},              {Status::ghost_idle, false},
        {Status::ghost_walk, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.status));
        ChaseWorld w;
        RiduController* ridu = w.SpawnRidu();
        ridu->crouchWalkSpeed = 1.5f;
        // Fifty units away is far out of reach for a crawl of one second, so arriving cannot be
        // what holds him. Setting the target before the first step is enough to start the crawl,
        // with no call to Chase.
        ridu->target = &ChaseWorld::Marker("far away", {-50, 0, 0})->transform();
        w.Step();
        // Written after the first step, so that whatever status that frame leaves him in is
        // replaced by the one of the row.
        ridu->riduStatus = row.status;
        w.StepSeconds(1);
        // One second at 1.5 per second toward a target on the left ends at -1.5. The tolerance is
        // a little more than one frame of travel at 60 frames per second, which is 0.025.
        EXPECT_NEAR(ChaseWorld::X(ridu), row.moves ? -1.5f : 0.0f, 0.03f);
        // Nothing in the test turns him, so facing left shows that the crawl itself faces him
        // toward the target. The rows that stand still make no such promise.
        if (row.moves) {
            EXPECT_EQ(ridu->riduFace, RiduController::RiduFace::left);
        }
    }
}

TEST(RiduBody, StartingTheChaseAgainNeverRunsTwoCrawlsAndStopChaseStopsIt) {
    ChaseWorld w;
    RiduController* ridu = w.SpawnRidu();
    ridu->crouchWalkSpeed = 1;
    ridu->target = &ChaseWorld::Marker("far away", {50, 0, 0})->transform();
    w.Step();
    // The target set before the first step may already have started a crawl, and two more starts
    // follow. Crawls that added up would carry him 2 or 3 units in the second below instead of 1.
    ridu->StartChase();
    ridu->StartChase();
    ridu->riduStatus = Status::crouch_walk;
    w.StepSeconds(1);
    EXPECT_NEAR(ChaseWorld::X(ridu), 1, 0.03f) << "one crawl, at his own speed";

    ridu->StopChase();
    const float stoppedAt = ChaseWorld::X(ridu);
    // The walking status is written once more so that standing still can be put down to the ended
    // crawl and not to a status that holds him anyway.
    ridu->riduStatus = Status::crouch_walk;
    w.StepSeconds(0.5);
    EXPECT_EQ(ChaseWorld::X(ridu), stoppedAt);
}

TEST(RiduBody, StopChaseLowersThePlainWalkOnlyAndTheGraphFollowsTheCommands) {
    ChaseWorld w;
    RiduController* ridu = w.SpawnRidu();
    GameObject* goal = ChaseWorld::Marker("goal", {30, 0, 0});
    w.Step();
    ridu->ChaseAggressive(&goal->transform());
    ASSERT_TRUE(w.RunUntil([&] { return ridu->riduStatus == Status::crouch_walk_angry; }, 1));
    ridu->StopChase();
    // StopChase leaves the angry parameter raised, so a caller that wants the angry walk to end
    // cannot rely on it alone.
    EXPECT_TRUE(ridu->animator->GetBool("crouch_walk_aggressive"));
    EXPECT_FALSE(ridu->animator->GetBool("crouch_walk"));

    // The angry parameter is still up from the first chase, so StopFollowing comes before the
    // plain Chase; the graph then has to reach the plain walk within a second.
    ridu->StopFollowing();
    ridu->Chase(&goal->transform());
    EXPECT_TRUE(w.RunUntil([&] { return ridu->riduStatus == Status::crouch_walk; }, 1));
    EXPECT_EQ(ridu->target.get(), &goal->transform());
}

// With canPatrol clear a target that is no hero ends the crawl where he
// reaches it; with canPatrol set the crawl goes on and follows it when it moves.
TEST(RiduBody, AMarkerEndsAStoryCrawlButNotAPatrolCrawl) {
    for (bool canPatrol : {false, true}) {
        SCOPED_TRACE(canPatrol ? "patrol" : "story");
        ChaseWorld w;
        RiduController* ridu = w.SpawnRidu();
        ridu->canPatrol = canPatrol;
        ridu->crouchWalkSpeed = 2;
        // With the marker at 3 and a reach of 0.5 the story crawl ends at 2.5, after 1.25 seconds
        // at speed 2. The three seconds stepped below leave ample time for that.
        ridu->killDistanceCrouch = 0.5f;
        GameObject* goal = ChaseWorld::Marker("goal", {3, 0, 0});
        w.Step();
        ridu->Chase(&goal->transform());
        w.StepSeconds(3);
        if (!canPatrol) {
            EXPECT_NEAR(ChaseWorld::X(ridu), 2.5f, 0.05f) << "he stops at the first frame in reach";
        }
        // The second part is measured from here because a patrol crawl has no fixed resting place
        // after three seconds, while its speed over the next second is known.
        const float reached = ChaseWorld::X(ridu);
        // Moving the marker out of reach tells an ended crawl from one that merely waits at its
        // target: the latter would set off again.
        goal->transform().SetPosition({10, 0, 0});
        w.StepSeconds(1);
        if (canPatrol) {
            EXPECT_NEAR(ChaseWorld::X(ridu) - reached, 2, 0.1f) << "passed over, the crawl goes on";
        } else {
            EXPECT_EQ(ChaseWorld::X(ridu), reached) << "the crawl has ended for good";
        }
    }
}

TEST(RiduBody, TheStoryCatchKillsTheHeroPlainlyAndCrouchesHalfASecondLater) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({4, 0, 0});
    RiduController* ridu = w.SpawnRidu();
    ridu->crouchWalkSpeed = 2;
    ridu->killDistanceCrouch = 1;
    w.Step();
    ridu->Chase(&hero->transform());
    ZedidDeathController* death = ChaseWorld::DeathOf(hero);
    // He starts 4 units from the hero with a reach of 1, so at speed 2 the catch is due after
    // about 1.5 seconds; five is only the limit for giving up.
    ASSERT_TRUE(w.RunUntil([&] { return death->deathStarted; }, 5));
    EXPECT_EQ(death->deathAnimationName, "Death") << "the form without arguments keeps the authored state";
    // The walk parameter must still be up at the moment of the catch and down half a second later,
    // so these two checks enclose the delay.
    EXPECT_TRUE(ridu->animator->GetBool("crouch_walk"));
    w.StepSeconds(0.5);
    EXPECT_FALSE(ridu->animator->GetBool("crouch_walk"));
    EXPECT_FALSE(ridu->animator->GetBool("crouch_walk_aggressive"));
    // Lowering the parameters does not write the status; the graph has to leave the walk and enter
    // the crouch first, hence the further half second.
    EXPECT_TRUE(w.RunUntil([&] { return ridu->riduStatus == Status::crouch_ide; }, 0.5));
    w.StepSeconds(2);
    EXPECT_TRUE(death->deathStarted);
}

TEST(RiduBody, ThePatrolCatchHandsTheHeroTheSavedRespawnAndTheCutHandDeath) {
    ChaseWorld w;
    // Both values are set before the catch, which has to copy them into the retry data of the
    // hero.
    w.data()->RespawnPoint = 2;
    w.data()->FaceRight = false;
    PlayerController* hero = w.SpawnHero({4, 0, 0});
    RiduController* ridu = w.SpawnRidu();
    auto* patrol = ridu->GetComponent<game::RiduPatrolController>();
    // The patrol component needs its own reference to the hero, besides the target handed to the
    // body by Chase.
    patrol->zedid = hero;
    ridu->canPatrol = true;
    ridu->crouchWalkSpeed = 2;
    ridu->killDistanceCrouch = 1;
    auto* sound = ridu->GetComponent<AudioSource>();
    sound->clip = patrol->patrolIde;
    // The clip loops so that it cannot run out by itself; silence later on then means that the
    // catch stopped it.
    sound->loop = true;
    sound->Play();
    w.Step();
    ridu->Chase(&hero->transform());
    ZedidDeathController* death = ChaseWorld::DeathOf(hero);
    ASSERT_TRUE(w.RunUntil([&] { return death->deathStarted; }, 5));
    EXPECT_EQ(hero->deathRetry.respawnPoint, 2);
    EXPECT_FALSE(hero->deathRetry.facingRight);
    // This is where the two catches differ: the patrol catch names its own death state, length and
    // delay, while the story catch keeps what was authored.
    EXPECT_EQ(death->deathAnimationName, "Zedid_Cut_Hand");
    EXPECT_EQ(death->animationLength, 3);
    EXPECT_EQ(death->hurtAnimationDelay, 0);
    // The catch also switches off the hero's controller and raises isOnCanvas, both already in the
    // frame in which the death starts.
    EXPECT_FALSE(hero->enabled());
    EXPECT_TRUE(w.data()->isOnCanvas);

    w.StepSeconds(0.5);
    EXPECT_FALSE(ridu->animator->GetBool("crouch_walk"));
    EXPECT_TRUE(sound->isPlaying());
    // Half a second has passed, so this stops one frame short of 1.5 seconds. The two frames
    // stepped afterwards end one frame past it, which pins the moment without asking for an exact
    // frame.
    w.StepSeconds(1.0 - w.frameTime());
    EXPECT_TRUE(sound->isPlaying()) << "the sounds stop 1.5 s after the catch, not before";
    w.StepSeconds(2 * w.frameTime());
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(death->deathStarted);
}

TEST(RiduBody, DieFadesHimOutAndTakesAwayHisParentOrHimself) {
    for (bool withParent : {true, false}) {
        SCOPED_TRACE(withParent ? "under a parent" : "alone");
        ChaseWorld w;
        RiduController* ridu = w.SpawnRidu();
        GameObject* holder = nullptr;
        CapsuleCollider* capsule = nullptr;
        // Under a parent it is the holder that is switched off, and his own active flag stays set;
        // alone, his own object is switched off. The capsule sits on the holder, so Die has to
        // reach up for it.
        if (withParent) {
            holder = ChaseWorld::Marker("Dirora Holder", {});
            capsule = holder->AddComponent<CapsuleCollider>();
            ridu->transform().SetParent(&holder->transform(), true);
        }
        w.Step();
        ridu->Die();
        if (capsule) {
            // The collider is off as soon as Die returns, before any frame has run, so it does not
            // wait for the fade.
            EXPECT_FALSE(capsule->enabled());
        }
        w.Step();
        EXPECT_TRUE(ridu->animator->CurrentState().IsName("Die"));
        // One frame has already run since Die, so this ends one frame before the full second and
        // the next two frames end one after it.
        w.StepSeconds(1.0 - 2 * w.frameTime());
        // This is false if either he or the holder is off, so one check covers both cases.
        EXPECT_TRUE(ridu->gameObject().activeInHierarchy());
        w.StepSeconds(2 * w.frameTime());
        if (holder) {
            EXPECT_FALSE(holder->activeSelf());
            EXPECT_TRUE(ridu->gameObject().activeSelf());
        } else {
            EXPECT_FALSE(ridu->gameObject().activeSelf());
        }
    }
}

TEST(RiduBody, EnablingHimShowsHisDissolvingMaterialAgain) {
    ChaseWorld w;
    RiduController* ridu = w.SpawnRidu();
    ASSERT_TRUE(ridu->riduMaterial);
    // He has to be off first, since switching on an object that is already active would not enable
    // him again.
    ridu->gameObject().SetActive(false);
    ridu->riduMaterial->SetFloat("_fade", 0.25f);
    ridu->gameObject().SetActive(true);
    // The value 0.25 stands for a fade left halfway; enabling puts it back to 1 at once, with no
    // frame stepped.
    EXPECT_EQ(ridu->riduMaterial->GetFloat("_fade"), 1);
    EXPECT_TRUE(ridu->animator->GetBool("isCrouching"));
}

TEST(RiduBody, AHeroWithoutADeathControllerIsStillCaughtAndSaidOnce) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({3, 0, 0}, false);
    RiduController* ridu = w.SpawnRidu();
    // At speed 3 he covers the 3 units within a second, so most of the three seconds below come
    // after the catch. A message repeated on each frame would be counted many times.
    ridu->crouchWalkSpeed = 3;
    w.Step();
    ridu->Chase(&hero->transform());
    w.StepSeconds(3);
    EXPECT_EQ(w.CountLog("has no death controller"), 1);
    EXPECT_FALSE(ridu->animator->GetBool("crouch_walk")) << "the rest of the catch went on";
}

// He catches a hero standing still at the same time, within one frame,
// whatever the frame rate, and a single long frame changes nothing. The
// time runs from his first walking frame: before it the graph takes one
// animation step to enter the walk, whatever that step's length.
TEST(RiduBody, TheCatchTimeDoesNotDependOnTheFrameRate) {
    chase_test::ExpectTheSameTimeAtEveryFrameRate([](ChaseWorld& w, const std::function<void()>& hitch) {
        PlayerController* hero = w.SpawnHero({6, 0, 0});
        RiduController* ridu = w.SpawnRidu();
        ridu->crouchWalkSpeed = 2;
        ridu->killDistanceCrouch = 1;
        w.Step();
        ridu->Chase(&hero->transform());
        // A negative time marks a run that never got to the walk, or further down to the catch.
        if (!w.RunUntil([&] { return ridu->riduStatus == Status::crouch_walk; }, 1)) return -1.0;
        const double start = w->time().time;
        // The start time is read before the hitch, so that a long frame counts toward the time of
        // the catch. It falls early in the walk, with 5 units still to go.
        hitch();
        ZedidDeathController* death = ChaseWorld::DeathOf(hero);
        if (!w.RunUntil([&] { return death->deathStarted; }, 10)) return -1.0;
        // The hero is at 6 and the reach is 1, so he should stop at 5, about 2.5 seconds into the
        // walk. One frame of travel at speed 2 is the allowed overshoot.
        EXPECT_NEAR(ChaseWorld::X(ridu), 5, 2 * w.frameTime() + 1e-4) << "caught where he reached the hero";
        return w->time().time - start;  // the frame of the catch
    });
}
