/*
 * Runs in two halves joined by a dialogue. Creation checks the condition step and, a frame later,
 * plays the sound, raises the modal state and shows the talk; the action then brings up the drag
 * panel.
 */
#include "game/story/mansion/HandPrintDoorAfterNightmare.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/player/InventoryController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void HandPrintDoorAfterNightmare::OnCreated() {
    CopyFlag(*this);
    // The start depends on the condition step, not on this object's own flag, so the scene runs on
    // each load for which that step still reads true.
    if (ReadStep(stepIndexForCondition)) StartRoutine(HandPrintDoor());
}

engine::Routine HandPrintDoorAfterNightmare::HandPrintDoor() {
    co_await engine::NextFrame();
    if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) sound->Play();
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (engine::GameObject* talk = handPrintDoorDialogue.get()) talk->SetActive(true);
}

void HandPrintDoorAfterNightmare::DoAction() {
    GameEventManager::OnCommonCanvasEnable();
    // The HUD returns without its inventory button; HandPrintDoorSirens shows the button again at
    // the end of its routine.
    if (InventoryController* inventory = engine::FindFirst<InventoryController>())
        inventory->InventoryButtonSetActive(false);
    if (engine::GameObject* panel = handPrintDragObject.get()) panel->SetActive(true);
}

void HandPrintDoorAfterNightmare::Describe(engine::TypeBuilder<HandPrintDoorAfterNightmare>& t) {
    using S = HandPrintDoorAfterNightmare;
    t.Base<PostInteractionEventBase>();
    t.Field("handPrintDoorDialogue", &S::handPrintDoorDialogue);
    t.Field("handPrintDragObject", &S::handPrintDragObject);
    t.Field("stepIndexForCondition", &S::stepIndexForCondition);
}

}  // namespace game
