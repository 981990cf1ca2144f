// The lift to the fight: down alone before it, on with Diroz after it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/story/bossfight/BossFightElevator.h"
#include "tests/game/story/bossfight/BossWayInWorld.h"

using namespace boss_way_in_test;

namespace {

TEST(BossElevator, TheTalkStartsTenSecondsOfRideThenTheSaveAndTheNextScene) {
    struct Case {
        const char* what;
        std::initializer_list<int> flags;
        const char* panel;
        const char* otherPanel;
        const char* scene;
        bool faceRight;
        bool ridesWithDiroz;
    };
    // Each row starts with the Diroz flag opposite to what the save must hold: set and expected
    // cleared when alone, unset and expected set with him. A ride that never wrote the flag would
    // fail both.
    const Case cases[] = {
        // Flag 24 was set by an earlier ride with Diroz: riding down alone clears it.
        {"alone", {kRidesWithDirozFlag}, "Elevator Alone Dialogue Panel", "Elevator With Diroz Dialogue Panel",
         "Boss Fight", true, false},
        {"with Diroz", {kFightOverFlag}, "Elevator With Diroz Dialogue Panel", "Elevator Alone Dialogue Panel",
         "Minus2 Floor", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BossWayInWorld w("Boss Elevator", c.flags);
        w.Step(2);
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FALSE(w.Shown(c.panel));
        w.StepSeconds(1);
        ASSERT_TRUE(w.Shown(c.panel));
        EXPECT_FALSE(w.Shown(c.otherPanel));
        ASSERT_TRUE(w.ReadThrough(w.On<game::DialogueInteractionController>(c.panel)));

        // Brackets the save between 10.9 and 11.1 seconds after the talk is read through: nothing
        // is on record before, and the record is there after.
        w.StepSeconds(10.9);
        EXPECT_FALSE(game::SaveAndLoadSystem::LoadGame().record.has_value());
        w.StepSeconds(0.2);
        const game::GameDataBinary saved = BossWayInWorld::Saved();
        // The save already names the destination while the lift is still the active scene; the
        // change itself is only seen after the next wait, by 12.2 seconds.
        EXPECT_EQ(saved.CurrentSceneName, c.scene);
        EXPECT_EQ(saved.RespawnPoint, 0);
        EXPECT_EQ(saved.FaceRight, c.faceRight);
        EXPECT_EQ(saved.steps[kRidesWithDirozFlag], c.ridesWithDiroz);
        EXPECT_NE(w.ActiveScene(), c.scene);

        w.StepSeconds(1.1);
        EXPECT_EQ(w.ActiveScene(), c.scene);
        w.Step(2);
        // Looked up after the load so that it is the new scene's hero, whose facing must match the
        // saved one.
        auto* hero = engine::FindFirst<game::PlayerController>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->IsRightFace, c.faceRight);
    }
}

TEST(BossElevator, AfterTheFightBothStandInTheLiftHeHeldAndFacingLeftAsItGoesDown) {
    BossWayInWorld w("Boss Elevator", {kFightOverFlag});
    auto& hero = w.On<game::PlayerController>("Zedid");
    // Checked before the first frame, so that facing left two frames later is a turn the lift made
    // and not how he started.
    ASSERT_TRUE(hero.IsRightFace);
    w.Step(2);
    // The cabin shakes its marks a little as it goes down.
    EXPECT_NEAR(hero.transform().position().x, w.X("Hero Position"), 0.05);
    EXPECT_TRUE(w.Shown("Diroz"));
    EXPECT_NEAR(w.X("Diroz"), w.X("Diroz Position"), 0.05);
    EXPECT_FALSE(hero.IsRightFace);
    EXPECT_FALSE(hero.enabled());
    EXPECT_EQ(std::string(w.On<engine::Animator>("Elevator").CurrentState().name), "Going Down");
    EXPECT_TRUE(w.data->isOnCanvas);
}

// The ride cannot be cancelled, and a second call while it runs starts no second one.
TEST(BossElevator, ASecondCallDuringTheRideChangesNothing) {
    BossWayInWorld w("Boss Elevator");
    w.StepSeconds(1.1);
    auto& lift = w.On<game::BossFightElevator>("Boss Fight Elevator");
    // Starts the ride directly, without reading the talk. The second call comes 5 seconds in; had
    // it restarted the wait, the scene would change near 17 seconds and not by the 12.1 checked
    // below.
    lift.DoAction();
    w.StepSeconds(5);
    lift.DoAction();
    w.StepSeconds(7.1);
    EXPECT_EQ(w.ActiveScene(), "Boss Fight");
    EXPECT_EQ(w.loads().size(), 2u);
    // Runs to about 20 seconds after the first call, past the point where a ride begun by the
    // second call would have loaded again. The two loads are the constructor's and the ride's.
    w.StepSeconds(8);
    EXPECT_EQ(w.loads().size(), 2u);
}

// A lift without its dialogue would stand for good: the ride starts anyway.
TEST(BossElevator, WithoutItsDialogueTheRideStartsAtOnce) {
    BossWayInWorld w("Boss Elevator");
    // Removed after the scene is loaded but before any frame has run, so the lift finds it missing
    // when its opening wait ends. The step below covers that wait, 1.1 seconds, plus a full ride
    // of 12.1.
    w.On<game::BossFightElevator>("Boss Fight Elevator").zedidDialogue = nullptr;
    w.StepSeconds(1.1 + 12.1);
    EXPECT_EQ(w.ActiveScene(), "Boss Fight");
    // Exactly one message: the missing dialogue is reported once, not on each frame of the ride.
    EXPECT_EQ(w.CountLog("no alone dialogue"), 1);
}

}  // namespace
