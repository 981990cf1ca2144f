/*
 * Replays two authored step lists, the fall and the getting up, and records progress in between.
 * Fall stores the step index that a later Done saves, so the calls belong in that order; the
 * list's own events carry the action.
 */
#include "game/story/ending/ZedidInjuredGetUpPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/narrative/SequentialEvent.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/world/UnlockingMechanicController.h"

namespace game {

void ZedidInjuredGetUpPostAction::Fall(int stepIndex) {
    stepIndexCurrent = stepIndex;
    if (UnlockingMechanicController* game = unlockingMechanicController.get()) game->Restart();
    Replay(fallCutscene.get(), "fall");
}

void ZedidInjuredGetUpPostAction::GetUp() { Replay(getUpCutscene.get(), "getting up"); }

// Without an earlier Fall this saves whatever index the field was authored with.
void ZedidInjuredGetUpPostAction::Done() { GameData::GetInstance()->SaveStepIndex(stepIndexCurrent); }

void ZedidInjuredGetUpPostAction::Replay(SequentialEventBuilder* list, const char* what) {
    if (!list) {
        engine::Log::Warning(gameObject().name, ": no step list for the ", what);
        return;
    }
    // Every step is reset before any is executed, because steps that finished in an earlier run
    // would otherwise still carry that state. Empty entries are skipped.
    for (const engine::Ref<SequentialEvent>& step : list->events)
        if (SequentialEvent* s = step.get()) s->ResetEvent();
    list->ExecuteEvents();
}

void ZedidInjuredGetUpPostAction::Describe(engine::TypeBuilder<ZedidInjuredGetUpPostAction>& t) {
    using S = ZedidInjuredGetUpPostAction;
    t.Base<engine::Component>();
    t.Field("stepIndexCurrent", &S::stepIndexCurrent);
    t.Field("fallCutscene", &S::fallCutscene);
    t.Field("getUpCutscene", &S::getUpCutscene);
    t.Field("unlockingMechanicController", &S::unlockingMechanicController);
    t.Method("Fall", &S::Fall);
    t.Method("GetUp", &S::GetUp);
    t.Method("Done", &S::Done);
}

}  // namespace game
