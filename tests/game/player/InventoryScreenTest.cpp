// The quick inventory: the toggle and its pictures and sounds, the settings
// mirror, drag-to-combine between slots, the item info panel and the HUD's
// hide and show.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"
#include "game/services/AudioData.h"
#include "tests/game/player/InventoryTestWorld.h"

using namespace engine;
using namespace game;
using inventory_test::InventoryWorld;
using namespace inventory_test;
using State = InventoryController::InventoryState;

namespace {

// Both the reference and its Image are dereferenced unchecked, so a missing object or component
// crashes the test instead of failing an expectation.
Image& ImageOf(const Ref<GameObject>& o) { return *o->GetComponent<Image>(); }
// Reads the Image on the slot's frame object, not the slot's ItemImage, because the selection tint
// is put on the frame.
Color FrameColour(InventorySlot& slot) { return slot.Frame()->GetComponent<Image>()->color; }

TEST(InventoryScreen, ToggleStatesButtonPicturesAndSounds) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    AudioData& audio = *AudioData::Catalogue();
    // Reads both sprites afresh on every call and pairs them as raw pointers, so one comparison
    // checks both buttons by identity. The inventory button comes first, the document button
    // second.
    auto pictures = [&] {
        return std::pair<const Sprite*, const Sprite*>{ImageOf(s.InventoryButton).sprite.get(), ImageOf(s.BtnDoc).sprite.get()};
    };
    const auto* inventoryIcon = s.InventoryDefaultIcon.get();
    const auto* documentsIcon = s.DocumentsDefaultIcon.get();
    const auto* closeIcon = s.ClosePanelIcon.get();

    EXPECT_EQ(s.inventoryState, State::Exit);
    EXPECT_FALSE(w.Shown(s.BtnDoc));
    EXPECT_EQ(pictures(), std::pair(inventoryIcon, documentsIcon));

    w.Tap("Inventory Button");
    EXPECT_EQ(s.inventoryState, State::OnQuickInventory);
    EXPECT_TRUE(w.Shown(s.QuickInventory));
    EXPECT_TRUE(w.Shown(s.BtnDoc));
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_EQ(pictures(), std::pair(closeIcon, documentsIcon));
    EXPECT_EQ(s.sfx->clip, audio.inventoryToggle);
    EXPECT_FLOAT_EQ(s.sfx->volume, audio.inventoryToggleVolume);

    w.Tap("Document Button");
    EXPECT_EQ(s.inventoryState, State::OnQuickAndDocument);
    EXPECT_TRUE(w.Shown(s.documentTab));
    EXPECT_EQ(pictures(), std::pair(inventoryIcon, closeIcon));

    // With the tab open the toggle closes only the tab.
    s.ToggleQuickInventory();
    // The state is checked with no step in between: it changes inside the call, while the panel
    // object stays active until its closing animation ends.
    EXPECT_EQ(s.inventoryState, State::OnQuickInventory);
    EXPECT_TRUE(w.Shown(s.QuickInventory));
    EXPECT_TRUE(w.data->isOnCanvas);
    // At 60 frames a second this is about 33 frames, enough for the closing animation to finish
    // and deactivate the tab.
    w.StepSeconds(0.55);
    EXPECT_FALSE(w.Shown(s.documentTab));

    s.ToggleQuickInventory();
    EXPECT_EQ(s.inventoryState, State::Exit);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Shown(s.BtnDoc));
    EXPECT_EQ(pictures(), std::pair(inventoryIcon, documentsIcon));
    EXPECT_TRUE(w.Shown(s.QuickInventory));  // closing animation
    w.StepSeconds(0.55);
    EXPECT_FALSE(w.Shown(s.QuickInventory));
}

