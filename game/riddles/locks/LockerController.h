#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A locker's story script that only records its step flag when created
// (isActivated); its three objects are scene data no code reads.
class LockerController : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> open;
    engine::Ref<engine::GameObject> close;
    engine::Ref<engine::GameObject> _lock;

    static void Describe(engine::TypeBuilder<LockerController>& t);
};

}  // namespace game
