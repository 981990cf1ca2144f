/*
 * Runs two timed routines that share the hero and camera references held in members, and rebuilds
 * the same room from saved steps on load. DoAction starts the table routine, which swaps Diroz for
 * her letter under a fade and saves; the pick-up event for that letter then starts the second
 * routine, which plays the farewell, saves the last step and reopens the exits. References are
 * read again after waits because their objects may have gone meanwhile. The dialogue loops here
 * carry a time limit, so a talk that stalls delays the story without holding it for good.
 */
#include "game/story/ending/ZedidDirozJanitorRoomTableCutscene.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/AutomaticDialogueInteractionController.h"
#include "game/narrative/CameraEvent.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

namespace {
// Diroz follows Zedid: she leaves him here.
constexpr int kDirozFollowsFlag = 24;
constexpr float kZoomSeconds = 3;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the component's whole object, not just the component, so a hidden pick-up or camera
// takes everything on its object with it. An unset reference is passed over.
template <class C> void SetShown(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.get()) c->gameObject().SetActive(shown);
}

FadingSystemSimple* Fader() { return engine::FindFirst<FadingSystemSimple>(); }

void PlayState(PlayerController* hero, const char* state) {
    if (engine::Animator* anim = hero ? hero->anim.get() : nullptr) anim->Play(state);
}
}  // namespace

// The letter is looked up among the documents, while KeyHeld looks among the items by name. With
// no pick-up or no item set on it, the answer is false.
bool ZedidDirozJanitorRoomTableCutscene::LetterHeld() const {
    const InteractionController* pickUp = dirozLetterPickUp.get();
    const BaseItem* letter = pickUp ? pickUp->item.get() : nullptr;
    return letter && GameData::GetInstance()->HasDocument(*letter);
}

bool ZedidDirozJanitorRoomTableCutscene::KeyHeld() const {
    const BaseItem* key = mansionKey.get();
    return key && GameData::GetInstance()->HasItem(key->itemName);
}

void ZedidDirozJanitorRoomTableCutscene::SetExits(bool shown) {
    SetShown(loadLevelToYard, shown);
    SetShown(stairsDownToUp, shown);
}

// Shared by TableCutscene and OnCreated, so a load after the table scene gives the same room as
// playing through it. The ammunition appears only between two steps: with the commander step set
// and the ammo step unset it is shown, and in the other three combinations it is left as it was.
void ZedidDirozJanitorRoomTableCutscene::ShowLetterAndCloseExits() {
    if (ReadStep(stepIndexCommander) && !ReadStep(stepIndexAmmoPickedUp)) SetShown(ammo.get(), true);
    SetExits(false);
}

void ZedidDirozJanitorRoomTableCutscene::OnCreated() {
    // With this script's flag set, the table scene is over and the rain must be falling already.
    // What remains depends on the letter: once the farewell's step is saved the object switches
    // itself off, and the exits are left alone; before that they are closed.
    if (CopyFlag(*this)) {
        SetShown(rainParticle.get(), true);
        SetShown(rainSFX.get(), true);
        if (ReadStep(dirozLeftNoteStepIndex)) {
            gameObject().SetActive(false);
            return;
        }
        // A letter already among the documents is not offered a second time.
        if (!LetterHeld()) SetShown(dirozLetterPickUp, true);
        ShowLetterAndCloseExits();
        return;
    }
    SetShown(firstTableDialogue, KeyHeld());
}

