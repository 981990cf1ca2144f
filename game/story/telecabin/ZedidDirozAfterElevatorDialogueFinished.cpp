/*
 * Ends the talk: it gives back the canvas state and the HUD, calls DoAction2 on the opening script
 * to show the fans and release Diroz, and then marks its own flag.
 */
#include "game/story/telecabin/ZedidDirozAfterElevatorDialogueFinished.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/story/common/StoryFlags.h"
#include "game/story/telecabin/ZedidDirozAfterElevatorDialogueFirstPostAction.h"

namespace game {

void ZedidDirozAfterElevatorDialogueFinished::DoAction() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // A missing opening script costs only that step: the HUD is already back, and the flag is
    // still set.
    if (ZedidDirozAfterElevatorDialogueFirstPostAction* opening = first.get()) opening->DoAction2();
    else engine::Log::Warning(gameObject().name, ": no opening script to hand back to");
    MarkDone(*this);
}

void ZedidDirozAfterElevatorDialogueFinished::Describe(
    engine::TypeBuilder<ZedidDirozAfterElevatorDialogueFinished>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("first", &ZedidDirozAfterElevatorDialogueFinished::first);
}

}  // namespace game
