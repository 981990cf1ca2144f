/*
 * Switches one zone off and the next one on at the first call, and ignores later calls.
 */
#include "game/story/jungle/StoneTrapRovadTeleportPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"

namespace game {

void StoneTrapRovadTeleportPostAction::DoAction() {
    if (entered) return;
    // Set before the zones change, so that a call arriving during the swap is already refused. It
    // is a field of this object; no story flag is written here.
    entered = true;
    if (InteractionController* zone = triggerEnterInteraction.get()) zone->gameObject().SetActive(false);
    if (engine::GameObject* next = activateThisInteraction.get()) next->SetActive(true);
}

void StoneTrapRovadTeleportPostAction::Describe(engine::TypeBuilder<StoneTrapRovadTeleportPostAction>& t) {
    using S = StoneTrapRovadTeleportPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("triggerEnterInteraction", &S::triggerEnterInteraction);
    t.Field("activateThisInteraction", &S::activateThisInteraction);
    t.Field("entered", &S::entered);
}

}  // namespace game
