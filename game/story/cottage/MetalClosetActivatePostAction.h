#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/world/DoubleDoorClosetSystem.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// Takes the chain off the metal closet.
class MetalClosetActivatePostAction : public PostInteractionEventBase {
public:
    // The interaction that stood for the chained closet, hidden.
    engine::Ref<engine::GameObject> interaction;
    // The closet, switched on and unchained.
    engine::Ref<DoubleDoorClosetSystem> metalCloset;
    // The closet's own sound, switched on with it.
    engine::Ref<engine::AudioSource> metalClosetSFX;

    // Unchains the closet and plays this object's sound 0.1 s later; runs
    // every time it is called.
    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<MetalClosetActivatePostAction>& t);
};

}  // namespace game
