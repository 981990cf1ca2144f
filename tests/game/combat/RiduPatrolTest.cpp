// Ridu's patrol brain: hearing and sight, stops and the look back, giving a
// chase up at a boundary, his screams, and the seeded patrol.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/RiduController.h"
#include "game/combat/RiduPatrolController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "tests/game/combat/ChaseTestWorld.h"

using namespace engine;
using chase_test::ChaseWorld;
using game::PlayerController;
using game::PlayerStatus;
using game::RiduController;
using game::RiduPatrolController;
using Status = game::RiduController::RiduStatus;

namespace {

// A patrolling Ridu at x 0 between markers at -10 and +10 (patrolTo first),
// watching `hero`, with the stops off unless a test turns them on.
struct Patrol {
    // Both components sit on one object: the brain chooses the target and the speed, and the body
    // crawls and turns toward what it is given.
    RiduController* body = nullptr;
    RiduPatrolController* brain = nullptr;
    GameObject* from = nullptr;
    GameObject* to = nullptr;
};

// The markers lie at equal distances on both sides of x 0, so patrolToX is half the length of the
// patrol: 2 gives a walk between -2 and 2. It must be positive for him to start out facing right.
Patrol MakePatrol(ChaseWorld& w, PlayerController* hero, float patrolToX = 10) {
    Patrol p;
    p.from = ChaseWorld::Marker("Patrol From", {-patrolToX, 0, 0});
    p.to = ChaseWorld::Marker("Patrol To", {patrolToX, 0, 0});
    GameObject* object = w.Spawn("Ridu", {0, 0, 0});
    // He is off while the references are filled in, so that enabling him finds the markers, the
    // hero and the patrol flag in place.
    object->SetActive(false);
    p.body = object->GetComponent<RiduController>();
    p.brain = object->GetComponent<RiduPatrolController>();
    p.body->canPatrol = true;
    p.brain->patrolFrom = &p.from->transform();
    p.brain->patrolTo = &p.to->transform();
    p.brain->zedid = hero;
    p.brain->stopChance = 0;
    object->SetActive(true);
    // Created now: he faces patrolTo.
    p.body->target = &p.to->transform();
    // FaceTarget goes by the body's target, so that has to be set first.
    p.body->FaceTarget();
    return p;
}

}  // namespace

