/*
 * Deals with the hero's capture in one coroutine: it stops him, gives him the death record, waits
 * a second, then aims the killer at him and teleports it to his side. The hero and the killer are
 * both read after the wait, and if either is gone the routine warns and ends.
 */
#include "game/story/jungle/StealthRovadKillsZedidPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/RovadController.h"
#include "game/core/GameEventManager.h"
#include "game/player/PlayerController.h"

namespace game {

void StealthRovadKillsZedidPostAction::DoAction() { StartRoutine(Caught()); }

engine::Routine StealthRovadKillsZedidPostAction::Caught() {
    player = engine::FindFirst<PlayerController>();
    if (PlayerController* hero = player.get()) {
        hero->StopRun();
        hero->FullStop();
        // Set before the killer arrives, so that it is in place when the hero dies.
        hero->deathRetry = deathRetry;
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (engine::GameObject* seen = rovadOnFactory.get()) seen->SetActive(false);
    co_await engine::WaitSeconds(1);

    PlayerController* hero = player.get();
    RovadController* killer = rovad.get();
    if (!hero || !killer) {
        engine::Log::Warning("StealthRovadKillsZedidPostAction on ", gameObject().name,
                             ": no hero or no Rovad; nobody comes for him");
        co_return;
    }
    // Target and status are set before the object is activated, so that a hidden Rovad wakes with
    // both ready.
    killer->target = &hero->transform();
    killer->SetEnabled(true);
    killer->rovadStatus = RovadController::RovadStatus::teleporting;
    killer->gameObject().SetActive(true);
    // With the hero at x 10 and Rovad at 14, the offset is +1.3 and Rovad appears near 11.3. From
    // x 6 it is -1.3, near 8.7. Equal positions count as the second case.
    const bool heroOnTheLeft = hero->transform().position().x < killer->transform().position().x;
    killer->FastTeleport(&hero->transform(), heroOnTheLeft,
                         engine::Vector3{heroOnTheLeft ? kSideOffset : -kSideOffset, 0, 0});
}

void StealthRovadKillsZedidPostAction::Describe(engine::TypeBuilder<StealthRovadKillsZedidPostAction>& t) {
    using S = StealthRovadKillsZedidPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("rovad", &S::rovad);
    t.Field("rovadOnFactory", &S::rovadOnFactory);
    t.Field("deathRetry", &S::deathRetry);
    t.Field("player", &S::player);
}

}  // namespace game
