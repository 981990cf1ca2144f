// The way to the arena: the metal door kicked open on the marker game, and
// the balance scale that opens the window and the door to the gap.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostActionStart.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/board/ScaleRiddlePlaceObjects.h"
#include "game/story/bossfight/ScaleRiddlePostAction.h"
#include "game/story/bossfight/ZedidKickMetalDoorPostAction.h"
#include "game/world/UnlockingMechanicController.h"
#include "tests/game/story/bossfight/BossWayInWorld.h"

using namespace boss_way_in_test;

namespace {

std::string State(BossWayInWorld& w, const std::string& name) {
    return std::string(w.On<engine::Animator>(name).CurrentState().name);
}

// The hero at the door, the game opened by a tap on it.
void OpenKickGame(BossWayInWorld& w) {
    w.Step(2);
    w.Object("Zedid").transform().SetPosition({-57.2f, 0, 0});
    w.Step(2);
    w.Tap("Metal Door Kick");
    w.Step();
}

TEST(MetalDoor, TheTapOpensTheGameInTheKickStanceAndEachTapIsOneKickThatShakesTheDoorHalfASecondLater) {
    BossWayInWorld w("Boss Fight");
    OpenKickGame(w);
    auto& hero = w.On<game::PlayerController>("Zedid");
    ASSERT_TRUE(w.Shown("Kick Game"));
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(BossWayInWorld::HudShown());
    EXPECT_TRUE(hero.isOnEvent);
    EXPECT_EQ(State(w, "Zedid"), "Zedid_Kick_Idle");

    auto& marker = w.On<game::UnlockingMechanicController>("Marker");
    EXPECT_EQ(marker.OnClickHappened.count(), 1u);
    marker.CheckForClick();  // no press this frame: nothing
    w.TapAt({640, 360});
    w.Step();
    EXPECT_EQ(State(w, "Zedid"), "Zedid_Kick");
    EXPECT_EQ(State(w, "Metal Door"), "Closed");
    w.StepSeconds(0.4);
    EXPECT_EQ(State(w, "Metal Door"), "Closed");
    w.StepSeconds(0.12);
    EXPECT_EQ(State(w, "Metal Door"), "Shaking");
    EXPECT_TRUE(w.On<engine::AudioSource>("Kick Metal Door").isPlaying());
    // The game itself leaves the modal state raised and sets no flag.
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Flag(kDoorFlag));
}

// The listener follows the script's enabled state: a retry that disables
// and enables it again listens once more, never twice.
TEST(MetalDoor, KicksAreHeardOnlyWhileTheScriptIsEnabledAndNeverTwice) {
    BossWayInWorld w("Boss Fight");
    OpenKickGame(w);
    auto& marker = w.On<game::UnlockingMechanicController>("Marker");
    auto& kick = w.On<game::ZedidKickMetalDoorPostAction>("Kick Metal Door");
    kick.SetEnabled(false);
    EXPECT_EQ(marker.OnClickHappened.count(), 0u);
    w.TapAt({640, 360});
    w.StepSeconds(0.6);
    EXPECT_EQ(State(w, "Zedid"), "Zedid_Kick_Idle");
    EXPECT_EQ(State(w, "Metal Door"), "Closed");

    kick.SetEnabled(true);
    kick.SetEnabled(true);
    EXPECT_EQ(marker.OnClickHappened.count(), 1u);
    w.Object("Kick Metal Door").SetActive(false);
    w.Object("Kick Metal Door").SetActive(true);
    EXPECT_EQ(marker.OnClickHappened.count(), 1u);
}

struct DoorLook {
    std::string door;
    bool through, kickZone;
    bool operator==(const DoorLook&) const = default;
};
DoorLook LookOfDoor(BossWayInWorld& w) {
    return {State(w, "Metal Door"), w.Shown("Through The Metal Door"), w.Shown("Metal Door Kick")};
}

