#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
}

namespace game {

// The girl's song in the first cabin, once its condition holds.
class GirlLalaPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::AudioSource> girlLala;
    int conditionStepIndex = 0;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<GirlLalaPostAction>& t);
};

}  // namespace game
