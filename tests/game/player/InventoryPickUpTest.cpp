// The pick-up pop-up, its confirmation and cancel, rewards, and the held
// ids a save takes.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameDataBinary.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveAndLoadSystem.h"
#include "tests/game/player/InventoryTestWorld.h"

using namespace engine;
using namespace game;
using inventory_test::InventoryWorld;
using namespace inventory_test;

namespace {

// Follows an item from its offer to the player's choice and on to the state left behind. Opening
// the pop-up stores the item and any interaction or scene object linked to it; confirming then
// adds the item, refuses it for lack of room or only reports it, and a result panel may stay up
// for one second. The modal flag isOnCanvas is shared by these steps, so many tests raise it first
// to see who clears it. Two one-shot settings, for the result text and for keeping the modal
// state, act on one offer and then return to their defaults. The last tests check how held ids
// fill the slots after a load or when some are unknown.
bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A row names only what differs from the defaults. The expected values default to nothing
// happening: no text, nothing held, no success, no modal state and the riddle object still
// visible.
struct ConfirmCase {
    const char* name;
    std::string item;
    bool full = false;       // as many held items as frames
    bool noRoom = false;     // capacity 0
    bool showText = true;
    bool keepModal = false;  // PickUpItemCancelKeepUIDisabled
    bool flagOnPickUp = true;
    // Expected:
    const char* text = nullptr;  // the result panel's text, null when it stays hidden
    // False both for a refused item and for a keep-out item, which is confirmed but goes into
    // neither list.
    bool held = false;
    int successes = 0;
    bool modalAfterOneSecond = false;
    // Tells whether the scene object passed along with the offer is inactive after the confirm.
    bool riddleObjectHidden = false;
};

TEST(InventoryPickUp, ConfirmTable) {
    const char* added = InventoryController::kAddedToBackpackText;
    const char* addedDoc = InventoryController::kAddedToDocumentsText;
    const char* full = InventoryController::kBackpackFullText;
    // Room limits only items: documents are added with a full backpack and even with capacity 0.
    // The test for room is also skipped when no result text is asked for, so a battery then goes
    // into a full backpack. The coin is the keep-out item: it is not held and shows no text. A
    // plain confirm of it raises success and leaves the riddle object visible, while with the
    // modal state kept it is the reverse, no success and the object hidden.
    const ConfirmCase cases[] = {
        {.name = "item with room", .item = kBattery, .text = added, .held = true, .successes = 1, .riddleObjectHidden = true},
        {.name = "document with room", .item = kLetter, .text = addedDoc, .held = true, .successes = 1, .riddleObjectHidden = true},
        {.name = "item, backpack full", .item = kBattery, .full = true, .text = full},
        {.name = "document, backpack full", .item = kLetter, .full = true, .text = addedDoc, .held = true, .successes = 1,
         .riddleObjectHidden = true},
        {.name = "item, no frames", .item = kBattery, .noRoom = true, .text = full},
        {.name = "document, no frames", .item = kLetter, .noRoom = true, .text = addedDoc, .held = true, .successes = 1,
         .riddleObjectHidden = true},
        {.name = "item without text skips the room test", .item = kBattery, .full = true, .showText = false,
         .held = true, .successes = 1, .riddleObjectHidden = true},
        {.name = "item without text", .item = kBattery, .showText = false, .held = true, .successes = 1,
         .riddleObjectHidden = true},
        {.name = "item keeping the modal state", .item = kBattery, .keepModal = true, .text = added, .held = true,
         .successes = 1, .modalAfterOneSecond = true, .riddleObjectHidden = true},
        {.name = "full backpack keeping the modal state", .item = kBattery, .full = true, .keepModal = true,
         .text = full, .modalAfterOneSecond = true},
        {.name = "keep-out item", .item = kCoin, .successes = 1},
        {.name = "keep-out item without its flag", .item = kCoin, .flagOnPickUp = false, .successes = 1},
        {.name = "keep-out item keeping the modal state", .item = kCoin, .keepModal = true,
         .modalAfterOneSecond = true, .riddleObjectHidden = true},
        {.name = "keep-out item, backpack full", .item = kCoin, .full = true, .successes = 1},
    };
    for (const ConfirmCase& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryWorld w;
        InventoryController& screen = w.Screen();
        // The full rows depend on this: holding kFullRow fills the backpack exactly only while the
        // capacity equals its size.
        ASSERT_EQ(screen.inventoryCapacity, static_cast<int>(kFullRow.size()));
        if (c.full) w.Hold(kFullRow);
        if (c.noRoom) screen.inventoryCapacity = 0;
        BaseItem* item = w.Item(c.item);
        ASSERT_NE(item, nullptr);
        // Written for every row, so the outcome does not rest on the catalogue's own value. It is
        // true only for the coin with flagOnPickUp set.
        item->saveStepIndexOnPickUp = c.item == kCoin && c.flagOnPickUp;
        int successes = 0;
        GameEventManager::OnPickUpItemSucceededEvent().Subscribe([&](BaseItem*) { ++successes; });
        GameObject* riddle = GameObject::Create("Riddle");

        // Raised before the offer so that a false isOnCanvas at the end means something cleared
        // it, not that it was never set.
        GameEventManager::OnIsOnCanvas();
        screen.PickUpItemPopUp(item, riddle);
        // Both one-shots are set after the pop-up opens and before the confirm that uses them.
        screen.showPickUpItemText = c.showText;
        screen.PickUpItemCancelKeepUIDisabled = c.keepModal;
        ASSERT_TRUE(w.Shown(screen.PickUpPopUp));
        w.Tap("PickUp Confirm");

        EXPECT_FALSE(w.Shown(screen.PickUpPopUp));
        EXPECT_EQ(w.Shown(screen.PanelTextPopup), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(w.ResultText(), c.text);
        }
        if (c.text && c.held) {
            const bool document = item->type == ItemType::Docs;
            // Exactly one of the two destination images is on, chosen by the item's type. A
            // refused item is left out of this check, as it has no destination.
            EXPECT_EQ(screen.documentImage->gameObject().activeSelf(), document);
            EXPECT_EQ(screen.inventoryImage->gameObject().activeSelf(), !document);
            EXPECT_EQ(screen.itemImage->sprite, item->itemIcon);
        }
        // Items and documents are kept in separate id lists, so both are searched.
        const bool held = Holds(w.data->itemIds, c.item) || Holds(w.data->docIds, c.item);
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(successes, c.successes);
        EXPECT_EQ(riddle->activeSelf(), !c.riddleObjectHidden);
        if (c.item == kCoin) {
            // The step flag must follow saveStepIndexOnPickUp even though the coin itself is not
            // stored.
            EXPECT_EQ(w.data->steps[184], c.flagOnPickUp);
        }
        // Back to true at once, also in the rows that turned it off, so the next offer shows its
        // text again.
        EXPECT_TRUE(screen.showPickUpItemText);

        w.StepSeconds(1.05);
        EXPECT_FALSE(w.Shown(screen.PanelTextPopup));
        // A refusal ends the modal state like a success does. For example, the full backpack gives
        // false here, and true only when the row keeps the modal state.
        EXPECT_EQ(w.data->isOnCanvas, c.modalAfterOneSecond);
        EXPECT_FALSE(screen.PickUpItemCancelKeepUIDisabled);
    }
}

TEST(InventoryPickUp, TheResultTextStaysOneSecondAtEveryFrameRateAndAfterAHitch) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        for (bool hitch : {false, true}) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << (hitch ? " with a hitch" : ""));
            InventoryWorld w(false, frame);
            InventoryController& screen = w.Screen();
            GameEventManager::OnIsOnCanvas();
            screen.PickUpItemPopUp(AssetRef<BaseItem>(w.Item(kBattery)));
            screen.PickUpItem();
            // One long frame covers 0.3 s of the result's second, and the wait that follows is
            // shortened by the same amount.
            if (hitch) w.world().Step(0.3);  // below the engine's frame-time clamp
            // Both paths stop one frame short of 0.95 s. At 1/20 that is 0.90 s without a hitch,
            // or 0.3 + 0.60 with one, and the panel must still be up. A timer that counted frames
            // would end at different moments for the three rates.
            w.StepSeconds(hitch ? 0.65 - frame : 0.95 - frame);
            EXPECT_TRUE(w.Shown(screen.PanelTextPopup));
            EXPECT_TRUE(w.data->isOnCanvas);
            // This brings the total to one second plus one frame, 1.05 s at 1/20, by which time
            // the panel and the modal state must both be gone.
            w.StepSeconds(0.05 + 2 * frame);
            EXPECT_FALSE(w.Shown(screen.PanelTextPopup));
            EXPECT_FALSE(w.data->isOnCanvas);
        }
    }
}