void ZedidDirozJanitorRoomTableCutscene::OnEnable() {
    // The flag keeps subscribe and unsubscribe paired. A repeated enable would otherwise run the
    // handler twice per pick-up, and OnDestroy can call OnDisable whether or not it has already
    // run.
    if (listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(
        this, &ZedidDirozJanitorRoomTableCutscene::OnDirozLetterPickUpSuccessful);
    listening_ = true;
}

void ZedidDirozJanitorRoomTableCutscene::OnDisable() {
    if (!listening_) return;
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(
        this, &ZedidDirozJanitorRoomTableCutscene::OnDirozLetterPickUpSuccessful);
    listening_ = false;
}

void ZedidDirozJanitorRoomTableCutscene::OnDestroy() { OnDisable(); }

// Polled each frame because the key may be picked up after OnCreated made its choice. It only ever
// switches the talk on; losing the key does not hide it again.
void ZedidDirozJanitorRoomTableCutscene::OnFrame() {
    InteractionController* talk = firstTableDialogue.get();
    if (talk && !talk->gameObject().activeInHierarchy() && KeyHeld()) talk->gameObject().SetActive(true);
}

void ZedidDirozJanitorRoomTableCutscene::DoAction() {
    // The table talk is offered again whenever the key is held: once Diroz
    // has gone, or while she is sitting down, it has nothing more to start.
    if (isActivated || tableStarted_) return;
    // MarkDone comes only at the end of the routine, many seconds later, so until then this flag
    // is what turns away a second start.
    tableStarted_ = true;
    StartRoutine(TableCutscene());
}

engine::Routine ZedidDirozJanitorRoomTableCutscene::TableCutscene() {
    // 1. The pair stop where they are.
    zedid = engine::FindFirst<PlayerController>();
    diroz = NPCFollowController::FindInScene();
    if (PlayerController* hero = zedid.get()) {
        // Saved before the seat overwrites the position; step 11 needs the standing height and
        // depth from here.
        zedidDefaultPos = hero->transform().position();
        hero->SetEnabled(false);
    }
    if (NPCFollowController* d = diroz.get()) d->SetEnabled(false);
    co_await engine::WaitSeconds(1);

    // 2-3. Under a long fade they sit down at the table.
    if (FadingSystemSimple* fader = Fader()) fader->FadeOutFadeIn(5);
    // One second into the fade the actors jump to their seats and the cameras change over, so the
    // jump falls within the fade and not in plain view.
    co_await engine::WaitSeconds(1);
    // Takes both position and local scale from the marker. Without a marker the actor stays put,
    // but still gets the sitting pose.
    auto seat = [](engine::Transform& who, const engine::Transform* at) {
        if (!at) return;
        who.SetPosition(at->position());
        who.SetLocalScale(at->localScale());
    };
    if (PlayerController* hero = zedid.get()) {
        seat(hero->transform(), zedidSitPos.get());
        PlayState(hero, "Zedid_sit_idle");
    }
    if (NPCFollowController* d = diroz.get()) {
        seat(d->transform(), dirozSitPos.get());
        if (auto* anim = d->gameObject().GetComponentInChildren<engine::Animator>()) anim->Play("Diroz_Sit_Idle");
    }
    // Kept in the member before its object is hidden, because step 12 has to show that same object
    // again.
    mainCamera = engine::FindFirst<CameraController>();
    SetShown(mainCamera, false);
    SetShown(cutsceneCamera, true);
    co_await engine::WaitSeconds(7);

    // 4. The cutscene camera draws back.
    if (CameraEvent* zoom = cameraZoomOut.get()) {
        engine::Camera* camera = cutsceneCamera.get();
        // The step is filled in here and executed directly, without a step list around it, so its
        // camera, size and duration must be set before Execute.
        zoom->_camera = camera ? &camera->transform() : nullptr;
        zoom->otherCamera = camera;
        zoom->orthographicSize = orthographicSizeZoomOut;
        zoom->zoomInOutDuration = kZoomSeconds;
        zoom->Execute();
        // A zoom step that disappears counts as finished, and the wait lasts 30 seconds at most,
        // so the scene reaches the talk either way.
        co_await WaitForCondition(
            [this] {
                const CameraEvent* z = cameraZoomOut.get();
                return !z || z->eventState == SequentialEvent::State::finished;
            },
            kStepLimitSeconds, "the table's zoom out");
    } else {
        engine::Log::Warning(gameObject().name, ": no zoom-out step; the table camera stays");
    }
    co_await engine::WaitSeconds(1);

    // 5. Diroz talks until the hero falls asleep.
    co_await TableTalk();

    // 6-8. She leaves her letter; lightning, and the rain sets in.
    if (NPCFollowController* d = diroz.get()) d->gameObject().SetActive(false);
    SetShown(dirozLetterPickUp, true);
    ShowLetterAndCloseExits();
    co_await engine::WaitSeconds(8);
    if (engine::AudioSource* lightning = lightningSFX.get()) lightning->Play();
    co_await engine::WaitSeconds(1);
    SetShown(rainParticle.get(), true);
    SetShown(rainSFX.get(), true);
    if (FadingSystemSimple* fader = Fader()) fader->FadeIn();
    co_await engine::WaitSeconds(2);

    // 9-10. He wakes alone.
    PlayState(zedid.get(), "Zedid_sit_Wakeup");
    co_await engine::WaitSeconds(5);
    SetShown(dialogueTable2, true);
    co_await WaitForDialogue(dialogueTable2);
    if (FadingSystemSimple* fader = Fader()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    // 11. Back on his feet where he stood, at his own height.
    if (PlayerController* hero = zedid.get()) {
        // Only height and depth come from the saved place; x stays that of the seat. Saved (2, -1,
        // 0) with a seat at (5, 0, 1) gives (5, -1, 0).
        const engine::Vector3 at = hero->transform().position();
        hero->transform().SetPosition({at.x, zedidDefaultPos.y, zedidDefaultPos.z});
        // Rebind returns the animator to its default state, which ends the sitting and waking
        // poses before control comes back.
        if (engine::Animator* anim = hero->anim.get()) anim->Rebind();
        hero->SetEnabled(true);
    }
    if (CameraController* follow = mainCamera.get()) follow->SetEnabled(true);
    co_await engine::WaitSeconds(1.5f);

    // 12.
    SetShown(cutsceneCamera, false);
    SetShown(mainCamera, true);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // Both flag changes come before SaveGame so that the save holds them together: the scene done,
    // and Diroz no longer following.
    MarkDone(*this);
    GameData::GetInstance()->SetStepIndexToFalse(kDirozFollowsFlag);
    GameData::SaveGame();
}

engine::Routine ZedidDirozJanitorRoomTableCutscene::TableTalk() {
    SetShown(dialogueTable, true);
    bool slept = false;
    // Bounded like any dialogue wait: the talk waits on the player's taps.
    float waited = 0;
    // The limit counts frame times only. The five-second sleep below suspends the loop and adds
    // just one frame's time to the total.
    while (waited < kDialogueTimeoutSeconds) {
        // Read again on every pass, since the dialogue can be destroyed while the routine is
        // suspended between frames.
        DialogueInteractionController* talk = dialogueTable.get();
        if (!talk) {
            engine::Log::Warning(gameObject().name, ": the table dialogue is gone");
            co_return;
        }
        if (talk->hasDialogueFinished) {
            co_await engine::WaitSeconds(1);
            co_return;
        }
        // Once: the line stays current for a few frames after the continue.
        if (!slept && talk->currentIndex == zedidSleepLine) {
            slept = true;
            PlayState(zedid.get(), "Zedid_sit_Sleeping");
            // With the button hidden the player cannot tap past the line during the sleep; the
            // routine itself continues the dialogue afterwards, once the fade-out has been
            // started.
            SetShown(dialogueButton, false);
            co_await engine::WaitSeconds(5);
            if (FadingSystemSimple* fader = Fader()) fader->FadeOut();
            SetShown(dialogueButton, true);
            if (DialogueInteractionController* t = dialogueTable.get()) t->OnContinueDialogue();
        }
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    engine::Log::Warning(gameObject().name, ": the table dialogue did not end; the cutscene goes on");
}

void ZedidDirozJanitorRoomTableCutscene::OnDirozLetterPickUpSuccessful(BaseItem* item) {
    const InteractionController* pickUp = dirozLetterPickUp.get();
    const BaseItem* letter = pickUp ? pickUp->item.get() : nullptr;
    // The event reports every picked-up item, so the letter is recognised by name, not by object.
    // The last test keeps a repeated event from starting a second farewell.
    if (!item || !letter || item->itemName != letter->itemName || letterStarted_) return;
    letterStarted_ = true;
    StartRoutine(LetterCutscene());
}

engine::Routine ZedidDirozJanitorRoomTableCutscene::LetterCutscene() {
    co_await engine::WaitSeconds(kLetterDelaySeconds);
    co_await engine::WaitSeconds(1);
    // The pick-up event may come before the letter is stored, so the routine waits until the
    // documents really contain it, for 30 seconds at most.
    co_await WaitForCondition([this] { return LetterHeld(); }, kStepLimitSeconds, "Diroz's letter in the documents");
    co_await engine::WaitSeconds(0.5f);
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // After a load that skipped the table scene, neither the hero nor, further down, the camera
    // has been looked up yet.
    if (!zedid) zedid = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = zedid.get()) {
        hero->PlayerStopFull();
        hero->SetEnabled(false);
    }
    co_await engine::WaitSeconds(2);
    if (FadingSystemSimple* fader = Fader()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);
    if (PlayerController* hero = zedid.get(); hero && zedidPosAfterLetterPickUp)
        hero->transform().SetPosition(zedidPosAfterLetterPickUp->position());
    co_await engine::WaitSeconds(1.5f);
    SetShown(automaticDialogue, true);
    if (!mainCamera) mainCamera = engine::FindFirst<CameraController>();
    // The follow script stays off until the farewell is over, leaving the camera height set in the
    // loop below in place.
    if (CameraController* follow = mainCamera.get()) follow->SetEnabled(false);

    float waited = 0;
    while (waited < kDialogueTimeoutSeconds) {
        AutomaticDialogueInteractionController* automatic = automaticDialogue.get();
        // A missing dialogue breaks out of the loop and does not return, because the code after it
        // must still save the step, open the exits and give control back.
        DialogueInteractionController* farewell = automatic ? automatic->dialogue.get() : nullptr;
        if (!farewell) {
            engine::Log::Warning(gameObject().name, ": the farewell has no dialogue");
            break;
        }
        if (farewell->hasDialogueFinished) break;
        if (farewell->currentIndex == kFarewellCameraLine) {
            farewell->useCameraYPosition = true;
            if (engine::Camera* main = engine::Camera::Main()) {
                engine::Vector3 at = main->transform().position();
                at.y = kFarewellCameraY;
                main->transform().SetPosition(at);
            }
        }
        if (farewell->currentIndex == kFarewellSlowLine) automatic->dialogueLineDuration = kFarewellSlowLineSeconds;
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }

    MarkDone(*this);
    GameData& data = *GameData::GetInstance();
    // This is the step OnCreated checks to switch the object off on later loads. It has to be set
    // before SaveGame, or a reload would close the exits again.
    data.SaveStepIndex(dirozLeftNoteStepIndex);
    data.SetStepIndexToFalse(kDirozFollowsFlag);
    GameData::SaveGame();
    SetExits(true);
    if (CameraController* follow = mainCamera.get()) follow->SetEnabled(true);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // Left until last, after the save and the return of control, and it matches the state a later
    // load produces.
    gameObject().SetActive(false);
}

// Registers the authored fields by name. The hero, Diroz and main camera references and the
// started flags are left out, as they are filled in while the scene runs.
void ZedidDirozJanitorRoomTableCutscene::Describe(engine::TypeBuilder<ZedidDirozJanitorRoomTableCutscene>& t) {
    using S = ZedidDirozJanitorRoomTableCutscene;
    t.Base<PostInteractionEventBase>();
    t.Field("dirozLeftNoteStepIndex", &S::dirozLeftNoteStepIndex);
    t.Field("zedidSitPos", &S::zedidSitPos);
    t.Field("dirozSitPos", &S::dirozSitPos);
    t.Field("zedidDefaultPos", &S::zedidDefaultPos);
    t.Field("cutsceneCamera", &S::cutsceneCamera);
    t.Field("cameraZoomOut", &S::cameraZoomOut);
    t.Field("orthographicSizeZoomOut", &S::orthographicSizeZoomOut);
    t.Field("dialogueTable", &S::dialogueTable);
    t.Field("dialogueButton", &S::dialogueButton);
    t.Field("dialogueTable2", &S::dialogueTable2);
    t.Field("zedidSleepLine", &S::zedidSleepLine);
    t.Field("lightningSFX", &S::lightningSFX);
    t.Field("firstTableDialogue", &S::firstTableDialogue);
    t.Field("mansionKey", &S::mansionKey);
    t.Field("rainParticle", &S::rainParticle);
    t.Field("rainSFX", &S::rainSFX);
    t.Field("loadLevelToYard", &S::loadLevelToYard);
    t.Field("stairsDownToUp", &S::stairsDownToUp);
    t.Field("dirozLetterPickUp", &S::dirozLetterPickUp);
    t.Field("automaticDialogue", &S::automaticDialogue);
    t.Field("zedidPosAfterLetterPickUp", &S::zedidPosAfterLetterPickUp);
    t.Field("stepIndexAmmoPickedUp", &S::stepIndexAmmoPickedUp);
    t.Field("stepIndexCommander", &S::stepIndexCommander);
    t.Field("ammo", &S::ammo);
}

}  // namespace game
