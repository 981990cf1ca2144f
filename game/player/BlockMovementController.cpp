/*
 * Entry sets a block flag on the hero's controller and remembers him in player. Exit and disabling
 * both end in Release, which clears the flag through that reference. The flags live on the hero,
 * not here, so they would outlast the zone if Release did not run.
 */
#include "game/player/BlockMovementController.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerController.h"

namespace game {

void BlockMovementController::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The played companion is tagged too but has no hero controller.
    auto* hero = other.gameObject().GetComponent<PlayerController>();
    if (!hero) return;
    player = hero;
    if (blockLeftMove) hero->blockLeftMove = true;
    else if (blockRightMove) hero->blockRightMove = true;
}

void BlockMovementController::OnTriggerExit(engine::Collider& other) {
    // Another collider leaving, the companion's included, must not lift the block while the hero
    // is still inside.
    if (!other.CompareTag("Player") || !other.gameObject().GetComponent<PlayerController>()) return;
    Release();
}

void BlockMovementController::OnDisable() { Release(); }

void BlockMovementController::Release() {
    if (PlayerController* hero = player.get()) {
        if (blockRightMove) hero->blockRightMove = false;
        else if (blockLeftMove) hero->blockLeftMove = false;
    }
    // Forgetting the hero makes a second Release, such as a disable after the exit, do nothing.
    player = nullptr;
}

void BlockMovementController::Describe(engine::TypeBuilder<BlockMovementController>& t) {
    t.Base<engine::Component>();
    t.Field("blockRightMove", &BlockMovementController::blockRightMove);
    t.Field("blockLeftMove", &BlockMovementController::blockLeftMove);
    t.Field("player", &BlockMovementController::player);
}

}  // namespace game
