/*
 * Watches the fan riddles and starts the ride. OnFrame polls them and, once they are solved,
 * changes the cabin and lever objects over; DoAction checks them again at the tap and starts the
 * fade to the next scene. Both rely on AllFansSolved, which reads the shared steps flags in
 * GameData and keeps no result of its own.
 */
#include "game/story/telecabin/TelecabinRidePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/InteractionController.h"
#include "game/riddles/dials/FanbladeRiddleController.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryFlags.h"

namespace game {

// The first missing or unsolved fan settles the answer, so the rest are not read.
bool TelecabinRidePostAction::AllFansSolved() const {
    const std::vector<bool>& steps = GameData::GetInstance()->steps;
    for (const auto& fan : fanblades) {
        const FanbladeRiddleController* f = fan.get();
        // A fan riddle that is gone cannot be solved any more: the lever stays held.
        if (!f || !ReadFlag(steps, f->stepIndex, *this, "steps")) return false;
    }
    return true;
}

void TelecabinRidePostAction::OnFrame() {
    InteractionController* cabin = cabinInteraction.get();
    // The cabin interaction's own active state serves as the "not yet freed" mark. The last line
    // of this method clears it, so later frames return here without reading the flags.
    if (!cabin || !cabin->gameObject().activeSelf() || !AllFansSolved()) return;
    if (engine::BoxCollider* lever = leverCollider.get()) lever->SetEnabled(true);
    if (InteractionController* lever = leverInteraction.get()) lever->gameObject().SetActive(false);
    cabin->gameObject().SetActive(false);
}

void TelecabinRidePostAction::DoAction() {
    if (clicked || !AllFansSolved()) return;
    StartRoutine(InitializeNextScene());
}

engine::Routine TelecabinRidePostAction::InitializeNextScene() {
    // Set ahead of the fade, so taps during the five-second ride do not start a second load.
    // Nothing in this class clears it again.
    clicked = true;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    // The respawn index stays as it was. Named, not a temporary of the
    // await: a temporary there is destroyed twice (GCC 12).
    const HandOver next{nextSceneName, std::nullopt, true, false};
    co_await FadeAndLoad(*this, next, kRideSeconds);
}

void TelecabinRidePostAction::Describe(engine::TypeBuilder<TelecabinRidePostAction>& t) {
    using S = TelecabinRidePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("fanblades", &S::fanblades);
    t.Field("nextSceneName", &S::nextSceneName);
    t.Field("cabinInteraction", &S::cabinInteraction);
    t.Field("leverInteraction", &S::leverInteraction);
    t.Field("leverCollider", &S::leverCollider);
    t.Field("clicked", &S::clicked);
}

}  // namespace game
