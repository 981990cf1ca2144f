/*
 * Takes a chest panel from opening to solved. OnEnable raises the canvas event, hides the
 * inventory button, blocks the riddle's colliders and subscribes to pick-ups; OnDisable reverses
 * all four. OnFrame polls the lock pick and calls DoAction, which sets opened and starts the timed
 * Open routine. A matching pick-up then reports the riddle done and deactivates the panel, which
 * leads to OnDisable.
 */
#include "game/riddles/pick/ChestLockController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleHud.h"
#include "game/riddles/frame/RiddleInteraction.h"
#include "game/riddles/pick/DoubleTouchAssignmentController.h"

namespace game {

void ChestLockController::OnCreated() {
    // The override replaces the base method, so the base's own setup has to be called here.
    PostInteractionEventBase::OnCreated();
    CollectCloseButtons();
}

// The list is rebuilt from empty, so OnFrame can collect again without adding a button twice.
void ChestLockController::CollectCloseButtons() {
    closeButtons.clear();
    for (engine::Button* button : gameObject().GetComponentsInChildren<engine::Button>())
        if (button->gameObject().name == "Close") closeButtons.push_back(&button->gameObject());
}

// The object may carry several box colliders, and all of them are switched so that none still
// takes a tap. Without a linked riddle object nothing happens.
void ChestLockController::SetRiddleCollidersEnabled(bool value) {
    if (!RiddleChecks::Linked(chestLockRiddle, *this, "chestLockRiddle")) return;
    for (engine::BoxCollider* box : chestLockRiddle->GetComponents<engine::BoxCollider>()) box->SetEnabled(value);
}

void ChestLockController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    RiddleHud::InventoryButtonSetActive(false);
    SetRiddleCollidersEnabled(false);
    GameEventManager::OnPickUpItemSucceededEvent().Subscribe(this, &ChestLockController::ItemPickedUp);
}

void ChestLockController::OnDisable() {
    GameEventManager::OnIsOffCanvas();
    RiddleHud::InventoryButtonSetActive(true);
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ChestLockController::ItemPickedUp);
    SetRiddleCollidersEnabled(true);
}

// Unsubscribes here as well as in OnDisable, so the event keeps no handler pointing at a destroyed
// component.
void ChestLockController::OnDestroy() {
    GameEventManager::OnPickUpItemSucceededEvent().Unsubscribe(this, &ChestLockController::ItemPickedUp);
}

void ChestLockController::OnFrame() {
    // The pick panel's own close button appears with it.
    if (lockPick && lockPick->activeInHierarchy() && closeButtons.size() == 1) CollectCloseButtons();
    // DoAction sets opened at once, so the poll does not start the opening again on the next
    // frame.
    if (lockPickController && lockPickController->finished && !opened) DoAction();
}

void ChestLockController::DoAction() {
    // The chest has two close buttons once the pick panel shows; with fewer,
    // those there are are hidden.
    const std::size_t hidden = std::min<std::size_t>(2, closeButtons.size());
    for (std::size_t i = 0; i < hidden; ++i)
        if (engine::GameObject* button = closeButtons[i].get()) button->SetActive(false);
    opened = true;
    StartRoutine(Open());
}

// The pick panel goes after one second, "Open" is triggered after two, and the animator is
// switched off one frame after the third. An opening animation longer than about one second would
// therefore be cut short.
engine::Routine ChestLockController::Open() {
    co_await engine::WaitSeconds(1);
    if (lockPick) lockPick->SetActive(false);
    co_await engine::WaitSeconds(1);
    engine::Ref<engine::Animator> animator = GetComponent<engine::Animator>();
    if (animator) animator->SetTrigger("Open");
    co_await engine::WaitSeconds(1);
    co_await engine::NextFrame();
    if (animator) animator->SetEnabled(false);
}

void ChestLockController::ItemPickedUp(BaseItem* item) {
    BaseItem* inside = RiddleInteraction::Item(itemPickUp.get());
    // The event can report other items too, so the ids are compared. The match is by id and not by
    // object, so another item with the same id also counts.
    if (!item || !inside || item->itemId != inside->itemId) return;
    // Reported before the panel is deactivated, because OnDisable then turns the riddle's
    // colliders on again.
    RiddleInteraction::RiddleDone(chestLockRiddle.get());
    gameObject().SetActive(false);
}

void ChestLockController::Describe(engine::TypeBuilder<ChestLockController>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("itemPickUp", &ChestLockController::itemPickUp);
    t.Field("chestLockRiddle", &ChestLockController::chestLockRiddle);
    t.Field("lockPickController", &ChestLockController::lockPickController);
    t.Field("lockPick", &ChestLockController::lockPick);
    t.Field("closeButtons", &ChestLockController::closeButtons);
    t.Field("opened", &ChestLockController::opened);
}

}  // namespace game
