/*
 * Handles the solved clocks in two separate ways. The action runs a routine that closes the
 * riddle, plays the cutscene, waits for it and only then marks the flag and clears the modal
 * state. A later load with that flag set builds the solved room directly, without the routine. The
 * routine itself turns no hands and opens no doors; SetClocksRotations is also registered by name
 * so that it can be called from outside.
 */
#include "game/story/mansion/ClocksRiddlePostAction.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/cabins/ShowHide.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/common/StoryWaits.h"

namespace game {

namespace {

// Stops at the shorter of count and the array, so a list with one door and a count of 2 touches
// entry 0 only.
void ShowFirst(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t count, bool shown) {
    for (std::size_t i = 0; i < count && i < objects.size(); ++i) Show(objects[i], shown);
}

void TurnTo(const engine::Ref<engine::Transform>& hand, int degrees) {
    if (engine::Transform* t = hand.get()) t->SetEulerAngles({0, 0, static_cast<float>(degrees)});
}

}  // namespace

void ClocksRiddlePostAction::SetClocksRotations() {
    const std::size_t clocks = static_cast<std::size_t>(kClocks);
    if (hours.size() > clocks || minutes.size() > clocks)
        engine::Log::Warning(gameObject().name, ": ", hours.size(), " hour and ", minutes.size(), " minute hands for ",
                             kClocks, " clocks; the extra hands are left as they are");
    // Hour and minute hands are paired by index. Clock 1, for example, gets its hour hand at 260
    // degrees and its minute hand at 240. The loop is bounded by the rotation tables, and the
    // minute list is checked separately because it may be shorter.
    for (std::size_t i = 0; i < hours.size() && i < clocks; ++i) {
        TurnTo(hours[i], kHoursRotations[i]);
        if (i < minutes.size()) TurnTo(minutes[i], kMinutesRotations[i]);
    }
}

void ClocksRiddlePostAction::OnCreated() {
    if (!CopyFlag(*this)) return;
    SetClocksRotations();
    ShowFirst(closedDoors, kDoors, false);
    ShowFirst(openDoors, kDoors, true);
    ShowObjectOf(leftItemPickUp, true);
    ShowObjectOf(rightItemPickUp, true);
}

void ClocksRiddlePostAction::DoAction() { StartRoutine(Solved()); }

engine::Routine ClocksRiddlePostAction::Solved() {
    co_await engine::WaitSeconds(1);
    Show(riddle, false);
    if (InteractionController* interaction = riddleInteraction.get()) interaction->RiddleDoneOnCanvas();
    if (SequentialEventBuilder* cutscene = cutsceneClock.get()) cutscene->ExecuteEvents();
    // The flag and the release of the modal state come after this wait, so the player does not get
    // control back while the cutscene is still being waited for.
    co_await WaitForSequence(cutsceneClock);
    MarkDone(*this);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ClocksRiddlePostAction::Describe(engine::TypeBuilder<ClocksRiddlePostAction>& t) {
    using S = ClocksRiddlePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("hours", &S::hours);
    t.Field("minutes", &S::minutes);
    t.Field("riddle", &S::riddle);
    t.Field("riddleInteraction", &S::riddleInteraction);
    t.Field("leftItemPickUp", &S::leftItemPickUp);
    t.Field("rightItemPickUp", &S::rightItemPickUp);
    t.Field("cutsceneClock", &S::cutsceneClock);
    t.Field("closedDoors", &S::closedDoors);
    t.Field("openDoors", &S::openDoors);
    t.Method("SetClocksRotations", &S::SetClocksRotations);
}

}  // namespace game