// Ridu faces +x here; "in front" is to his right, "behind" to his left.
TEST(RiduPatrol, HearingAndSightDependOnTheHeroStatusTheSideAndTheDistance) {
    struct Row {
        const char* name;
        PlayerStatus status;
        float heroX;
        bool noticed;
    };
    // In these rows walking is noticed in front of him, running on both sides, and standing or
    // exhaustion not at all. The reach includes its limit: 7 is noticed and 7.1 is not. At his own
    // x the hero is near enough but on neither side, so only running gives him away.
    const Row rows[] = {
        {"still in front", PlayerStatus::idle, 2, false},
        {"walking in front", PlayerStatus::walk, 2, true},
        {"running in front", PlayerStatus::run, 2, true},
        {"walking behind", PlayerStatus::walk, -2, false},
        {"running behind", PlayerStatus::run, -2, true},
        {"exhausted in front", PlayerStatus::noEnergy, 2, false},
        {"walking in front at the edge of his reach", PlayerStatus::walk, 7, true},
        {"walking in front beyond his reach", PlayerStatus::walk, 7.1f, false},
        {"running behind beyond his reach", PlayerStatus::run, -7.1f, false},
        {"walking at his x: not faced", PlayerStatus::walk, 0, false},
        {"running at his x: heard", PlayerStatus::run, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChaseWorld w;
        PlayerController* hero = w.SpawnHero({row.heroX, 0, 0});
        Patrol p = MakePatrol(w, hero);
        p.brain->patrolFieldOfViewDistance = 7;
        w.Step();
        // The status is written after the step and the check is called directly, so no frame can
        // change the status or make the sighting first.
        hero->_PlayerStatus = row.status;
        // The table speaks of front and behind, which holds only while he faces right.
        ASSERT_GT(p.body->transform().localScale().x, 0);
        EXPECT_EQ(p.brain->CheckForTargetSighting(), row.noticed);
        EXPECT_EQ(p.brain->hasSeenTarget, row.noticed);
        EXPECT_EQ(p.brain->targetSighted, row.noticed);
        if (row.noticed) {
            // A sighting hands the hero to both the brain and the body, along with the angry speed
            // and the angry walk, all within the one call.
            EXPECT_EQ(p.brain->target.get(), &hero->transform());
            EXPECT_EQ(p.body->target.get(), &hero->transform());
            EXPECT_EQ(p.body->crouchWalkSpeed, p.brain->aggressiveCrawlSpeed);
            EXPECT_TRUE(p.body->animator->GetBool("crouch_walk_aggressive"));
            // Once noticed, nothing more is checked until he gives up.
            EXPECT_FALSE(p.brain->CheckForTargetSighting());
        }
    }
}

TEST(RiduPatrol, HeTurnsAtEachEndAndChecksForAStopOnlyAfterTheInterval) {
    ChaseWorld w;
    // Far outside the patrol, so that no sighting interrupts the turns and the timer.
    PlayerController* hero = w.SpawnHero({-40, 0, 0});
    Patrol p = MakePatrol(w, hero, 2);
    // A full leg is 4 units, so at speed 2 it takes two seconds and the first one, from the
    // middle, takes one; the limits of three seconds leave room for both.
    p.body->crouchWalkSpeed = 2;
    p.brain->stopInterval = 1.5f;
    w.Step();
    p.brain->PatrolArea();

    // Walking to patrolTo (x 2), then back toward patrolFrom (x -2).
    ASSERT_TRUE(w.RunUntil([&] { return p.body->riduFace == RiduController::RiduFace::left; }, 3));
    EXPECT_NEAR(ChaseWorld::X(p.body), 2, 0.1f);
    EXPECT_EQ(p.brain->target.get(), &p.from->transform());
    ASSERT_TRUE(w.RunUntil([&] { return p.body->riduFace == RiduController::RiduFace::right; }, 3));
    EXPECT_NEAR(ChaseWorld::X(p.body), -2, 0.1f);

    // A failed draw (chance 0) resets the timer as well: it never runs past the interval.
    float highest = 0;
    bool reset = false;
    for (int i = 0; i < 300; ++i) {
        // The timer otherwise only grows, so a value lower than in the frame before shows that it
        // was reset.
        const float before = p.brain->timer;
        w.Step();
        highest = std::max(highest, p.brain->timer);
        if (p.brain->timer < before) reset = true;
    }
    EXPECT_TRUE(reset);
    // The timer may pass the interval by the frame in which the check falls due, but by no more.
    EXPECT_LE(highest, p.brain->stopInterval + w.frameTime() + 1e-4);
    // The flag next is true while he walks on and false for as long as he stands at a stop, so it
    // shows here that none of the failed draws stopped him.
    EXPECT_TRUE(p.brain->next);

    // A sure draw stops him at the next check, no sooner.
    p.brain->stopChance = 1;
    // Zeroed so that the wait measured from here is one whole interval of 1.5 seconds, whatever
    // the loop above left in it.
    p.brain->timer = 0;
    const double asked = w->time().time;
    ASSERT_TRUE(w.RunUntil([&] { return !p.brain->next; }, 3));
    EXPECT_NEAR(w->time().time - asked, p.brain->stopInterval, 2 * w.frameTime() + 1e-4);
    EXPECT_FALSE(p.body->animator->GetBool("crouch_walk"));
}

TEST(RiduPatrol, AStopLooksBackAndResumesTowardTheSameEnd) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({-40, 0, 0});
    Patrol p = MakePatrol(w, hero);
    p.brain->stopInterval = 0.5f;
    p.brain->stopChance = 1;
    // The two delays run one after the other: he looks back 1 second after stopping and walks on
    // 1.5 seconds later, 2.5 seconds after the stop.
    p.brain->changeFaceStartDelay = 1;
    p.brain->changeFaceBetweenDelay = 1.5f;
    w.Step();
    p.brain->PatrolArea();
    ASSERT_TRUE(w.RunUntil([&] { return !p.brain->next; }, 3));
    const double stopped = w->time().time;
    EXPECT_EQ(p.body->riduFace, RiduController::RiduFace::right);

    ASSERT_TRUE(w.RunUntil([&] { return p.body->riduFace == RiduController::RiduFace::left; }, 3));
    EXPECT_NEAR(w->time().time - stopped, 1, 2 * w.frameTime() + 1e-4);
    ASSERT_TRUE(w.RunUntil([&] { return p.brain->next; }, 3));
    // Each of the two waits can end up to a frame late, so the allowance is wider here than for
    // the look back alone.
    EXPECT_NEAR(w->time().time - stopped, 2.5, 3 * w.frameTime() + 1e-4);
    EXPECT_EQ(p.body->riduFace, RiduController::RiduFace::right);
    // The look back turns him without giving up his goal: he was on the way to patrolTo and still
    // is.
    EXPECT_EQ(p.body->target.get(), &p.to->transform());
    EXPECT_TRUE(p.body->animator->GetBool("crouch_walk"));
}

