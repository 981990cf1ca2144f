/*
 * Runs two story moments that share one step flag, which the second sets. CutScene is the
 * timeline: it waits fixed seconds, picks the camera's next target and puts the candles out, while
 * OnFrame does the moving, blending cinematicCam from startingPosition to pos by timeLerped. The
 * two share those fields and startCutscene, which turns the per-frame move on and off. The hero's
 * controller and the follow camera are switched off for the pan and back on just before the flag
 * is set.
 */
#include "game/story/cottage/CandleOffCutScene.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/cottage/HallLinks.h"

namespace game {

void CandleOffCutScene::OnCreated() {
    if (CopyFlag(*this)) SetShown(candleCutSceneTrigger, false);
}

// CutScene does both of these itself near its end; here they cover the object being disabled
// partway through.
void CandleOffCutScene::OnDisable() {
    startCutscene = false;
    cutscene_.End();
}

// Reads the flag but does not set it, so the candle cutscene can still play afterwards.
void CandleOffCutScene::DoAction() {
    if (CopyFlag(*this)) return;
    if (engine::GameObject* man = cageman.get()) {
        // Without a starting point the cageman still appears, at the place and scale he already
        // has.
        if (engine::Transform* at = cagemanStartingPoint.get()) {
            man->transform().SetPosition(at->position());
            man->transform().SetLocalScale(at->localScale());
        }
        man->SetActive(true);
        if (auto* animator = man->GetComponent<engine::Animator>()) animator->SetBool("Mental", true);
    }
    SetShown(cagemanHeadButtFinish, true);
    if (engine::AudioSource* music = bgm.get()) {
        music->Stop();
        // The clip is swapped between Stop and Play, so Play starts the cageman's music and not
        // the scene's.
        music->clip = clip;
        music->Play();
    }
}

void CandleOffCutScene::PlayCutScene() { StartRoutine(CutScene()); }

engine::Vector3 CandleOffCutScene::Over(float x) const {
    const engine::Camera* camera = cinematicCam.get();
    return {x, kCameraY, camera ? camera->transform().position().z : 0.0f};
}

// The new leg starts from the old target, not from where the camera is. Legs begin two seconds
// apart, so a CameraMovementSpeed above 2 would make the camera jump at each change.
void CandleOffCutScene::NewSegment(float x) {
    startingPosition = pos;
    timeLerped = 0;
    pos = Over(x);
}

// Light and candle are handled apart, so a missing one does not keep the other lit. The light's
// holder stays active; only its Light2D is disabled.
void CandleOffCutScene::PutOut(engine::Ref<engine::GameObject>& light, engine::Ref<engine::Transform>& candle) {
    if (engine::GameObject* holder = light.get())
        if (auto* lamp = holder->GetComponent<engine::Light2D>()) lamp->SetEnabled(false);
    if (engine::Transform* c = candle.get()) c->gameObject().SetActive(false);
}

// The camera moves by the counter below, a frame at a time; every wait is
// a fixed second of game time, so the routine cannot hang.
engine::Routine CandleOffCutScene::CutScene() {
    co_await engine::WaitEndOfFrame();
    if (ReadStep(stepIndex)) co_return;
    cutscene_ = CutsceneBracket::Begin(
        CutsceneOptions{.hideHud = true, .letterbox = true, .holdHero = false, .takeCamera = false});
    playerController = engine::FindFirst<PlayerController>();
    // This raw pointer is used only up to the next wait. Later steps read playerController again,
    // since the hero may be gone by then.
    PlayerController* hero = playerController.get();
    if (hero) {
        hero->StopWalk();
        if (!hero->IsRightFace) hero->SetPosition(&hero->transform(), true);
        if (hero->anim) hero->anim->SetBool("Injured_Walk", false);
        hero->SetEnabled(false);
    }
    cameraController = engine::FindFirst<CameraController>();
    const float heroX = hero ? hero->transform().position().x : 0.0f;
    startingPosition = Over(heroX);
    timeLerped = 0;
    startCutscene = true;
    co_await engine::WaitSeconds(1);

    // Sets the target without NewSegment, so the second already on timeLerped counts: with the
    // default CameraMovementSpeed of 1 the camera goes straight over candle 3 instead of starting
    // a fresh pan.
    if (const engine::Transform* c = candle3.get()) pos = Over(c->position().x);
    SetShown(cameraController, false);
    SetShown(cinematicCam, true);
    co_await engine::WaitSeconds(1);

    // Counted from the bracket's start, the candles go out at about 2, 4 and 6 seconds, and the
    // camera leaves for the next target one second after each.
    PutOut(candleLight3, candle3);
    co_await engine::WaitSeconds(1);
    if (const engine::Transform* c = candle2.get()) NewSegment(c->position().x);
    co_await engine::WaitSeconds(1);
    PutOut(candleLight2, candle2);
    co_await engine::WaitSeconds(1);
    if (const engine::Transform* c = candle1.get()) NewSegment(c->position().x);
    co_await engine::WaitSeconds(1);
    PutOut(candleLight1, candle1);
    co_await engine::WaitSeconds(1);
    // This leg has one second before startCutscene stops the move, so the camera gets all the way
    // back only with a CameraMovementSpeed of about 1 or less.
    if (PlayerController* h = playerController.get()) NewSegment(h->transform().position().x);
    co_await engine::WaitSeconds(1);

    cutscene_.End();
    startCutscene = false;
    co_await engine::WaitSeconds(1);

    if (PlayerController* h = playerController.get()) h->SetEnabled(true);
    SetShown(cinematicCam, false);
    SetShown(cameraController, true);
    // Set last: if the routine is cut short before this, the flag stays clear and the cutscene can
    // play again.
    MarkDone(*this);
}

void CandleOffCutScene::OnFrame() {
    if (!startCutscene) return;
    // Scaled frame time, so the pan keeps pace with the candles' one-second
    // waits at any frame rate.
    timeLerped += engine::Time::deltaTime();
    // A length of zero or less jumps to the target and avoids the division. Otherwise, with a
    // start at x 10, a target at x 4, length 1 and 0.25 seconds gone, t is 0.25 and the camera
    // stands at x 8.5. The clamp holds it on the target afterwards.
    const float t = CameraMovementSpeed > 0 ? std::clamp(timeLerped / CameraMovementSpeed, 0.0f, 1.0f) : 1.0f;
    if (engine::Camera* camera = cinematicCam.get())
        camera->transform().SetPosition(startingPosition + (pos - startingPosition) * t);
}

void CandleOffCutScene::Describe(engine::TypeBuilder<CandleOffCutScene>& t) {
    using C = CandleOffCutScene;
    t.Base<PostInteractionEventBase>();
    t.Field("cageman", &C::cageman);
    t.Field("cagemanStartingPoint", &C::cagemanStartingPoint);
    t.Field("candleCutSceneTrigger", &C::candleCutSceneTrigger);
    t.Field("cagemanHeadButtFinish", &C::cagemanHeadButtFinish);
    t.Field("cinematicCam", &C::cinematicCam);
    t.Field("pos", &C::pos);
    t.Field("CameraMovementSpeed", &C::CameraMovementSpeed);
    t.Field("candle1", &C::candle1);
    t.Field("candle2", &C::candle2);
    t.Field("candle3", &C::candle3);
    t.Field("candleLight1", &C::candleLight1);
    t.Field("candleLight2", &C::candleLight2);
    t.Field("candleLight3", &C::candleLight3);
    t.Field("playerController", &C::playerController);
    t.Field("cameraController", &C::cameraController);
    t.Field("bgm", &C::bgm);
    t.Field("clip", &C::clip);
    t.Field("startingPosition", &C::startingPosition);
    t.Field("timeLerped", &C::timeLerped);
    t.Field("startCutscene", &C::startCutscene);
    t.Field("size", &C::size);
    t.Field("CameraSizeSpeed", &C::CameraSizeSpeed);
    t.Field("CameraSizes", &C::CameraSizes);
    t.Method("PlayCutScene", &C::PlayCutScene);
}

}  // namespace game
