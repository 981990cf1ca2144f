/*
 * Watches each frame for one item to be held, then uses it once: the inventory is toggled and the
 * canvas event raised at once, and a routine runs the story script after a delay.
 */
#include "game/player/SelfItemUse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
// Seconds between the use and its story script.
constexpr float kScriptDelay = 1;
}  // namespace

void SelfItemUse::OnFrame() {
    if (found || !usableItem || !GameData::GetInstance()->HasItem(*usableItem)) return;
    // Latched before anything else, so the item still being held next frame cannot start a second
    // routine.
    found = true;
    // An assigned inventory is kept; the search only fills an empty reference.
    if (!inventory) inventory = engine::FindFirst<InventoryController>();
    if (InventoryController* screen = inventory.get()) screen->ToggleQuickInventory();
    GameEventManager::OnIsOnCanvas();
    StartRoutine(UseLater());
}

engine::Routine SelfItemUse::UseLater() {
    co_await engine::WaitSeconds(kScriptDelay);
    // Without a script the object stays active, but found still keeps the use from starting again.
    if (PostInteractionEventBase* script = postAction.get()) {
        script->DoAction();
        gameObject().SetActive(false);
    }
}

void SelfItemUse::Describe(engine::TypeBuilder<SelfItemUse>& t) {
    using S = SelfItemUse;
    t.Base<engine::Component>();
    t.Field("usableItem", &S::usableItem);
    t.Field("inventory", &S::inventory);
    t.Field("player", &S::player);
    t.Field("mouseRealPosition", &S::mouseRealPosition);
    t.Field("top", &S::top);
    t.Field("right", &S::right);
    t.Field("left", &S::left);
    t.Field("bot", &S::bot);
    t.Field("use", &S::use);
    t.Field("postAction", &S::postAction);
    t.Field("found", &S::found);
}

}  // namespace game
