// The police car ends Diroz's chapter and saves the next one's start.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/player/InventoryController.h"
#include "game/story/common/FindInventory.h"
#include "game/story/diroz/PoliceCarKeyPostAction.h"
#include "tests/game/story/diroz/DirozTestWorld.h"

using namespace diroz_test;
using State = game::InventoryController::InventoryState;

namespace {

// Starts the road with RespawnPoint 0 and FaceRight false, the opposite of the 2 and true the
// cutscene must write, and with three things held, so the checks on the next chapter's start
// cannot pass on values that were there already.
struct Road : DirozWorld {
    Road()
        : DirozWorld("Diroz Road", 1.0 / 60, [](game::GameData& d) {
              d.steps[kSoldierFlag] = true;
              d.AddItem("سوییچ ماشین پلیس");
              d.AddItem("کبریت");
              d.AddItem("نامه");
              d.RespawnPoint = 0;
              d.FaceRight = false;
          }) {
        StepSeconds(1.5);
        car = &On<game::PoliceCarKeyPostAction>("Police Car Script");
        inventory = game::FindInventory();
    }
    game::PoliceCarKeyPostAction* car = nullptr;
    game::InventoryController* inventory = nullptr;
};

TEST(DirozPoliceCar, TheQuickInventoryIsClosedOnlyWhenItIsOpen) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        // A new world for each pass, since DoAction changes the inventory and the canvas state
        // that the next pass starts from.
        Road w;
        ASSERT_NE(w.inventory, nullptr);
        if (open) w.inventory->ToggleQuickInventory();
        // Pins the starting state: Exit when nothing was toggled, anything but Exit after the
        // toggle. Otherwise the open case could pass without ever having been open.
        ASSERT_EQ(w.inventory->inventoryState != State::Exit, open);
        w.car->DoAction();
        EXPECT_EQ(w.inventory->inventoryState, State::Exit);
        EXPECT_TRUE(w.data->isOnCanvas);
    }
}

TEST(DirozPoliceCar, TheCutsceneTalksDrivesOffAndSavesTheNextChaptersStartWithNothingHeld) {
    Road w;
    // A document must be held at the start, or the empty docIds at the end would prove nothing.
    ASSERT_FALSE(w.data->docIds.empty());
    w.car->DoAction();
    w.StepSeconds(0.6);
    EXPECT_FALSE(w.Shown("Police Car"));
    EXPECT_FALSE(w.diroz->gameObject().activeSelf());
    w.StepSeconds(1.5);
    EXPECT_FALSE(w.Shown("Main Camera"));
    EXPECT_TRUE(w.Shown("Police Car Cutscene"));

    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Police Car Dialogue Panel"); }, 5)) << "the clip's event opens the talk";
    ASSERT_TRUE(w.FinishDialogue("Police Car Dialogue Panel"));
    auto& film = w.On<engine::Animator>("Police Car Cutscene");
    // Part3 is still off when the talk ends and comes on within the next 0.55 s, so a delay
    // separates the last line from the drive.
    EXPECT_FALSE(film.GetBool("Part3"));
    w.StepSeconds(0.55);
    EXPECT_TRUE(film.GetBool("Part3"));

    ASSERT_TRUE(w.RunUntil([&] { return w.data->CurrentSceneName == "Mansion Yard"; }, 10));
    EXPECT_TRUE(w.data->FaceRight);
    EXPECT_EQ(w.data->RespawnPoint, 2);
    EXPECT_TRUE(w.Flag(24));
    EXPECT_TRUE(w.Flag(kPoliceCarFlag));
    EXPECT_TRUE(w.data->itemIds.empty());
    EXPECT_TRUE(w.data->docIds.empty());
    w.Step();
    EXPECT_EQ(engine::GameObject::Find("CommonCanvas(Clone)"), nullptr);
    const game::GameDataBinary saved = DirozWorld::Saved();
    EXPECT_EQ(saved.CurrentSceneName, "Mansion Yard");
    EXPECT_EQ(saved.RespawnPoint, 2);
    EXPECT_TRUE(saved.InventoryItemIds.empty());
    EXPECT_TRUE(saved.steps[24]);
    // The data and the save name the next scene while the road is still the active one: the save
    // is written before the load happens.
    EXPECT_EQ(w.ActiveScene(), "Diroz Road");
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Mansion Yard"; }, 1.1));
    EXPECT_EQ(std::count(w.loads().begin(), w.loads().end(), "Mansion Yard"), 1);
}

}  // namespace
