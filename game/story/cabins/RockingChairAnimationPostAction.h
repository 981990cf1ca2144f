#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Light2D;
}  // namespace engine

namespace game {

// The rocking chair moves by itself and the candles go out, once.
class RockingChairAnimationPostAction : public PostInteractionEventBase {
public:
    // Its trigger "Move".
    engine::Ref<engine::Animator> rockingChairAnim;
    int conditionStepIndex = 0;
    // The candles' flames and their lights, entry for entry.
    std::vector<engine::Ref<engine::GameObject>> candleLights;
    std::vector<engine::Ref<engine::Light2D>> candleLights2D;
    engine::Ref<engine::AudioSource> sfx;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<RockingChairAnimationPostAction>& t);

private:
    // Each flame hidden and its light switched off; entries one list lacks
    // are passed over, with a warning.
    void PutCandlesOut();
};

}  // namespace game
