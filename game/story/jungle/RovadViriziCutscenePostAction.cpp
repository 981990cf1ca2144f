/*
 * The cutscene runs as two coroutines joined by an animation event. DoAction starts CutScene,
 * which places the actors, changes cameras, sets off both animations and ends. The death animation
 * then calls CutSceneDone, and Closing swaps the scene, looses the chaser through StartChase and
 * writes the two flags. playing_ stays true across both coroutines and the gap between them.
 * OnCreated uses the same flags to tell a finished cutscene from a retry and from one not yet
 * played.
 */
#include "game/story/jungle/RovadViriziCutscenePostAction.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/combat/RovadAttackDodgeController.h"
#include "game/combat/RovadController.h"
#include "game/combat/RovadSFXController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/jungle/StoneTrapTriggerPostAction.h"

namespace game {

namespace {
// An empty reference is skipped, so one missing object does not stop the rest of the sequence.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}
void ShowCamera(const engine::Ref<engine::Camera>& camera, bool shown) {
    if (engine::Camera* c = camera.get()) c->gameObject().SetActive(shown);
}
}  // namespace

void RovadViriziCutscenePostAction::OnCreated() {
    isSatisfied = ReadStep(conditionStepIndex);
    // The own flag decides first: when it is set the cutscene is over, whatever the condition flag
    // says. Own flag clear and condition set means a retry; both clear means waiting for DoAction.
    if (CopyFlag(*this)) {
        Show(Rovad, false);
        Show(Virizi, false);
        Show(RovadTeleports, false);
        Show(NearFactoryTrigger, true);
        return;
    }
    if (!isSatisfied) return;
    // A retry from the chase: the death record cleared the own flag only.
    if (PlayerController* hero = engine::FindFirst<PlayerController>()) hero->SetEnabled(false);
    StartRoutine(ReplayAfterRetry());
}

// The stored step is the authority, so a value put into isSatisfied by other means lasts only
// until the next frame.
void RovadViriziCutscenePostAction::OnFrame() { isSatisfied = ReadStep(conditionStepIndex); }

engine::Routine RovadViriziCutscenePostAction::ReplayAfterRetry() {
    co_await engine::WaitSeconds(kReplayDelaySeconds);
    DoAction();
}

void RovadViriziCutscenePostAction::DoAction() {
    // A second run would restart the animations and could bring a second Closing, and with it a
    // second chaser.
    if (playing_) return;
    playing_ = true;
    if (!isSatisfied) GameData::GetInstance()->RespawnPoint = respawnPointIndex;
    StartRoutine(CutScene());
}

engine::Routine RovadViriziCutscenePostAction::CutScene() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // On a retry OnCreated has disabled the hero, and this undoes it once the modal state is up. A
    // hero who is already enabled is left alone.
    if (PlayerController* hero = engine::FindFirst<PlayerController>(); hero && !hero->enabled())
        hero->SetEnabled(true);
    if (engine::GameObject* rovad = Rovad.get()) {
        // Moved before he is activated, so that he is not seen at his old place. The cinematic
        // camera below follows the same order.
        if (engine::Transform* at = RovadKillsViriziTransform.get()) rovad->transform().SetPosition(at->position());
        rovad->SetActive(true);
    }
    co_await engine::WaitSeconds(1);
    ShowCamera(mainCamera, false);
    if (engine::Camera* cinematic = cinematicCam.get()) {
        if (engine::Transform* at = cutSceneCameraPos.get()) cinematic->transform().SetPosition(at->position());
        cinematic->gameObject().SetActive(true);
    }
    co_await engine::WaitSeconds(1);
    if (engine::GameObject* rovad = Rovad.get()) {
        if (engine::AudioSource* voice = rovad->GetComponent<engine::AudioSource>()) voice->SetEnabled(true);
        // The parameter names here and below must match those in the animators.
        if (engine::Animator* a = rovad->GetComponent<engine::Animator>()) a->SetBool("Kill Virizi", true);
    }
    // This animation carries the sequence on. If its closing event is removed, Closing does not
    // run, playing_ stays true and the canvas state stays raised.
    if (engine::GameObject* victim = Virizi.get())
        if (engine::Animator* a = victim->GetComponent<engine::Animator>()) a->SetBool("Death", true);
    // Virizi's death animation calls CutSceneDone at its end.
}

void RovadViriziCutscenePostAction::CutSceneDone() { StartRoutine(Closing()); }

