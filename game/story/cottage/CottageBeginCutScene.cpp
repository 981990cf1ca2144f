/*
 * Plays a long timed opening as a chain of routines, or skips to its result when the step flag is
 * set. OnCreated picks Restore or Opening; Opening ends by setting canTouch, which lets OnFrame
 * turn one press into WakeUp. WakeUp opens the dialogue panel, and CutSceneNextPart, called when
 * that dialogue ends, starts Closing, which saves the flag. The cutscene_ bracket is opened in
 * Opening and closed in Closing, or in OnDisable if the object goes first. Objects are held
 * through Refs and read again after waits, because they may vanish in between.
 */
#include "game/story/cottage/CottageBeginCutScene.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/player/RespawnPoints.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/MoveTowards.h"
#include "game/story/common/StoryWaits.h"

namespace game {
namespace {

// Brings the camera's size to `size` in `seconds` whatever the distance and
// the side it lies on, and lands on it exactly.
engine::Routine ZoomOver(engine::Ref<engine::Camera> camera, float size, float seconds) {
    engine::Camera* c = camera.get();
    if (!c) co_return;
    // The speed comes from the distance: from 1.2 to 4.2 in 15 seconds is 0.2 units a second. A
    // camera already at the size gives speed 0, and the routine then returns at once instead of
    // waiting out the seconds.
    const float speed = std::fabs(size - c->orthographicSize) / seconds;
    if (speed > 0) co_await ZoomTowards(camera, size, speed);
    if (engine::Camera* still = camera.get()) still->orthographicSize = size;
}

// Accepts null, so callers can pass an unset reference's get() directly. The source is disabled as
// well as stopped, and nothing here enables it again.
void Stop(engine::AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->SetEnabled(false);
}

}  // namespace

void CottageBeginCutScene::OnCreated() {
    // Must be read before Opening changes the camera's size: it is the size the last zoom and
    // Closing return to. An authored value survives only when there is no main camera.
    if (engine::Camera* main = engine::Camera::Main()) cameraSizeStart = main->orthographicSize;
    FindHero();
    if (PostInteractionEventBase::ReadStep(stepIndex))
        Restore();
    else
        StartRoutine(Opening());
}

void CottageBeginCutScene::OnDisable() { cutscene_.End(); }

// References that are already set are kept. The animator named by the controller wins over one
// found on the hero's own object.
void CottageBeginCutScene::FindHero() {
    if (!playerController) playerController = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = playerController.get()) {
        player = &hero->transform();
        anim = hero->anim ? hero->anim : engine::Ref<engine::Animator>(hero->gameObject().GetComponent<engine::Animator>());
    }
    if (!cameraController) cameraController = engine::FindFirst<CameraController>();
}

engine::Camera* CottageBeginCutScene::MainCamera() const { return engine::Camera::Main(); }

// Falls back to the main camera when there is no follow controller or it has no camera.
engine::Camera* CottageBeginCutScene::FollowCamera() const {
    CameraController* follow = cameraController.get();
    if (follow && follow->cam) return follow->cam.get();
    return MainCamera();
}

void CottageBeginCutScene::SetPose(const std::string& name, bool value) {
    if (engine::Animator* a = anim.get()) a->SetBool(name, value);
}

void CottageBeginCutScene::Restore() {
    // Shown only now: through the opening the hero stays in the bed he was authored in.
    if (RespawnPoints* points = respawn.get()) points->gameObject().SetActive(true);
    // A door that placed the hero keeps its placement.
    PlaceAfterOpening(!GameData::GetInstance()->overrideRespawnPos);
    StartRoutine(GiveHeroBackInjured());
}

// Only the camera's x is taken from the marker: a camera at (3, 2, -10) with the marker at x 12
// goes to (12, 2, -10). The y offset is set even without a marker. The hero is turned in either
// case and moved only when moveHero is true.
void CottageBeginCutScene::PlaceAfterOpening(bool moveHero) {
    engine::Transform* after = zedidPositionAfterCutScene.get();
    if (CameraController* follow = cameraController.get()) {
        if (after) {
            engine::Vector3 at = follow->transform().position();
            at.x = after->position().x;
            follow->transform().SetPosition(at);
        }
        follow->offset.y = cameraOffsetYAfter;
    }
    if (engine::Transform* hero = player.get(); hero && after) {
        if (moveHero) hero->SetPosition(after->position());
        hero->SetRotation(after->rotation());
    }
}

