#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/BaseItem.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class InventoryController;
class PlayerController;
class PostInteractionEventBase;

// Uses an item on the hero the moment it is held (for example an item
// just made by combining): the quick inventory closes, the modal state
// rises, and a second later the story script runs and this object hides.
class SelfItemUse : public engine::Component {
public:
    engine::AssetRef<BaseItem> usableItem;
    engine::Ref<InventoryController> inventory;
    // The hero.
    engine::Ref<PlayerController> player;
    // Declared for authored data: a box test around the hero that nothing calls.
    engine::Vector3 mouseRealPosition;
    float top = 0;
    float right = 0;
    float left = 0;
    float bot = 0;
    bool use = false;
    engine::Ref<PostInteractionEventBase> postAction;
    // The item was found held and the use has begun.
    bool found = false;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<SelfItemUse>& t);

private:
    engine::Routine UseLater();
};

}  // namespace game
