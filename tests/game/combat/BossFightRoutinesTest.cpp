// The boss fight's action routines: the teleport spots, the floor change,
// the single and double teleports, the crouch outcomes and the knife, the
// ceiling climb and the ceiling stun.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tests/game/combat/BossTestWorld.h"

using namespace engine;
using boss_test::BossWorld;
using game::RovadBossFightDecision;
using Status = game::RovadControllerBossFight::Status;

namespace {

// Runs the fight's routines one at a time on the decision object, without fetching the machine
// that normally chooses them. A routine clears next when it starts and sets it when it is done, so
// a test calls it, steps until next is true or a time limit passes, and then reads Rovad's
// position, status and freedom to move. A strike that kills sets hold and leaves next false, while
// the ceiling stun sets hold and releases it at the end. Spots built here are bare markers at
// height 0, for tests that need a list of their own.
std::vector<Ref<Transform>> SpotsAt(std::vector<float> xs) {
    std::vector<Ref<Transform>> spots;
    for (float x : xs) spots.push_back(&BossWorld::Marker("Spot", {x, 0, 0})->transform());
    return spots;
}

}  // namespace

TEST(BossFightRoutines, TheSpotIsTheNearestToTheHeroOrTheNextDifferentOneHalfEach) {
    BossWorld w;
    w.Arena({3, 0, 0}, {6, 0, 0});
    const auto spots = SpotsAt({0, 4, 8});
    // From x 3 the spots lie 3, 1 and 5 away. The last argument chooses the nearest (0), which is
    // index 1, or the second nearest (1), which is index 0.
    EXPECT_EQ(RovadBossFightDecision::ClosestSpot(spots, 3, 0), 1);
    EXPECT_EQ(RovadBossFightDecision::ClosestSpot(spots, 3, 1), 0);
    const auto twins = SpotsAt({4, 4, 0});
    // Both spots at x 4 are 1 away, and the tie goes to the lower index. The second choice passes
    // over the twin at index 1, which would put him in the same place.
    EXPECT_EQ(RovadBossFightDecision::ClosestSpot(twins, 3, 0), 0);
    EXPECT_EQ(RovadBossFightDecision::ClosestSpot(twins, 3, 1), 2) << "the second is the next different x";
    const auto one = SpotsAt({4});
    // With a single spot there is no second one, so the choice falls back to it; an empty list
    // gives -1, which callers must not use as an index.
    EXPECT_EQ(RovadBossFightDecision::ClosestSpot(one, 3, 1), 0);
    EXPECT_EQ(RovadBossFightDecision::ClosestSpot({}, 3, 0), -1);

    w->random().Seed(5);
    w.decision->teleportLocations = spots;
    int nearest = 0;
    for (int i = 0; i < 2000; ++i) nearest += w.decision->FindClosestToZedid() == 1;
    // A fair half of 2000 has a standard deviation of about 22, so 90 is about four of them.
    EXPECT_NEAR(nearest, 1000, 90);

    // Rovad above the floor line picks from the upper list.
    w.Spots({-1, 1}, 3, true);
    w.rovad->transform().SetPosition({6, 3, 0});
    // Compares addresses, so the routine has to hand out the decision's own list by reference; a
    // list with equal contents would not pass.
    EXPECT_EQ(&w.decision->SpotsOfRovadsFloor(), &w.decision->teleportLocationsUp);
}

TEST(BossFightRoutines, TheFloorChangeGoesDownFromTheUpperFloorAndUpFromAnywhereLower) {
    struct Row {
        float from;
        float to;
        bool topAfter;
    };
    // Only the upper floor leads down. A start at 1.2, between the two floor lines, still goes up
    // to 3, and a start at 4 goes down to 0.
    const Row rows[] = {{0, 3, true}, {1.2f, 3, true}, {3, 0, false}, {4, 0, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "from y " << row.from);
        BossWorld w;
        w.Arena({-5, 0, 0}, {2, row.from, 0});
        // Starts the flag at the opposite of the expected result, so a routine that never wrote it
        // would fail.
        w.decision->isRovadTopFloor = !row.topAfter;
        w.decision->ChangeRovadLevelToTarget();
        EXPECT_FALSE(w.decision->next);
        EXPECT_FLOAT_EQ(w.upLevel->position().x, 2) << "the markers follow his x";
        EXPECT_FLOAT_EQ(w.downLevel->position().x, 2);
        ASSERT_TRUE(w.RunUntil([&] { return w.decision->next; }, 6));
        EXPECT_FLOAT_EQ(w.rovad->transform().position().y, row.to);
        EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 2);
        EXPECT_EQ(w.decision->isRovadTopFloor, row.topAfter);
    }
}

