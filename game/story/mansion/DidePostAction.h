#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class SequentialEventBuilder;

// Dide's cutscene, which may happen only after the back hall's piano has
// sounded. The moment is saved before its steps start; its step list
// raises and clears the modal state itself.
class DidePostAction : public PostInteractionEventBase {
public:
    int pianoSoundBackHallStepIndex = 0;
    engine::Ref<SequentialEventBuilder> cutScene;

    void OnCreated() override;
    // Refused silently until the piano has sounded.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<DidePostAction>& t);
};

}  // namespace game
