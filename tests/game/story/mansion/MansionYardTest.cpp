// The mansion yard's moments on the shipped scene.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/ObjectDrop.h"
#include "game/player/PlayerController.h"
#include "game/story/mansion/EightPuzzleSlidingPostAction.h"
#include "game/story/mansion/MansionDoorController.h"
#include "game/story/mansion/MansionYardDirozCryCutscene.h"
#include "game/story/mansion/MetalClosetFallPostAction.h"
#include "tests/game/story/mansion/MansionTestWorld.h"

using namespace engine;
using namespace mansion_test;
using game::InteractionType;

namespace {

// Drives the yard's story moments on the shipped scene: flags passed to MansionWorld choose how
// far the story has come, and most tests start after the arrival so that its cutscene does not
// take over the camera. A test then calls a script's DoAction or raises a pick-up event, and
// checks flags, cameras and shown objects on both sides of each delay. Items are loaded through
// the asset database by the name of their resource, and the tests compare them by address with
// what the scene's controllers hold.
game::BaseItem* Item(MansionWorld& w, const char* name) {
    return w->assets().Load<game::BaseItem>(std::string("resources/items/") + name);
}

// Follows the arrival in order, each stage waiting for the one before it. Where the exact moment
// matters fixed waits bracket it; elsewhere RunUntil sets an upper limit, and ASSERT stops the
// test there, since the later stages make no sense without the earlier one.
TEST(MansionArrival, TheCarDrivesInThenTheFirstHandPrintWaitsForItsPanelAndTheStepsAfterItMarkTheArrival) {
    MansionWorld w("Mansion Yard");
    auto& car = w.On<Animator>("Arriving Police Car");
    EXPECT_TRUE(w.Shown("Arriving Police Car"));
    EXPECT_FALSE(w.Shown("Parked Police Car"));
    // The car is visible but its animation is held back. It starts about a second in: still off
    // after 0.9 s, on 0.2 s later.
    EXPECT_FALSE(car.enabled());
    w.Step(2);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<game::CameraController>("Main Camera").Disable);
    EXPECT_FLOAT_EQ(w.Object("Main Camera").transform().position().x, -14);
    w.StepSeconds(0.9);
    EXPECT_FALSE(car.enabled());
    w.StepSeconds(0.2);
    EXPECT_TRUE(car.enabled());
    // 5 s of driving, a fade and two 1 s waits, then the panel after the step list's second.
    w.StepSeconds(7.8);
    EXPECT_FALSE(w.Shown("Hand Print Lock"));
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Hand Print Lock"); }, 3));
    // The camera follows again once the panel is up, although the story is still waiting for the
    // player.
    EXPECT_FALSE(w.On<game::CameraController>("Main Camera").Disable);
    // The panel holds the story until its own control closes it.
    w.StepSeconds(3);
    EXPECT_FALSE(w.Shown("After Hand Print Dialogue Panel"));
    w.Tap("Hand Print Try");
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("After Hand Print Dialogue Panel"); }, 2));
    ASSERT_TRUE(w.ReadThrough(w.On<game::DialogueInteractionController>("After Hand Print Dialogue Panel")));
    // The arrival flag is set by the steps after the dialogue, so reading to the end of the talk
    // is not enough; the step list has to finish as well.
    EXPECT_TRUE(w.RunUntil([&] { return w.On<game::SequentialEventBuilder>("After Hand Print").finished; }, 5));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kArrivalFlag));
    EXPECT_TRUE(w.Shown("Rain Particles"));
}

TEST(MansionArrival, OnceArrivedOnlyTheParkedCarStandsAndNothingReplays) {
    MansionWorld w("Mansion Yard", {kArrivalFlag});
    w.Step(2);
    EXPECT_FALSE(w.Shown("Arriving Police Car"));
    EXPECT_TRUE(w.Shown("Parked Police Car"));
    EXPECT_FALSE(w.Shown("Right Mansion Door Intro"));
    EXPECT_TRUE(w.Shown("Rain Particles"));
    // The arrival brings up its hand print panel within about 12 seconds, so a replay would have
    // shown it by now.
    w.StepSeconds(12);
    EXPECT_FALSE(w.Shown("Hand Print Lock"));
    EXPECT_FALSE(w.data->isOnCanvas);
}