TEST(BossFightRoutines, ASingleTeleportLandsOnTheChosenSpotAndHandsBack) {
    BossWorld w;
    w.Arena({-5, 0, 0}, {5, 0, 0});
    // Both spots share x -4, so the random choice between nearest and next lands in the same place
    // and no seed is needed.
    w.Spots({-4, -4}, 0, false);
    w.config.simpleTeleportDisappear = 1.5f;
    w.config.simpleTeleportAppear = 2;
    w.decision->NormalTeleport();
    // Read before any step: the call itself must set both speeds, ahead of the animation that uses
    // them.
    EXPECT_FLOAT_EQ(w.RovadGraph()->GetFloat("tp_speed"), 1.5f);
    EXPECT_FLOAT_EQ(w.RovadGraph()->GetFloat("tp_speed_appear"), 2);
    ASSERT_TRUE(w.RunUntil([&] { return w.decision->next; }, 6));
    EXPECT_FLOAT_EQ(w.rovad->transform().position().x, -4);
    EXPECT_TRUE(w.rovad->canContinue);
}

TEST(BossFightRoutines, ADoubleTeleportEndsWhereItBeganAtHalfTheSimpleSpeeds) {
    BossWorld w;
    w.Arena({-5, 0, 0}, {5, 0, 0});
    w.Spots({-4, -4}, 0, false);
    w.config.simpleTeleportDisappear = 1;
    w.config.simpleTeleportAppear = 2;
    w.decision->NormalTeleportDouble();
    // The double teleport starts at twice the simple speeds, 1 to 2 and 2 to 4, and leaves them at
    // half, 0.5 and 1, once it is done.
    EXPECT_FLOAT_EQ(w.RovadGraph()->GetFloat("tp_speed"), 2);
    EXPECT_FLOAT_EQ(w.RovadGraph()->GetFloat("tp_speed_appear"), 4);
    bool wasAway = false;
    ASSERT_TRUE(w.RunUntil([&] {
        // He is at the spot only between the two jumps, so his place is sampled on each check. By
        // the time next is set he is back at 5 and the visit could no longer be seen.
        wasAway = wasAway || w.rovad->transform().position().x == -4;
        return w.decision->next;
    }, 8));
    EXPECT_TRUE(wasAway);
    EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 5);
    EXPECT_FLOAT_EQ(w.RovadGraph()->GetFloat("tp_speed"), 0.5f);
    EXPECT_FLOAT_EQ(w.RovadGraph()->GetFloat("tp_speed_appear"), 1);
}

TEST(BossFightRoutines, WithoutSpotsATeleportIsSkippedAndTheFightGoesOn) {
    BossWorld w;
    w.Arena({-5, 0, 0}, {5, 0, 0});
    // Stopped first, so that the wait below shows the skipped teleport letting him move again.
    w.rovad->StopMove();
    w.decision->NormalTeleport();
    // True without a single step: with nowhere to go, the routine must hand back inside the call,
    // or the graph would wait for it.
    EXPECT_TRUE(w.decision->next);
    EXPECT_TRUE(w.RunUntil([&] { return w.rovad->canContinue; }, 1));
    // Read before the other two teleports are called, so the count covers the first skip alone.
    EXPECT_EQ(w.CountLog("no teleport spot"), 1);
    w.decision->CrouchTeleport();
    w.decision->NormalTeleportDouble();
    EXPECT_TRUE(w.decision->next);
}

