#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}

namespace game {

class BaseItem;
class SequentialEventBuilder;

// The hero turns dizzy at the wood door once he carries the butterfly
// room's key: a held cutscene, then the door stands open for good.
class ZedidDizzyPostAction : public PostInteractionEventBase {
public:
    engine::Ref<SequentialEventBuilder> cutscene;
    engine::Ref<engine::Animator> woodDoor;
    engine::AssetRef<BaseItem> butterflyRoomKey;

    void OnCreated() override;
    // The wood door's tap: refused silently without the key, and once the
    // spell has played (it plays once, not once per tap).
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ZedidDizzyPostAction>& t);

private:
    engine::Routine Dizzy();
    bool playing_ = false;
};

}  // namespace game
