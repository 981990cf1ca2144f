/*
 * Prepares a dialogue panel and then starts it by activating its object. DoAction launches a
 * routine that stops the player's character, passes the conversation and end script to the panel,
 * optionally waits for the follower to be idle, and activates the panel last. Because that wait
 * spans frames, scene objects are held as Refs and looked up again afterwards. FinishDialogue is
 * the separate way out, ending the dialogue and switching this trigger off.
 */
#include "game/narrative/DialogueTriggerEvent.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
// Seconds the trigger waits for the follower to stand idle. A follower held
// by a cutscene lock never updates its animator, and the modal state is
// raised meanwhile: the dialogue starts anyway after this.
constexpr float kFollowerIdleTimeout = 5;

// Facing is the sign of the local x scale: 1 faces right, -1 faces left.
bool FacesRight(const engine::GameObject& object) { return object.transform().localScale().x > 0; }
}  // namespace

// Resolves the object and its component on every call, so callers must handle null and should not
// keep the pointer across a co_await.
DialogueInteractionController* DialogueTriggerEvent::Panel() const {
    engine::GameObject* object = dialogueObject.get();
    return object ? object->GetComponent<DialogueInteractionController>() : nullptr;
}

void DialogueTriggerEvent::DoAction() { StartRoutine(StartDialogue()); }

engine::Routine DialogueTriggerEvent::StartDialogue() {
    player = engine::FindFirst<PlayerController>();
    npc = engine::FindFirst<PlayAsNPCController>();
    // The companion is stopped only when no PlayerController is found.
    if (PlayerController* hero = player.get())
        hero->FullStop();
    else if (PlayAsNPCController* companion = npc.get())
        companion->FullStop();

    DialogueInteractionController* panel = Panel();
    if (!panel) {
        engine::Log::Warning("DialogueTriggerEvent on ", gameObject().name,
                             ": dialogueObject carries no DialogueInteractionController; no dialogue");
        co_return;
    }
    // The panel is filled in while still waiting to be activated, since activation plays whatever
    // conversation it holds.
    if (conversation) panel->conversation = conversation;
    panel->finishByPostAction = static_cast<bool>(postAction);
    if (postAction) panel->postAction = postAction;

    if (waitForNPC) {
        // Both events go out before the follower is looked up, so they are raised even in a scene
        // without one.
        GameEventManager::OnCommonCanvasDisable();
        GameEventManager::OnIsOnCanvas();
        if (NPCFollowController* follower = NPCFollowController::FindInScene()) {
            // The follower or her animator may be destroyed during the wait, and a Ref then yields
            // null where a raw pointer would dangle.
            engine::Ref<engine::GameObject> body = &follower->gameObject();
            engine::Ref<engine::Animator> animator = follower->gameObject().GetComponentInChildren<engine::Animator>();
            const float since = engine::Time::time();
            // The tests come before the wait, so a follower who is already idle costs no frame. A
            // missing animator also ends the loop. With a wait begun at 10 s, the first frame at
            // or after 15 s gives up.
            for (;;) {
                engine::Animator* anim = animator.get();
                if (!anim || anim->GetBool("Idle")) break;
                if (engine::Time::time() - since >= kFollowerIdleTimeout) {
                    engine::Log::Warning("DialogueTriggerEvent on ", gameObject().name, ": the follower is not idle after ",
                                         kFollowerIdleTimeout, " s; the dialogue starts anyway");
                    break;
                }
                co_await engine::NextFrame();
            }
            if (faceNPC)
                if (engine::GameObject* follow = body.get()) FaceFollower(*follow);
        }
    }

    if (playMusic)
        if (engine::AudioSource* music = audioSource.get()) music->Play();

    // The pointer taken before the wait may be stale by now, so the panel is looked up again.
    panel = Panel();
    if (!panel) co_return;
    // The step index must be in place before SetActive, which starts the dialogue.
    panel->gameDataStepIndex = stepIndex;
    panel->gameObject().SetActive(true);
}

void DialogueTriggerEvent::FaceFollower(const engine::GameObject& follower) {
    // Only facings are compared, not positions: if both face right, the hero is flipped to face
    // left; if they already face opposite ways, nothing changes.
    const bool followerFacesRight = FacesRight(follower);
    if (PlayerController* hero = player.get())
        if (hero->IsRightFace == followerFacesRight) hero->FlipPlayerFace();
    // The follower carries a switched-off companion controller of her own:
    // she is not turned towards herself.
    PlayAsNPCController* companion = npc.get();
    if (companion && &companion->gameObject() != &follower && !companion->FacesLeft() == followerFacesRight)
        companion->FlipPlayerFace();
}

void DialogueTriggerEvent::FinishDialogue() {
    if (DialogueInteractionController* panel = Panel())
        panel->OnDialogueFinished();
    else
        engine::Log::Warning("DialogueTriggerEvent on ", gameObject().name,
                             ": dialogueObject carries no DialogueInteractionController to finish");
    // Deactivation comes after the panel has been told, and happens with or without a panel. It
    // also stops a StartDialogue routine still waiting for the follower, so that routine cannot
    // activate the panel later.
    gameObject().SetActive(false);
}

void DialogueTriggerEvent::Describe(engine::TypeBuilder<DialogueTriggerEvent>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("dialogueObject", &DialogueTriggerEvent::dialogueObject);
    t.Field("conversation", &DialogueTriggerEvent::conversation);
    t.Field("postAction", &DialogueTriggerEvent::postAction);
    t.Field("waitForNPC", &DialogueTriggerEvent::waitForNPC);
    t.Field("faceNPC", &DialogueTriggerEvent::faceNPC);
    t.Field("playMusic", &DialogueTriggerEvent::playMusic);
    t.Field("audioSource", &DialogueTriggerEvent::audioSource);
    t.Field("player", &DialogueTriggerEvent::player);
    t.Field("npc", &DialogueTriggerEvent::npc);
    t.Method("FinishDialogue", &DialogueTriggerEvent::FinishDialogue);
}

}  // namespace game