engine::Routine RovadViriziCutscenePostAction::Closing() {
    // A missing fader costs only the fade; the waits and the swap go on as usual.
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>())
        fader->FadeOutFadeIn(2);
    else
        warnings_.Warn("fader", "RovadViriziCutscenePostAction on ", gameObject().name, ": no simple fader");
    // The swap comes one second after the fade starts, and two more seconds pass before the canvas
    // returns and the chase begins.
    co_await engine::WaitSeconds(1);
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (hero) {
        hero->transform().SetPosition(zedidPosAfterCutscene);
        // Given to the hero before the chaser exists, so that a death in the chase already uses
        // this record.
        hero->deathRetry = deathRetry;
    }
    ShowCamera(mainCamera, true);
    ShowCamera(cinematicCam, false);
    Show(Virizi, false);
    // Destroyed and not just hidden, because the chase uses a new Rovad made from the newRovad
    // template.
    if (engine::GameObject* rovad = Rovad.get()) engine::Destroy(rovad);
    Show(RovadTeleports, true);
    Show(NearFactoryTrigger, true);
    Show(TrapTriggerA, true);
    co_await engine::WaitSeconds(2);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // Looked up afresh, since two seconds have passed since the pointer above was taken.
    StartChase(engine::FindFirst<PlayerController>());
    MarkDone(*this);
    WriteFlag(GameData::GetInstance()->steps, conditionStepIndex, true, *this, "steps");
    // Read at once instead of at the next OnFrame, so that a DoAction arriving right after
    // playing_ drops does not set the respawn point again.
    isSatisfied = ReadStep(conditionStepIndex);
    playing_ = false;
}

// Makes the chaser and hands it to the trap and the dodge trigger. If none can be made, it warns
// and goes on: both receive null in place of an earlier chaser, and the hero still counts as
// threatened.
void RovadViriziCutscenePostAction::StartChase(PlayerController* hero) {
    const engine::Prefab* chaserTemplate = newRovad.get();
    const engine::Transform* at = NewRovadTransform.get();
    RovadController* chaser = nullptr;
    if (chaserTemplate && at) {
        engine::GameObject* made = engine::Instantiate(*chaserTemplate, at->position(), engine::Quaternion::identity());
        chaser = made ? made->GetComponent<RovadController>() : nullptr;
    }
    if (!chaser) {
        warnings_.Warn("chaser", "RovadViriziCutscenePostAction on ", gameObject().name,
                       ": no newRovad template with a RovadController, or no NewRovadTransform; no chase");
    } else {
        chaser->followSpeed = rovadFollowSpeedChase;
        chaser->walkSpeedMultiplier = rovadWalkMultChase;
        // The template wrote its own multiplier to the graph when it was made.
        if (engine::Animator* graph = chaser->Graph()) graph->SetFloat("Walk2_Speed_Mult", rovadWalkMultChase);
        if (RovadSFXController* sounds = chaser->gameObject().GetComponent<RovadSFXController>()) sounds->PlayChase();
    }
    if (StoneTrapTriggerPostAction* trap = stoneTrapTrigger.get()) trap->rovad = chaser;
    if (RovadAttackDodgeController* dodge = dodgeMechanicTrigger.get()) {
        // Assigned before the object is activated, so that the dodge trigger already has its Rovad
        // when it wakes.
        dodge->rovad = chaser;
        dodge->gameObject().SetActive(true);
    }
    if (hero) hero->isThreatened = true;
}

void RovadViriziCutscenePostAction::Describe(engine::TypeBuilder<RovadViriziCutscenePostAction>& t) {
    using S = RovadViriziCutscenePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("conditionStepIndex", &S::conditionStepIndex);
    t.Field("newRovad", &S::newRovad);
    t.Field("Virizi", &S::Virizi);
    t.Field("Rovad", &S::Rovad);
    t.Field("RovadKillsViriziTransform", &S::RovadKillsViriziTransform);
    t.Field("NewRovadTransform", &S::NewRovadTransform);
    t.Field("cutSceneCameraPos", &S::cutSceneCameraPos);
    t.Field("cinematicCam", &S::cinematicCam);
    t.Field("mainCamera", &S::mainCamera);
    t.Field("RovadTeleports", &S::RovadTeleports);
    t.Field("NearFactoryTrigger", &S::NearFactoryTrigger);
    t.Field("TrapTriggerA", &S::TrapTriggerA);
    t.Field("respawnPointIndex", &S::respawnPointIndex);
    t.Field("stoneTrapTrigger", &S::stoneTrapTrigger);
    t.Field("dodgeMechanicTrigger", &S::dodgeMechanicTrigger);
    t.Field("zedidPosAfterCutscene", &S::zedidPosAfterCutscene);
    t.Field("rovadFollowSpeedChase", &S::rovadFollowSpeedChase);
    t.Field("rovadWalkMultChase", &S::rovadWalkMultChase);
    t.Field("deathRetry", &S::deathRetry);
    t.Field("isSatisfied", &S::isSatisfied);
    // Registered under the name the death animation calls, so the two must be changed together.
    t.Method("CutSceneDone", &S::CutSceneDone);
}

}  // namespace game