// Made as an aggregate from the world alone; the other members are then looked up by name in the
// order they stand, so w has to come first and the scene must already be loaded. The references
// stay valid for that one scene.
struct SwordDoor {
    MansionWorld& w;
    game::MansionDoorController& door = w.On<game::MansionDoorController>("Sword Door Controller");
    game::ObjectDrop& want = w.On<game::ObjectDrop>("Wheel Want");
    game::InteractionController& holder = w.On<game::InteractionController>("Wheel Holder");
    game::BaseItem* wheel = Item(w, "CartWheel");
    bool WayIn() { return w.Shown("Sword Door Way In"); }
    bool Want() { return w.Shown("Sword Door Want"); }
    bool WheelShown() { return w.Shown("Holder Wheel"); }
};

// Walks the door through a full round: an empty drop, the wheel dropped, a foreign pick-up, the
// wheel taken back, and the wheel taken once more. State that is saved changes on the call itself,
// while the swords follow after their camera shot.
TEST(SwordDoor, AWheelDroppedOpensTheSwordsAndEveryPickUpOfItClosesThem) {
    MansionWorld w("Mansion Yard", {kArrivalFlag});
    w.Step(2);
    SwordDoor s{w};
    EXPECT_FALSE(s.WayIn());
    EXPECT_FALSE(s.Want());
    EXPECT_FALSE(s.WheelShown());

    // A drop target that wants nothing: nothing happens.
    s.want.itemNeed = nullptr;
    s.door.DoAction();
    w.StepSeconds(3);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(s.door.swordsClosed);

    // Putting the wheel in the drop target's itemNeed stands in for the player's drop, because
    // that field is what DoAction looks at.
    s.want.itemNeed = s.wheel;
    s.door.DoAction();
    EXPECT_TRUE(w.Flag(kWheelFlag));
    EXPECT_TRUE(s.WheelShown());
    // The holder turns from a place to drop the wheel into an item to pick up. Its post action is
    // switched off with it, or taking the wheel would run the drop's action too.
    EXPECT_EQ(s.holder._InteractionType, InteractionType::Item);
    EXPECT_EQ(s.holder.item.get(), s.wheel);
    EXPECT_FALSE(s.holder.hasPostAction);
    // The quick inventory closes first (2 s), then the swords' camera for 1.5 s.
    w.StepSeconds(2.1);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Swords Cinematic Camera"));
    // 2.1 + 1.6 = 3.7 s, just past the 2 s for the inventory and the 1.5 s of the swords' camera.
    w.StepSeconds(1.6);
    EXPECT_FALSE(s.door.swordsClosed);
    EXPECT_TRUE(s.WayIn());
    EXPECT_TRUE(s.Want());
    EXPECT_FALSE(w.Shown("Swords Cinematic Camera"));
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.data->isOnCanvas);

    // Another item's pick-up is none of the door's business.
    game::GameEventManager::OnPickupItemSucceeded(Item(w, "MissingTile"));
    w.StepSeconds(3);
    EXPECT_TRUE(w.Flag(kWheelFlag));
    EXPECT_FALSE(s.door.swordsClosed);

    // Set by hand so that the check below can show the pick-up clearing it along with the wheel's
    // flag.
    w.data->steps[kSwordDoorFlag] = true;
    game::GameEventManager::OnPickupItemSucceeded(s.wheel);
    // No step has been taken since the event. The flags, the holder and the drop target are reset
    // at once, so leaving the yard during the cinematic cannot keep a wheel in both places.
    EXPECT_FALSE(w.Flag(kWheelFlag));
    EXPECT_FALSE(w.Flag(kSwordDoorFlag));
    EXPECT_FALSE(s.WheelShown());
    EXPECT_EQ(s.holder._InteractionType, InteractionType::Neutral);
    EXPECT_TRUE(s.holder.hasPostAction);
    EXPECT_FALSE(s.holder.isSatisfied);
    EXPECT_EQ(s.holder.item.get(), nullptr);
    EXPECT_EQ(s.want.itemNeed.get(), nullptr);
    EXPECT_TRUE(w.Shown("Wheel Want Marker"));
    // The closing takes less time than the opening, as no inventory wait of 2 s comes first: the
    // swords are shut within 2.6 s.
    w.StepSeconds(2.6);
    EXPECT_TRUE(s.door.swordsClosed);
    EXPECT_FALSE(s.WayIn());
    EXPECT_FALSE(s.Want());

    // Picked up again while closed: the closing cinematic still plays.
    game::GameEventManager::OnPickupItemSucceeded(s.wheel);
    // Splits the same 2.6 s in two, to catch the camera while it is shown: up by 1.1 s and done
    // 1.5 s later.
    w.StepSeconds(1.1);
    EXPECT_TRUE(w.Shown("Swords Cinematic Camera"));
    w.StepSeconds(1.5);
    EXPECT_TRUE(s.door.swordsClosed);
    EXPECT_FALSE(w.data->isOnCanvas);
}

