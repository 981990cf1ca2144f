/*
 * Hides the one statue look chosen by statueIndex when the action runs.
 */
#include "game/world/SampleStatuePickUp.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void SampleStatuePickUp::DoAction() {
    // The sign is checked before the cast to size_t, which would turn -1 into a huge index. An
    // index out of range hides nothing.
    if (statueIndex < 0 || statueIndex >= static_cast<int>(looks.size())) return;
    if (engine::GameObject* look = looks[static_cast<std::size_t>(statueIndex)].get()) look->SetActive(false);
}

void SampleStatuePickUp::Describe(engine::TypeBuilder<SampleStatuePickUp>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("statueIndex", &SampleStatuePickUp::statueIndex);
    t.Field("looks", &SampleStatuePickUp::looks);
}

}  // namespace game
