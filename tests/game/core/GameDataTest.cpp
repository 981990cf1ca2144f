// The game state: its one instance per world, the item and document rules,
// and the authored resource.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Inventory.h"
#include "game/core/InventoryDocumentBuilder.h"
#include "tests/game/core/CoreTestState.h"
#include "tests/support/TestWorld.h"

namespace {

using game::GameData;
using testing_support::TestWorld;
using Ids = std::vector<std::string>;

TEST(GameDataInstance, FirstUseClearsTheCarriedOverFlagsAndLaterUsesClearNothing) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    // Set through the catalogue's pointer, because a call of GetInstance at this point would
    // already be the first use.
    catalogue.state->isOnCanvas = catalogue.state->cancelUIMechanics = catalogue.state->overrideRespawnPos = true;
    catalogue.state->hasCameraRespawnPoint = true;

    GameData* first = GameData::GetInstance();
    EXPECT_EQ(first, catalogue.state);
    EXPECT_FALSE(first->isOnCanvas);
    EXPECT_FALSE(first->cancelUIMechanics);
    EXPECT_FALSE(first->overrideRespawnPos);
    EXPECT_TRUE(first->hasCameraRespawnPoint);  // not one of the three

    // Set again to show that the clearing belongs to the first use: the second call returns the
    // same object and leaves the flags on.
    first->isOnCanvas = first->cancelUIMechanics = first->overrideRespawnPos = true;
    EXPECT_EQ(GameData::GetInstance(), first);
    EXPECT_TRUE(first->isOnCanvas);
    EXPECT_TRUE(first->cancelUIMechanics);
    EXPECT_TRUE(first->overrideRespawnPos);
}

TEST(GameDataInstance, AMissingResourceIsAnAuthoredDataError) {
    TestWorld world;  // the test fixtures hold no resources/GameData
    // The caller gets an exception and not a null pointer.
    EXPECT_THROW(GameData::GetInstance(), engine::AuthoredDataError);
}

TEST(GameDataInstance, TheAuthoredResourceLoadsWithItsSampleCatalogue) {
    TestWorld world(TestWorld::ShippedContent());
    GameData* data = GameData::GetInstance();
    EXPECT_EQ(data->CurrentSceneName, "Telecabin");
    EXPECT_EQ(data->steps.size(), 200u);
    EXPECT_EQ(data->statueCurrentPattern, (std::vector<int>{-1, -1, -1, -1}));
    ASSERT_FALSE(data->inventoryItems.empty());
    ASSERT_FALSE(data->inventoryDocuments.empty());
    ASSERT_EQ(data->characters.size(), 10u);
    EXPECT_NE(data->GetCharacterByName("زدید"), nullptr);
    EXPECT_EQ(data->GetCharacterByName("زدید")->fullNameEN, "Zedid");
    // One combinable pair, one upgrade chain, a counted item, a document with a drawn item.
    EXPECT_TRUE(data->CanCombine("باتری", "چراغ قوه خالی"));
    // Follows the chain two upgrades up from the item.
    EXPECT_EQ(data->GetItemById("طناب")->upgradedItem->upgradedItem->itemName, "نردبان طنابی");
    EXPECT_EQ(data->GetItemById("کبریت")->multipleUse, 3);
    EXPECT_EQ(data->GetDocumentById("دفترچه")->insideDocument->itemName, "عکس");
    EXPECT_EQ(data->GetDocumentById("دفترچه")->type, game::ItemType::Docs);
}