TEST(InventoryScreen, TheToggleIsRefusedWhileTheHeroIsNotIdle) {
    InventoryWorld w(/*withHero=*/true);
    InventoryController& s = w.Screen();
    // Without this, the next comparison would pass with two null pointers, and the status write
    // below would dereference null.
    ASSERT_NE(w.Hero(), nullptr);
    EXPECT_EQ(s._playerController.get(), w.Hero());
    // No step runs between setting the status and toggling, so the hero's own update cannot change
    // it before the screen reads it.
    w.Hero()->_PlayerStatus = PlayerStatus::walk;
    s.ToggleQuickInventory();
    EXPECT_FALSE(w.Shown(s.QuickInventory));
    EXPECT_EQ(s.inventoryState, State::Exit);
    w.Hero()->_PlayerStatus = PlayerStatus::idle;
    s.ToggleQuickInventory();
    EXPECT_TRUE(w.Shown(s.QuickInventory));
}

TEST(InventoryScreen, TheSettingsButtonMirrorsTheInventoryButton) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    s.InventoryButtonSetActive(false);
    // The settings button copies the inventory button during a frame rather than at the call, so a
    // step must come before the checks.
    w.Step();
    EXPECT_FALSE(w.Shown(s.SettingsButton));
    s.InventoryButtonSetActive(true);
    s.InventoryButton->GetComponent<Button>()->SetEnabled(false);
    ImageOf(s.InventoryButton).raycastTarget = false;
    // Alpha 0 leaves the object active, so the settings button must still count as shown while it
    // copies the transparent colour.
    ImageOf(s.InventoryButton).color = Color{1, 1, 1, 0};
    w.Step();
    EXPECT_TRUE(w.Shown(s.SettingsButton));
    EXPECT_FALSE(s.SettingsButton->GetComponent<Button>()->enabled());
    EXPECT_FALSE(ImageOf(s.SettingsButton).raycastTarget);
    EXPECT_EQ(ImageOf(s.SettingsButton).color, (Color{1, 1, 1, 0}));
}

TEST(InventoryScreen, TheHudsHideClosesThePanelsSilentlyAndItsShowBringsTheScreenBack) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    s.ToggleQuickInventory();
    s.DocumentTabOnclick();
    // The two calls above may leave a clip on the source. Clearing it means that a clip found
    // after the hide can have come from nothing else.
    s.sfx->clip = {};
    GameEventManager::OnCommonCanvasDisable();
    // No step has run since the event: unlike the toggle, which leaves the panel active for its
    // animation, the hide deactivates both panels at once.
    EXPECT_FALSE(w.Shown(s.QuickInventory));
    EXPECT_FALSE(w.Shown(s.documentTab));
    EXPECT_EQ(s.inventoryState, State::Exit);
    EXPECT_FALSE(s.gameObject().activeSelf());
    EXPECT_FALSE(s.sfx->clip);
    EXPECT_TRUE(w.data->isOnCanvas);  // no modal change
    GameEventManager::OnCommonCanvasEnable();
    EXPECT_TRUE(s.gameObject().activeSelf());
}

// One row of the drag table. The drag starts on the first slot and is expected to carry the
// battery, so held must begin with it. heldAfter must not be empty, because its first entry is
// compared with the first slot.
struct DragCase {
    const char* name;
    std::vector<std::string> held;
    // Object names count from 1 while Slot() counts from 0: with two items held, "Slot Frame 3" is
    // the frame of the free Slot(2).
    const char* onto;  // the object the drag ends over
    std::vector<std::string> heldAfter;
    bool combineSound = false;
};

