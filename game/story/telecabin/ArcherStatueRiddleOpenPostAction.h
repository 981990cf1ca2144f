#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;

// The archer statue: solving its riddle swaps the riddle view for the
// statue's, which opens to offer the telecabin key; taking the key closes
// the views and leaves the statue's doors open.
class ArcherStatueRiddleOpenPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> canvasObjectRiddle;
    engine::Ref<engine::GameObject> canvasObject;
    // The statue view's animator, trigger "Open".
    engine::Ref<engine::Animator> canvasObjectAnim;
    engine::Ref<engine::Transform> leftDoor;
    engine::Ref<engine::Transform> rightDoor;
    engine::Vector3 leftDoorPos;
    engine::Vector3 rightDoorPos;
    engine::AssetRef<BaseItem> telecabinKey;
    engine::Ref<InteractionController> interaction;
    // The key's pick-up, off until the statue opens.
    engine::Ref<InteractionController> telecabinKeyPickUp;

    // Restores the opened statue from its flag, and listens for the key's pick-up.
    void OnCreated() override;
    // The archer riddle is solved: the statue opens.
    void DoAction() override;
    void OnPickUpItemOk(BaseItem* item);
    // The finished look: doors open, views and statue interaction gone, flag set.
    void Done();

    static void Describe(engine::TypeBuilder<ArcherStatueRiddleOpenPostAction>& t);

private:
    engine::Routine ArcherStatueOpen();
};

}  // namespace game
