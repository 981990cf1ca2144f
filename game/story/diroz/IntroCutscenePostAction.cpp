/*
 * Plays the opening sequence until its step is recorded as done. OnCreated reads that step: if
 * set, it only switches the music object off; if unset, it starts Intro, which sets up music,
 * animation, canvas and camera, runs the sequence, waits for it and then writes the step and a
 * checkpoint.
 */
#include "game/story/diroz/IntroCutscenePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/PlayAsNPCController.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryWaits.h"

namespace game {

void IntroCutscenePostAction::OnCreated() {
    if (PostInteractionEventBase::ReadStep(stepIndex)) {
        if (engine::AudioSource* music = introMusic.get()) music->gameObject().SetActive(false);
        return;
    }
    StartRoutine(Intro());
}

engine::Routine IntroCutscenePostAction::Intro() {
    // One frame first: the HUD and the companion finish their own creation.
    co_await engine::NextFrame();
    if (engine::AudioSource* music = introMusic.get()) music->Play();
    if (PlayAsNPCController* diroz = engine::FindFirst<PlayAsNPCController>(); diroz && diroz->anim)
        diroz->anim->SetTrigger("Wake Up");
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // Set before the sequence starts, so its first step already runs at the cutscene size.
    if (engine::Camera* main = engine::Camera::Main()) main->orthographicSize = cameraSizeCutscene;
    if (SequentialEventBuilder* sequence = cutscene.get()) sequence->ExecuteEvents();
    co_await WaitForSequence(cutscene);

    // Saved only after the wait: a game left in the middle of the intro has not recorded the step,
    // so the intro plays again from its start.
    GameData::GetInstance()->SaveStepIndex(stepIndex);
    const HandOver checkpoint{kSceneName, 0, true, true};
    WriteHandOver(checkpoint);
}

void IntroCutscenePostAction::Describe(engine::TypeBuilder<IntroCutscenePostAction>& t) {
    using S = IntroCutscenePostAction;
    t.Base<engine::Component>();
    t.Field("cutscene", &S::cutscene);
    t.Field("stepIndex", &S::stepIndex);
    t.Field("cameraSizeCutscene", &S::cameraSizeCutscene);
    t.Field("cameraSizeDefault", &S::cameraSizeDefault);
    t.Field("introMusic", &S::introMusic);
}

}  // namespace game