TEST(InventoryScreen, DragTable) {
    const DragCase cases[] = {
        {"onto a free frame", {kBattery, kEmptyFlashlight}, "Slot Frame 3", {kBattery, kEmptyFlashlight}},
        {"onto itself", {kBattery, kEmptyFlashlight}, "Slot Frame 1", {kBattery, kEmptyFlashlight}},
        {"onto an item it does not combine with", {kBattery, kRope}, "Slot 2", {kBattery, kRope}},
        {"onto its partner", {kBattery, kRope, kEmptyFlashlight}, "Slot 3", {kRope, kFlashlight}, true},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryWorld w;
        InventoryController& s = w.Screen();
        w.Hold(c.held);
        s.ToggleQuickInventory();
        w.StepSeconds(0.1);
        // Opening the inventory played the toggle sound; it is cleared so that the cases without a
        // combination can expect no clip at all.
        s.sfx->clip = {};
        InventorySlot& dragged = w.Slot(0);
        GameObject* row = dragged.Row();
        // Taken after the panel has opened and run for 0.1 seconds; the slot must be back at
        // exactly this position after the drop, whether or not it combined.
        const Vector2 home = dragged._rec->anchoredPosition();
        const Vector2 from = w.CentreOf("Slot 1");
        const Vector2 to = w.CentreOf(c.onto);

        w.input().FeedPointerDown(from);
        w.Step();
        // Out of the row and then over the target, so that even a drag
        // back onto itself is a drag.
        const Vector2 away = from + Vector2{0, 90};
        // Ten moves, one frame apiece. Moves 1 to 5 climb 18 units each, reaching the full 90 at i
        // = 5; moves 6 to 10 cover a fifth of the way to the target each, so i = 10 lands exactly
        // on it.
        for (int i = 1; i <= 10; ++i) {
            w.input().FeedPointerMove(i <= 5 ? Vector2::LerpUnclamped(from, away, i / 5.0f)
                                             : Vector2::LerpUnclamped(away, to, (i - 5) / 5.0f));
            w.Step();
        }
        EXPECT_EQ(s.DragItemName, kBattery);
        // While the drag lasts the row's layout is off, so it cannot pull the slot back into line
        // or reflow when the frame becomes the last child.
        EXPECT_FALSE(row->GetComponent<LayoutGroup>()->enabled());
        EXPECT_FALSE(row->GetComponent<SizeFitter>()->enabled());
        EXPECT_EQ(dragged.Frame()->transform().GetSiblingIndex(), row->transform().childCount() - 1);
        w.input().FeedPointerUp(to);
        w.Step();

        EXPECT_EQ(w.data->itemIds, c.heldAfter);
        // The slot object returns home even after a combination; what changes is the item it
        // shows. In the last case battery and empty flashlight go, the flashlight is appended, and
        // the first slot then shows the rope.
        EXPECT_EQ(dragged._rec->anchoredPosition(), home);
        EXPECT_EQ(dragged._orgin_pos, home);
        // The frame must regain its old index before the layout arranges the row again, or the
        // first slot would end up last.
        EXPECT_EQ(dragged.Frame()->transform().GetSiblingIndex(), 0);
        EXPECT_TRUE(dragged.ItemImage->raycastTarget);
        EXPECT_TRUE(row->GetComponent<LayoutGroup>()->enabled());
        EXPECT_TRUE(row->GetComponent<SizeFitter>()->enabled());
        EXPECT_EQ(s.DragItemName, "");
        EXPECT_EQ(s.DropItemName, "");
        // The test does not refresh the screen after the drop, so this also proves that the drop
        // itself updates the slots.
        EXPECT_EQ(w.SlotNames()[0], c.heldAfter[0]);
        if (c.combineSound) {
            EXPECT_EQ(s.sfx->clip, AudioData::Catalogue()->inventoryItemCombine);
            EXPECT_FLOAT_EQ(s.sfx->volume, AudioData::Catalogue()->inventoryItemCombineVolume);
        } else {
            EXPECT_FALSE(s.sfx->clip);
        }
    }
}

