/*
 * Hands over the matches once, from a routine that the done flag guards. DoAction sets the flag
 * and starts GiveMatches, which waits a second, puts the item through the inventory screen's
 * pick-up, waits another second and then raises the events that give the game back.
 */
#include "game/story/diroz/DirozDeadmanGiveMatchesPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameEventManager.h"
#include "game/player/InventoryController.h"
#include "game/story/common/FindInventory.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void DirozDeadmanGiveMatchesPostAction::OnCreated() {
    CopyFlag(*this);
    inventory = FindInventory();
}

void DirozDeadmanGiveMatchesPostAction::DoAction() {
    if (isActivated) return;
    // Marked before the routine starts, not at its end: a second DoAction during the two seconds
    // of waits then stops at the check above.
    MarkDone(*this);
    StartRoutine(GiveMatches());
}

engine::Routine DirozDeadmanGiveMatchesPostAction::GiveMatches() {
    co_await engine::WaitSeconds(1);
    if (!inventory) inventory = FindInventory();
    if (InventoryController* screen = inventory.get()) {
        screen->SetBaseItem(matches);
        screen->showPickUpItemText = true;
        screen->PickUpItem();
    } else {
        engine::Log::Warning(gameObject().name, ": no inventory screen; the matches are not given");
    }
    co_await engine::WaitSeconds(1);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void DirozDeadmanGiveMatchesPostAction::Describe(engine::TypeBuilder<DirozDeadmanGiveMatchesPostAction>& t) {
    using S = DirozDeadmanGiveMatchesPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("matches", &S::matches);
    t.Field("inventory", &S::inventory);
}

}  // namespace game
