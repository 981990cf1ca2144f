// The inventory samples as shipped: the hero's taps on the pick-ups reach
// the shared HUD's inventory, and the cellar door takes its key through its
// own interaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/ObjectDrop.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/HeroTestWorld.h"
#include "tests/game/player/InventoryTestWorld.h"

using engine::GameObject;

namespace {

using inventory_test::kBattery;
using inventory_test::kCellarKey;

// The shipped catalogue and game state, with nothing held.
struct Samples : testing_support::TestWorld {
    Samples() : TestWorld(inventory_test::InventoryOptions(1.0 / 60.0)), data(game::GameData::GetInstance()) {
        data->itemIds.clear();
        data->docIds.clear();
        LoadScene("Inventory Samples");
        StepSeconds(2);  // the scene fader's fade-in gives the taps back
    }
    game::GameData* data;
    game::InventoryController& Screen() { return *engine::FindFirst<game::InventoryController>(); }
    static bool Active(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o && o->activeSelf();
    }
    void PutHeroAt(float x) { hero_test::PutHeroAt(*this, x); }
};

}  // namespace

// One HUD serves the scene: the one its start creates.
TEST(InventorySamples, TheTapOnAPickUpOffersItAndTheConfirmTakesItAndHidesIt) {
    Samples w;
    EXPECT_EQ(engine::FindAll<game::InventoryController>().size(), 1u);
    GameObject* battery = GameObject::Find("Battery");
    ASSERT_NE(battery, nullptr);
    w.Tap("Battery");
    game::InventoryController& screen = w.Screen();
    ASSERT_TRUE(screen.PickUpPopUp->activeSelf());
    ASSERT_NE(screen._baseItem.get(), nullptr);
    EXPECT_EQ(screen._baseItem->itemName, kBattery);
    EXPECT_EQ(screen.itemPickUpInteraction.get(), battery->GetComponent<game::InteractionController>());
    EXPECT_TRUE(battery->activeSelf()) << "still there while the pop-up asks";

    w.Tap("PickUp Confirm");
    EXPECT_TRUE(w.data->HasItem(kBattery));
    EXPECT_FALSE(battery->activeSelf());
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}

// Far from the door the key does nothing; at the door it meets the door's
// condition, runs its script once and is used up.
TEST(InventorySamples, TheCellarDoorTakesTheKeyThroughItsInteraction) {
    Samples w;
    w.data->AddItem(kCellarKey);
    w.Screen().RefreshInventory();
    auto* door = GameObject::Find("Cellar Door")->GetComponent<game::InteractionController>();
    auto* want = engine::FindFirst<game::ObjectDrop>();
    ASSERT_NE(want, nullptr);
    ASSERT_EQ(want->WantInteraction.get(), door);

    auto dropTheKey = [&] {
        w.Screen().DragItemName = kCellarKey;
        want->MouseEntered();
        w.input().FeedPointerDown({5, 5});
        w.Step();
        w.input().FeedPointerUp({5, 5});
        w.Step();
    };
    dropTheKey();
    EXPECT_FALSE(w.data->steps[186]);
    EXPECT_TRUE(w.data->HasItem(kCellarKey));

    w.PutHeroAt(2);
    ASSERT_TRUE(door->InTrigger);
    dropTheKey();
    EXPECT_TRUE(w.data->steps[186]);
    EXPECT_TRUE(door->isSatisfied);
    EXPECT_FALSE(w.data->HasItem(kCellarKey));
    EXPECT_TRUE(Samples::Active("Cellar Open Hint"));
    EXPECT_FALSE(door->hasPostAction) << "its script runs once";
    EXPECT_FALSE(want->gameObject().activeSelf());
    EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
}
