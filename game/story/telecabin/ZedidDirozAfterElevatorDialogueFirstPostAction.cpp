/*
 * Stages the talk after the lift and the change of outfit within it. DoAction starts
 * BeginDialogue, which places the two characters and activates the dialogue; OnFrame then watches
 * the line index and calls ChangeDressAndStopFan once. DoAction2 is the way out, called from the
 * talk's end script, and shows the fans that OnCreated hid. The routine leaves the hero and Diroz
 * in zedid and diroz for these later steps.
 */
#include "game/story/telecabin/ZedidDirozAfterElevatorDialogueFirstPostAction.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDressController.h"
#include "game/riddles/dials/FanBladeRotationController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ZedidDirozAfterElevatorDialogueFirstPostAction::OnCreated() {
    if (!CopyFlag(*this)) {
        ShowFanblades(false);
        return;
    }
    // The talk is over: the square fan stands still, dark and silent, as it
    // was left. (The outfit comes back with the saved outfit index.)
    if (FanBladeRotationController* fan = squareFanblade.get()) {
        // The speed is zeroed here as well, which ChangeDressAndStopFan does not do: a restored
        // scene must show the fan at rest from the start.
        fan->coolDown = true;
        fan->currentSpeed = 0;
    }
    if (engine::Light2D* light = fanbladeLight.get()) light->SetEnabled(false);
    if (engine::AudioSource* sound = squareFanBladeSFX.get()) {
        // With playOnEnable off, switching the object off and on later does not bring the sound
        // back.
        sound->playOnEnable = false;
        sound->loop = false;
        sound->Stop();
    }
}

void ZedidDirozAfterElevatorDialogueFirstPostAction::DoAction() {
    if (isActivated) return;
    StartRoutine(BeginDialogue());
}

engine::Routine ZedidDirozAfterElevatorDialogueFirstPostAction::BeginDialogue() {
    // An assigned hero is kept; the search runs only when the ref is empty.
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = zedid.get()) hero->PlayerStopFull();
    diroz = NPCFollowController::FindInScene();
    if (NPCFollowController* her = diroz.get()) {
        ParkFollower(*her);
        engine::Vector3 scale = her->transform().localScale();
        // Only a positive scale is negated: 1 becomes -1, while -1 stays. She ends up facing the
        // same way however she arrived, and a repeat does not turn her back.
        if (scale.x > 0) {
            scale.x = -scale.x;
            her->transform().SetLocalScale(scale);
        }
    }
    if (PlayerController* hero = zedid.get(); hero && !hero->IsRightFace) hero->FlipPlayerFace();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(1);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    // Both are moved one second after the fade is started, and talk begins a second later still. A
    // missing marker leaves that character in place.
    if (PlayerController* hero = zedid.get(); hero && zedidPos)
        hero->transform().SetPosition(zedidPos->position());
    if (NPCFollowController* her = diroz.get(); her && dirozPos) her->transform().SetPosition(dirozPos->position());
    co_await engine::WaitSeconds(1);

    DialogueInteractionController* talk = dialogue.get();
    if (!talk) {
        engine::Log::Warning(gameObject().name, ": no dialogue after the lift");
        co_return;
    }
    // Her transform is handed over before the dialogue object is activated, so the talk has it
    // from its start.
    if (NPCFollowController* her = diroz.get()) talk->_2ndPersonTransform = &her->transform();
    talk->gameObject().SetActive(true);
}

void ZedidDirozAfterElevatorDialogueFirstPostAction::OnFrame() {
    DialogueInteractionController* talk = dialogue.get();
    // The switch belongs to a talk in progress: an inactive or finished dialogue does not trigger
    // it, and finishedChangeDress stops the check once it has happened.
    if (finishedChangeDress || !talk || !talk->gameObject().activeInHierarchy() || talk->hasDialogueFinished) return;
    // The comparison is strict: an index equal to kChangeDressAfterLine still waits, and the next
    // one triggers. A talk that skips ahead past several lines triggers it too.
    if (talk->currentIndex > kChangeDressAfterLine) ChangeDressAndStopFan();
}

void ZedidDirozAfterElevatorDialogueFirstPostAction::ChangeDressAndStopFan() {
    // Set first, so that OnFrame does not come here again on the next frame.
    finishedChangeDress = true;
    if (PlayerController* hero = zedid.get())
        if (auto* dress = hero->gameObject().GetComponent<ZedidDressController>())
            dress->ChangeDress(0, GameData::GetInstance()->loadOutIndex);
    if (engine::Light2D* light = fanbladeLight.get()) light->SetEnabled(false);
    if (FanBladeRotationController* fan = squareFanblade.get()) fan->coolDown = true;
    if (engine::AudioSource* sound = squareFanBladeSFX.get()) {
        // The running sound is stopped and its loop taken off before the clip is swapped, so the
        // switch-off sound plays once and then ends.
        sound->Stop();
        sound->loop = false;
        sound->playOnEnable = false;
        sound->clip = squareFanBladeOffClip;
        sound->Play();
    }
}

void ZedidDirozAfterElevatorDialogueFirstPostAction::DoAction2() {
    ShowFanblades(true);
    // diroz is filled by BeginDialogue; when it is empty the scene is searched instead. Releasing
    // her here is the counterpart to ParkFollower in that routine.
    if (NPCFollowController* her = diroz ? diroz.get() : NPCFollowController::FindInScene()) ReleaseFollower(*her);
}

// Whole objects are switched, not just their interactions, and entries that are gone are passed
// over.
void ZedidDirozAfterElevatorDialogueFirstPostAction::ShowFanblades(bool shown) {
    for (const auto& fan : fanblades)
        if (InteractionController* f = fan.get()) f->gameObject().SetActive(shown);
}

void ZedidDirozAfterElevatorDialogueFirstPostAction::Describe(
    engine::TypeBuilder<ZedidDirozAfterElevatorDialogueFirstPostAction>& t) {
    using S = ZedidDirozAfterElevatorDialogueFirstPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("zedidPos", &S::zedidPos);
    t.Field("dirozPos", &S::dirozPos);
    t.Field("fanblades", &S::fanblades);
    t.Field("dialogue", &S::dialogue);
    t.Field("zedid", &S::zedid);
    t.Field("diroz", &S::diroz);
    t.Field("squareFanblade", &S::squareFanblade);
    t.Field("fanbladeLight", &S::fanbladeLight);
    t.Field("squareFanBladeSFX", &S::squareFanBladeSFX);
    t.Field("squareFanBladeOffClip", &S::squareFanBladeOffClip);
    t.Field("finishedChangeDress", &S::finishedChangeDress);
    t.Method("DoAction2", &S::DoAction2);
}

}  // namespace game