TEST(InventoryPickUp, ASuccessListenerSeesTheItemNotYetHeld) {
    InventoryWorld w;
    for (const std::string& name : {kBattery, kLetter}) {
        SCOPED_TRACE(name);
        // Starts as true so that a listener that is never called fails the check below.
        bool heldWhenTold = true;
        BaseItem* item = w.Item(name);
        auto token = GameEventManager::OnPickUpItemSucceededEvent().Subscribe(
            [&](BaseItem* given) { heldWhenTold = given == item && (w.data->HasItem(*item) || w.data->HasDocument(*item)); });
        w.Screen().PickUpItemPopUp(AssetRef<BaseItem>(item));
        w.Screen().PickUpItem();
        EXPECT_FALSE(heldWhenTold);
        EXPECT_TRUE(w.data->HasItem(*item) || w.data->HasDocument(*item));
        // The world outlives the loop pass, but the listener holds references to this pass's
        // variables. Left subscribed, it would run on the second item with those references
        // dangling.
        GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(token);
    }
}

TEST(InventoryPickUp, PopUpForms) {
    InventoryWorld w;
    InventoryController& screen = w.Screen();
    BaseItem* battery = w.Item(kBattery);
    BaseItem* letter = w.Item(kLetter);

    // The bus's form: shows the item, and is ignored while the pop-up is up.
    screen.tempIsOffCanvasAfterPickUp = true;
    // The off-canvas setting was made true beforehand, so finding it false afterwards shows that
    // this form resets it.
    GameEventManager::OnPickupItem(battery);
    EXPECT_TRUE(w.Shown(screen.PickUpPopUp));
    EXPECT_EQ(screen._baseItem.get(), battery);
    EXPECT_EQ(screen.PopUpTitle->text, kBattery);
    EXPECT_EQ(screen.PopUpimage->sprite, battery->itemIcon);
    EXPECT_FALSE(screen.tempIsOffCanvasAfterPickUp);
    // Set again as a marker: if it is still true after the second event, the guarded call changed
    // nothing, not even its settings.
    screen.tempIsOffCanvasAfterPickUp = true;
    GameEventManager::OnPickupItem(letter);
    EXPECT_EQ(screen._baseItem.get(), battery);
    EXPECT_EQ(screen.PopUpTitle->text, kBattery);
    EXPECT_TRUE(screen.tempIsOffCanvasAfterPickUp);

    // The three-argument form has no guard and takes the interaction's cancel rule.
    GameObject* host = GameObject::Create("Interaction");
    auto* interaction = host->AddComponent<InteractionController>();
    for (bool cancelEvent : {false, true}) {
        interaction->hasPickUpPopUpCancelEvent = cancelEvent;
        // The pop-up is still up from the battery, yet the letter replaces it. The off-canvas
        // setting becomes the opposite of the interaction's cancel event. The last pass leaves the
        // letter and its link in place for the cancel checks.
        screen.PickUpItemPopUp(letter, interaction, nullptr);
        EXPECT_EQ(screen._baseItem.get(), letter);
        EXPECT_EQ(screen.interaction.get(), interaction);
        EXPECT_EQ(screen.tempIsOffCanvasAfterPickUp, !cancelEvent);
    }

    // Cancel with a link: the modal state goes only with the cancel event, and the link stays.
    for (bool cancelEvent : {false, true}) {
        SCOPED_TRACE(cancelEvent);
        // Changed after the pop-up has opened, and to the opposite of its value at opening in both
        // passes. The expected modal state follows the new value, so the cancel has to read the
        // interaction when it is tapped.
        interaction->hasPickUpPopUpCancelEvent = cancelEvent;
        GameEventManager::OnIsOnCanvas();
        w.Tap("PickUp Cancel");
        EXPECT_FALSE(w.Shown(screen.PickUpPopUp));
        EXPECT_EQ(w.data->isOnCanvas, !cancelEvent);
        EXPECT_EQ(screen.interaction.get(), interaction);
        // Opens the pop-up again, for the next pass to cancel and, after the last one, for the
        // confirm below.
        screen.PickUpItemPopUp(letter, interaction, nullptr);
    }
    // A completed pick-up forgets the link.
    screen.PickUpItem();
    EXPECT_EQ(screen.interaction.get(), nullptr);

    // Cancel without a link: leaves the modal state, or consumes the keep-modal one-shot.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        GameEventManager::OnIsOnCanvas();
        // The on-canvas form turns the keep-modal setting on by itself, while the plain form
        // leaves it off. The cancel then keeps or clears the modal state accordingly and resets
        // the setting.
        if (keep) screen.PickUpItemOnCanvasSimple(battery, nullptr);
        else screen.PickUpItemPopUp(battery, nullptr);
        EXPECT_EQ(screen.PickUpItemCancelKeepUIDisabled, keep);
        screen.PickUpItemCancel();
        EXPECT_EQ(w.data->isOnCanvas, keep);
        EXPECT_FALSE(screen.PickUpItemCancelKeepUIDisabled);
    }
}

