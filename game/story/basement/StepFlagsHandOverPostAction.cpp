/*
 * Carries out its work at most once per instance, behind done_. It marks its own flag, writes the
 * listed step flags and then, if a scene is named, raises the modal state and starts the fade and
 * load.
 */
#include "game/story/basement/StepFlagsHandOverPostAction.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void StepFlagsHandOverPostAction::DoAction() {
    if (done_) return;
    done_ = true;
    MarkDone(*this);
    GameData* data = GameData::GetInstance();
    for (int step : setSteps) WriteFlag(data->steps, step, true, *this, "steps");
    // Clearing comes last, so a step in both lists ends cleared: set {4, 5} with clear {5} leaves
    // only 4 set.
    for (int step : clearSteps) WriteFlag(data->steps, step, false, *this, "steps");
    // The flags are already written here, so the hand-over's save includes them.
    if (nextSceneName.empty()) return;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    HandOver next{nextSceneName, respawnPoint, faceRight, true};
    StartRoutine(FadeAndLoad(*this, next, fadeSeconds));
}

void StepFlagsHandOverPostAction::Describe(engine::TypeBuilder<StepFlagsHandOverPostAction>& t) {
    using S = StepFlagsHandOverPostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("setSteps", &S::setSteps);
    t.Field("clearSteps", &S::clearSteps);
    t.Field("nextSceneName", &S::nextSceneName);
    t.Field("respawnPoint", &S::respawnPoint);
    t.Field("faceRight", &S::faceRight);
    t.Field("fadeSeconds", &S::fadeSeconds);
}

}  // namespace game
