#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class DragUIWantObject;
class InventoryController;

// The gem hand: two drop targets take a red and a green gem; with both in,
// the hand opens (trigger "Open") and shows a key, and the close control
// hides until the key is picked up, which solves the riddle.
class ThanosHandRiddleController : public engine::Component {
public:
    // Its own animator when not set.
    engine::Ref<engine::Animator> anim;
    engine::Ref<InventoryController> inventoryController;
    // The key's pick-up object and the key item.
    engine::Ref<engine::GameObject> secondFloorKeyPickUp;
    engine::AssetRef<BaseItem> secondFloorKey;
    engine::Ref<DragUIWantObject> redGem;
    engine::Ref<DragUIWantObject> greenGem;
    // The object of the interaction that opened the riddle.
    engine::Ref<engine::GameObject> riddleInteraction;
    // The close control.
    engine::Ref<engine::GameObject> close;
    // Both gems are in and the hand is open.
    bool finished = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ThanosHandRiddleController>& t);

private:
    void ItemPickedUp(BaseItem* item);

    bool listening_ = false;
};

}  // namespace game