TEST(InventoryPickUp, ARiddleInteractionIsToldWhenItsItemIsTaken) {
    for (InteractionType kind : {InteractionType::Riddle, InteractionType::Popup}) {
        SCOPED_TRACE(static_cast<int>(kind));
        InventoryWorld w;
        auto* interaction = GameObject::Create("Riddle")->AddComponent<InteractionController>();
        interaction->_InteractionType = kind;
        interaction->stepIndexRiddle = 185;
        // Cleared beforehand, so a true value later can only come from the pick-up.
        w.data->steps[185] = false;
        w.Step();
        w.Screen().PickUpItemPopUp(w.Item(kBattery), interaction, nullptr);
        w.Screen().PickUpItem();
        // Only the riddle kind is told. The popup kind is linked in the same way and has the same
        // step index, yet its done flag and the step must stay false.
        const bool told = kind == InteractionType::Riddle;
        EXPECT_EQ(interaction->isRiddleDone, told);
        EXPECT_EQ(w.data->steps[185], told);
    }
}

// A tappable item hands its item to the screen: the pop-up opens with it,
// the interaction is remembered, and its two one-shot settings reach the
// screen (no pop-up info: no result text; offered from a screen: a cancel
// keeps the modal state).
TEST(InventoryPickUp, AnItemInteractionHandsItsItemOver) {
    struct Case {
        const char* name;
        bool popUpInfo;
        bool fromAScreen;
        bool heldAfter;
        bool resultShown;
        bool modalAfter;
    };
    // The modal state is read right after the tap, without waiting. In the first row it is still
    // on because the result panel is up for its second. In the second row there is no result to
    // wait for, so it ends at once. In the third the cancel keeps it for the screen underneath.
    const Case cases[] = {
        {"tapped, with pop-up info, confirmed", true, false, true, true, true},
        {"tapped, without pop-up info, confirmed", false, false, true, false, false},
        {"offered from a screen, cancelled", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryWorld w;
        auto* battery = GameObject::Create("Battery")->AddComponent<InteractionController>();
        battery->_InteractionType = InteractionType::Item;
        battery->item = w.Item(kBattery);
        battery->hasItemPickUpPopUpInfo = c.popUpInfo;
        w.Step();
        // Set by hand, so no hero has to walk into the zone and no physics has to run.
        battery->InTrigger = true;
        if (c.fromAScreen) battery->PickUpItemOnCanvas();
        else battery->Interact();

        InventoryController& screen = w.Screen();
        ASSERT_TRUE(w.Shown(screen.PickUpPopUp));
        EXPECT_EQ(screen._baseItem.get(), w.Item(kBattery));
        // An item interaction is remembered in this field, apart from the interaction link that
        // the three-argument form fills.
        EXPECT_EQ(screen.itemPickUpInteraction.get(), battery);
        EXPECT_EQ(screen.showPickUpItemText, c.popUpInfo);
        EXPECT_EQ(screen.PickUpItemCancelKeepUIDisabled, c.fromAScreen);
        EXPECT_TRUE(w.data->isOnCanvas);

        w.Tap(c.fromAScreen ? "PickUp Cancel" : "PickUp Confirm");
        EXPECT_EQ(Holds(w.data->itemIds, kBattery), c.heldAfter);
        // The object leaves the scene only when its item was taken; after a cancel it stays and
        // can be offered again.
        EXPECT_EQ(battery->gameObject().activeSelf(), !c.heldAfter);
        EXPECT_EQ(w.Shown(screen.PanelTextPopup), c.resultShown);
        EXPECT_EQ(w.data->isOnCanvas, c.modalAfter);
    }
}

TEST(InventoryPickUp, ARewardIsUntimedUntestedForRoomAndRaisesNoSuccess) {
    InventoryWorld w;
    // With a full backpack an ordinary pick-up of the battery would be refused, so finding it held
    // shows that a reward skips the test for room.
    w.Hold(kFullRow);
    int successes = 0;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe([&](BaseItem*) { ++successes; });
    InventoryController& screen = w.Screen();
    screen.ItemAddedToInventoryPopUp(w.data->GetItemById(kBattery));
    EXPECT_TRUE(w.Shown(screen.PanelTextPopup));
    EXPECT_EQ(w.ResultText(), InventoryController::kAddedToBackpackText);
    EXPECT_TRUE(Holds(w.data->itemIds, kBattery));
    EXPECT_EQ(successes, 0);
    // Three times as long as a timed result stays up.
    w.StepSeconds(3);
    EXPECT_TRUE(w.Shown(screen.PanelTextPopup));
    // A later timed result hides it.
    screen.PickUpItemPopUp(AssetRef<BaseItem>(w.Item(kLetter)));
    // The reward and the pick-up share one result panel, so the timer started here takes the
    // reward's text down too.
    screen.PickUpItem();
    w.StepSeconds(1.05);
    EXPECT_FALSE(w.Shown(screen.PanelTextPopup));
}

TEST(InventoryPickUp, TheResultPanelsTapClosesItEarlyAndLeavesTheModalState) {
    InventoryWorld w;
    GameEventManager::OnIsOnCanvas();
    w.Screen().PickUpItemPopUp(AssetRef<BaseItem>(w.Item(kBattery)));
    w.Tap("PickUp Confirm");
    // No second is waited out after the confirm, so it is this tap and not the timer that closes
    // the panel and ends the modal state.
    w.Tap("Result Panel");
    EXPECT_FALSE(w.Shown(w.Screen().PanelTextPopup));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Screen().deactivateItempPickUpSuccess);
}

