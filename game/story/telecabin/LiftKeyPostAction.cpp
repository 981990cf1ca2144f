/*
 * Runs the lift ride as one coroutine: it takes control from the hero and the camera, waits for
 * the follower, raises the platform frame by frame and loads the next scene. Hero and follower are
 * made children of the platform, so moving that one transform carries both. Refs are fetched again
 * after the waits, because objects may go while the routine is suspended.
 */
#include "game/story/telecabin/LiftKeyPostAction.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/story/common/CutsceneBracket.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

// It does not read its flag: the ride leaves the scene, and nothing saves
// in between.
void LiftKeyPostAction::OnCreated() { cam = engine::FindFirst<CameraController>(); }

void LiftKeyPostAction::DoAction() {
    if (isActivated) return;
    diroz = NPCFollowController::FindInScene();
    // Set before the routine starts, so a second tap during the ride is turned away; the flag
    // itself is marked after the climb.
    isActivated = true;
    StartRoutine(LiftCutScene());
}

engine::Routine LiftKeyPostAction::LiftCutScene() {
    engine::Transform* platform = lift.get();
    if (PlayerController* hero = zedid.get()) {
        hero->SetEnabled(false);
        if (platform) hero->transform().SetParent(platform);
    }
    if (NPCFollowController* her = diroz.get(); her && platform) her->transform().SetParent(platform);
    if (CameraController* camera = cam.get()) {
        camera->Disable = true;
        camera->SetEnabled(false);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(1);

    // Without a platform the start equals the top, which gives speed 0 and no warning, and the
    // climb loop below ends at once.
    const float startY = platform ? platform->position().y : kTopHeight;
    // The speed comes from the full distance, though the climb stops short. From height 3 it is 7
    // / 7 = 1 unit per second, and the lift halts near 9 after about 6 seconds.
    const float speed = std::fabs(startY - kTopHeight) / kClimbSeconds;

    if (NPCFollowController* her = diroz.get()) {
        // A missing hero gives an empty ref here, so the wait gets no target to measure against.
        engine::Ref<engine::Transform> heroAt = zedid ? &zedid->transform() : nullptr;
        co_await WaitForFollower(diroz, heroAt, her->WalkDistance);
    }
    // She is switched off only after the wait, since she has to walk up to the hero first; from
    // then on the platform carries her.
    if (NPCFollowController* her = diroz.get()) {
        her->SetEnabled(false);
        ParkFollower(*her);
    }
    if (engine::AudioSource* sound = sfx.get()) sound->Play();

    // The lift only climbs: one standing at the top already, or above it,
    // would never come within reach of it.
    if (platform && startY >= kTopHeight)
        engine::Log::Warning(gameObject().name, ": the lift stands at height ", startY, ", not below ", kTopHeight,
                             "; it does not climb");
    else
        while (engine::Transform* l = lift.get()) {
            // The band reaches from 9 to 11, so a single frame would have to add more than 2 units
            // to jump over it. A lift that starts at 9.5 is inside already and does not move.
            if (std::fabs(l->position().y - kTopHeight) <= kStopShort) break;
            engine::Vector3 p = l->position();
            p.y += speed * engine::Time::deltaTime();
            l->SetPosition(p);
            co_await engine::NextFrame();
        }

    if (engine::AudioSource* sound = sfx.get()) sound->Stop();
    co_await engine::WaitSeconds(1);
    MarkDone(*this);
    // Named, not a temporary of the await: a temporary there is destroyed twice (GCC 12).
    const HandOver next{nextSceneName, 0, true, false};
    co_await FadeAndLoad(*this, next, 1);
}

void LiftKeyPostAction::Describe(engine::TypeBuilder<LiftKeyPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("lift", &LiftKeyPostAction::lift);
    t.Field("zedid", &LiftKeyPostAction::zedid);
    t.Field("nextSceneName", &LiftKeyPostAction::nextSceneName);
    t.Field("sfx", &LiftKeyPostAction::sfx);
    t.Field("cam", &LiftKeyPostAction::cam);
    t.Field("diroz", &LiftKeyPostAction::diroz);
}

}  // namespace game
