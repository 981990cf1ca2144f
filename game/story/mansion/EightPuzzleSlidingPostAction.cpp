/*
 * Shows the gate opening as a timed sequence and rebuilds the end state on load. The routine
 * raises the modal state, takes the camera from its controller, plays the gate and gives the
 * camera back before it marks the flag, removes the tile and unlocks the door. On load the flag
 * swaps the picture and sets the gate as already open.
 */
#include "game/story/mansion/EightPuzzleSlidingPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void EightPuzzleSlidingPostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    if (engine::GameObject* picture = notFull.get()) picture->SetActive(false);
    if (engine::GameObject* picture = full.get()) picture->SetActive(true);
    // Loading sets "Opened", while the live sequence sets "Open"; the two are separate animator
    // bools and must both exist in the graph.
    if (engine::Animator* gate = gateDoorAnim.get()) gate->SetBool("Opened", true);
}

void EightPuzzleSlidingPostAction::DoAction() { StartRoutine(GateOpen()); }

engine::Routine EightPuzzleSlidingPostAction::GateOpen() {
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    co_await engine::WaitSeconds(1);
    if (CameraController* camera = cameraController.get()) {
        // The controller is stopped before the camera is placed at the door. Both the enabled
        // state and Disable are changed here, and both must be put back after the wait.
        camera->SetEnabled(false);
        camera->Disable = true;
        if (engine::Transform* at = cameraPosDoor.get()) camera->transform().SetPosition(at->position());
    }
    if (engine::Animator* gate = gateDoorAnim.get()) gate->SetBool("Open", true);
    // With the 1 s before it, the player waits about 10 s for control; the inventory is refreshed
    // about 1 s later.
    co_await engine::WaitSeconds(kGateSeconds);
    if (CameraController* camera = cameraController.get()) {
        camera->SetEnabled(true);
        camera->Disable = false;
    }
    MarkDone(*this);
    // Removed from the game data before the inventory is refreshed below, so the refresh finds the
    // tile already gone.
    if (BaseItem* tile = fullTile.get()) GameData::GetInstance()->RemoveItem(*tile);
    if (InteractionController* door = mansionDoorLoadLevel.get()) door->SatisfiyCondition();
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    co_await engine::WaitSeconds(1);
    if (InventoryController* inventory = engine::FindFirst<InventoryController>()) inventory->RefreshInventory();
}

void EightPuzzleSlidingPostAction::Describe(engine::TypeBuilder<EightPuzzleSlidingPostAction>& t) {
    using S = EightPuzzleSlidingPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("gateDoorAnim", &S::gateDoorAnim);
    t.Field("cameraController", &S::cameraController);
    t.Field("cameraPosDoor", &S::cameraPosDoor);
    t.Field("mansionDoorLoadLevel", &S::mansionDoorLoadLevel);
    t.Field("fullTile", &S::fullTile);
    t.Field("notFull", &S::notFull);
    t.Field("full", &S::full);
}

}  // namespace game
