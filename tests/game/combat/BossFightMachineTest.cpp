// The boss fight's decision machine: the weighted pick, the hurt roll, the
// stage test, the floor tests and the handshake with its graph.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tests/game/combat/BossTestWorld.h"

using namespace engine;
using boss_test::BossWorld;
using game::BossFightConfigurations;
using Status = game::RovadControllerBossFight::Status;

// Checks the fight's choices first as plain arithmetic and then as a running graph. The early
// tests hand rolls or seeded draws to a configuration object and compare the shares and chances
// that come out. The later ones build a BossWorld, call Arena before they touch its gun, Rovad or
// decision object, and then ask single floor and stage questions or step the machine until a flag
// or graph state changes. RunTheFight records those state changes so that two runs from one seed
// can be compared frame by frame.
TEST(BossFightMachine, TheWeightedPickGivesEachEntryItsShareOfTheHundredDraws) {
    struct Row {
        std::array<int, 3> values;
        std::array<int, 3> share;  // draws of 0..99 picking each index
        std::array<int, 2> bounds;  // the first draw of index order[1] and order[2]
    };
    // The entries share out the draws from smallest to largest, whatever their index. For (50, 20,
    // 30), index 1 takes 0..19, index 2 takes 20..49 and index 0 takes 50..99, so the pick changes
    // at 20 and 50 while the shares stay 50, 20 and 30.
    const Row rows[] = {
        {{30, 30, 40}, {30, 30, 40}, {30, 60}},
        {{20, 30, 50}, {20, 30, 50}, {20, 50}},
        {{50, 20, 30}, {50, 20, 30}, {20, 50}},
        // A sum of 80: the largest takes the 20 left over.
        {{20, 20, 40}, {20, 20, 60}, {20, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.values[0] << ", " << row.values[1] << ", " << row.values[2]);
        std::array<int, 3> counts{};
        int previous = -1;
        std::vector<int> changes;
        for (int r = 0; r < 100; ++r) {
            const int i = BossFightConfigurations::PickIndex(row.values[0], row.values[1], row.values[2], r);
            // Fatal checks, because the next line uses the pick as an array index; a pick of -1 or
            // 3 would write outside counts.
            ASSERT_GE(i, 0);
            ASSERT_LE(i, 2);
            ++counts[static_cast<std::size_t>(i)];
            // The first draw is left out: previous starts at -1, so draw 0 would otherwise count
            // as a change.
            if (i != previous && r > 0) changes.push_back(r);
            previous = i;
        }
        EXPECT_EQ(counts, row.share);
        // The counts alone would also match shares scattered over the range. Exactly two changes
        // at the given draws prove that each index owns one unbroken run.
        EXPECT_EQ(changes, (std::vector<int>{row.bounds[0], row.bounds[1]})) << "the draw is shared out in order";
    }
    // Equal values keep index order: the first of (30, 30, 40) takes the lowest draws.
    EXPECT_EQ(BossFightConfigurations::PickIndex(30, 30, 40, 0), 0);
    // Draw 30 is the first one past 0..29, so it goes to the second of the equal entries. A bound
    // that included its own value would still give index 0 here.
    EXPECT_EQ(BossFightConfigurations::PickIndex(30, 30, 40, 30), 1);
    EXPECT_EQ(BossFightConfigurations::PickIndex(50, 20, 30, 0), 1);
    EXPECT_EQ(BossFightConfigurations::PickIndex(50, 20, 30, 99), 0);
}

// Draws through the world's random source instead of passing the roll in, which ties the weights
// to the call the fight makes. The flag chooses the set of weights: false for the standing
// choices, true for the crouch ones.
TEST(BossFightMachine, SeededPicksFollowTheWeightsAndTheCrouchPickUsesItsOwnValues) {
    BossWorld w;
    w->random().Seed(11);
    BossFightConfigurations c;
    c.continueChaseProbability = 30;
    c.simpleTeleportProbabilty = 30;
    c.crouchProbability = 40;
    c.backToNormalProbability = 0;
    c.crouchTeleportProbability = 0;
    c.crouchFatalHitProbability = 100;
    std::array<int, 3> counts{};
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(c.GetDecisionIndexBasedOnProbabilities(false))];
    const std::array<double, 3> weights{30, 30, 40};
    // At 10000 draws a share of 30 or 40 percent has a standard deviation of about half a point,
    // so 1.5 points leaves room for about three of them.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(100.0 * counts[i] / kDraws, weights[i], 1.5) << "index " << i;
    // Entries with weight 0 get no draw at all, not even the lowest, so index 2 must come up on
    // each of the 50 picks. The standing weights would give it only about 40 percent of the time.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(c.GetDecisionIndexBasedOnProbabilities(true), 2);
}

