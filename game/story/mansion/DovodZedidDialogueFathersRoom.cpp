/*
 * One action serves several moments of a scene, told apart by hasDialogueStarted and by the
 * animator's "Sit" bool. Calls go from standing up, to opening the talk under the modal state, to
 * the closing cutscene.
 */
#include "game/story/mansion/DovodZedidDialogueFathersRoom.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

// Flips the sign of the x scale, so 1 becomes -1 and a second call turns him back. Callers must
// therefore call it once per turn.
void DovodZedidDialogueFathersRoom::MirrorDovod() {
    engine::Transform* him = dovod.get();
    if (!him) return;
    engine::Vector3 scale = him->localScale();
    scale.x = -scale.x;
    him->SetLocalScale(scale);
}

void DovodZedidDialogueFathersRoom::OnCreated() {
    // He is turned on load only while his own flag is set and the step for his absence is not.
    if (CopyFlag(*this) && !ReadStep(stepIndexForNoDovod)) MirrorDovod();
}

void DovodZedidDialogueFathersRoom::DoAction() {
    if (hasDialogueStarted) {
        MirrorDovod();
        if (SequentialEventBuilder* steps = cutscene.get()) steps->ExecuteEvents();
        return;
    }
    engine::Transform* him = dovod.get();
    engine::Animator* body = him ? him->gameObject().GetComponent<engine::Animator>() : nullptr;
    // If any of these conditions fails, the call goes straight on to the talk; a Dovod who is
    // already standing needs no extra tap.
    if (him && him->gameObject().activeInHierarchy() && !isActivated && body && body->GetBool("Sit")) {
        body->SetBool("Sit", false);
        return;
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (PlayerController* hero = playerController.get()) {
        hero->FullStop();
        hero->PlayerStopFull();
    }
    if (engine::GameObject* talk = dialogue.get()) talk->SetActive(true);
    // Sends the next call to the closing branch. It is not registered in Describe and starts false
    // on each new instance.
    hasDialogueStarted = true;
}

void DovodZedidDialogueFathersRoom::Describe(engine::TypeBuilder<DovodZedidDialogueFathersRoom>& t) {
    using S = DovodZedidDialogueFathersRoom;
    t.Base<PostInteractionEventBase>();
    t.Field("cutscene", &S::cutscene);
    t.Field("dovod", &S::dovod);
    t.Field("dialogue", &S::dialogue);
    t.Field("playerController", &S::playerController);
    t.Field("stepIndexForNoDovod", &S::stepIndexForNoDovod);
    t.Field("stepIndexForDovod", &S::stepIndexForDovod);
}

}  // namespace game
