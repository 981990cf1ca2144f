/*
 * Follows a solved scale riddle: it puts the riddle away, runs the cutscene steps, then shows the
 * next door and gives control back. OnCreated covers the case where this was already done, setting
 * the end state directly without sound or cutscene.
 */
#include "game/story/bossfight/ScaleRiddlePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void ScaleRiddlePostAction::ShowLoadLevel() {
    if (InteractionController* door = loadLevel.get()) door->gameObject().SetActive(true);
}

void ScaleRiddlePostAction::OnCreated() {
    // False from CopyFlag leaves the scene as authored, ready for the riddle to be played.
    if (!CopyFlag(*this)) return;
    if (engine::Animator* w = window.get()) w->SetBool("Open", true);
    if (engine::Animator* light = windowLight.get()) light->SetBool("On", true);
    ShowLoadLevel();
    // With the result restored, this object has nothing left to do, so it switches itself off.
    gameObject().SetActive(false);
}

void ScaleRiddlePostAction::DoAction() {
    if (isActivated) return;
    StartRoutine(FollowUp());
}

engine::Routine ScaleRiddlePostAction::FollowUp() {
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    MarkDone(*this);
    if (InteractionController* scale = scaleInteraction.get()) {
        scale->RiddleDoneOnCanvas();
        // Every box collider on the scale's object is disabled, not just the first, so none of
        // them remains to be hit.
        for (engine::BoxCollider* box : scale->gameObject().GetComponents<engine::BoxCollider>()) box->SetEnabled(false);
    }
    if (engine::GameObject* riddle = scaleRiddleObject.get()) riddle->SetActive(false);
    if (SequentialEventBuilder* steps = postActionCutscene.get()) steps->ExecuteEvents();
    // The door and both canvas events wait for the sequence, so the player gets control back only
    // after the steps have ended.
    co_await WaitForSequence(postActionCutscene);
    ShowLoadLevel();
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ScaleRiddlePostAction::Describe(engine::TypeBuilder<ScaleRiddlePostAction>& t) {
    using S = ScaleRiddlePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("postActionCutscene", &S::postActionCutscene);
    t.Field("scaleRiddleObject", &S::scaleRiddleObject);
    t.Field("scaleInteraction", &S::scaleInteraction);
    t.Field("loadLevel", &S::loadLevel);
    t.Field("window", &S::window);
    t.Field("windowLight", &S::windowLight);
}

}  // namespace game
