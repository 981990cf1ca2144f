/*
 * Moves toys between the inventory and a drawer, keeping ToyNumber in step with the count in
 * GameData. A toy dragged over the drawer sets In to 2, and OnFrame turns the button's release
 * into Drop. In the other direction, a release over the drawer makes OfferToy open the pick-up
 * pop-up, and the toy leaves only when the pick-up event reaches OnPickedUp, which calls Pick.
 * Both directions end in UpdateToys, which redraws the drawer and re-reads the held toys.
 */
#include "game/player/ToyDrawer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/InventoryController.h"

namespace game {

// Looks the screen up again whenever the reference is empty; the result can still be null, so
// callers that use it check.
InventoryController* ToyDrawer::Screen() {
    if (!inventoryController) inventoryController = engine::FindFirst<InventoryController>();
    return inventoryController.get();
}

void ToyDrawer::OnCreated() {
    Screen();
    ToyNumber = std::clamp(GameData::GetInstance()->ToyNumberInDrawer, 0, ToyObjectCount());
    // Must run before the loop below, which reads the ToysInInventory flags it fills.
    UpdateToys();
    toyCounter = 0;
    // The counter ends one past the highest held toy: with toys 0, 1 and 3 held it becomes 4.
    for (int i = 0; i < static_cast<int>(ToysInInventory.size()); ++i)
        if (ToysInInventory[static_cast<std::size_t>(i)]) toyCounter = i + 1;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &ToyDrawer::OnPickedUp);
}

void ToyDrawer::OnDestroy() { GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ToyDrawer::OnPickedUp); }

void ToyDrawer::UpdateToys() {
    for (const engine::Ref<engine::GameObject>& toy : Toys)
        if (engine::GameObject* o = toy.get()) o->SetActive(false);
    // Keeps the index inside Toys even if ToyNumber, a public field, was set too high.
    const int shown = std::min(ToyNumber, ToyObjectCount());
    for (int i = 0; i < shown; ++i)
        if (engine::GameObject* o = Toys[static_cast<std::size_t>(i)].get()) o->SetActive(true);
    GameData& data = *GameData::GetInstance();
    // Resetting all six flags first makes a toy without an item entry count as not held.
    ToysInInventory.assign(kToyCount, false);
    for (int i = 0; i < std::min(kToyCount, ToyItemCount()); ++i)
        if (const InventoryItem* toy = inventoryItems[static_cast<std::size_t>(i)].get())
            ToysInInventory[static_cast<std::size_t>(i)] = data.HasItem(*toy);
}

void ToyDrawer::OnPointerOverEnter() {
    pointerOver_ = true;
    InventoryController* screen = Screen();
    const std::string dragged = screen ? screen->DragItemName : std::string();
    // The mark may stand anywhere in the name, but its case must match. The kind of drag is
    // decided on entering and not looked at again while the pointer stays.
    if (dragged.find(kToyMark) != std::string::npos) {
        DropItemName = dragged;
        In = 2;
    } else {
        In = dragged.empty() ? 0 : 1;
    }
}

void ToyDrawer::OnPointerOverExit() {
    pointerOver_ = false;
    In = 0;
}

void ToyDrawer::OnFrame() {
    if (In == 2 && engine::Input::ButtonReleased(0)) Drop();
}

void ToyDrawer::Drop() {
    // The release is handled once: a later tap over the drawer is no drop.
    In = 0;
    GameData& data = *GameData::GetInstance();
    const InventoryItem* toy = data.GetItemById(DropItemName);
    if (!toy) {
        engine::Log::Warning("ToyDrawer on ", gameObject().name, ": no catalogue item \"", DropItemName, "\"");
        return;
    }
    // A drawer already showing every toy object has no room for another.
    if (!data.HasItem(*toy) || ToyNumber >= ToyObjectCount()) return;
    // All checks come before this point, so a refused drop changes neither count.
    ++data.ToyNumberInDrawer;
    ++ToyNumber;
    toyCounter = std::max(0, toyCounter - 1);
    if (InventoryController* screen = Screen()) screen->UseItem(data.GetItemById(DropItemName));
    // Comes last so that the held flags are read after the screen has used the item.
    UpdateToys();
}

void ToyDrawer::OnPointerReleasedOver() {
    if (!pointerOver_) return;
    OfferToy();
}

void ToyDrawer::OfferToy() {
    // toyCounter can equal the item count after the last toy was given, so the upper bound is a
    // normal case, not an error.
    if (ToyNumber <= 0 || toyCounter < 0 || toyCounter >= ToyItemCount()) return;
    InventoryItem* toy = inventoryItems[static_cast<std::size_t>(toyCounter)].get();
    InventoryController* screen = Screen();
    if (!toy || !screen) {
        engine::Log::Warning("ToyDrawer on ", gameObject().name, ": toy ", toyCounter, " or the inventory screen is missing");
        return;
    }
    if (GameData::GetInstance()->HasItem(*toy)) return;
    // Remembered before the pop-up opens, so a confirmation raised during that call would already
    // be recognised.
    offered_ = toy;
    screen->PickUpItemPopUp(engine::AssetRef<BaseItem>(toy));
}

void ToyDrawer::OnPickedUp(BaseItem* item) {
    // The event reports other pick-ups too; only the very item offered counts.
    if (!item || !offered_ || item != offered_.get()) return;
    // Cleared before Pick, so a repeated event for the same item cannot take a second toy out.
    offered_ = nullptr;
    Pick();
}

void ToyDrawer::Pick() {
    if (ToyNumber <= 0) return;
    GameData& data = *GameData::GetInstance();
    data.ToyNumberInDrawer = std::max(0, data.ToyNumberInDrawer - 1);
    --ToyNumber;
    toyCounter = std::min(toyCounter + 1, ToyItemCount());
    UpdateToys();
}

void ToyDrawer::Describe(engine::TypeBuilder<ToyDrawer>& t) {
    using D = ToyDrawer;
    t.Base<engine::Component>();
    t.Field("toyCounter", &D::toyCounter);
    t.Field("ToysInInventory", &D::ToysInInventory);
    t.Field("inventoryItems", &D::inventoryItems);
    t.Field("ToyNumber", &D::ToyNumber);
    t.Field("Toys", &D::Toys);
    t.Field("inventoryController", &D::inventoryController);
    t.Field("In", &D::In);
    t.Field("audiosource", &D::audiosource);
    t.Field("SoundCorrect", &D::SoundCorrect);
    t.Field("VolumeCorrect", &D::VolumeCorrect);
    t.Field("SoundUncorrect", &D::SoundUncorrect);
    t.Field("VolumeUncorrect", &D::VolumeUncorrect);
    t.Field("DropItemName", &D::DropItemName);
    t.Method("UpdateToys", &D::UpdateToys);
    t.Method("Pick", &D::Pick);
}

}  // namespace game
