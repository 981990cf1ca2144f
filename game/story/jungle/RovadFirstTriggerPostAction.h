#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Rovad's first appearance: from here on the trigger near the factory waits.
class RovadFirstTriggerPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> nearFactoryTrigger;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<RovadFirstTriggerPostAction>& t);
};

}  // namespace game
