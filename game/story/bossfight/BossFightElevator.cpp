/*
 * Runs the lift from the arrival to the loading of the next scene. OnCreated picks one of two
 * arrival routines; both raise the modal state, put the HUD away, wait a second and open their
 * dialogue through Show. DoAction latches riding_ and starts Ride, which waits, fades, writes the
 * story flag and the hand-over, and loads the scene. Ride takes its destination from isActivated,
 * not from the arrival routine that ran.
 */
#include "game/story/bossfight/BossFightElevator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

void ModalOnHudOff() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

// Without its dialogue the lift would stand for good: the ride starts at once.
void Show(const engine::Ref<DialogueInteractionController>& dialogue, BossFightElevator& lift, const char* what) {
    if (DialogueInteractionController* d = dialogue.get()) {
        d->gameObject().SetActive(true);
        return;
    }
    engine::Log::Warning(lift.gameObject().name, ": no ", what, " dialogue; the ride starts without it");
    lift.DoAction();
}

}  // namespace

void BossFightElevator::OnCreated() {
    if (CopyFlag(*this))
        StartRoutine(WithDiroz());
    else
        StartRoutine(Alone());
}

// Starts the same arrival that OnCreated chooses for a set flag, for a fight that ends while this
// lift already exists.
void BossFightElevator::AfterBossFight() { StartRoutine(WithDiroz()); }

engine::Routine BossFightElevator::Alone() {
    co_await engine::NextFrame();
    ModalOnHudOff();
    co_await engine::WaitSeconds(1);
    Show(zedidDialogue, *this, "alone");
}

engine::Routine BossFightElevator::WithDiroz() {
    co_await engine::NextFrame();
    ModalOnHudOff();
    PlayerController* hero = zedid.get();
    if (hero) {
        hero->StartQTE();
        if (engine::Transform* at = zedidPosition.get()) hero->transform().SetPosition(at->position());
    }
    // Diroz is placed before her object is activated, so she does not show up at her old spot
    // first. Without a dirozPosition she still appears, wherever she stands.
    if (NPCFollowController* her = diroz.get()) {
        if (engine::Transform* at = dirozPosition.get()) her->transform().SetPosition(at->position());
        her->gameObject().SetActive(true);
    }
    if (hero) {
        // The flip happens only when he faces right, so he ends up facing left either way.
        if (hero->IsRightFace) hero->FlipPlayerFace();
        hero->SetEnabled(false);
    }
    if (engine::Animator* lift = elevatorAnimator.get()) lift->SetTrigger("Down");
    co_await engine::WaitSeconds(1);
    Show(zedidDirozDialogue, *this, "with Diroz");
}

void BossFightElevator::DoAction() {
    // riding_ is not lowered again, so one lift object gives one ride, whether the dialogue or
    // Show asks for it.
    if (riding_) return;
    riding_ = true;
    StartRoutine(Ride());
}

// From DoAction to the load takes 12 seconds: 10 of ride, 1 from the start of the fade, and 1
// after the hand-over is written.
engine::Routine BossFightElevator::Ride() {
    co_await engine::WaitSeconds(kRideSeconds);
    // Read once, after the long wait, so that scene, flag, respawn index and facing agree. When
    // true: minus2Floor, flag 24 set, respawnIndexMinus2Floor, and faceRight ignored in favour of
    // false.
    const bool withDiroz = isActivated;
    const std::string scene = withDiroz ? minus2Floor : bossFightScene;
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    co_await engine::WaitSeconds(1);

    GameData* data = GameData::GetInstance();
    WriteFlag(data->steps, kRidesWithDirozFlag, withDiroz, *this, "steps");
    const HandOver handOver{scene, withDiroz ? respawnIndexMinus2Floor : respawnIndexBossFight,
                            withDiroz ? false : faceRight, true};
    WriteHandOver(handOver);
    co_await engine::WaitSeconds(1);
    SceneToLoad(scene).Load();
}

void BossFightElevator::Describe(engine::TypeBuilder<BossFightElevator>& t) {
    using S = BossFightElevator;
    t.Base<PostInteractionEventBase>();
    t.Field("diroz", &S::diroz);
    t.Field("zedidDirozDialogue", &S::zedidDirozDialogue);
    t.Field("zedid", &S::zedid);
    t.Field("zedidPosition", &S::zedidPosition);
    t.Field("dirozPosition", &S::dirozPosition);
    t.Field("elevatorAnimator", &S::elevatorAnimator);
    t.Field("bossFightScene", &S::bossFightScene);
    t.Field("minus2Floor", &S::minus2Floor);
    t.Field("respawnIndexBossFight", &S::respawnIndexBossFight);
    t.Field("respawnIndexMinus2Floor", &S::respawnIndexMinus2Floor);
    t.Field("faceRight", &S::faceRight);
    t.Field("zedidDialogue", &S::zedidDialogue);
    t.Method("AfterBossFight", &S::AfterBossFight);
}

}  // namespace game
