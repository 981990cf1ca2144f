/*
 * Runs a timed scare that swaps sets of mannequins and brings the camera close between two blinks.
 * DoAction starts the routine only when the condition step is set and no run is under way. The
 * routine marks its step near the end, and OnCreated puts up the final arrangement without the
 * show when that step is found done. The waits add up to 4.5 seconds.
 */
#include "game/story/cabins/MannequinsAllPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

constexpr float kCloseUpSize = 1.8f;

void Blink() {
    if (CameraShake* shake = engine::FindFirst<CameraShake>()) shake->CameraBlink(0, 1, 1);
}

}  // namespace

void MannequinsAllPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    // The routine never touches firstMannequins, so a restore hides them itself.
    Show(firstMannequins, false);
    Show(allManequins, false);
    Show(secondMannequins, true);
    ShowObjectsOf(loadLevels, true);
    gameObject().SetActive(false);
}

void MannequinsAllPostAction::DoAction() {
    // playing_ covers the seconds before MarkDone, so a second call during the show can't start
    // another routine.
    if (!ReadStep(conditionStepIndex) || playing_) return;
    if (isActivated) {
        gameObject().SetActive(false);
        return;
    }
    StartRoutine(CutScene());
}

engine::Routine MannequinsAllPostAction::CutScene() {
    playing_ = true;
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (hero) {
        hero->StopRun();
        hero->FullStop();
    }
    auto cutscene = CutsceneBracket::Begin(CutsceneOptions{.holdHero = false, .takeCamera = false});
    Blink();
    co_await engine::WaitSeconds(1);

    engine::Camera* camera = engine::Camera::Main();
    // The size is read before the close-up so that it can be put back after the second blink. The
    // 0 used without a camera is never applied, as the write back tests the same pointer.
    const float size = camera ? camera->orthographicSize : 0;
    if (camera) camera->orthographicSize = kCloseUpSize;
    Show(secondMannequins, false);
    Show(allManequins, true);
    if (engine::AudioSource* horror = mannequinHorror.get()) horror->Play();
    if (hero && hero->anim) hero->anim->SetTrigger("Idle_Fear2");
    co_await engine::WaitSeconds(1.5);

    Blink();
    co_await engine::WaitSeconds(1);

    if (camera) camera->orthographicSize = size;
    Show(secondMannequins, true);
    Show(allManequins, false);
    co_await engine::WaitSeconds(1);

    cutscene.End();
    ShowObjectsOf(loadLevels, true);
    // Until this line the step is unmarked, so a show cut short before it doesn't count as seen.
    MarkDone(*this);
    playing_ = false;
    gameObject().SetActive(false);
}

void MannequinsAllPostAction::Describe(engine::TypeBuilder<MannequinsAllPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("secondMannequins", &MannequinsAllPostAction::secondMannequins);
    t.Field("firstMannequins", &MannequinsAllPostAction::firstMannequins);
    t.Field("allManequins", &MannequinsAllPostAction::allManequins);
    t.Field("conditionStepIndex", &MannequinsAllPostAction::conditionStepIndex);
    t.Field("mannequinHorror", &MannequinsAllPostAction::mannequinHorror);
    t.Field("loadLevels", &MannequinsAllPostAction::loadLevels);
}

}  // namespace game
