#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Animator;
}

namespace game {

// The yard's metal closet topples. Nothing restores it at load: the
// closet's own animator state stands for it.
class MetalClosetFallPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::Animator> metalClosetAnim;

    void DoAction() override;

    static void Describe(engine::TypeBuilder<MetalClosetFallPostAction>& t);
};

}  // namespace game