engine::Routine CottageBeginCutScene::GiveHeroBackInjured() {
    PlayerController* hero = playerController.get();
    if (!hero) co_return;
    hero->SetEnabled(true);
    // The controller takes the injured factor on his walk speed when it
    // starts; made injured before that, he would take it twice.
    co_await WaitForCondition(
        [this] {
            PlayerController* h = playerController.get();
            // A hero who has gone also ends the wait, so the pointer is read and checked again
            // below.
            return !h || h->hasStarted();
        },
        1, "the hero's controller to start");
    hero = playerController.get();
    // Only this restoring path asks about the medicine; Closing makes him injured without
    // checking.
    if (hero && !PostInteractionEventBase::ReadStep(medicineUsedStepIndex)) hero->Injured();
}

engine::Routine CottageBeginCutScene::Opening() {
    if (PostInteractionEventBase::ReadStep(stepIndex)) co_return;
    co_await engine::WaitEndOfFrame();

    GameEventManager::OnMovementsDisable();
    cutscene_ = CutsceneBracket::Begin(CutsceneOptions{.hideHud = true, .letterbox = false, .holdHero = false,
                                                       .takeCamera = false});
    GameEventManager::OnCinematicOn();
    if (CameraController* follow = cameraController.get()) {
        // Switched off before it is placed, so that following the hero does not pull the camera
        // off the starting point. Closing switches it on again.
        follow->SetEnabled(false);
        if (cameraStartingPoint) follow->transform().SetPosition(cameraStartingPoint->position());
    }
    if (FadingSystemSimple* fader = fading.get()) fader->FadeInTimedWithSpeed(0, 1);
    // These delays run alongside the waits below. Counted from here, the death sound starts at 5
    // seconds, the first caption shows at 6, the raven sounds at 8, the second caption shows at 12
    // and the fade begins at 14.
    if (engine::AudioSource* death = death_sfx.get()) death->PlayDelayed(5);
    if (engine::AudioSource* raven = raven_sfx.get()) raven->PlayDelayed(8);
    co_await engine::WaitSeconds(1);

    GameEventManager::OnMovementsEnable();
    co_await engine::WaitSeconds(5);
    if (engine::GameObject* text = firstText.get()) text->SetActive(true);
    co_await engine::WaitSeconds(6);
    if (engine::GameObject* text = secondText.get()) text->SetActive(true);
    co_await engine::WaitSeconds(2);

    // Both sounds fade by the same amount a frame until the first is silent.
    if (death_sfx) {
        engine::RoutineHandle raven;
        // The raven's fade runs beside the awaited one and is cut off with it. At a decay of 0.25
        // a second, a death sound at volume 0.5 takes 2 seconds; a raven at volume 1 has then
        // reached 0.5 and is silenced by Stop below. Without a death sound there is no fade and
        // both simply stop.
        if (raven_sfx) raven = StartRoutine(VolumeTowards(raven_sfx, 0, volumeDecaySpeed));
        co_await VolumeTowards(death_sfx, 0, volumeDecaySpeed);
        StopRoutine(raven);
    }
    Stop(death_sfx.get());
    Stop(raven_sfx.get());
    co_await engine::WaitSeconds(2);

    if (engine::GameObject* text = firstText.get()) text->SetActive(false);
    if (engine::GameObject* text = secondText.get()) text->SetActive(false);
    // Stays 0 without a source or clip, so the wait below adds no set time.
    float revolverSeconds = 0;
    if (engine::AudioSource* revolver = revolver_sfx.get()) {
        revolver->Play();
        if (revolver->clip) revolverSeconds = revolver->clip->length();
    }
    co_await engine::WaitSeconds(revolverSeconds);

    Stop(revolver_sfx.get());
    engine::Ref<engine::Camera> main = MainCamera();
    // Read before the next line shrinks the view to 1.2, since the long zoom has to return to this
    // size.
    const float rememberedSize = main ? main->orthographicSize : cameraSizeStart;
    if (engine::Camera* c = main.get()) c->orthographicSize = 1.2f;
    if (FadingSystemSimple* fader = fading.get()) fader->FadeInTimedWithSpeed(0.085f, 1);
    co_await engine::WaitSeconds(10);

    if (engine::AudioSource* horror = horror_intro_sfx.get()) horror->Play();
    co_await ZoomOver(main, rememberedSize, kZoomBackSeconds);

    // From here the hero cannot be controlled until Closing enables him again.
    if (PlayerController* hero = playerController.get()) hero->SetEnabled(false);
    SetPose("IsCutscene", true);
    SetPose(cutSceneName, true);
    SetPose("Idle", false);
    co_await engine::WaitSeconds(2);

    if (engine::Camera* c = main.get(); c && cameraTransformNearBed) {
        engine::Ref<engine::Transform> camera = &c->transform();
        const float bedX = cameraTransformNearBed->position().x;
        // Pans along x alone, at a speed worked out from the distance: from x 3 to x 10 in 7
        // seconds is 1 unit a second. If x already matches, the pan is skipped.
        const float speed = std::fabs(c->transform().position().x - bedX) / kPanSeconds;
        if (speed > 0) co_await MoveAxisTowards(camera, Axis::X, bedX, speed);
        // Lands on the whole marker position, so any difference in y or z is taken in one step
        // here, after the pan.
        if (engine::Transform* still = camera.get(); still && cameraTransformNearBed)
            still->SetPosition(cameraTransformNearBed->position());
    }
    co_await engine::WaitSeconds(3);

    if (FadingSystemSimple* fader = fading.get()) fader->FadeOutFadeIn(6);
    co_await engine::WaitSeconds(1);
    engine::Ref<engine::Camera> follow = FollowCamera();
    // The size changes at once, a second after the fade was started. The last zoom then runs from
    // 1.39 back to cameraSizeStart on the follow camera.
    if (engine::Camera* c = follow.get()) c->orthographicSize = 1.39f;
    co_await engine::WaitSeconds(5);
    co_await engine::WaitSeconds(6);

    co_await ZoomOver(follow, cameraSizeStart, kLastZoomSeconds);
    // Set only once the zoom is over; presses made earlier are ignored, not remembered.
    canTouch = true;
}

