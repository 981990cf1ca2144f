#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
}

namespace game {

class InventoryItem;

// The girl sings once the hero carries the bolt cutter; without it nothing
// happens and the zone may be tried again.
class GirlSingingPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::AudioSource> sfx;
    engine::AssetRef<InventoryItem> boltCutter;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<GirlSingingPostAction>& t);
};

}  // namespace game