TEST(InventoryPickUp, HeldIdsSavedAtADoorShowInTheSameSlotsInAFreshWorld) {
    // The process id keeps test processes running at the same time out of each other's saves.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("zedid-inventory-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The inner scope destroys this world before the next one is built on the same folder, so
        // only the save file carries the ids across.
        InventoryWorld w(false, 1.0 / 60.0, folder);
        w.Hold({kBattery, kEmptyFlashlight, kLetter, "دفترچه"});
        ASSERT_TRUE(SaveAndLoadSystem::SaveGame(*w.data).ok);
    }
    testing_support::TestWorld w(inventory_test::InventoryOptions(1.0 / 60.0, folder));
    GameData* data = GameData::GetInstance();
    LoadResult loaded = SaveAndLoadSystem::LoadGame();
    ASSERT_NE(loaded.get(), nullptr);
    data->LoadFromGameDataBinary(loaded.get());
    // The canvas is spawned after the load, so the screen meets the held ids as it starts rather
    // than through a later refresh.
    w.Spawn("CommonCanvas");
    w.Step();
    std::filesystem::remove_all(folder);
    InventoryController& screen = *FindFirst<InventoryController>();
    EXPECT_EQ(screen._InventorySlots[0]->ItemName, kBattery);
    EXPECT_EQ(screen._InventorySlots[1]->ItemName, kEmptyFlashlight);
    EXPECT_EQ(screen._InventorySlots[1]->gameObject().GetComponent<Image>()->sprite, data->GetItemById(kEmptyFlashlight)->itemIcon);
    EXPECT_EQ(screen._InventorySlots[2]->ItemName, "");
    EXPECT_FALSE(screen._InventorySlots[2]->gameObject().activeSelf());
    // Of the four saved ids two are items, filling slots 0 and 1 and leaving slot 2 empty and
    // hidden. The other two are documents, hence two pages.
    EXPECT_EQ(screen.PageNumberShower->text, "1 / 2");
}

