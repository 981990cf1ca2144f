#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

// The yard's rain, shown once its flag (set elsewhere) is set.
class MansionRainAndParticle : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> rainSFX;
    engine::Ref<engine::GameObject> rainParticle;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MansionRainAndParticle>& t);
};

}  // namespace game
