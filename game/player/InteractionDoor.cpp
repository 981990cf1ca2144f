/*
 * Carries a door use from the tap to the scene load and finishes it in the scene behind the door.
 * Open hides the HUD, raises the modal state and starts a routine that fades, waits and calls the
 * controller's LoadNextLevel; HandOver writes the next placement into GameData, runs the linked
 * script, saves and loads. GameData carries the passage across the load: Open records the scene
 * being left, and ReturnCheck clears that record at the door leading back to it.
 */
#include "game/player/InteractionDoor.h"

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/task/Routine.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/services/FadingSystemSimple.h"

namespace game {

void InteractionDoor::Open(InteractionController& door) {
    GameEventManager::OnCommonCanvasDisable();
    GameEventManager::OnIsOnCanvas();
    // Rearms the guard that HandOver sets, so this opening gets one hand-over of its own.
    door.handedOver_ = false;
    engine::AudioSource* source = door.audioSource.get();
    if (door.loadLevelDoor) {
        AudioData* catalogue = AudioData::Catalogue();
        if (source && catalogue && catalogue->doorOpenSFX) source->PlayOneShot(catalogue->doorOpenSFX, 1);
        else engine::Log::Warning(door.gameObject().name, ": no door-opening sound to play");
        // Only a loadLevelDoor records the passage here; other LoadLevel objects leave these two
        // fields as they are.
        GameData& data = *GameData::GetInstance();
        data.sceneLoadedViaDoor = true;
        data.previousLoadedViaDoor = engine::SceneManager::GetActiveScene().name;
    } else if (source && source->clip) {
        source->Play();
    }
    door.StartRoutine(FadeAndHandOver(door));
}

engine::Routine InteractionDoor::FadeAndHandOver(InteractionController& door) {
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOut();
    else engine::Log::Warning(door.gameObject().name, ": no screen fader for the door's fade-out");
    co_await engine::WaitSeconds(kFadeSeconds);
    door.LoadNextLevel();
}

void InteractionDoor::HandOver(InteractionController& door) {
    if (door.handedOver_) {
        engine::Log::Debug(door.gameObject().name, ": the door has handed over already");
        return;
    }
    door.handedOver_ = true;
    GameData& data = *GameData::GetInstance();
    data.RespawnPoint = door.RespawnPointIndex;
    data.CameraRespawnPoint = door.CameraRespawnPointIndex;
    data.hasCameraRespawnPoint = door.hasCameraRespawnPoint;
    data.FaceRight = door.FacingRight;
    data.overrideRespawnPos = door.overrideRespawnPos;
    data.CurrentSceneName = door.NextSceneName;
    if (PlayerController* hero = door.player.get()) hero->blockRightMove = hero->blockLeftMove = false;
    if (door.destroyCommonCanvas) {
        if (engine::GameObject* hud = engine::GameObject::FindWithTag("CommonCanvas")) engine::Destroy(hud);
    }
    if (door.hasPostAction)
        if (PostInteractionEventBase* script = door.postAction.get()) script->DoAction();
    // The save follows the placement and the script, so it takes in any change they made to
    // GameData, and it precedes the load that leaves this scene.
    GameData::SaveGame();
    if (door.NextSceneName.empty()) {
        engine::Log::Warning(door.gameObject().name, ": a door with no next scene");
        return;
    }
    engine::SceneManager::LoadScene(door.NextSceneName);
}

void InteractionDoor::ReturnCheck(InteractionController& door) {
    GameData& data = *GameData::GetInstance();
    // Going from Hall to Cellar stores Hall: in Cellar the door whose NextSceneName is Hall passes
    // this test, while one to Attic returns and leaves the record for the others.
    if (!data.sceneLoadedViaDoor || door.NextSceneName != data.previousLoadedViaDoor) return;
    if (door.loadLevelDoor) {
        AudioData* catalogue = AudioData::Catalogue();
        if (catalogue && catalogue->doorCloseSFX)
            engine::AudioSource::PlayAtPoint(catalogue->doorCloseSFX, door.transform().position(), 1);
        else engine::Log::Warning(door.gameObject().name, ": no door-closing sound to play");
    }
    data.sceneLoadedViaDoor = false;
    data.previousLoadedViaDoor.clear();
}

}  // namespace game
