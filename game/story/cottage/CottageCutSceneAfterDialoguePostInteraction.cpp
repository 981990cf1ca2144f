/*
 * Links the wake-up dialogue to the cottage opening by looking for it among the parents on each
 * call, so no reference has to be assigned.
 */
#include "game/story/cottage/CottageCutSceneAfterDialoguePostInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/cottage/CottageBeginCutScene.h"

namespace game {

// Touches no step flag; the opening saves its own when its closing part ends.
void CottageCutSceneAfterDialoguePostInteraction::DoAction() {
    if (auto* opening = gameObject().GetComponentInParent<CottageBeginCutScene>())
        opening->CutSceneNextPart();
    else
        engine::Log::Warning(gameObject().name, ": no cottage opening among its parents to hand the dialogue's end to");
}

void CottageCutSceneAfterDialoguePostInteraction::Describe(
    engine::TypeBuilder<CottageCutSceneAfterDialoguePostInteraction>& t) {
    t.Base<PostInteractionEventBase>();
}

}  // namespace game
