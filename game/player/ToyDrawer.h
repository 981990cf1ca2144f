#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/InventoryItem.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InventoryController;

// A drawer in the world that takes any dragged toy (an item whose name
// contains "Toy") and gives toys back one at a time through the inventory's
// pick-up pop-up. The count of toys in it is kept in the game state for the
// run, not saved. The count never exceeds the toy objects drawn in the
// drawer, and the toy it offers next stays a valid index.
class ToyDrawer : public engine::Component {
public:
    // What a dragged item's name must contain to be taken.
    static constexpr const char* kToyMark = "Toy";
    // The number of toys the drawer knows.
    static constexpr int kToyCount = 6;

    // Index of the next toy the drawer gives back.
    int toyCounter = 0;
    // Toy i is held.
    std::vector<bool> ToysInInventory = std::vector<bool>(kToyCount, false);
    // The six toy items.
    std::vector<engine::AssetRef<InventoryItem>> inventoryItems;
    // Toys in the drawer.
    int ToyNumber = 0;
    // The toy objects drawn in the drawer; the first ToyNumber are shown.
    std::vector<engine::Ref<engine::GameObject>> Toys;
    engine::Ref<InventoryController> inventoryController;
    // 0 nothing dragged over it, 1 a non-toy, 2 a toy.
    int In = 0;
    // Declared for authored data; the drawer plays none of them.
    engine::Ref<engine::AudioSource> audiosource;
    engine::AssetRef<engine::AudioClip> SoundCorrect;
    float VolumeCorrect = 1;
    engine::AssetRef<engine::AudioClip> SoundUncorrect;
    float VolumeUncorrect = 1;
    // The toy dragged over it.
    std::string DropItemName;

    void OnCreated() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPointerOverEnter() override;
    void OnPointerOverExit() override;
    void OnPointerReleasedOver() override;

    // Shows the first ToyNumber toy objects and re-reads which toys are held.
    void UpdateToys();
    // One toy leaves the drawer.
    void Pick();

    static void Describe(engine::TypeBuilder<ToyDrawer>& t);

private:
    InventoryController* Screen();
    void Drop();
    void OfferToy();
    void OnPickedUp(BaseItem* item);
    int ToyObjectCount() const { return static_cast<int>(Toys.size()); }
    int ToyItemCount() const { return static_cast<int>(inventoryItems.size()); }

    // The toy the drawer offered last, until it is confirmed or another is offered.
    engine::AssetRef<InventoryItem> offered_;
    bool pointerOver_ = false;
};

}  // namespace game
