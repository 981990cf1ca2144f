/*
 * Hands over the lift key in a short timed scene and withdraws the talk that led to it. DoAction
 * only starts the routine, which raises the canvas event, runs the pick-up, hides the talk and
 * then releases the canvas. On creation the copied step flag decides whether the talk is hidden
 * straight away, without giving the key again.
 */
#include "game/story/telecabin/ZedidDirozLiftKeyPickUpPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/story/common/FindInventory.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ZedidDirozLiftKeyPickUpPostAction::OnCreated() {
    if (CopyFlag(*this)) HideDialogueInteraction();
}

void ZedidDirozLiftKeyPickUpPostAction::DoAction() { StartRoutine(GiveKeyCutscene()); }

engine::Routine ZedidDirozLiftKeyPickUpPostAction::GiveKeyCutscene() {
    co_await engine::WaitSeconds(1);
    GameEventManager::OnIsOnCanvas();
    // The HUD that holds the inventory screen may be hidden by the talk that just ended.
    inventory = FindInventory();
    // The item must be set before PickUpItem, which takes no argument and works on what the screen
    // holds.
    if (InventoryController* screen = inventory.get()) {
        screen->SetBaseItem(liftKey);
        screen->PickUpItem();
    } else {
        engine::Log::Warning(gameObject().name, ": no inventory screen; the lift key is not given");
    }
    // Outside the branch above, so the talk is withdrawn and the canvas released even without an
    // inventory screen.
    HideDialogueInteraction();
    co_await engine::WaitSeconds(1);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ZedidDirozLiftKeyPickUpPostAction::HideDialogueInteraction() {
    if (InteractionController* talk = dialogueInteraction.get()) talk->gameObject().SetActive(false);
}

void ZedidDirozLiftKeyPickUpPostAction::Describe(engine::TypeBuilder<ZedidDirozLiftKeyPickUpPostAction>& t) {
    using S = ZedidDirozLiftKeyPickUpPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("liftKey", &S::liftKey);
    t.Field("dialogueInteraction", &S::dialogueInteraction);
    t.Field("inventory", &S::inventory);
}

}  // namespace game
