#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class PlayAsNPCController;
class PlayerController;
class RovadControllerBossFight;

// A lost grab of the boss fight: Rovad's grab kill and the victim's death.
// The companion has no death of her own; she only plays her fatality.
class FatalityPostAction : public PostInteractionEventBase {
public:
    // Found when created when not linked.
    engine::Ref<RovadControllerBossFight> rovad;
    engine::Ref<PlayerController> player;
    engine::Ref<PlayAsNPCController> npc;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<FatalityPostAction>& t);
};

}  // namespace game