TEST(MetalDoor, TheWinOpensTheDoorGivesTheHeroBackAndAReloadShowsItOpen) {
    DoorLook live;
    {
        BossWayInWorld w("Boss Fight");
        OpenKickGame(w);
        EXPECT_EQ(LookOfDoor(w), (DoorLook{"Closed", false, true}));
        // A tap with the marker over the gold wins at once.
        auto& marker = w.On<game::UnlockingMechanicController>("Marker");
        marker.inTrigger = true;
        marker.placeName = "Gold";
        marker.placeObject = &w.Object("Gold");
        w.TapAt({640, 360});
        w.Step();
        ASSERT_TRUE(marker.hitGold);
        EXPECT_TRUE(w.Flag(kDoorFlag));
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(BossWayInWorld::HudShown());
        EXPECT_FALSE(w.On<game::PlayerController>("Zedid").isOnEvent);
        live = LookOfDoor(w);
        EXPECT_EQ(live, (DoorLook{"Open", true, false}));
        // The game puts itself away a little later.
        w.StepSeconds(3.1);
        EXPECT_FALSE(w.Shown("Kick Game"));
    }
    BossWayInWorld again("Boss Fight", {kDoorFlag});
    again.Step(2);
    EXPECT_EQ(LookOfDoor(again), live);
}

struct ScaleLook {
    bool windowOpen, lightOn, doorToGap, script;
    bool operator==(const ScaleLook&) const = default;
};
ScaleLook LookOfScale(BossWayInWorld& w) {
    return {w.On<engine::Animator>("Window").GetBool("Open"), w.On<engine::Animator>("Window Light").GetBool("On"),
            w.Shown("Door To The Gap"), w.Shown("Scale Riddle Done")};
}

TEST(BalanceScale, TheSuccessPutsTheScaleAwayRunsTheStepsThenOffersTheDoorAndAReloadShowsTheSame) {
    ScaleLook live;
    {
        BossWayInWorld w("Boss Fight", {kDoorFlag});
        // The scene's fade-in gives the modal state back when it ends.
        w.StepSeconds(2);
        w.Object("Scale Panel").SetActive(true);
        // Solved: the riddle calls its script with the modal state still up.
        w.On<game::ScaleRiddlePlaceObjects>("Scale Riddle").done = true;
        game::GameEventManager::OnIsOnCanvas();
        game::GameEventManager::OnCommonCanvasDisable();
        auto& scale = w.On<game::InteractionController>("Balance Scale");
        w.On<game::ScaleRiddlePostAction>("Scale Riddle Done").DoAction();
        EXPECT_TRUE(w.Flag(kScaleFlag));
        EXPECT_TRUE(scale.isRiddleDone);
        for (auto* box : scale.gameObject().GetComponents<engine::BoxCollider>()) EXPECT_FALSE(box->enabled());
        EXPECT_FALSE(w.Shown("Scale Panel"));
        EXPECT_TRUE(w.On<engine::AudioSource>("Scale Riddle Done").isPlaying());
        // Until the steps end the door waits and the hero is still held.
        w.StepSeconds(0.25);
        EXPECT_TRUE(w.On<engine::Animator>("Window").GetBool("Open"));
        EXPECT_FALSE(w.On<engine::Animator>("Window Light").GetBool("On"));
        EXPECT_FALSE(w.Shown("Door To The Gap"));
        EXPECT_TRUE(w.data->isOnCanvas);
        ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Door To The Gap"); }, 3));
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_TRUE(BossWayInWorld::HudShown());
        live = LookOfScale(w);
        EXPECT_EQ(live, (ScaleLook{true, true, true, true}));
    }
    BossWayInWorld again("Boss Fight", {kDoorFlag, kScaleFlag});
    again.Step(2);
    ScaleLook restored = LookOfScale(again);
    EXPECT_FALSE(restored.script);
    restored.script = true;
    EXPECT_EQ(restored, live);
}

// Without its step list the follow-up goes on at once: the door, and the hero given back.
TEST(BalanceScale, WithoutItsStepsTheDoorIsOfferedAtOnce) {
    BossWayInWorld w("Boss Fight", {kDoorFlag});
    w.StepSeconds(2);
    w.On<game::ScaleRiddlePlaceObjects>("Scale Riddle").done = true;
    game::GameEventManager::OnIsOnCanvas();
    auto& scale = w.On<game::ScaleRiddlePostAction>("Scale Riddle Done");
    scale.postActionCutscene = nullptr;
    scale.DoAction();
    w.Step();
    EXPECT_TRUE(w.Shown("Door To The Gap"));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kScaleFlag));
}

}  // namespace
