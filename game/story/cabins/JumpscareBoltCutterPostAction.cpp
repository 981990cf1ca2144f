/*
 * Runs the paperman at the hero and ends in a close-up scare, once, and only if the hero carries
 * the bolt cutter. DoAction checks this and starts JumpscareCutscene, which holds the canvas from
 * start to finish. The routine works out a speed, moves the paperman's parent frame by frame until
 * it reaches the hero, zooms the camera in with sound and shake, then puts the view back and marks
 * the step.
 */
#include "game/story/cabins/JumpscareBoltCutterPostAction.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/player/PlayerController.h"
#include "game/services/CameraShake.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"

namespace game {

namespace {

constexpr float kCloseUpSize = 1;
// The run is over in `time` seconds; should the paperman be turned away
// from the hero, or the hero walk off, the run gives up after this many more.
constexpr float kRunSlackSeconds = 3;

}  // namespace

void JumpscareBoltCutterPostAction::DoAction() {
    if (isActivated || playing_) return;
    const InventoryItem* cutter = boltCutter.get();
    if (!cutter || !GameData::GetInstance()->HasItem(*cutter)) return;
    if (!player) player = engine::FindFirst<PlayerController>();
    StartRoutine(JumpscareCutscene());
}

engine::Routine JumpscareBoltCutterPostAction::JumpscareCutscene() {
    playing_ = true;
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
    PlayerController* hero = player.get();
    engine::GameObject* body = paperman.get();
    engine::GameObject* carrier = papermanParent.get();
    // A zero or negative time becomes 0, which also keeps the division below from being reached.
    const float runSeconds = time > 0 ? time : 0;
    float speed = 0;
    // The distance is measured from the paperman himself, though his parent is what moves. With 12
    // units between them and a time of 2, the speed is 6 units per second.
    if (hero && body && runSeconds > 0)
        speed = std::fabs(body->transform().position().x - hero->transform().position().x) / runSeconds;
    if (body) {
        body->SetActive(true);
        if (auto* anim = body->GetComponent<engine::Animator>()) anim->SetBool("Horror", true);
    }

    float ran = 0;
    // The run goes toward larger x and ends once the parent is level with the hero; a parent that
    // starts level or to his right skips it.
    while (hero && carrier && carrier->transform().position().x < hero->transform().position().x) {
        // With a time of 2 the limit is 5 seconds. Passing it only ends the run, so the scare
        // still plays and the canvas is still given back.
        if (ran > runSeconds + kRunSlackSeconds) {
            engine::Log::Warning(gameObject().name, ": the paperman never reached the hero; the scare goes on without");
            break;
        }
        const float dt = engine::Time::deltaTime();
        // Scaled by the frame's time, so the run takes equally long at any frame rate.
        carrier->transform().Translate({speed * dt, 0, 0});
        ran += dt;
        co_await engine::NextFrame();
    }

    engine::Camera* camera = engine::Camera::Main();
    // Remembered before the close-up overwrites it, as the view is put back from this value 1.2
    // seconds later.
    const float size = camera ? camera->orthographicSize : 0;
    if (camera) camera->orthographicSize = kCloseUpSize;
    if (engine::AudioSource* scream = sfx.get()) scream->Play();
    if (engine::AudioSource* extra = extraSfx1.get()) extra->SetEnabled(true);
    if (engine::AudioSource* extra = extraSfx2.get()) extra->SetEnabled(true);
    if (hero && hero->anim) hero->anim->SetTrigger("Crouch_Fear");
    if (CameraShake* shake = engine::FindFirst<CameraShake>()) shake->CameraBlink(0.5f, 1, 1);
    co_await engine::WaitSeconds(0.2);
    co_await engine::WaitSeconds(1);

    Show(papermanParent, false);
    if (camera) camera->orthographicSize = size;
    // The view is normal again, but the canvas stays held for three more seconds before control
    // returns.
    co_await engine::WaitSeconds(3);

    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
    // Marked at the very end, so a scare broken off earlier is not recorded here.
    MarkDone(*this);
    playing_ = false;
}

void JumpscareBoltCutterPostAction::Describe(engine::TypeBuilder<JumpscareBoltCutterPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("boltCutter", &JumpscareBoltCutterPostAction::boltCutter);
    t.Field("paperman", &JumpscareBoltCutterPostAction::paperman);
    t.Field("papermanParent", &JumpscareBoltCutterPostAction::papermanParent);
    t.Field("player", &JumpscareBoltCutterPostAction::player);
    t.Field("sfx", &JumpscareBoltCutterPostAction::sfx);
    t.Field("extraSfx1", &JumpscareBoltCutterPostAction::extraSfx1);
    t.Field("extraSfx2", &JumpscareBoltCutterPostAction::extraSfx2);
    t.Field("time", &JumpscareBoltCutterPostAction::time);
}

}  // namespace game
