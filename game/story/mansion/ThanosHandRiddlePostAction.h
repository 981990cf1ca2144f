#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

// The gem hand: each gem shows once it is set in, and both once the hand
// is complete.
class ThanosHandRiddlePostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> redGem;
    engine::Ref<engine::GameObject> greenGem;
    int stepIndexRed = 0;
    int stepIndexGreen = 0;

    void DoAction() override;
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ThanosHandRiddlePostAction>& t);
};

}  // namespace game