TEST(SwordDoor, AReloadWithTheSwordsOpenShowsTheDoorTheWheelToPickUpAndTheWantOnlyWhileUnsatisfied) {
    for (bool satisfied : {false, true}) {
        SCOPED_TRACE(satisfied ? "door satisfied" : "door unsatisfied");
        MansionWorld w("Mansion Yard", {kArrivalFlag, kSwordDoorFlag, kWheelFlag});
        // Set before the first step, because the door decides while restoring whether to show the
        // want, and a later change would come too late for it.
        w.On<game::InteractionController>("Sword Door Way In").isSatisfied = satisfied;
        w.Step(2);
        SwordDoor s{w};
        EXPECT_TRUE(s.WayIn());
        EXPECT_EQ(s.Want(), !satisfied);
        EXPECT_TRUE(s.WheelShown());
        EXPECT_EQ(s.holder._InteractionType, InteractionType::Item);
        EXPECT_EQ(s.holder.item.get(), s.wheel);
        // The animator's parameter is checked as well as the objects, since the swords themselves
        // are drawn from it.
        EXPECT_TRUE(w.On<Animator>("Sword Door").GetBool("Opened"));
    }
}

// A listener dropped on disable and not added again on enable would leave the wheel's flag set
// after this pick-up.
TEST(SwordDoor, ADisableAndEnableKeepsItListeningToPickUps) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kSwordDoorFlag, kWheelFlag});
    w.Step(2);
    SwordDoor s{w};
    s.door.SetEnabled(false);
    s.door.SetEnabled(true);
    game::GameEventManager::OnPickupItemSucceeded(s.wheel);
    EXPECT_FALSE(w.Flag(kWheelFlag));
}

TEST(Gate, TheTileLaidInOpensTheGateForNineSecondsThenTakesTheTileAndOpensTheDoor) {
    MansionWorld w("Mansion Yard", {kArrivalFlag});
    w.Step(2);
    game::BaseItem* tile = Item(w, "MissingTile");
    // The inventory takes the item's own name, not the name of its resource, so the name is read
    // from the loaded item.
    w.data->AddItem(tile->itemName);
    auto& gate = w.On<game::EightPuzzleSlidingPostAction>("Gate Opens");
    auto& door = w.On<game::InteractionController>("Door Through The Gate");
    gate.DoAction();
    w.StepSeconds(1.1);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<game::CameraController>("Main Camera").Disable);
    EXPECT_TRUE(w.On<Animator>("Gate").GetBool("Open"));
    w.StepSeconds(8.8);
    EXPECT_FALSE(w.Flag(kGateFlag));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Flag(kGateFlag));
    EXPECT_FALSE(w.data->HasItem(*tile));
    EXPECT_TRUE(door.isSatisfied);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.On<game::CameraController>("Main Camera").Disable);
}

// The gate is restored straight into its open state within three frames, where playing the opening
// would still be under way.
TEST(Gate, ARestoreShowsTheWholePictureAndTheGateOpen) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kGateFlag});
    w.Step(3);
    EXPECT_TRUE(w.Shown("Picture Full"));
    EXPECT_FALSE(w.Shown("Picture Not Full"));
    EXPECT_EQ(w.State("Gate"), "Open");
}

