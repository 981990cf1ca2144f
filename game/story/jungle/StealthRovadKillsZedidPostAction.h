#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/ZedidDeathRetry.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class RovadController;

// Caught during the stealth hunt: the hero stops, and Rovad appears at
// once beside him, on the side he stood, and kills him on contact.
class StealthRovadKillsZedidPostAction : public PostInteractionEventBase {
public:
    engine::Ref<RovadController> rovad;
    // The hunting Rovad seen at the factory, hidden when the other takes over.
    engine::Ref<engine::GameObject> rovadOnFactory;
    // The hero's death record for this death.
    ZedidDeathRetry deathRetry;
    // The hero, found at run time.
    engine::Ref<PlayerController> player;

    void DoAction() override;

    // How far beside the hero Rovad appears, world units along x.
    static constexpr float kSideOffset = 1.3f;

    static void Describe(engine::TypeBuilder<StealthRovadKillsZedidPostAction>& t);

private:
    engine::Routine Caught();
};

}  // namespace game
