// The stages of the boss fight: each time Rovad's health falls to the
// current stage's threshold, a short scripted scene changes the rules.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/task/Routine.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/combat/RovadHealthControlller.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/bossfight/DirozRovadCrossbow.h"
#include "game/story/bossfight/RovadLastMoment.h"
#include "game/story/common/StoryWaits.h"

namespace game {
namespace {

// The crossbow cutscene waits on the player; the bound only keeps a broken
// cutscene from holding the fight for good.
constexpr float kCrossbowWaitSeconds = 600;
// How much each stage changes Rovad's walking speed, units per second.
constexpr float kStageSpeedStep = 0.5f;

// Null for a missing target and for one without a PlayerController, such as the companion. The
// scenes then skip the steps that stop and place the hero.
PlayerController* HeroOn(engine::Transform* target) {
    return target ? target->gameObject().GetComponent<PlayerController>() : nullptr;
}

}  // namespace

// A null object is skipped silently here, whereas ShowElement reports a missing entry.
void RovadBossFightDecision::Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void RovadBossFightDecision::ShowElement(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index,
                                         bool shown, const char* listName) {
    if (index < list.size() && list[index]) {
        list[index]->SetActive(shown);
        return;
    }
    // The key joins list name and index, so "headSprites0" and "headSprites1" are reported
    // separately.
    warnings_.Warn(std::string(listName) + std::to_string(index), "RovadBossFightDecision on ", gameObject().name,
                   ": ", listName, " has no element ", index);
}

// The index rises before the scene runs: the first call has `from` 0, leaves `stageIndex` at 1 and
// starts Stage1. The calls with 1 and 2 start Stage2 and Stage3, and the one with 3 ends the
// fight.
void RovadBossFightDecision::GoToNextStage() {
    const int from = stageIndex++;
    engine::Log::Debug("boss fight: stage ", from, " ends");
    // Later calls return before StopAllRoutines, so they only raise the counter.
    if (from >= 4) return;
    // Cuts off a running action wherever it waits, so its closing `next = true` never runs; the
    // scenes therefore set both handshake flags themselves. It must precede StartRoutine, or it
    // would stop the new scene as well.
    StopAllRoutines();
    if (from == 0) {
        StartRoutine(Stage1());
    } else if (from == 1) {
        StartRoutine(Stage2());
    } else if (from == 2) {
        StartRoutine(Stage3());
    } else {
        // The health bar is switched off and hidden and Rovad marked dead before the last-moment
        // script takes over.
        if (RovadHealthControlller* bar = engine::FindFirst<RovadHealthControlller>()) {
            bar->SetEnabled(false);
            Show(bar->healthSliderParent.get(), false);
        }
        if (RovadControllerBossFight* r = rovad.get()) r->isDead = true;
        if (RovadLastMoment* end = OnDeath.get()) end->OnLastMoment();
        else
            warnings_.Warn("last moment", "RovadBossFightDecision on ", gameObject().name, ": no last-moment script to end the fight");
    }
}

// The scene ends in a grab and not in StartDecisions: `hold` is still true and `next` false when
// it returns, and the camera controller is still disabled. Stage2 and Stage3 release the machine
// themselves.
engine::Routine RovadBossFightDecision::Stage1() {
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    GameEventManager::OnIsOnCanvas();
    r->isOnEvent = true;
    next = false;
    // Has to be chosen before the Grab at the end of this scene, which uses the current bar.
    currentGrabSlider = grabSliderStage1;
    FreezeDecisions();
    r->Stop();
    FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>();
    if (fader) fader->FadeOutFadeIn(1.5f);
    else warnings_.Warn("fader", "RovadBossFightDecision on ", gameObject().name, ": no fader for the stage scene");
    CameraController* camera = engine::FindFirst<CameraController>();
    if (camera) camera->Disable = true;
    // Lets the fade get under way before the head and body are swapped.
    co_await engine::WaitSeconds(0.5);

    Show(rovadHead.get(), false);
    ShowElement(headSprites, 0, true, "headSprites");
    ShowElement(bodyBloodSprite, 0, true, "bodyBloodSprite");
    PlayerController* hero = HeroOn(r->target.get());
    if (hero) {
        hero->FullStop();
        hero->PlayerStopFull();
    }
    co_await engine::WaitSeconds(0.5);

    if (hero) {
        // The hero is turned right first because Rovad is put one unit to his right, at the hero's
        // height and depth. With `stage1HeroX` at -0.5 Rovad stands at 0.5, and the default camera
        // x of 0 lies midway.
        if (!hero->IsRightFace) hero->FlipPlayerFace();
        hero->transform().SetPositionX(stage1HeroX);
        r->transform().SetPosition(hero->transform().position() + engine::Vector3{1, 0, 0});
    }
    if (camera) camera->transform().SetPositionX(stage1CameraX);
    if (fader) fader->FadeIn();
    co_await engine::WaitSeconds(0.2);

    // Written into the shared tuning asset. Stage3 subtracts the same step, so a speed of 2
    // becomes 2.5 here and 2 again there.
    if (BossFightConfigurations* c = Config()) c->followSpeed += kStageSpeedStep;
    r->Grab();
    r->isOnEvent = false;
}

engine::Routine RovadBossFightDecision::Stage2() {
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    GameEventManager::OnIsOnCanvas();
    r->isOnEvent = true;
    next = false;
    // Only the status changes here; the sitting pose is played further down, after he has been
    // moved.
    r->rovadStatus = RovadControllerBossFight::Status::crouch_idle;
    FreezeDecisions();
    r->Stop();
    FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>();
    if (fader) fader->FadeOutFadeIn(1.5f);
    else warnings_.Warn("fader", "RovadBossFightDecision on ", gameObject().name, ": no fader for the stage scene");
    co_await engine::WaitSeconds(0.5);

    CameraController* camera = engine::FindFirst<CameraController>();
    if (camera) camera->Disable = true;
    PlayerController* hero = HeroOn(r->target.get());
    if (hero) {
        hero->FullStop();
        hero->PlayerStopFull();
    }
    // Repeated because the scene was suspended for half a second, during which `hold` could have
    // been cleared.
    FreezeDecisions();
    r->StopMove();
    // The heads replace one another, while the blood on the body adds up: element 0 from Stage1 is
    // not hidden.
    ShowElement(headSprites, 0, false, "headSprites");
    ShowElement(headSprites, 1, true, "headSprites");
    ShowElement(bodyBloodSprite, 1, true, "bodyBloodSprite");
    co_await engine::WaitSeconds(0.5);

    // Rovad keeps his height and the hero takes it over, so both end on one floor whichever floor
    // each was on.
    r->transform().SetPositionX(stage2RovadX);
    const engine::Vector3 at = r->transform().position();
    if (hero) {
        hero->transform().SetPosition({stage2HeroX, at.y, at.z});
        const bool rovadFacesRight = r->transform().localScale().x > 0;
        // The sign of the x scale is Rovad's facing. If both look the same way the hero is
        // flipped: with Rovad's scale at -1 and the hero facing left, the hero turns right.
        if (hero->IsRightFace == rovadFacesRight) hero->FlipPlayerFace();
    }
    if (camera) camera->transform().SetPositionX(at.x);
    if (engine::Animator* a = r->Graph()) a->Play("Rovad_Sit_Stage1");
    co_await engine::WaitSeconds(1);

    // The camera's own shake is used when there is a camera; the scene is searched only without
    // one.
    CameraShake* shake = camera ? camera->gameObject().GetComponent<CameraShake>() : engine::FindFirst<CameraShake>();
    if (shake) shake->DoCameraShakeEffect(1.5f, 0.5f);
    else warnings_.Warn("shake", "RovadBossFightDecision on ", gameObject().name, ": no CameraShake on the camera");
    co_await engine::WaitSeconds(0.2);

    currentGrabSlider = grabSliderStage2;
    co_await engine::WaitSeconds(1);

    canSpawnDirora = true;
    SpawnDirora();
    co_await engine::WaitSeconds(2);

    phase2 = true;
    r->Stop();
    if (camera) camera->Disable = false;
    GameEventManager::OnIsOffCanvas();
    r->isOnEvent = false;
    // Clears `hold` and sets `next`, both of which this scene changed at its start. It comes after
    // `phase2` is raised, so the first new decision may already choose the ceiling.
    StartDecisions();
    r->Continue(false);
}

engine::Routine RovadBossFightDecision::Stage3() {
    RovadControllerBossFight* r = rovad.get();
    if (!r) co_return;
    r->isOnEvent = true;
    FreezeDecisions();
    next = false;
    // A local copy, captured by value in the wait below, so the condition can be tested even after
    // the cutscene object is destroyed.
    const engine::Ref<DirozRovadCrossbow> cutscene = crossbowCutscene;
    if (DirozRovadCrossbow* shot = cutscene.get()) {
        shot->CrossbowShooting();
        // A cutscene that is gone counts as done.
        co_await WaitForCondition([cutscene] { return !cutscene || cutscene->isDone; }, kCrossbowWaitSeconds,
                                  "the crossbow cutscene");
    } else {
        warnings_.Warn("crossbow", "RovadBossFightDecision on ", gameObject().name,
                       ": no crossbow cutscene; the last stage starts without it");
        // The cutscene is what stands Rovad up and lowers the modal state: a
        // stage change that cut a stun short skipped the "unstun", and the
        // stun closed the hero's aiming leaving the modal state raised.
        // Without it he would stay in that stun for good, and the hero
        // could not aim again.
        r->Stop();
        GameEventManager::OnIsOffCanvas();
    }
    // The last stage goes back to the first scene's bar, not the one Stage2 selected.
    currentGrabSlider = grabSliderStage1;
    canSpawnDirora = true;
    if (BossFightConfigurations* c = Config()) c->followSpeed -= kStageSpeedStep;
    phase2 = false;
    // Continue needs a running component, so one that was switched off is enabled first.
    if (!r->enabled()) r->SetEnabled(true);
    r->isOnEvent = false;
    r->Continue(false);
    StartDecisions();
}

void RovadBossFightDecision::OnDestroy() {
    // The marker is an object of its own, so it has to be destroyed separately.
    if (engine::GameObject* marker = returnMarker_.get()) engine::Destroy(marker);
    // Values are put back only into the asset they were read from. If `config` now refers to
    // another one, or none was saved, nothing is written.
    if (BossFightConfigurations* c = startConfig_; c && c == config.get()) {
        c->followSpeed = startFollowSpeed_;
        c->headHurtProbability = startHeadHurt_;
        c->bodyHurtProbability = startBodyHurt_;
    }
}

}  // namespace game
