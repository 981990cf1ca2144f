/*
 * Plays a cutscene once another step's flag allows it, and hides its own object on a load that
 * finds its own flag set.
 */
#include "game/story/mansion/DidePostAction.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void DidePostAction::OnCreated() {
    if (CopyFlag(*this)) gameObject().SetActive(false);
}

void DidePostAction::DoAction() {
    if (!ReadStep(pianoSoundBackHallStepIndex)) return;
    // Marked before SaveGame so that the save holds the flag.
    MarkDone(*this);
    GameData::SaveGame();
    if (SequentialEventBuilder* steps = cutScene.get()) steps->ExecuteEvents();
}

void DidePostAction::Describe(engine::TypeBuilder<DidePostAction>& t) {
    using S = DidePostAction;
    t.Base<PostInteractionEventBase>();
    t.Field("pianoSoundBackHallStepIndex", &S::pianoSoundBackHallStepIndex);
    t.Field("cutScene", &S::cutScene);
}

}  // namespace game