// Nothing is held, so the fourth slot is free. The handlers are called directly with a delta of
// 40, which would shift the slot if the drag were accepted, and ending a drag that never began
// must leave the frame at index 3.
TEST(InventoryScreen, DraggingAnEmptySlotDoesNothing) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    InventorySlot& empty = w.Slot(3);
    PointerEventData e;
    e.delta = {40, 0};
    auto& rect = static_cast<RectTransform&>(empty.transform());
    const Vector2 home = rect.anchoredPosition();
    empty.OnBeginDrag(e);
    empty.OnDrag(e);
    EXPECT_EQ(s.DragItemName, "");
    EXPECT_TRUE(empty.Row()->GetComponent<LayoutGroup>()->enabled());
    EXPECT_EQ(rect.anchoredPosition(), home);
    empty.OnEndDrag(e);
    EXPECT_EQ(empty.Frame()->transform().GetSiblingIndex(), 3);
}

TEST(InventoryScreen, ItemInfoSelectsTintsAndClosesWhenTheItemIsUsedUp) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    w.Hold({kBattery, kRope});
    s.ToggleQuickInventory();
    const Color white{1, 1, 1, 1}, green{0, 1, 0, 1};

    s.ShowItemInfo(&w.Slot(0));
    EXPECT_TRUE(w.Shown(s.itemInfo));
    EXPECT_EQ(s.itemInfoText->text, kBattery);
    EXPECT_EQ(s.itemInfoImage->sprite, w.Item(kBattery)->itemIcon);
    EXPECT_EQ(FrameColour(w.Slot(0)), green);

    s.ShowItemInfo(&w.Slot(1));
    EXPECT_EQ(s.currentlySelectedSlot.get(), &w.Slot(1));
    // Moving the selection to another slot whitens the old frame within the call, whereas closing
    // the panel whitens it a frame later.
    EXPECT_EQ(FrameColour(w.Slot(0)), white);
    EXPECT_EQ(FrameColour(w.Slot(1)), green);

    // The same item again closes the panel; the frame whitens the next frame.
    s.ShowItemInfo(&w.Slot(1));
    EXPECT_FALSE(w.Shown(s.itemInfo));
    w.Step();
    EXPECT_EQ(FrameColour(w.Slot(1)), white);
    EXPECT_EQ(s.currentlySelectedSlot.get(), nullptr);

    // A used-up item closes the panel the next frame and whitens its frame.
    s.ShowItemInfo(&w.Slot(1));
    // Using the item does not touch the panel directly: it is still shown right after the call,
    // and the following frame notices that the item is gone.
    s.UseItem(AssetRef<BaseItem>(w.Item(kRope)));
    EXPECT_TRUE(w.Shown(s.itemInfo));
    w.Step();
    EXPECT_FALSE(w.Shown(s.itemInfo));
    EXPECT_EQ(FrameColour(w.Slot(1)), white);
    EXPECT_EQ(s.currentlySelectedSlot.get(), nullptr);

    // An empty slot shows nothing; a tap with the tab open closes the tab.
    s.ShowItemInfo(&w.Slot(3));
    EXPECT_FALSE(w.Shown(s.itemInfo));
    // The tab is opened on top of the quick inventory, so the tap on a filled slot has to bring
    // the state back to the quick inventory alone.
    s.DocumentTabOnclick();
    s.ShowItemInfo(&w.Slot(0));
    EXPECT_EQ(s.inventoryState, State::OnQuickInventory);
}

// Covers two routes: an item added directly, and a document that is first offered by the pop-up
// and then taken by PickUpItem. The letter is a document, which Item() finds because it searches
// the documents once the items have no match.
TEST(InventoryScreen, ThePickUpSoundUsesItsOwnVolume) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    AudioData& audio = *AudioData::Catalogue();
    s.AddItemToInventory(w.data->GetItemById(kBattery));
    EXPECT_EQ(s.sfx->clip, audio.inventoryItemPickUp);
    EXPECT_FLOAT_EQ(s.sfx->volume, audio.inventoryItemPickUpVolume);
    s.PickUpItemPopUp(AssetRef<BaseItem>(w.Item("نامه")));
    s.PickUpItem();
    EXPECT_EQ(s.sfx->clip, audio.inventoryDocFlip);
    EXPECT_FLOAT_EQ(s.sfx->volume, audio.inventoryDocFlipVolume);
}

}  // namespace
