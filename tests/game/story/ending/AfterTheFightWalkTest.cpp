// The floor below the arena: the walk to the corpse, the syndicate's
// hand-over to the janitor room, and the floor once the hero has got up.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "game/player/CameraController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovementRestrictions.h"
#include "tests/game/story/ending/EndingTestWorld.h"

using namespace ending_test;

namespace {

constexpr const char* kScene = "Minus2 Floor";

float X(EndingWorld& w, const char* name) { return w.Object(name).transform().position().x; }

// From the arrival to the second talk on the screen.
bool WalkToTheCorpse(EndingWorld& w) {
    // Each stage has its own limit, and the first one that fails ends the helper with false, so
    // the caller's assert stops there instead of reading marks from a half-finished walk.
    if (!w.RunUntil([&] { return w.Shown("Corpse Dialogue Panel"); }, 40)) return false;
    if (!w.ReadThrough("Corpse Dialogue Panel")) return false;
    return w.RunUntil([&] { return w.Shown("Syndicate Dialogue Panel"); }, 10);
}

}  // namespace

TEST(AfterTheFightWalk, TheHeroRunsToTheCorpseDirozComesAndTheyTalkTwiceStandingFacingEachOther) {
    EndingWorld w(kScene, {.flags = {kDirozFollowsFlag}});
    auto& hero = w.On<game::PlayerController>("Zedid");
    w.Step(2);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(1.2);
    EXPECT_TRUE(hero.IsRightFace);
    // -8 is where the hero stands when no walk is played, as the last test shows; being past it
    // after 1.2 s means the run has begun.
    EXPECT_GT(hero.transform().position().x, -8);
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Corpse Dialogue Panel"); }, 40));
    // The first stop may lie a little past the mark, hence no equality here; the second marks
    // further down are met exactly.
    EXPECT_GE(X(w, "Zedid"), X(w, "Corpse Mark"));
    const float stoppedAt = X(w, "Zedid");
    // Ten more frames without movement show that the walk has really let go of the hero.
    w.Step(10);
    EXPECT_FLOAT_EQ(X(w, "Zedid"), stoppedAt) << "the scripted walk ends at the mark";

    ASSERT_TRUE(w.ReadThrough("Corpse Dialogue Panel"));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Syndicate Dialogue Panel"); }, 10));
    EXPECT_FLOAT_EQ(X(w, "Zedid"), X(w, "Zedid Second Mark"));
    EXPECT_FALSE(hero.IsRightFace) << "turned to face Diroz";
    game::NPCFollowController* diroz = game::NPCFollowController::FindInScene();
    ASSERT_NE(diroz, nullptr);
    EXPECT_FLOAT_EQ(diroz->transform().position().x, X(w, "Diroz Second Mark"));
    EXPECT_FALSE(diroz->enabled());
}

TEST(AfterTheFightWalk, TheWalkEndsAtTheSameMarksAtAnyFrameRateAndThroughAHitch) {
    struct Case {
        double frame;
        bool hitch;
    };
    // Frames of 50, 16.7 and about 6.9 ms: steps of very different length must not carry the hero
    // past the final mark or leave him short of it.
    for (const Case c : {Case{1.0 / 20, false}, Case{1.0 / 60, false}, Case{1.0 / 144, false}, Case{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : ""));
        EndingWorld w(kScene, {.flags = {kDirozFollowsFlag}, .frameTime = c.frame});
        if (c.hitch) {
            w.StepSeconds(2);
            // One single frame of 0.1 s, six times the usual 1/60, dropped in when the walk is
            // already under way.
            w->Step(0.1);
        }
        ASSERT_TRUE(WalkToTheCorpse(w));
        EXPECT_FLOAT_EQ(X(w, "Zedid"), X(w, "Zedid Second Mark"));
        EXPECT_FALSE(w.On<game::PlayerController>("Zedid").IsRightFace);
    }
}

