#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// Pushes a banana box aside: the box slides along x, the interaction that
// stood in front gives way to the next one (interaction and box colliders).
class BananaBoxInteractionAction : public PostInteractionEventBase {
public:
    // The interaction given up, the one taken on, and the box moved.
    engine::Ref<engine::GameObject> previousInteraction;
    engine::Ref<engine::GameObject> nextInteraction;
    engine::Ref<engine::GameObject> box;
    // How far the box slides along x, world units.
    float xOffset = 0;
    // Run-time: the sound source added when created, playing the shared barrel clip.
    engine::Ref<engine::AudioSource> barrelSFX;

    // Once: the move, the barrel sound and the step flag.
    void DoAction() override;
    // The move itself, without sound or flag.
    void DoAction2();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<BananaBoxInteractionAction>& t);
};

}  // namespace game