TEST(BossFightRoutines, TheCrouchOutcomesStandHimUpOrStrikeAndTheKnifeReachesOnlySoFar) {
    BossWorld w;
    w.Arena({-5, 0, 0}, {5, 0, 0});
    w.rovad->Sit();
    ASSERT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::crouch_idle; }, 3));
    w.decision->CrouchNormal();
    EXPECT_FALSE(w.decision->next);
    ASSERT_TRUE(w.RunUntil([&] { return w.decision->next; }, 5));
    // Either status will do, because he may already have started to walk by the time next is seen.
    EXPECT_EQ(w.rovad->rovadStatus == Status::idle || w.rovad->rovadStatus == Status::walk, true);
    EXPECT_TRUE(w.rovad->canContinue);

    struct Row {
        const char* name;
        Vector3 hero;
        bool hits;
    };
    // The reach along x ends between 1.42 and 1.43 and counts on both sides of him, so -1.4 hits.
    // Height is tested separately: 0.2 higher misses even at a distance of 1.
    const Row rows[] = {
        {"1.42 away", {1.42f, 0, 0}, true},
        {"1.43 away", {1.43f, 0, 0}, false},
        {"0.2 higher", {1, 0.2f, 0}, false},
        {"behind him", {-1.4f, 0, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BossWorld k;
        k.Arena(row.hero, {0, 0, 0});
        k.gun->aiming = true;
        k.decision->CheckKnifeHit();
        game::ZedidDeathController* death = BossWorld::DeathOf(k.hero);
        EXPECT_EQ(death->deathStarted, row.hits);
        EXPECT_EQ(k.decision->hold, row.hits);
        if (row.hits) {
            EXPECT_EQ(death->deathAnimationName, "");
            EXPECT_FLOAT_EQ(death->animationLength, 1.5f);
            // Exactly one entry: the hit must reach the gun once, with true.
            EXPECT_EQ(k.gun->initiated, std::vector<bool>{true});
            // The trigger can still be read because no step has run since the hit for the graph to
            // use it up.
            EXPECT_TRUE(k.RovadGraph()->GetTrigger("stop"));
        }
    }

    // After a strike that killed, the machine stays frozen and `next` false.
    BossWorld f;
    f.Arena({1, 0, 0}, {0, 0, 0});
    f.rovad->Sit();
    ASSERT_TRUE(f.RunUntil([&] { return f.rovad->rovadStatus == Status::crouch_idle; }, 3));
    // Only starts the strike. The hit comes some frames later, so the test has to wait for the
    // death; the hero at distance 1 is well within the knife's reach.
    f.decision->CrouchFatal();
    ASSERT_TRUE(f.RunUntil([&] { return BossWorld::DeathOf(f.hero)->deathStarted; }, 4)) << "the strike's event";
    f.StepSeconds(3);
    EXPECT_FALSE(f.decision->next);
    EXPECT_TRUE(f.decision->hold);
}

TEST(BossFightRoutines, AfterTheCeilingStunHeStandsOnTheFloorBelowAndResumesAtOnce) {
    for (bool top : {false, true}) {
        SCOPED_TRACE(top ? "upper ceiling" : "lower ceiling");
        BossWorld w;
        w.Arena({-5, top ? 3.0f : 0.0f, 0}, {2, top ? 3.0f : 0.0f, 0});
        // Set by hand to agree with the starting height, since the stun must bring him back to
        // that same floor.
        w.decision->isRovadTopFloor = top;
        w.decision->StartPhase2();
        ASSERT_TRUE(w.RunUntil([&] { return w.decision->next; }, 6)) << "the climb";
        EXPECT_TRUE(w.rovad->ceiling);
        w.decision->StunCeiling();
        EXPECT_TRUE(w.decision->hold);
        // The climb left next true, so it must be cleared here at once, or the wait below would
        // end before the stun had run.
        EXPECT_FALSE(w.decision->next);
        ASSERT_TRUE(w.RunUntil([&] { return w.decision->next; }, 6));
        EXPECT_FLOAT_EQ(w.rovad->transform().position().y, top ? 3 : 0);
        EXPECT_FALSE(w.rovad->ceiling);
        EXPECT_FALSE(w.decision->hold);
        EXPECT_TRUE(w.RunUntil([&] { return w.rovad->canContinue; }, 0.1)) << "resumed at once";
    }
}
