// The receivers of items dragged out of the quick inventory: the want icon
// in the world, the toy drawer, a panel's drag piece and the use on the hero.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/ObjectDrop.h"
#include "game/player/SelfItemUse.h"
#include "game/player/ToyDrawer.h"
#include "game/player/UIDragDrop.h"
#include "game/services/PlayAudioAfterDeactivation.h"
#include "tests/game/player/InventoryTestWorld.h"

using namespace engine;
using namespace game;
using inventory_test::CountingScript;
using inventory_test::InventoryWorld;
using namespace inventory_test;

namespace {

// Checks how each receiver answers an item brought to it, by setting the dragged name, calling its
// pointer-enter handler and then feeding a real pointer press and release through the input. Each
// test, and each table row, builds its own world, so step flags, held items and switched-off
// objects never carry over. The receivers meet in shared state: the inventory screen names the
// dragged item, while the game data holds the items and step flags that most checks read back. The
// order matters: the name must be set before the enter call, which judges it, and the release acts
// on that verdict.
class DropWorld : public InventoryWorld {
public:
    // The prepare callback can set game data that objects read at scene start, such as a step flag
    // that is already met.
    explicit DropWorld(const std::function<void(GameData&)>& prepare = {})
        : InventoryWorld(false, 1.0 / 60.0, {}, "inventory-drops", prepare) {}

