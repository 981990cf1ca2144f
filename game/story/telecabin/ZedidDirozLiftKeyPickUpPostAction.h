#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class InventoryController;

// The end of the lift-key talk: Diroz hands the key over (taken as if the
// pick-up were confirmed) and she is no longer offered for the talk. The
// talk's panel sets the shared step flag; this only restores from it.
class ZedidDirozLiftKeyPickUpPostAction : public PostInteractionEventBase {
public:
    engine::AssetRef<BaseItem> liftKey;
    engine::Ref<InteractionController> dialogueInteraction;
    // Found when it runs.
    engine::Ref<InventoryController> inventory;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ZedidDirozLiftKeyPickUpPostAction>& t);

private:
    engine::Routine GiveKeyCutscene();
    void HideDialogueInteraction();
};

}  // namespace game