TEST(RiduPatrol, ASightingDuringAStopEndsItAtOnceAndStartsTheAngryCrawl) {
    ChaseWorld w;
    // In front of him and standing still, so he passes unnoticed until the test makes him walk.
    PlayerController* hero = w.SpawnHero({5, 0, 0});
    Patrol p = MakePatrol(w, hero);
    p.brain->stopInterval = 0.2f;
    p.brain->stopChance = 1;
    // The sighting comes half a second into the stop, so the look back is still about 2.5 seconds
    // away. The three seconds stepped at the end go past the moment when it would have turned him.
    p.brain->changeFaceStartDelay = 3;
    // No boundary is left that could make him give the chase up before the checks are done.
    p.brain->stopBoundary = {};
    w.Step();
    p.brain->PatrolArea();
    ASSERT_TRUE(w.RunUntil([&] { return !p.brain->next; }, 2));
    w.StepSeconds(0.5);
    hero->_PlayerStatus = PlayerStatus::walk;
    w.Step(2);
    EXPECT_TRUE(p.brain->targetSighted);
    EXPECT_TRUE(p.brain->next);
    EXPECT_EQ(p.body->riduFace, RiduController::RiduFace::right) << "the look back never happened";
    EXPECT_TRUE(w.RunUntil([&] { return p.body->riduStatus == Status::crouch_walk_angry; }, 1));
    // The stop routine is gone: its look back does not turn him later.
    w.StepSeconds(3);
    EXPECT_EQ(p.body->riduFace, RiduController::RiduFace::right);
}

// Heard from behind, he chases at the angry speed, gives up within 1.0 of
// the boundary, crawls back to patrolTo and patrols on at that speed.
TEST(RiduPatrol, AtAStopBoundaryHeGivesUpRetreatsAndPatrolsOnAtTheAngrySpeed) {
    ChaseWorld w;
    // He starts behind Ridu and within the reach of 7, where running is heard but walking would
    // not be.
    PlayerController* hero = w.SpawnHero({-6, 0, 0});
    Patrol p = MakePatrol(w, hero);
    p.brain->patrolFieldOfViewDistance = 7;
    p.brain->aggressiveCrawlSpeed = 3;
    GameObject* boundary = ChaseWorld::Marker("Stop Boundary", {-3, 0, 0});
    p.brain->stopBoundary = {&boundary->transform()};
    w.Step();
    p.brain->PatrolArea();
    hero->_PlayerStatus = PlayerStatus::run;
    ASSERT_TRUE(w.RunUntil([&] { return p.brain->targetSighted; }, 1));
    ASSERT_TRUE(w.RunUntil([&] { return !p.brain->targetSighted; }, 3));
    // The boundary is at -3, so he gives up at -2. The tolerance is just above one frame of travel
    // at speed 3 and 60 frames per second, which is 0.05.
    EXPECT_NEAR(ChaseWorld::X(p.body), -2, 0.06f) << "within 1.0 of the boundary";
    EXPECT_FALSE(p.brain->hasSeenTarget);
    // During the retreat the brain has no target while the body already crawls to patrolTo; the
    // brain takes one up again when the patrol resumes.
    EXPECT_EQ(p.brain->target.get(), nullptr);
    EXPECT_EQ(p.body->target.get(), &p.to->transform());

    // Back at patrolTo (12 units at 3 per second) he patrols again: he
    // turns there toward patrolFrom, still angry-fast.
    hero->_PlayerStatus = PlayerStatus::idle;
    // The brain's target becomes patrolFrom once he has arrived and turned, so waiting for it
    // covers the whole retreat of about four seconds.
    ASSERT_TRUE(w.RunUntil([&] { return p.brain->target.get() == &p.from->transform(); }, 6));
    EXPECT_NEAR(ChaseWorld::X(p.body), 10, 0.1f);
    EXPECT_EQ(p.body->crouchWalkSpeed, 3);
    EXPECT_EQ(p.body->riduFace, RiduController::RiduFace::left);
    const float x0 = ChaseWorld::X(p.body);
    w.StepSeconds(1);
    EXPECT_NEAR(x0 - ChaseWorld::X(p.body), 3, 0.1f);
}

