/*
 * Swaps a fixed set of objects between hidden and shown, with the same method serving the live
 * event and the load.
 */
#include "game/story/mansion/DovodDeactivatePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

// An unset or destroyed reference is skipped, so a scene may leave some of the objects out.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void DovodDeactivatePostAction::OnCreated() {
    // DoAction only sets fixed visibility, so repeating it on load gives the same result as the
    // first run.
    if (CopyFlag(*this)) DoAction();
}

void DovodDeactivatePostAction::DoAction() {
    Show(dovod, false);
    Show(dovodInteraction, false);
    Show(dovodZedidDialogue, false);
    Show(movementBlocks, false);
    Show(dovodDeactiveDialogue, true);
}

void DovodDeactivatePostAction::Describe(engine::TypeBuilder<DovodDeactivatePostAction>& t) {
    using S = DovodDeactivatePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("dovodDeactiveDialogue", &S::dovodDeactiveDialogue);
    t.Field("dovod", &S::dovod);
    t.Field("dovodInteraction", &S::dovodInteraction);
    t.Field("dovodZedidDialogue", &S::dovodZedidDialogue);
    t.Field("movementBlocks", &S::movementBlocks);
}

}  // namespace game