// Each miss adds increaseStep to the chance of the part that was hit, and a flinch puts that part
// back to its default. Three body misses go 20, 30, 40, 50; the roll of 50 then flinches and the
// chance returns to 20.
TEST(BossFightMachine, AHitWithoutAFlinchRaisesTheChanceAndAFlinchResetsIt) {
    BossFightConfigurations c;
    c.bodyHurtDefaultProbability = 20;
    c.bodyHurtProbability = 20;
    c.headHurtDefaultProbability = 40;
    c.headHurtProbability = 40;
    c.increaseStep = 10;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(c.CheckBulletHitWithRoll(false, 99));
    EXPECT_EQ(c.bodyHurtProbability, 50);
    EXPECT_EQ(c.headHurtProbability, 40) << "each part keeps its own chance";
    EXPECT_TRUE(c.CheckBulletHitWithRoll(false, 50)) << "a roll at the chance flinches";
    EXPECT_EQ(c.bodyHurtProbability, 20);
    // The fraction matters: 40.5 is above the chance of 40 and misses, whereas a roll cut down to
    // a whole number would equal the chance and flinch.
    EXPECT_FALSE(c.CheckBulletHitWithRoll(true, 40.5f));
    EXPECT_EQ(c.headHurtProbability, 50);
    EXPECT_TRUE(c.CheckBulletHitWithRoll(true, 0));
    EXPECT_EQ(c.headHurtProbability, 40);
}

// The stage index picks one threshold, and the test passes when health is at or below it. At stage
// 1 the threshold is 50, so 60 fails and 50 passes. An index past the end of the list, or an empty
// list, gives false even at health 0.
TEST(BossFightMachine, TheStageTestPassesOnceTheHealthIsAtTheCurrentStagesThreshold) {
    struct Row {
        std::vector<float> thresholds;
        int stage;
        float health;
        bool passes;
    };
    const Row rows[] = {
        {{75, 50, 25, 0}, 0, 80, false},
        {{75, 50, 25, 0}, 0, 75, true},
        {{75, 50, 25, 0}, 0, 40, true},  // a band further down still counts
        {{75, 50, 25, 0}, 1, 60, false},
        {{75, 50, 25, 0}, 1, 50, true},
        {{75, 50, 25, 0}, 3, 0, true},
        {{75, 50, 25, 0}, 3, 1, false},
        {{75, 50, 25, 0}, 4, 0, false},  // past the last stage
        {{}, 0, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << " at " << row.health);
        BossWorld w;
        w.Arena({-4, 0, 0}, {4, 0, 0});
        game::BossFightFSMController* m = w.Machine();
        w.gun->thresholds = row.thresholds;
        w.gun->health = row.health;
        w.decision->stageIndex = row.stage;
        EXPECT_EQ(m->CanChangeStage(), row.passes);
    }
    BossWorld w;
    w.Arena({-4, 0, 0}, {4, 0, 0}, /*withGun=*/false);
    EXPECT_FALSE(w.Machine()->CanChangeStage()) << "without a gun";
}