TEST(RiduPatrol, ScreamsNeverRepeatBackToBackAndComeHalfASecondApart) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({-3, 0, 0});
    Patrol p = MakePatrol(w, hero);
    p.brain->stopBoundary = {};
    auto* source = p.body->GetComponent<AudioSource>();
    // An idle loop of its own, so that every change of clip below is a scream.
    p.brain->patrolIde = w->assets().Load<AudioClip>("audio/ui-click");
    // With two clips, never repeating one means that they must alternate.
    ASSERT_EQ(p.brain->screams.size(), 2u);
    w.Step();
    p.brain->PatrolArea();
    w.Step(2);
    EXPECT_TRUE(source->loop) << "the idle loop while patrolling";
    EXPECT_EQ(source->clip.get(), p.brain->patrolIde.get());

    hero->_PlayerStatus = PlayerStatus::run;
    ASSERT_TRUE(w.RunUntil([&] { return p.brain->targetSighted; }, 1));
    // Out of his reach from now on, so he crawls on and screams.
    hero->transform().SetPosition({-60, 0, 0});
    struct Scream {
        const AudioClip* clip;
        double at;
    };
    std::vector<Scream> screams;
    const AudioClip* last = nullptr;
    // The limit on frames ends the loop if the screams stop coming; five are collected if there is
    // time and four are enough for the checks.
    for (int i = 0; i < 600 && screams.size() < 5; ++i) {
        w.Step();
        // A scream is recognised by its change of clip, so the same clip twice in a row would be
        // recorded once. It would still be caught below, because the gap to the next recorded
        // scream would be far too long.
        if (source->clip.get() != last && source->clip.get() != p.brain->patrolIde.get()) {
            last = source->clip.get();
            screams.push_back({last, w->time().time});
        }
    }
    ASSERT_GE(screams.size(), 4u);
    EXPECT_FALSE(source->loop);
    for (std::size_t i = 1; i < screams.size(); ++i) {
        EXPECT_NE(screams[i].clip, screams[i - 1].clip);
        // The times are from start to start, so the length of the earlier clip counts as well:
        // after a clip of 2 seconds the next is due 2.5 seconds later.
        EXPECT_NEAR(screams[i].at - screams[i - 1].at, screams[i - 1].clip->length() + 0.5,
                    2 * w.frameTime() + 1e-4);
    }
}

TEST(RiduPatrol, EmptySoundListsAreSkippedWithOneLineEach) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({-3, 0, 0});
    Patrol p = MakePatrol(w, hero);
    p.brain->screams.clear();
    // The source is given and only its list is empty, so the message counted below is about the
    // list.
    p.brain->bgm = p.body->GetComponent<AudioSource>();
    p.brain->bgms.clear();
    w.Step();
    p.brain->PatrolArea();
    hero->_PlayerStatus = PlayerStatus::run;
    // The chase runs on for a second after the sighting, long enough for a message written on each
    // frame to be counted many times.
    w.StepSeconds(1);
    EXPECT_TRUE(p.brain->targetSighted);
    EXPECT_EQ(w.CountLog("no screams to play"), 1);
    EXPECT_EQ(w.CountLog("no bgms to play"), 1);
}

// The stop draws come from the world's seeded generator.
TEST(RiduPatrol, TheSameSeedGivesTheSamePatrol) {
    auto run = [](std::uint32_t seed) {
        ChaseWorld w;
        // Seeded before Ridu is spawned, so that each draw of his patrol comes after it.
        w->random().Seed(seed);
        PlayerController* hero = w.SpawnHero({-40, 0, 0});
        Patrol p = MakePatrol(w, hero, 4);
        p.brain->stopChance = 0.5f;
        p.brain->stopInterval = 0.5f;
        w.Step();
        p.brain->PatrolArea();
        std::vector<float> xs;
        for (int i = 0; i < 20; ++i) {
            w.StepSeconds(0.5);
            // Twenty positions half a second apart follow ten seconds of patrol; a stop drawn at
            // another time shifts the positions after it.
            xs.push_back(ChaseWorld::X(p.body));
        }
        return xs;
    };
    // The positions are compared exactly, without a tolerance, so two runs must match draw for
    // draw and frame for frame.
    EXPECT_EQ(run(3), run(3));
    // The first comparison alone would also hold for a patrol without random stops; this one shows
    // that the seed reaches the draws.
    EXPECT_NE(run(3), run(4));
}