// The rules of the held-item operations, each from a fresh state.
TEST(GameDataItems, RulesTable) {
    // act is a plain function pointer, so the lambdas in the table cannot capture: they reach the
    // state and the catalogue through their arguments.
    struct Case {
        const char* what;
        Ids items, docs;                    // held before
        void (*act)(GameData&, core_test::Catalogue&);
        Ids itemsAfter, docsAfter;
    };
    // Two rows are easy to misread. An unknown name given to AddItem is not refused but lands in
    // the documents. Combine with a given result does not ask whether the pair fits: Hook and Rope
    // are both used up although CanCombine refuses them, and a second Lamp is appended, where
    // AddItem would have skipped a held one.
    const Case cases[] = {
        {"AddItem appends a catalogue item", {"Key"}, {}, [](GameData& d, auto&) { d.AddItem("Hook"); },
         {"Key", "Hook"}, {}},
        {"AddItem of a held id adds nothing", {"Key"}, {}, [](GameData& d, auto&) { d.AddItem("Key"); }, {"Key"}, {}},
        {"AddItem of an unknown name goes to the documents", {}, {"Letter"},
         [](GameData& d, auto&) { d.AddItem("NoSuchThing"); }, {}, {"Letter", "NoSuchThing"}},
        {"AddItem of a held document adds nothing", {}, {"Letter"}, [](GameData& d, auto&) { d.AddItem("Letter"); },
         {}, {"Letter"}},
        {"RemoveItem by name removes the first occurrence", {"Key", "Hook", "Key"}, {},
         [](GameData& d, auto&) { d.RemoveItem("Key"); }, {"Hook", "Key"}, {}},
        {"RemoveItem by name of a non-catalogue id looks in the documents", {}, {"Letter", "Note"},
         [](GameData& d, auto&) { d.RemoveItem("Note"); }, {}, {"Letter"}},
        {"RemoveItem of an id not held changes nothing", {"Key"}, {"Letter"},
         [](GameData& d, auto&) { d.RemoveItem("Hook"); }, {"Key"}, {"Letter"}},
        {"RemoveItem by entry decides by numeric id", {"Key"}, {"Key"},
         [](GameData& d, auto&) {
             // The number 555 belongs to no catalogue item, so the entry counts as a document and
             // "Key" leaves docIds. Going by the name would have taken the item "Key" instead.
             game::InventoryDocument stranger;  // a document named like an item, numeric id of no item
             stranger.itemName = "Key";
             stranger.itemId = 555;
             d.RemoveItem(stranger);
         },
         {"Key"}, {}},
        {"RemoveItem by entry of a catalogue item", {"Key", "Hook"}, {},
         [](GameData& d, auto& c) { d.RemoveItem(*c.Item("Hook")); }, {"Key"}, {}},
        {"Combine of a two-way pair swaps both for the result", {"Key", "Battery", "EmptyLamp"}, {},
         [](GameData& d, auto&) { EXPECT_EQ(d.Combine("Battery", "EmptyLamp")->itemName, "Lamp"); }, {"Key", "Lamp"},
         {}},
        {"Combine of a one-way pair changes nothing", {"Hook", "Rope"}, {},
         [](GameData& d, auto&) {
             // Rope does not list Hook, so the pair fails in either order. Combine then returns
             // null and takes nothing away.
             EXPECT_FALSE(d.CanCombine("Hook", "Rope"));
             EXPECT_FALSE(d.CanCombine("Rope", "Hook"));
             EXPECT_EQ(d.Combine("Hook", "Rope"), nullptr);
         },
         {"Hook", "Rope"}, {}},
        {"Combine with a given result appends it without a duplicate test", {"Lamp", "Hook", "Rope"}, {},
         [](GameData& d, auto&) { d.Combine("Hook", "Rope", "Lamp"); }, {"Lamp", "Lamp"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world and catalogue for each row, so that items held or changed in one row cannot
        // reach the next. The held lists are written directly, which allows duplicates that
        // AddItem would skip.
        TestWorld world;
        core_test::Catalogue catalogue(world.world());
        GameData& d = *GameData::GetInstance();
        d.itemIds = c.items;
        d.docIds = c.docs;
        c.act(d, catalogue);
        EXPECT_EQ(d.itemIds, c.itemsAfter);
        EXPECT_EQ(d.docIds, c.docsAfter);
    }
}

TEST(GameDataItems, LookUpsPassOverUnknownIdsAndMatchCombinationsByNumericId) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    d.itemIds = {"Key", "Removed-From-Catalogue", "Hook"};
    const std::vector<game::InventoryItem*> held = d.GetItemsInInventory();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0], catalogue.Item("Key"));
    // An id without a catalogue entry gives null instead of being dropped, so positions in the
    // result match those in itemIds. Callers have to expect null entries.
    EXPECT_EQ(held[1], nullptr);  // keeps its place
    EXPECT_EQ(held[2], catalogue.Item("Hook"));
    EXPECT_TRUE(d.HasItem("Hook"));
    // Holding the id is not enough: it must also be in the catalogue.
    EXPECT_FALSE(d.HasItem("Removed-From-Catalogue"));

    // Spare shares Battery's numeric id, so it combines as Battery does.
    game::InventoryItem* spare = nullptr;
    for (const auto& item : d.inventoryItems)
        if (item->itemName == "Spare") spare = item.get();
    ASSERT_NE(spare, nullptr);
    // EmptyLamp lists Battery, not Spare. The match succeeds because both have the number 3.
    EXPECT_EQ(catalogue.Item("EmptyLamp")->CombineWith(spare), catalogue.Item("Lamp"));
    // Hook has a combination in its own list. Rope is merely named in Hook's, and that does not
    // count.
    EXPECT_TRUE(d.IsUsedForCombine(*catalogue.Item("Hook")));
    EXPECT_FALSE(d.IsUsedForCombine(*catalogue.Item("Rope")));
    EXPECT_FALSE(d.CanCombine("Battery", "NoSuchThing"));

    // IsFullyUsed needs a non-empty list of flags, all set.
    game::InventoryItem* key = catalogue.Item("Key");
    EXPECT_FALSE(key->IsFullyUsed());
    // One flag that can never be set is enough to keep the item from being fully used, even with
    // step 3 saved.
    key->multipleStepIndex = {3, 250};
    d.SaveStepIndex(3);
    EXPECT_FALSE(key->IsFullyUsed());  // 250 is past the flags: never set
    key->multipleStepIndex = {3};
    EXPECT_TRUE(key->IsFullyUsed());
    d.SetStepIndexToFalse(3);
    EXPECT_FALSE(key->IsFullyUsed());
    // -1 and 200 lie just outside the 200 flags, whose indices run from 0 to 199.
    d.SaveStepIndex(-1);   // logged, ignored
    d.SaveStepIndex(200);  // logged, ignored
    EXPECT_TRUE(world.SawLog("step index 200"));
}