void CottageBeginCutScene::OnFrame() {
    // The raw press, as the hero's own tap check reads it: a tap on an
    // on-screen control wakes him too.
    if (!canTouch || zedidWakeUpTouch || !engine::Input::ButtonPressed(0)) return;
    // The two flags together let a single press through. zedidWakeUpTouch is not cleared again
    // here, so WakeUp cannot be started a second time from this method.
    zedidWakeUpTouch = true;
    canTouch = false;
    StartRoutine(WakeUp());
}

engine::Routine CottageBeginCutScene::WakeUp() {
    co_await engine::WaitEndOfFrame();
    if (PostInteractionEventBase::ReadStep(stepIndex)) co_return;
    // The second pose is raised before the first is lowered, so there is no moment with both off.
    SetPose(cutSceneName + "2", true);
    SetPose(cutSceneName, false);
    co_await engine::WaitSeconds(5);
    GameEventManager::OnCinematicOff();
    co_await engine::WaitSeconds(1);

    engine::GameObject* panelObject = dialogueSystem.get();
    auto* panel = panelObject ? panelObject->GetComponent<DialogueInteractionController>() : nullptr;
    if (!panel) {
        // Nothing would ever end the dialogue: the opening goes on without it.
        engine::Log::Warning(gameObject().name, ": no wake-up dialogue panel; the hero gets up without it");
        CutSceneNextPart();
        co_return;
    }
    // The conversation is assigned before the panel is activated, so the panel already has it when
    // it comes up.
    panel->conversation = dialogueObject;
    panelObject->SetActive(true);
}

