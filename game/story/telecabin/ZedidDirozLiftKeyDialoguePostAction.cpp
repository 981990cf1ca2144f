/*
 * Turns the hero towards his companion when needed, gives the talk's panel her transform, then
 * hands over to the talk's own trigger. The trigger runs last, so the panel already has its second
 * speaker when the talk begins. Both characters are looked up afresh on each run, and the fields
 * keep the latest result.
 */
#include "game/story/telecabin/ZedidDirozLiftKeyDialoguePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/narrative/DialogueTriggerEvent.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"

namespace game {

// With her at x 2 facing right and him at x 5 he is flipped; with her at x 7 he keeps his facing.
void ZedidDirozLiftKeyDialoguePostAction::DoAction() {
    diroz = NPCFollowController::FindInScene();
    zedid = engine::FindFirst<PlayerController>();
    NPCFollowController* her = diroz.get();
    PlayerController* hero = zedid.get();
    // She faces right standing on his left: he turns round to face her.
    if (her && hero && her->transform().localScale().x > 0 &&
        her->transform().position().x < hero->transform().position().x)
        hero->FlipPlayerFace();
    DialogueTriggerEvent* trigger = dialoguePostAction.get();
    if (!trigger) {
        engine::Log::Warning(gameObject().name, ": no dialogue to start");
        return;
    }
    // A missing panel or companion skips only this assignment; the talk still starts below.
    if (engine::GameObject* panelObject = trigger->dialogueObject.get())
        if (auto* panel = panelObject->GetComponent<DialogueInteractionController>(); panel && her)
            panel->_2ndPersonTransform = &her->transform();
    trigger->DoAction();
}

void ZedidDirozLiftKeyDialoguePostAction::Describe(engine::TypeBuilder<ZedidDirozLiftKeyDialoguePostAction>& t) {
    using S = ZedidDirozLiftKeyDialoguePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("dialoguePostAction", &S::dialoguePostAction);
    t.Field("diroz", &S::diroz);
    t.Field("zedid", &S::zedid);
}

}  // namespace game
