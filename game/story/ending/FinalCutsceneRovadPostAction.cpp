/*
 * Sets the animator's "Next" bool and leaves it true, since nothing in this class resets it. With
 * no animator linked, the call only logs a warning.
 */
#include "game/story/ending/FinalCutsceneRovadPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void FinalCutsceneRovadPostAction::DoAction() {
    if (engine::Animator* timeline = finalCutscene.get()) timeline->SetBool("Next", true);
    else engine::Log::Warning(gameObject().name, ": no final cutscene to move on");
}

void FinalCutsceneRovadPostAction::Describe(engine::TypeBuilder<FinalCutsceneRovadPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("finalCutscene", &FinalCutsceneRovadPostAction::finalCutscene);
}

}  // namespace game