// Reached from the dialogue's end script, or from WakeUp when there is no panel. It returns at
// once, and each call starts another Closing, so it should be called once per opening.
void CottageBeginCutScene::CutSceneNextPart() { StartRoutine(Closing()); }

// Control returns fadingTime plus 3 seconds after the start: with a fadingTime of 2, that is 5
// seconds.
engine::Routine CottageBeginCutScene::Closing() {
    co_await engine::WaitSeconds(1);
    if (FadingSystemSimple* fader = fading.get()) fader->FadeOutFadeIn(4);
    co_await engine::WaitSeconds(1);

    // Done a second after the fade was started. Unlike Restore, this moves the hero whatever
    // overrideRespawnPos says.
    PlaceAfterOpening(true);
    if (engine::Camera* c = FollowCamera()) c->orthographicSize = cameraSizeStart;
    SetPose(cutSceneName + "2", false);
    SetPose("IsCutscene", false);
    GameEventManager::OnCinematicOff();
    co_await engine::WaitSeconds(fadingTime + 1);

    cutscene_.End();
    if (PlayerController* hero = playerController.get()) {
        hero->Injured();
        hero->SetEnabled(true);
    }
    if (CameraController* follow = cameraController.get()) follow->SetEnabled(true);
    // Saved last, so a scene left before this point plays the opening again on the next load.
    GameData::GetInstance()->SaveStepIndex(stepIndex);
}

void CottageBeginCutScene::Describe(engine::TypeBuilder<CottageBeginCutScene>& t) {
    // The base is a plain component, not PostInteractionEventBase, so stepIndex is registered here
    // and the flag is read through that class's static ReadStep.
    t.Base<engine::Component>();
    t.Field("stepIndex", &CottageBeginCutScene::stepIndex);
    t.Field("cutSceneName", &CottageBeginCutScene::cutSceneName);
    t.Field("cameraOffsetYAfter", &CottageBeginCutScene::cameraOffsetYAfter);
    t.Field("cameraStartingPoint", &CottageBeginCutScene::cameraStartingPoint);
    t.Field("cameraTransformNearBed", &CottageBeginCutScene::cameraTransformNearBed);
    t.Field("zedidPositionAfterCutScene", &CottageBeginCutScene::zedidPositionAfterCutScene);
    t.Field("fadingTime", &CottageBeginCutScene::fadingTime);
    t.Field("fading", &CottageBeginCutScene::fading);
    t.Field("dialogueSystem", &CottageBeginCutScene::dialogueSystem);
    t.Field("dialogueObject", &CottageBeginCutScene::dialogueObject);
    t.Field("respawn", &CottageBeginCutScene::respawn);
    t.Field("cameraSizeStart", &CottageBeginCutScene::cameraSizeStart);
    t.Field("death_sfx", &CottageBeginCutScene::death_sfx);
    t.Field("raven_sfx", &CottageBeginCutScene::raven_sfx);
    t.Field("revolver_sfx", &CottageBeginCutScene::revolver_sfx);
    t.Field("horror_intro_sfx", &CottageBeginCutScene::horror_intro_sfx);
    t.Field("volumeDecaySpeed", &CottageBeginCutScene::volumeDecaySpeed);
    t.Field("firstText", &CottageBeginCutScene::firstText);
    t.Field("secondText", &CottageBeginCutScene::secondText);
    t.Field("medicineUsedStepIndex", &CottageBeginCutScene::medicineUsedStepIndex);
    t.Field("player", &CottageBeginCutScene::player);
    t.Field("cameraController", &CottageBeginCutScene::cameraController);
    t.Field("playerController", &CottageBeginCutScene::playerController);
    t.Field("anim", &CottageBeginCutScene::anim);
    t.Field("zedidWakeUpTouch", &CottageBeginCutScene::zedidWakeUpTouch);
    t.Field("canTouch", &CottageBeginCutScene::canTouch);
    t.Method("CutSceneNextPart", &CottageBeginCutScene::CutSceneNextPart);
}

}  // namespace game
