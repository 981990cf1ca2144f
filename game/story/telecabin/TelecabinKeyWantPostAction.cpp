/*
 * Switches off the movement block when its action runs, and does so again on creation if the flag
 * is already set.
 */
#include "game/story/telecabin/TelecabinKeyWantPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void TelecabinKeyWantPostAction::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void TelecabinKeyWantPostAction::DoAction() {
    if (engine::GameObject* block = movementBlock.get()) block->SetActive(false);
    // The block goes on each call, but a call with isActivated set does not mark it again.
    if (!isActivated) MarkDone(*this);
}

void TelecabinKeyWantPostAction::Describe(engine::TypeBuilder<TelecabinKeyWantPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("movementBlock", &TelecabinKeyWantPostAction::movementBlock);
}

}  // namespace game
