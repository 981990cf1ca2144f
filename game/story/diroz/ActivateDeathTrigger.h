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

// The key's pick-up arms the death zone by the door: while Diroz holds the
// key, the zone waits for her (and, on a later load, is armed again).
class ActivateDeathTrigger : public PostInteractionEventBase {
public:
    engine::AssetRef<BaseItem> keyItem;
    engine::Ref<engine::GameObject> deathTrigger;

    void OnCreated() override;
    // Shows the death zone when the key is held. The key's pick-up calls it
    // while announcing the pick-up, before the key is added: then it looks
    // again once the frame's work is done.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ActivateDeathTrigger>& t);

private:
    bool Arm();
    engine::Routine ArmOnceHeld();
};

}  // namespace game