    ObjectDrop& Drop() { return *FindFirst<ObjectDrop>(); }
    InteractionController& Want() { return *GameObject::Find("Cellar Door")->GetComponent<InteractionController>(); }
    // The door's own pop-up: its tap (the kind the sample door has) shows it.
    static bool DoorOpened() { return Active("Cellar Door Popup"); }
    // Dereferences without a check, so the name must belong to an object in the scene that carries
    // a CountingScript.
    CountingScript& Script(const char* name) { return *GameObject::Find(name)->GetComponent<CountingScript>(); }
    ToyDrawer& Drawer() { return *FindFirst<ToyDrawer>(); }
    // A missing object counts as inactive, so a false result does not prove that the object
    // exists.
    static bool Active(const char* name) {
        GameObject* o = GameObject::Find(name);
        return o && o->activeSelf();
    }
    // The primary pointer goes down and comes up somewhere harmless.
    void Release() {
        // Press and release each get a frame of their own, so code that polls the input once per
        // frame sees both changes.
        input().FeedPointerDown({5, 5});
        Step();
        input().FeedPointerUp({5, 5});
        Step();
    }
    // Skips the drag gesture itself: only the name and the enter call are supplied. An empty name
    // stands for a pointer that drags nothing.
    void DragOverTheDrop(const std::string& name) {
        Screen().DragItemName = name;
        Drop().MouseEntered();
    }
};

TEST(ObjectDrop, PointerEnterTable) {
    struct Case {
        const char* name;
        bool multiple;
        std::string dragged;
        int in;
        bool green, red;
        std::string needAfter;
    };
    // In reads 2 for a match, 1 for a mismatch and 0 for no drag. In the fourth row the battery is
    // on the list, so it gives 2 and replaces the cellar key as the need; an unlisted item gives 1
    // and leaves the need alone.
    const Case cases[] = {
        {"single, the wanted item", false, kCellarKey, 2, true, false, kCellarKey},
        {"single, another item", false, kBattery, 1, false, true, kCellarKey},
        {"single, nothing dragged", false, "", 0, false, false, kCellarKey},
        {"multiple, a listed item becomes the need", true, kBattery, 2, true, false, kBattery},
        {"multiple, an unlisted item", true, "طناب", 1, false, true, kCellarKey},
        {"multiple, nothing dragged", true, "", 0, false, false, kCellarKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropWorld w;
        ObjectDrop& drop = w.Drop();
        drop.hasMultipleItemNeed = c.multiple;
        // The list is filled in single mode too. The battery is on it and still gets 1 in the
        // second row, which shows that the list counts only when hasMultipleItemNeed is set.
        drop.itemNeeds = {w.data->GetItemById("فانوس"), w.data->GetItemById(kBattery), w.data->GetItemById(kCellarKey)};
        // Both circles start lit, so the enter call has to switch off the one that does not apply,
        // and both when nothing is dragged.
        drop.GreenCircle->SetActive(true);
        drop.RedCircle->SetActive(true);
        w.DragOverTheDrop(c.dragged);
        EXPECT_EQ(drop.In, c.in);
        EXPECT_EQ(drop.GreenCircle->activeSelf(), c.green);
        EXPECT_EQ(drop.RedCircle->activeSelf(), c.red);
        EXPECT_EQ(drop.itemNeed->itemName, c.needAfter);
        drop.MouseExited();
        EXPECT_EQ(drop.In, 0);
        EXPECT_FALSE(drop.GreenCircle->activeSelf());
        EXPECT_FALSE(drop.RedCircle->activeSelf());
    }
}

TEST(ObjectDrop, AReleaseOutsideTheWantedZoneDoesNothing) {
    DropWorld w;
    w.Hold({kCellarKey});
    // The hero holds and drags the right item here, so being outside the trigger is the only
    // reason left for the drop to fail.
    w.Want().InTrigger = false;
    w.Step();
    w.DragOverTheDrop(kCellarKey);
    w.Release();
    EXPECT_FALSE(w.Want().isSatisfied);
    EXPECT_FALSE(w.data->steps[186]);
    EXPECT_TRUE(w.data->HasItem(kCellarKey));
    EXPECT_TRUE(w.Drop().gameObject().activeSelf());
    EXPECT_FALSE(w.Drop().iconWant->activeSelf());
    // Going back into the zone brings the icon back after one frame, so the ignored release has
    // not used up the target.
    w.Want().InTrigger = true;
    w.Step();
    EXPECT_TRUE(w.Drop().iconWant->activeSelf());
}

TEST(ObjectDrop, ARefusedDropOnlySounds) {
    DropWorld w;
    // The wanted key is held as well, so the refusal must come from the dragged item and not from
    // what the inventory contains.
    w.Hold({kCellarKey, kBattery});
    w.Want().InTrigger = true;
    w.Step();
    w.DragOverTheDrop(kBattery);
    w.Release();
    int refusals = 0;
    // The log holds the sounds of the whole world, so the filter takes one-shots from this target
    // with the refusal clip. A count of exactly 1 also rules out a repeat in the release's second
    // frame.
    for (const AudioEvent& e : w->Module<AudioModule>()->nullDevice()->log())
        if (e.kind == AudioEventKind::OneShot && e.object == "Cellar Door Drop" && e.clip.find("sfx-creak") != std::string::npos) {
            ++refusals;
            EXPECT_FLOAT_EQ(e.volume, 0.6f);
        }
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(w.Want().isSatisfied);
    EXPECT_FALSE(w.data->steps[186]);
    EXPECT_TRUE(w.data->HasItem(kBattery));
}

TEST(ObjectDrop, AnAcceptedDropActsInOrderAndEndsTheTarget) {
    DropWorld w;
    w.Hold({kCellarKey});
    InteractionController& want = w.Want();
    CountingScript& script = w.Script("Cellar Door Script");
    // What the script sees when it runs: the condition met, the door not yet tapped.
    std::vector<std::string> seen;
    // The order can only be seen from inside the run: after the release the want is satisfied and
    // the door open whichever came first. The single entry "satisfied, closed" proves both the
    // order and that the script ran once.
    script.onRun = [&] {
        seen.push_back(std::string(want.isSatisfied && w.data->steps[186] ? "satisfied" : "unsatisfied") +
                       (DropWorld::DoorOpened() ? ", opened" : ", closed"));
    };
    ObjectDrop& drop = w.Drop();
    InventoryController& screen = w.Screen();
    drop.OpenRiddleAftarWantAction = true;
    want.InTrigger = true;
    // Opened beforehand so that the accepted drop has something to close; the Exit state checked
    // below is the result of that second toggle.
    screen.ToggleQuickInventory();
    w.Step();
    EXPECT_TRUE(drop.IsActive);
    EXPECT_EQ(drop.iconWant->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(drop.Interation->activeSelf());

    w.DragOverTheDrop(kCellarKey);
    w.Release();
    EXPECT_EQ(seen, std::vector<std::string>{"satisfied, closed"});
    EXPECT_TRUE(DropWorld::DoorOpened());  // then tapped: its pop-up hides the HUD
    EXPECT_FALSE(screen.gameObject().activeInHierarchy());
    EXPECT_FALSE(want.hasPostAction);
    EXPECT_FALSE(w.data->HasItem(kCellarKey));
    EXPECT_FALSE(drop.gameObject().activeSelf());
    EXPECT_EQ(screen.inventoryState, InventoryController::InventoryState::Exit);  // toggled closed
    // The sound outlives the target.
    PlayAudioAfterDeactivation* sound = FindFirst<PlayAudioAfterDeactivation>();
    // Stops the test here if no sound object exists, because the next line dereferences it. The
    // target is only deactivated, not destroyed, so its clip and volume can still be compared.
    ASSERT_NE(sound, nullptr);
    AudioSource& player = *sound->gameObject().GetComponent<AudioSource>();
    EXPECT_EQ(player.clip, drop.SoundCorrect);
    EXPECT_FLOAT_EQ(player.volume, drop.VolumeCorrect);
    // The script ran once: a second drop cannot come, and the flag hides the want next time.
    EXPECT_EQ(script.runs, 1);
}

TEST(ObjectDrop, ItemsWithStepListsStayUntilFullyUsedAndUpgradablesAreSwapped) {
    {
        DropWorld w;
        w.Hold({kCellarKey});
        BaseItem& key = *w.Item(kCellarKey);
        ObjectDrop& drop = w.Drop();
        // With steps 187 and 188 both unset, the first accepted drop leaves the key in the
        // inventory. Once both are set, the next accepted drop removes it.
        key.multipleStepIndex = {187, 188};
        w.Want().InTrigger = true;
        w.Step();
        w.DragOverTheDrop(kCellarKey);
        w.Release();
        EXPECT_TRUE(w.data->HasItem(kCellarKey));
        w.data->steps[187] = w.data->steps[188] = true;
        // The first accepted drop switched the target off, so it must be switched on again and
        // given a frame before it can take another.
        drop.gameObject().SetActive(true);
        w.Step();
        w.DragOverTheDrop(kCellarKey);
        w.Release();
        EXPECT_FALSE(w.data->HasItem(kCellarKey));
    }
    {
        DropWorld w;
        const std::string knotted = "طناب گره‌دار";
        w.Hold({knotted});
        ObjectDrop& drop = w.Drop();
        // The scene's target wants the cellar key, so the need is replaced to make the rope an
        // accepted item.
        drop.itemNeed = w.Item(knotted);
        drop.hasUpgradableItem = true;
        drop.disableUIAfterDropSuccess = true;
        int hides = 0;
        // Subscribed before the quick inventory opens, so the count of 1 covers the opening and
        // the drop together.
        GameEventManager::OnCommonCanvasDisableEvent().Subscribe([&] { ++hides; });
        w.Want().InTrigger = true;
        w.Screen().ToggleQuickInventory();
        w.Step();
        w.DragOverTheDrop(knotted);
        w.Release();
        // Comparing the whole list shows that the old item is gone and that exactly one new item
        // took its place.
        EXPECT_EQ(w.data->itemIds, std::vector<std::string>{"نردبان طنابی"});
        EXPECT_EQ(hides, 1);
    }
}

TEST(ObjectDrop, AFulfilledWantIsHiddenAtSceneStart) {
    DropWorld w([](GameData& d) { d.steps[186] = true; });
    EXPECT_FALSE(DropWorld::Active("Cellar Door Want"));
}

TEST(ToyDrawer, InvariantsHoldOverARandomRunOfDropsTapsAndConfirms) {
    DropWorld w;
    ToyDrawer& drawer = w.Drawer();
    InventoryController& screen = w.Screen();
    std::vector<std::string> toys;
    for (auto& toy : drawer.inventoryItems) toys.push_back(toy->itemName);
    w.Hold(toys);  // more toys than slots: the held ids are what counts
    // The fixed seed makes every run draw the same sequence, so a failing step number can be
    // reproduced. Adding or removing a draw anywhere in the loop shifts all later choices.
    std::mt19937 random(18);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        const int before = drawer.ToyNumber;
        switch (random() % 4) {
            case 0: {  // drop a held toy (or, sometimes, a non-toy)
                const bool toy = random() % 5 != 0;
                const std::string name = toy ? toys[random() % toys.size()] : kBattery;
                // Read before the drop, because a drop that is taken removes the item and would
                // make this false.
                const bool held = w.data->HasItem(name);
                screen.DragItemName = name;
                drawer.OnPointerOverEnter();
                EXPECT_EQ(drawer.In, toy ? 2 : 1);
                w.Release();
                drawer.OnPointerOverExit();
                screen.DragItemName.clear();
                // A toy goes in only if it is held and a slot is free. With every slot filled,
                // before equals Toys.size(), so even a held toy leaves the number unchanged.
                const bool taken = toy && held && before < static_cast<int>(drawer.Toys.size());
                EXPECT_EQ(drawer.ToyNumber, before + (taken ? 1 : 0));
                if (taken) {
                    EXPECT_FALSE(w.data->HasItem(name));
                }
                break;
            }
            case 1:  // tap the drawer: offers the next toy
                // Skips only the tap while an offer is open; the break leaves the switch, and the
                // invariants below are still checked for this step.
                if (w.Shown(screen.PickUpPopUp)) break;
                // The dragged name is empty here, since the drop case clears it when done, so this
                // release counts as a tap and not as a drop.
                drawer.OnPointerOverEnter();
                drawer.OnPointerReleasedOver();
                drawer.OnPointerOverExit();
                break;
            case 2:  // confirm whatever is offered
                if (w.Shown(screen.PickUpPopUp)) screen.PickUpItem();
                break;
            case 3:  // cancel it
                if (w.Shown(screen.PickUpPopUp)) screen.PickUpItemCancel();
                break;
        }
        EXPECT_GE(drawer.ToyNumber, 0);
        EXPECT_LE(drawer.ToyNumber, static_cast<int>(drawer.Toys.size()));
        // The drawer's own count and the one in the game data must agree after every step,
        // whichever action changed it.
        EXPECT_EQ(drawer.ToyNumber, w.data->ToyNumberInDrawer);
        EXPECT_GE(drawer.toyCounter, 0);
        // The upper bound is inclusive: the counter may stand one past the last valid index, so it
        // must not be used as an index unchecked.
        EXPECT_LE(drawer.toyCounter, static_cast<int>(drawer.inventoryItems.size()));
        int shown = 0;
        // Each active toy adds 1, which ties the visible toys to the count and not just to its
        // range.
        for (auto& toy : drawer.Toys) shown += toy->activeSelf();
        EXPECT_EQ(shown, drawer.ToyNumber);
        // What the drawer offers is a toy not held.
        if (w.Shown(screen.PickUpPopUp)) {
            EXPECT_FALSE(w.data->HasItem(screen._baseItem->itemName));
        }
    }
}

TEST(ToyDrawer, ANonToyIsNotTakenAndADroppedToyLeavesTheInventory) {
    DropWorld w;
    ToyDrawer& drawer = w.Drawer();
    const std::string toy = drawer.inventoryItems[0]->itemName;
    w.Hold({toy, kBattery});
    w.Screen().DragItemName = kBattery;
    drawer.OnPointerOverEnter();
    w.Release();
    EXPECT_EQ(drawer.ToyNumber, 0);
    EXPECT_TRUE(w.data->HasItem(kBattery));
    w.Screen().DragItemName = toy;
    // The pointer never left after the battery, so this second enter must replace the earlier
    // refusal with a verdict on the toy.
    drawer.OnPointerOverEnter();
    w.Release();
    EXPECT_EQ(drawer.ToyNumber, 1);
    EXPECT_FALSE(w.data->HasItem(toy));
    EXPECT_TRUE(DropWorld::Active("Drawer Toy 1"));
}

TEST(UIDragDrop, TheWrongItemSoundsAndReturnsTheRightOneIsUsedOnce) {
    DropWorld w;
    w.Hold({kBattery});
    UIDragDrop& piece = *FindFirst<UIDragDrop>();
    EXPECT_EQ(piece.gameObject().GetComponent<Image>()->sprite, w.Item(kBattery)->itemIcon);
    RectTransform& icon = *piece.dragObject;
    const Vector2 start = icon.anchoredPosition();
    // Plays a whole drag in three calls, with the full distance in one step. The start position is
    // read once before any drag, so each failed drag must bring the icon back to exactly that
    // point.
    auto dragBy = [&](Vector2 by) {
        PointerEventData e;
        piece.OnBeginDrag(e);
        e.delta = by;
        piece.OnDrag(e);
        piece.OnEndDrag(e);
    };
    // Outside the area: back, silently.
    dragBy({100, 0});
    EXPECT_EQ(icon.anchoredPosition(), start);
    EXPECT_FALSE(piece.sfx->clip);
    // Inside with the wrong item: the failure sound, and back.
    piece.itemRequired = w.Item("طناب");
    // The piece carries the battery while the rope is required. A move of 400 ends inside the
    // area, where 100 fell short, so this time the item itself is judged.
    dragBy({400, 0});
    EXPECT_EQ(piece.sfx->clip, piece.failure);
    EXPECT_EQ(icon.anchoredPosition(), start);
    EXPECT_TRUE(w.data->HasItem(kBattery));
    // The right one: used, the script runs, the area shows it, the piece is done.
    piece.itemRequired = w.Item(kBattery);
    dragBy({400, 0});
    EXPECT_EQ(piece.sfx->clip, piece.success);
    EXPECT_FALSE(w.data->HasItem(kBattery));
    EXPECT_EQ(w.Script("Piece Script").runs, 1);
    EXPECT_EQ(piece.dropSuccess->sprite, w.Item(kBattery)->itemIcon);
    // Disabling the component, the raycast and the colour together leaves a spent piece that
    // neither shows nor catches the pointer.
    EXPECT_FALSE(piece.enabled());
    EXPECT_FALSE(piece.gameObject().GetComponent<Image>()->raycastTarget);
    EXPECT_EQ(piece.gameObject().GetComponent<Image>()->color, (Color{0, 0, 0, 0}));
}

TEST(SelfItemUse, ActsOnceTheItemIsHeld) {
    DropWorld w;
    SelfItemUse& use = *FindFirst<SelfItemUse>();
    CountingScript& script = w.Script("Self Use Script");
    // Half a second passes without the item, so a start that merely waits for time would be caught
    // here.
    w.StepSeconds(0.5);
    EXPECT_FALSE(use.found);
    w.Hold({"کبریت"});
    w.Step();
    EXPECT_TRUE(use.found);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown(w.Screen().QuickInventory));
    // The two waits bracket the delay: nothing has run 0.9 s after the item was found, and the
    // script has run by 1.1 s.
    w.StepSeconds(0.9);
    EXPECT_EQ(script.runs, 0);
    w.StepSeconds(0.2);
    EXPECT_EQ(script.runs, 1);
    EXPECT_FALSE(use.gameObject().activeSelf());
    // Waits well beyond another such delay while the item was never taken away by the test, to
    // show that the use does not repeat.
    w.StepSeconds(2);
    EXPECT_EQ(script.runs, 1);
}

}  // namespace
