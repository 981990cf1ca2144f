/*
 * Runs two authored call lists: one when the scene starts, ruled by the step flag, and one on
 * demand, with or without the canvas test.
 */
#include "game/core/PostActionStart.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void PostActionStart::DoAction() {
    if (checkIsOnCanvas && GameData::GetInstance()->isOnCanvas) return;
    OnDoAction.Invoke();
}

void PostActionStart::OnDoActionTriggerEvent() { OnDoAction.Invoke(); }

void PostActionStart::OnPostActionTriggerEvent() {
    isActivated = ReadStep(stepIndex);
    // While the flag is clear only hasCondition decides, and once it is set only
    // deactiveIfConditionDone does. With the defaults (true and false) a clear flag stops the
    // calls and a set one lets them run.
    const bool stop = isActivated ? deactiveIfConditionDone : hasCondition;
    if (!stop) OnPostAction.Invoke();
}

void PostActionStart::OnStart() { OnPostActionTriggerEvent(); }

void PostActionStart::Describe(engine::TypeBuilder<PostActionStart>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("checkIsOnCanvas", &PostActionStart::checkIsOnCanvas);
    t.Field("hasCondition", &PostActionStart::hasCondition);
    t.Field("deactiveIfConditionDone", &PostActionStart::deactiveIfConditionDone);
    t.Field("OnPostAction", &PostActionStart::OnPostAction);
    t.Field("OnDoAction", &PostActionStart::OnDoAction);
    t.Method("OnDoActionTriggerEvent", &PostActionStart::OnDoActionTriggerEvent);
    t.Method("OnPostActionTriggerEvent", &PostActionStart::OnPostActionTriggerEvent);
}

}  // namespace game
