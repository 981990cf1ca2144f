#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Light2D;
}  // namespace engine

namespace game {

// The bird's eyes: each tap on the bird turns their glow on or off (its
// step flag), which the safe button reads.
class BirdEyePostAction : public PostInteractionEventBase {
public:
    // Only whether there are any is read: a bird without lights keeps its
    // red-eyes sprite as it is when tapped.
    std::vector<engine::Ref<engine::Light2D>> eyesPointLights;
    engine::Ref<engine::GameObject> redEyesSprite;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BirdEyePostAction>& t);
};

}  // namespace game
