#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Moves the last cutscene's timeline on to its next part.
class FinalCutsceneRovadPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::Animator> finalCutscene;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<FinalCutsceneRovadPostAction>& t);
};

}  // namespace game
