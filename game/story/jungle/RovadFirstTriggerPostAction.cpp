/*
 * Switches on the trigger near the factory when the action runs, and again whenever the object is
 * created with its flag already set.
 */
#include "game/story/jungle/RovadFirstTriggerPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void RovadFirstTriggerPostAction::OnCreated() {
    // Restores the trigger after a load; with the flag unset it is left as the scene has it.
    if (CopyFlag(*this))
        if (engine::GameObject* trigger = nearFactoryTrigger.get()) trigger->SetActive(true);
}

void RovadFirstTriggerPostAction::DoAction() {
    if (engine::GameObject* trigger = nearFactoryTrigger.get()) trigger->SetActive(true);
    MarkDone(*this);
}

void RovadFirstTriggerPostAction::Describe(engine::TypeBuilder<RovadFirstTriggerPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("nearFactoryTrigger", &RovadFirstTriggerPostAction::nearFactoryTrigger);
}

}  // namespace game