// Two frames are enough for both checks: the flag is set when the fall starts, not when the closet
// has landed.
TEST(MetalCloset, FallsOnItsZoneAndMarksItsFlag) {
    MansionWorld w("Mansion Yard", {kArrivalFlag});
    w.Step(2);
    w.On<game::MetalClosetFallPostAction>("Metal Closet Falls").DoAction();
    w.Step(2);
    EXPECT_TRUE(w.Flag(kClosetFlag));
    EXPECT_EQ(w.State("Metal Closet"), "Falling");
}

// Checks three things in turn: a repeated start is ignored, the standing up is tied to one line
// and happens once, and both characters get their control back after the talk.
TEST(YardCry, DirozStandsUpAtLineSeventeenOnceAndBothAreGivenBackAfterTheTalk) {
    MansionWorld w("Mansion Yard", {kArrivalFlag, kYardCutsceneFlag});
    w.Step(2);
    auto& cry = w.On<game::MansionYardDirozCryCutscene>("Diroz Cries");
    auto* diroz = game::NPCFollowController::FindInScene();
    ASSERT_NE(diroz, nullptr);
    auto& body = *diroz->gameObject().GetComponent<Animator>();
    cry.DoAction();
    cry.DoAction();  // started already: no second copy
    auto& talk = w.On<game::DialogueInteractionController>("Yard Crying Dialogue Panel");
    ASSERT_TRUE(w.RunUntil([&] { return talk.gameObject().activeInHierarchy(); }, 10));
    EXPECT_EQ(body.CurrentState().name, "Diroz_Cry");
    EXPECT_FLOAT_EQ(diroz->transform().position().x, 7);
    // Her follow script is off during the scene; left on, it could walk her away from x 7.
    EXPECT_FALSE(diroz->enabled());
    ASSERT_TRUE(w.RunUntil(
        [&] {
            // Advances one line per check and stops exactly at the stand-up line. Without the
            // comparison it would read on past that line, and the equality below could be missed.
            if (talk.currentIndex < game::MansionYardDirozCryCutscene::kStandUpLine) talk.OnContinueDialogue();
            return talk.currentIndex == game::MansionYardDirozCryCutscene::kStandUpLine;
        },
        30));
    w.Step(2);
    EXPECT_EQ(body.CurrentState().name, "Diroz_Cry_endpart");
    // The line stays up: she is not made to stand a second time.
    body.Play("Diroz_Cry");
    w.Step(10);
    EXPECT_EQ(body.CurrentState().name, "Diroz_Cry");
    ASSERT_TRUE(w.ReadThrough(talk));
    // A second, a fade and a second more.
    w.StepSeconds(2.1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(diroz->enabled());
    EXPECT_TRUE(w.On<game::PlayerController>("Zedid").enabled());
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Shown("Crying Cutscene Camera"));
    EXPECT_TRUE(w.Flag(kCryFlag));
}

// The flag must be unset while the cinematic camera is up and set after it, so a cutscene broken
// off midway plays again. The second world starts with the flag and must not offer the cutscene at
// all.
TEST(YardCutscene, ShowsTheYardThenSavesAndGivesTheHudBack) {
    {
    MansionWorld w("Mansion Yard", {kArrivalFlag});
    w.Step(2);
    // Reached through the base class, as the test needs nothing from the script but DoAction.
    w.On<game::PostInteractionEventBase>("Yard Cutscene").DoAction();
    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Yard Cinematic Camera"); }, 8));
    EXPECT_FALSE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Flag(kYardCutsceneFlag));
    w.StepSeconds(4.1);
    EXPECT_TRUE(w.Flag(kYardCutsceneFlag));
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.data->isOnCanvas);
    }
    MansionWorld again("Mansion Yard", {kArrivalFlag, kYardCutsceneFlag});
    again.Step();
    EXPECT_FALSE(again.Shown("Yard Cutscene"));
}

}  // namespace