TEST(InventoryPickUp, UnknownHeldIdsAndItemsBeyondTheSlotsArePassedOverAndKept) {
    InventoryWorld w;
    // One more known item than the row has slots.
    w.data->itemIds = {"no such thing", kBattery};
    // With N slots this makes N + 2 ids: one unknown, the battery and the N of the full row.
    w.data->itemIds.insert(w.data->itemIds.end(), kFullRow.begin(), kFullRow.end());
    w.data->docIds = {"no such page", kLetter};
    InventoryController& screen = w.Screen();
    screen.RefreshInventory();
    // The second refresh is there for the log checks: an unknown id is reported once, not at each
    // refresh.
    screen.RefreshInventory();
    std::vector<std::string> shown{kBattery};
    // The unknown id takes no slot, so the battery comes first and the last of the row is left
    // without one.
    shown.insert(shown.end(), kFullRow.begin(), kFullRow.end() - 1);
    EXPECT_EQ(w.SlotNames(), shown);
    // The slotless item counts and the unknown one does not: N + 1. This count is what makes the
    // backpack full for the offer below.
    EXPECT_EQ(screen.inventoryitems.size(), kFullRow.size() + 1);
    EXPECT_EQ(screen.PageNumberShower->text, "1 / 1");
    EXPECT_EQ(w.CountLog("\"no such thing\" names no catalogue entry"), 1);
    EXPECT_EQ(w.CountLog("\"no such page\" names no catalogue entry"), 1);
    // A full backpack, counting the item that has no slot.
    screen.PickUpItemPopUp(AssetRef<BaseItem>(w.Item(kEmptyFlashlight)));
    screen.PickUpItem();
    EXPECT_EQ(w.ResultText(), InventoryController::kBackpackFullText);
    // Using a shown item frees a slot for the one beyond.
    screen.UseItem(AssetRef<BaseItem>(w.Item(kBattery)));
    // The rest move up by one, and the item that had no slot gets the last.
    EXPECT_EQ(w.SlotNames(), kFullRow);
    // N + 2 ids less the used battery.
    EXPECT_EQ(w.data->itemIds.size(), kFullRow.size() + 1);  // the unknown id is kept
}

}  // namespace
