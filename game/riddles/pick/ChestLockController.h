#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class BaseItem;
class DoubleTouchAssignmentController;

// The story script on a chest's riddle panel: while the panel is open the
// chest's riddle cannot be tapped again; once the lock pick is solved the
// chest opens, and taking the item inside solves the chest's riddle and
// closes the panel. It listens for the pick-up while enabled, so a panel
// closed before the lock is picked still finishes when opened again.
class ChestLockController : public PostInteractionEventBase {
public:
    // The object of the item's interaction inside the chest.
    engine::Ref<engine::GameObject> itemPickUp;
    // The object of the chest's riddle interaction.
    engine::Ref<engine::GameObject> chestLockRiddle;
    // The lock pick, polled for finished.
    engine::Ref<DoubleTouchAssignmentController> lockPickController;
    // The lock-pick panel, hidden once the chest opens.
    engine::Ref<engine::GameObject> lockPick;
    // The child buttons named "Close" (run time).
    std::vector<engine::Ref<engine::GameObject>> closeButtons;
    // The chest has opened (run time).
    bool opened = false;

    // Opens the chest: hides the close buttons, then the pick, then plays "Open".
    void DoAction() override;

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<ChestLockController>& t);

private:
    void CollectCloseButtons();
    void SetRiddleCollidersEnabled(bool value);
    void ItemPickedUp(BaseItem* item);
    engine::Routine Open();
};

}  // namespace game