TEST(InventoryUse, CountedItemsLeaveOnTheirLastUse) {
    TestWorld world;
    core_test::Catalogue catalogue(world.world());
    GameData& d = *GameData::GetInstance();
    game::Inventory* inventory = world->CreateGameObject("Inventory")->AddComponent<game::Inventory>();
    // The component finds the game state by itself once it is added; the test does not assign it.
    EXPECT_EQ(inventory->gameData.get(), &d);
    d.itemIds = {"Matches", "Lantern", "Key"};

    inventory->UseItem("Matches");
    inventory->UseItem("Matches");
    // Two uses take the count from 3 to 1 and the item stays. The third use, made at count 1,
    // removes it.
    EXPECT_EQ(d.itemIds, (Ids{"Matches", "Lantern", "Key"}));
    EXPECT_EQ(catalogue.Item("Matches")->multipleUse, 1);
    inventory->UseItem("Matches");
    EXPECT_EQ(d.itemIds, (Ids{"Lantern", "Key"}));

    // The same rule of a single use applies to both items, but nonRemovable keeps Lantern in the
    // list while Key leaves.
    inventory->UseItem("Lantern");  // single use, non-removable
    inventory->UseItem("Key");      // single use
    EXPECT_EQ(d.itemIds, (Ids{"Lantern"}));

    inventory->UseItem("NoSuchThing");
    // An unknown name is reported and leaves the held items alone.
    EXPECT_TRUE(world.SawLog("UseItem: no catalogue item \"NoSuchThing\""));
    EXPECT_EQ(d.itemIds, (Ids{"Lantern"}));

    EXPECT_FALSE(inventory->CanCombineItems("", "Battery"));
    d.itemIds = {"Battery", "EmptyLamp"};
    EXPECT_TRUE(inventory->CanCombineItems("Battery", "EmptyLamp"));
    // The result is returned and also takes the place of the two parts in itemIds.
    EXPECT_EQ(inventory->CombineItems("Battery", "EmptyLamp"), catalogue.Item("Lamp"));
    EXPECT_EQ(d.itemIds, (Ids{"Lamp"}));
}

// The remaining uses are not saved: the next start of the game loads the
// catalogue again with its authored count.
TEST(InventoryUse, TheNextStartHasTheAuthoredCountAgain) {
    // Two passes with the same expectation. The first lowers the count to 2 in its own world, so
    // the second would see 2 if the change outlived that world.
    for (int expected : {3, 3}) {
        TestWorld world(TestWorld::ShippedContent());
        GameData& d = *GameData::GetInstance();
        game::Inventory* inventory = world->CreateGameObject("Inventory")->AddComponent<game::Inventory>();
        d.AddItem("کبریت");
        // Has to be read before UseItem, which changes the count on the catalogue entry itself.
        EXPECT_EQ(d.GetItemById("کبریت")->multipleUse, expected);
        inventory->UseItem("کبریت");
        EXPECT_EQ(d.GetItemById("کبریت")->multipleUse, expected - 1);
        EXPECT_TRUE(d.HasItem("کبریت"));
    }
}

// The authoring aid splits at "*"; after a "*" the name is on the next line.
TEST(InventoryDocumentBuilder, SplitsTheTextIntoNumberedDocuments) {
    TestWorld world;
    auto* builder = world->CreateGameObject("Builder")->AddComponent<game::InventoryDocumentBuilder>();
    // The first line of a part is the name and the rest is its text. The line break right after
    // "*" belongs to neither, so the second part starts with its name on the next line.
    builder->documentsText = "نامه\nخط یک\nخط دو*\nعکس\nپشت عکس";
    builder->lastId = 40;
    builder->path = "docs";
    const auto made = builder->MakeDocuments();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].document->itemName, "نامه");
    // Each text line ends in a newline, including the last one before the "*", where the source
    // has none.
    EXPECT_EQ(made[0].document->itemInfo, "خط یک\nخط دو\n");
    // Numbering goes on after lastId: 40 gives 41 and 42, and the number is also part of the file
    // name.
    EXPECT_EQ(made[0].document->itemId, 41);
    EXPECT_EQ(made[1].document->itemName, "عکس");
    EXPECT_EQ(made[1].document->itemInfo, "پشت عکس\n");
    EXPECT_EQ(made[1].document->itemId, 42);
    EXPECT_EQ(made[1].document->type, game::ItemType::Docs);
    EXPECT_EQ(made[1].file, std::filesystem::path("docs") / "document 42.asset");
}

}  // namespace
