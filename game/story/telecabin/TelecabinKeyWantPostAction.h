#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The hero's way is blocked until he has the telecabin key.
class TelecabinKeyWantPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> movementBlock;

    void OnCreated() override;
    // The block goes; the first time the moment is also marked done.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<TelecabinKeyWantPostAction>& t);
};

}  // namespace game