TEST(AfterTheFightWalk, AMarkTheHeroCannotReachHoldsTheWalkOnlyForItsBound) {
    EndingWorld w(kScene, {.flags = {kDirozFollowsFlag}});
    // Moves the mark out of reach, so the walk can only end through its time limit.
    w.Object("Corpse Mark").transform().SetPosition({40, 0, 0});
    // The hero's walk and Diroz's are bound each on its own.
    w.StepSeconds(55);
    // Nothing after 55 s, the panel by 65 s at the latest: the two limits run one after the other,
    // and each leaves one line in the log.
    EXPECT_FALSE(w.Shown("Corpse Dialogue Panel"));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Corpse Dialogue Panel"); }, 10));
    EXPECT_EQ(w.CountLog("the hero at the corpse"), 1);
    EXPECT_EQ(w.CountLog("Diroz at the corpse"), 1);
}

TEST(AfterTheFightWalk, TheSyndicateTakesTheSceneThenTheJanitorRoomIsSavedAndLoaded) {
    // The walk and janitor flags are set beforehand so that the save at the end can show them
    // cleared.
    EndingWorld w(kScene, {.flags = {kDirozFollowsFlag, kAfterFightWalkFlag, kJanitorRoomFlag}});
    ASSERT_TRUE(WalkToTheCorpse(w));
    ASSERT_TRUE(w.ReadThrough("Syndicate Dialogue Panel"));
    auto& camera = w.On<game::CameraController>("Main Camera");
    w.StepSeconds(0.5);
    EXPECT_TRUE(camera.Disable);
    EXPECT_FLOAT_EQ(camera.transform().position().x, X(w, "Final Camera Mark"));
    w.StepSeconds(0.6);
    EXPECT_TRUE(w.Shown("Syndicate Men"));
    EXPECT_TRUE(w.Shown("Zedid Stand-In"));
    EXPECT_FALSE(w.Shown("Zedid"));
    auto& standIn = w.On<game::PlayerController>("Zedid Stand-In");
    EXPECT_EQ(camera.target.get(), &standIn);
    engine::Transform& group = w.Object("Syndicate").transform();
    EXPECT_EQ(group.GetChild(group.childCount() - 1), &standIn.transform());
    EXPECT_EQ(w.State("Syndicate"), "Arrive");

    // 0.5 + 0.6 + 12.5 = 13.6 s after the talk the floor is still active; the load has to come
    // within the following second.
    w.StepSeconds(12.5);
    EXPECT_EQ(w.ActiveScene(), kScene) << "11 s of the syndicate and 2 s of fade";
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "JanitorRoom-TheRoom"; }, 1));
    const game::GameDataBinary save = w.Saved();
    EXPECT_EQ(save.CurrentSceneName, "JanitorRoom-TheRoom");
    EXPECT_EQ(save.RespawnPoint, 1);
    EXPECT_TRUE(save.FaceRight);
    for (int cleared : {kDirozFollowsFlag, kAfterFightWalkFlag, kJanitorRoomFlag})
        EXPECT_FALSE(save.steps[cleared]) << cleared;
}

TEST(AfterTheFightWalk, OnceUpInTheJanitorRoomTheFloorShowsOnlyTheRemainsAndTheHeroLimps) {
    EndingWorld w(kScene, {.flags = {kGotUpFlag, kAfterFightWalkFlag, kJanitorRoomFlag}});
    // Both flags were set before the load and are clear before any frame is stepped, so the load
    // itself drops them.
    EXPECT_FALSE(w.Flag(kAfterFightWalkFlag));
    EXPECT_FALSE(w.Flag(kJanitorRoomFlag));
    auto& hero = w.On<game::PlayerController>("Zedid");
    EXPECT_TRUE(hero.IsInjured);
    EXPECT_EQ(hero.movementRestriction, game::PlayerMovementRestrictions::noRun);
    EXPECT_TRUE(w.Shown("Syndicate Remains"));
    EXPECT_FALSE(w.Shown("After Rovad Talks"));
    // In the walk test the hero had left -8 after little more than a second; three seconds at the
    // same spot show that no scripted walk starts.
    w.StepSeconds(3);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Shown("Corpse Dialogue Panel"));
    EXPECT_FLOAT_EQ(X(w, "Zedid"), -8);
}
