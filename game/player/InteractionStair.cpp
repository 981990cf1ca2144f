/*
 * Moves the walker to another floor of the same scene in timed steps behind a fade. Climb raises
 * the modal state and TeleportTime and starts Teleport, which begins the fade, holds the camera,
 * waits, calls Arrive and then starts Finish for the closing step. The state sits on the
 * controller passed in, so both routines work on the same fader, sound source and camera. The
 * camera is held before the move and let go at the end of Finish, so the two calls must stay
 * paired.
 */
#include "game/player/InteractionStair.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/task/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/IPlayableCompanion.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/services/FadingSystemSimple.h"

namespace game {
namespace {

CameraController* FollowCamera(const InteractionController& stair) {
    engine::Transform* camera = stair.camera.get();
    return camera ? camera->gameObject().GetComponent<CameraController>() : nullptr;
}

void HoldCamera(const InteractionController& stair, bool held) {
    if (CameraController* follow = FollowCamera(stair)) follow->Disable = held;
    else engine::Log::Warning(stair.gameObject().name, ": the stair has no follow camera to hold");
}

}  // namespace

void InteractionStair::Climb(InteractionController& stair) {
    if (stair.TeleportTime) return;
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
    stair.TeleportTime = true;
    stair.StartRoutine(Teleport(stair));
}

engine::Routine InteractionStair::Teleport(InteractionController& stair) {
    engine::GameObject* fader = stair.fading.get();
    if (auto* fade = fader ? fader->GetComponent<FadingSystemSimple>() : nullptr) fade->FadeOutFadeIn(kFadeSeconds);
    else engine::Log::Warning(stair.gameObject().name, ": the stair has no in-scene fader");
    HoldCamera(stair, true);
    AudioData* catalogue = AudioData::Catalogue();
    if (engine::AudioSource* source = stair.audioSource.get(); source && catalogue && catalogue->stairsSfx) {
        source->clip = catalogue->stairsSfx;
        source->Play();
    }
    // With a 2 s fade and a 1 s step, the move falls at the fade's midpoint; changing one constant
    // without the other shifts it away from there.
    co_await engine::WaitSeconds(kStepSeconds);
    Arrive(stair);
    stair.TeleportTime = false;
    stair.StartRoutine(Finish(stair));
}

void InteractionStair::Arrive(InteractionController& stair) {
    // The hero goes first: the companion gets the level ends and the move only when no hero is in
    // the zone.
    PlayerController* hero = stair.player.get();
    IPlayableCompanion* companion = stair.Companion();
    if (stair.setPlayerBoundaries) {
        if (hero) hero->SetPlayerBoundaries(stair.boundaryLeft.get(), stair.boundaryRight.get());
        else if (companion) companion->SetPlayerBoundaries(stair.boundaryLeft.get(), stair.boundaryRight.get());
    }
    const engine::Transform* target = stair.targetPoint.get();
    if (!target) {
        engine::Log::Warning(stair.gameObject().name, ": the stair has no arrival point");
    } else {
        const engine::Vector3 arrival = target->position();
        if (hero) {
            if (engine::Transform* walker = stair._player.get()) walker->SetPosition(arrival);
            else engine::Log::Warning(stair.gameObject().name, ": the stair has no hero object to carry");
        } else if (auto* body = dynamic_cast<engine::Component*>(companion)) {
            body->transform().SetPosition(arrival);
        }
        if (stair.transportNPC)
            if (auto* follower = engine::FindFirst<NPCFollowController>()) follower->transform().SetPosition(arrival);
    }
    if (hero && hero->IsRightFace != stair.playerFaceRight) hero->FlipPlayerFace();
    // FacesLeft is the opposite sense of playerFaceRight, so equal values mean the wrong way
    // round: true and true is a companion facing left who should face right, and he is flipped.
    if (companion && companion->FacesLeft() == stair.playerFaceRight) companion->FlipPlayerFace();
    if (engine::Transform* camera = stair.camera.get(); camera && target) {
        // The position is read first because the camera keeps its own z.
        const engine::Vector3 at = camera->position();
        camera->SetPosition({target->position().x, stair.cameraYForDestination, at.z});
    }
}

engine::Routine InteractionStair::Finish(InteractionController& stair) {
    co_await engine::WaitSeconds(kStepSeconds);
    if (engine::AudioSource* source = stair.audioSource.get()) source->Stop();
    stair.FadeIn();
    // An image that still took raycasts could catch taps meant for the scene behind it.
    if (engine::GameObject* fader = stair.fading.get())
        if (auto* image = fader->GetComponentInChildren<engine::Image>(true)) image->raycastTarget = false;
    HoldCamera(stair, false);
}

}  // namespace game
