/*
 * Gives story scripts their shared start: the step flag is read with a bounds check and copied
 * into isActivated on creation.
 */
#include "game/core/PostInteractionEventBase.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void PostInteractionEventBase::OnCreated() { isActivated = ReadStep(stepIndex); }

bool PostInteractionEventBase::ReadStep(int index) {
    GameData* data = GameData::GetInstance();
    // The negative test comes first because the cast would turn -1 into a huge unsigned number.
    // With 10 flags, index 9 still reads and 10 does not.
    if (index < 0 || static_cast<std::size_t>(index) >= data->steps.size()) {
        engine::Log::Warning("step index ", index, " is outside the ", data->steps.size(), " step flags");
        return false;
    }
    return data->steps[static_cast<std::size_t>(index)];
}

void PostInteractionEventBase::Describe(engine::TypeBuilder<PostInteractionEventBase>& t) {
    t.Base<engine::Component>();
    t.Field("stepIndex", &PostInteractionEventBase::stepIndex);
    t.Field("isActivated", &PostInteractionEventBase::isActivated);
    t.Field("actionTransform", &PostInteractionEventBase::actionTransform);
    t.Method("DoAction", &PostInteractionEventBase::DoAction);
}

}  // namespace game
