/*
 * Runs one grab at a time, with `start` as the switch: DoAction arms the countdown and shows the
 * bar, and OnFrame then looks for a win, a loss or a timeout until one of them clears `start`. A
 * bar passed through SetGrab has to arrive before DoAction, which takes the bar's component from
 * that object. A win gives control back at once and leaves the rest to a delayed routine; a loss
 * hands over to the linked fatality action. Both hide the bar.
 */
#include "game/combat/GrabPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "engine/ui/Slider.h"
#include "game/combat/FatalityPostAction.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "game/player/SliderTimerController.h"

namespace game {
namespace {

// After a won grab the hero stands up this much later, seconds.
constexpr double kRestoreSeconds = 3;

}  // namespace

void GrabPostAction::OnCreated() {
    PostInteractionEventBase::OnCreated();
    if (!rovad) rovad = engine::FindFirst<RovadControllerBossFight>();
    if (!player) player = engine::FindFirst<PlayerController>();
    if (!npc) npc = engine::FindFirst<PlayAsNPCController>();
}

void GrabPostAction::SetGrab(engine::Vector3 groundPosition, engine::GameObject* bar) {
    zedidGroundPosition = groundPosition;
    sliderTimer = bar;
}

void GrabPostAction::DoAction() {
    // A restore still pending from the last won grab would stand the hero
    // up and give the screen back in the middle of this one.
    if (!restore_.IsNone()) StopRoutine(restore_);
    restore_ = {};
    GameEventManager::OnIsOnCanvas();
    if (PlayerController* hero = player.get()) {
        hasNoEnergy = hero->_PlayerStatus == PlayerStatus::noEnergy;
        if (hasNoEnergy) {
            if (engine::Animator* a = hero->anim.get()) a->SetBool("NoEnergy", false);
            if (engine::Slider* bar = hero->zedidEnergySliderUI.get()) bar->gameObject().SetActive(false);
        }
    } else if (!npc) {
        // Creation may have found no companion, so she is looked for again here, before Win needs
        // her.
        npc = engine::FindFirst<PlayAsNPCController>();
    }
    // Both copies start equal, so the first OnFrame does not take `timer` for a value written from
    // outside.
    timer = countDownTimer;
    remaining_ = countDownTimer;
    engine::GameObject* bar = sliderTimer.get();
    sliderTimerController = bar ? bar->GetComponent<SliderTimerController>() : nullptr;
    if (!sliderTimerController) {
        warnings_.Warn("bar", "GrabPostAction on ", gameObject().name, ": no timing bar (sliderTimer); the grab cannot be won");
    }
    if (bar) bar->SetActive(true);
    start = true;
}

// The time test lets a timeout beat a bar won too late: with `timer` at 0 this is false even if
// the bar says won, and OnFrame goes on to Lose.
bool GrabPostAction::hasWon() const {
    const SliderTimerController* bar = sliderTimerController.get();
    return timer > 0 && bar && bar->hasWon;
}

void GrabPostAction::OnFrame() {
    if (!start) return;
    // Each running frame ends by copying the rounded `remaining_` into `timer`, so a difference
    // here means an outside write. The cast is needed: a double such as one third differs from its
    // float copy, and comparing the two directly would replace the precise value with the rounded
    // one.
    if (timer != static_cast<float>(remaining_)) remaining_ = timer;
    const SliderTimerController* bar = sliderTimerController.get();
    // Tested before this frame's time is taken off, so the loss comes one frame after the
    // countdown reaches 0: from 5 s with 0.5 s frames, ten frames count down and the eleventh
    // loses.
    if (hasWon()) Win();
    else if (timer <= 0 || (bar && bar->maxFailedAttemptReached)) Lose();
    // Also runs on the frame that ended the grab; DoAction sets both values afresh for the next
    // one.
    remaining_ -= engine::Time::deltaTime();
    timer = static_cast<float>(remaining_);
}

void GrabPostAction::Win() {
    RovadControllerBossFight* r = rovad.get();
    if (PlayerController* hero = player.get()) {
        if (r) r->ResetAllTriggers();
        if (hasNoEnergy) {
            hero->CurrentEnergyTime = hero->EnergyTime;
            hasNoEnergy = false;
        }
        hero->SetEnabled(true);
        if (engine::Animator* a = hero->anim.get()) {
            // The hero has two grab flags, and the boss's `ceiling` as it stands at the moment of
            // the win picks the one to clear. Without a boss it is "Grab".
            a->SetBool(r && r->ceiling ? "Grab2" : "Grab", false);
            a->SetBool("Boss Fight", false);
        }
        hero->CurrentEnergyTime = hero->EnergyTime;
        hero->Idle();
        hero->PlayerStopFull();
    } else if (PlayAsNPCController* companion = npc.get()) {
        companion->SetEnabled(true);
        if (engine::Animator* a = companion->anim.get()) {
            a->SetBool("Grab", false);
            a->SetBool("Boss Fight", false);
        }
        companion->FullStop();
    }
    if (r)
        if (engine::Animator* a = r->Graph()) a->SetTrigger("grab_break");
    HideBar();
    start = false;
    restore_ = StartRoutine(RestoreRoutine());
}

// The hero and the camera are fetched after the wait, not before it, since either may be gone by
// then. Only the hero is moved; the canvas and camera steps run for the companion's win too.
engine::Routine GrabPostAction::RestoreRoutine() {
    co_await engine::WaitSeconds(kRestoreSeconds);
    if (PlayerController* hero = player.get()) hero->transform().SetPosition(zedidGroundPosition);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (CameraController* camera = engine::FindFirst<CameraController>()) camera->Disable = false;
    // The routine clears its own handle as it ends, so the next DoAction has nothing to stop.
    restore_ = {};
}

void GrabPostAction::Lose() {
    hasNoEnergy = false;
    HideBar();
    if (FatalityPostAction* fatality = fatalityPostAction.get()) fatality->DoAction();
    start = false;
}

void GrabPostAction::HideBar() {
    if (engine::GameObject* bar = sliderTimer.get()) bar->SetActive(false);
}

void GrabPostAction::SetTimeScaleBack() { StartRoutine(TimeScaleRoutine()); }

engine::Routine GrabPostAction::TimeScaleRoutine() {
    co_await engine::WaitSeconds(2);
    engine::Time::SetTimeScale(1);
}

// `remaining_` is not registered; a value set through the `timer` field reaches it by the
// comparison in OnFrame.
void GrabPostAction::Describe(engine::TypeBuilder<GrabPostAction>& t) {
    using G = GrabPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("fatalityPostAction", &G::fatalityPostAction);
    t.Field("countDownTimer", &G::countDownTimer);
    t.Field("timer", &G::timer);
    t.Field("sliderTimer", &G::sliderTimer);
    t.Field("start", &G::start);
    t.Field("rovad", &G::rovad);
    t.Field("player", &G::player);
    t.Field("npc", &G::npc);
    t.Field("sliderTimerController", &G::sliderTimerController);
    t.Field("zedidGroundPosition", &G::zedidGroundPosition);
    t.Field("hasNoEnergy", &G::hasNoEnergy);
    t.Method("SetTimeScaleBack", &G::SetTimeScaleBack);
}

}  // namespace game