TEST(BossFightMachine, TheFloorTestsTellTheFloorsApartByBandsAndOnACeilingByTheFlags) {
    struct Row {
        const char* name;
        float heroY;
        float rovadY;
        // Holds what IsOnSameLevelAsTarget returns: in spite of its name, it answers true when the
        // two stand on different floors.
        bool differentFloors;
    };
    // A height outside both bands shares a floor with nothing. That is why 2.7 and 2.8 count as
    // different floors although they are only 0.1 apart, while 1.2 and 0 fall into one band.
    const Row rows[] = {
        {"both on the lower floor", 0, 0, false},
        {"both in the lower band", 1.2f, 0, false},
        {"both on the upper floor", 3, 3.4f, false},
        {"hero up, Rovad down", 3, 0, true},
        {"hero down, Rovad up", 0, 3, true},
        {"hero between the floors", 2.7f, 0, true},
        {"both between the floors", 2.7f, 2.8f, true},
        {"hero above the upper ceiling", 9, 3, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BossWorld w;
        w.Arena({-4, row.heroY, 0}, {4, row.rovadY, 0});
        EXPECT_EQ(w.decision->IsOnSameLevelAsTarget(), row.differentFloors);
    }

    struct CeilingRow {
        bool heroTop, rovadTop, next;
        Status status;
        bool differentFloors;
    };
    // On the ceiling the answer is true only when the flags differ, next is set and the status is
    // ceiling_idle. The last three rows each break one of these conditions.
    const CeilingRow ceilingRows[] = {
        {true, false, true, Status::ceiling_idle, true},
        {false, false, true, Status::ceiling_idle, false},
        {true, false, false, Status::ceiling_idle, false},
        {true, false, true, Status::ceiling_fatal, false},
    };
    for (const CeilingRow& row : ceilingRows) {
        BossWorld w;
        // The heights are the same for all four rows, so a change in the answer can only come from
        // the flags, the status or next.
        w.Arena({-4, 0, 0}, {4, 2.5f, 0});
        w.rovad->ceiling = true;
        w.rovad->rovadStatus = row.status;
        w.decision->isZedidTopFloor = row.heroTop;
        w.decision->isRovadTopFloor = row.rovadTop;
        w.decision->next = row.next;
        EXPECT_EQ(w.decision->IsOnSameLevelAsTarget(), row.differentFloors);
        // This call has the opposite sense to the one above: true means equal flags. It must not
        // depend on next or the status, which the rows vary.
        EXPECT_EQ(w.decision->IsOnSameLevelOnCeiling(), row.heroTop == row.rovadTop);
    }

    BossWorld w;
    w.Arena({-4, 3, 0}, {4, 0, 0});
    w.decision->rovad = nullptr;
    EXPECT_FALSE(w.decision->IsOnSameLevelAsTarget()) << "without a body";
}

namespace {

// The machine's graph state, each time it changes, with its time.
struct Visit {
    std::string state;
    long frame;
    // Compares the frame as well as the state, so two fights are equal only if each change falls
    // on the same step.
    bool operator==(const Visit&) const = default;
};

// Seeds before the arena is built and the machine fetched, so that draws made during setup follow
// the seed too. The world comes from the caller, who can still look at its errors after the run.
std::vector<Visit> RunTheFight(std::uint32_t seed, double seconds, BossWorld& w) {
    w->random().Seed(seed);
    // The hero stands a little above Rovad's floor line: same floor by the
    // bands, never within the grab's height, so the fight goes on without
    // the grab's timing bar.
    w.Arena({-6, 0.5f, 0}, {6, 0, 0});
    w.Spots({-6, -2, 2, 6}, 0, false);
    w.Spots({-6, -2, 2, 6}, 3, true);
    w.config.continueChaseProbability = 40;
    w.config.simpleTeleportProbabilty = 40;
    w.config.crouchProbability = 20;
    w.config.backToNormalProbability = 50;
    w.config.crouchTeleportProbability = 50;
    // With weight 0 the fatal strike gets no share of the crouch pick, so that choice can't kill
    // the hero and cut the run short.
    w.config.crouchFatalHitProbability = 0;
    w.config.aimOnRovadTimes = {1, 2};
    w.config.followSpeed = 0.3f;
    game::BossFightFSMController* m = w.Machine();
    Animator* graph = m->anim.get();
    std::vector<Visit> visits;
    long frame = 0;
    // Rounded, because the division can land just under a whole number and plain truncation would
    // then drop the last frame.
    const auto steps = static_cast<long>(std::lround(seconds / w.frameTime()));
    for (; frame < steps; ++frame) {
        w.Step();
        const std::string now(graph->CurrentState().name);
        // Looks once per step and adds an entry only when the name differs from the last one. A
        // state entered again from itself, or passed through within a single step, leaves no
        // trace.
        if (visits.empty() || visits.back().state != now) visits.push_back({now, frame});
    }
    return visits;
}

// Counts entries into a state, not the time spent there: a long wait in one state adds one.
int CountVisits(const std::vector<Visit>& visits, const std::string& state) {
    int n = 0;
    for (const Visit& v : visits) n += v.state == state;
    return n;
}

}  // namespace

TEST(BossFightMachine, TheGraphGoesRoundWaitingForEachRoutineAndTheSameSeedGivesTheSameFight) {
    BossWorld a;
    const std::vector<Visit> first = RunTheFight(7, 60, a);
    // Lower bounds, not exact counts. A routine that never handed back would leave the graph
    // waiting and keep these numbers low.
    EXPECT_GE(CountVisits(first, "Decisions"), 8) << "the graph keeps going round";
    EXPECT_GE(CountVisits(first, "TP"), 2);
    EXPECT_GE(CountVisits(first, "Same Floor"), 8);
    EXPECT_TRUE(a.uncaughtErrors().empty());

    BossWorld b;
    EXPECT_EQ(RunTheFight(7, 60, b), first);
}

TEST(BossFightMachine, ADecisionComesAfterTheDrawnDelayAndNotWithinGrabReach) {
    BossWorld w;
    w.Arena({-6, 0, 0}, {6, 0, 0});
    // A list with one entry fixes the drawn delay at 2 seconds without a seed.
    w.config.aimOnRovadTimes = {2};
    game::BossFightFSMController* m = w.Machine();
    ASSERT_TRUE(w.RunUntil([&] { return m->checkDecisionTimer; }, 2));
    const double started = w->time().time;
    ASSERT_TRUE(w.RunUntil([&] { return !m->checkDecisionTimer; }, 4));
    // Allows three frames at 60 per second, since the start and the end are both seen only at a
    // step's edge.
    EXPECT_NEAR(w->time().time - started, 2, 3.0 / 60);
    EXPECT_FALSE(w.rovad->canContinue) << "the normal choice stands him still";
    EXPECT_TRUE(BossWorld::Fired(m->anim.get(), "normal", "Normal"));

    // Within grab reach: no decision, and he keeps his freedom to move.
    BossWorld r;
    r.Arena({-6, 0, 0}, {6, 0, 0});
    r.config.aimOnRovadTimes = {1};
    game::BossFightFSMController* mr = r.Machine();
    ASSERT_TRUE(r.RunUntil([&] { return mr->checkDecisionTimer; }, 2));
    r.rovad->StopMove();  // stands still, so that the move step keeps his reach as set
    r.rovad->isInRange = true;
    ASSERT_TRUE(r.RunUntil([&] { return !mr->checkDecisionTimer; }, 3));
    // One more step gives the graph time to act on a trigger, so its absence afterwards means that
    // none was fired.
    r.Step();
    EXPECT_FALSE(BossWorld::Fired(mr->anim.get(), "normal", "Normal"));
    EXPECT_TRUE(mr->anim->CurrentState().IsName("Decisions"));
}

TEST(BossFightMachine, AFreezeHoldsTheGraphAndStopsTheTimerAndTheAimRuleRestartsTheFloorCheck) {
    BossWorld w;
    w.Arena({-6, 0, 0}, {6, 0, 0});
    w.config.aimOnRovadTimes = {3};
    game::BossFightFSMController* m = w.Machine();
    ASSERT_TRUE(w.RunUntil([&] { return m->checkDecisionTimer; }, 2));
    // Lets one of the three seconds pass, so the zero checked below must come from the freeze and
    // not from a timer that had barely started.
    w.StepSeconds(1);
    w.decision->FreezeDecisions();
    w.Step();
    EXPECT_FALSE(m->checkDecisionTimer);
    EXPECT_FLOAT_EQ(m->timer, 0);
    EXPECT_TRUE(m->anim->GetBool("hold"));
    // Longer than the whole 3 second delay: a timer that had kept running would have led to a
    // decision by now.
    w.StepSeconds(5);
    EXPECT_TRUE(m->anim->CurrentState().IsName("Decisions")) << "held";
    w.decision->StartDecisions();
    w.Step();
    EXPECT_FALSE(m->anim->GetBool("hold"));

    // With the aim rule, a laser off Rovad sends the graph back to the floor check.
    BossWorld a;
    a.Arena({-6, 0, 0}, {6, 0, 0});
    a.config.needAimForDecisions = true;
    a.config.aimOnRovadTimes = {1};
    game::BossFightFSMController* ma = a.Machine();
    a.gun->onRovad = true;
    ASSERT_TRUE(a.RunUntil([&] { return ma->checkDecisionTimer; }, 2));
    EXPECT_TRUE(ma->anim->CurrentState().IsName("Aim On Rovad"));
    a.StepSeconds(0.5);
    EXPECT_GT(ma->timer, 0.4f);
    a.gun->onRovad = false;
    // Only about half of the 1 second delay has gone, so the timer stops here because the laser
    // left him and not because it ran out.
    a.Step();
    EXPECT_FALSE(ma->checkDecisionTimer);
    EXPECT_TRUE(BossWorld::Fired(ma->anim.get(), "check_floor", "Same Floor"));
}
