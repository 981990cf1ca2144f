#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class InteractionController;

// The three pictures on the wall turn bloody. It sets no flag of its own:
// another moment sets it, and the pictures restore from it.
class PictureOnTheWallChangePostAction : public PostInteractionEventBase {
public:
    engine::Ref<InteractionController> _3FramesNormal;
    engine::Ref<InteractionController> _3FramesBloody;

    void DoAction() override;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PictureOnTheWallChangePostAction>& t);
};

}  // namespace game
