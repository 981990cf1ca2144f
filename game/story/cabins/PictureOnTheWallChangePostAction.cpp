/*
 * Swaps the normal pictures for the bloody ones and hides its own object, through the same
 * DoAction whether it is triggered live or restored at creation.
 */
#include "game/story/cabins/PictureOnTheWallChangePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void PictureOnTheWallChangePostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

// Each call sets fixed states instead of toggling them, so a repeat ends in the same look.
void PictureOnTheWallChangePostAction::DoAction() {
    gameObject().SetActive(false);
    ShowObjectOf(_3FramesNormal, false);
    ShowObjectOf(_3FramesBloody, true);
}

void PictureOnTheWallChangePostAction::Describe(engine::TypeBuilder<PictureOnTheWallChangePostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("_3FramesNormal", &PictureOnTheWallChangePostAction::_3FramesNormal);
    t.Field("_3FramesBloody", &PictureOnTheWallChangePostAction::_3FramesBloody);
}

}  // namespace game
