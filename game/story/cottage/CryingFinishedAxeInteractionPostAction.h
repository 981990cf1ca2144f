#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class AudioTriggerEventPostAction;
class CandleOffCutScene;

// The crying ends: its sound goes, the axe comes down from the wall within
// reach, and the candle cutscene plays.
class CryingFinishedAxeInteractionPostAction : public PostInteractionEventBase {
public:
    engine::Ref<AudioTriggerEventPostAction> cryingSound;
    engine::Ref<engine::GameObject> axeInteraction;
    engine::Ref<engine::GameObject> axeOnTheWall;
    engine::Ref<engine::GameObject> axeOnTheWallInteraction;
    // Without it DoAction never acts (the restore still does).
    bool hasCondition = false;
    // The step flags that, beside the crying's own finish mark, let it act.
    int conditionStepIndex = 0;
    int conditionPreviousStepIndex = 0;
    engine::Ref<CandleOffCutScene> cutScene;

    void OnCreated() override;
    // Hands over to DoAction2 once the crying may end.
    void DoAction() override;
    void DoAction2();

    static void Describe(engine::TypeBuilder<CryingFinishedAxeInteractionPostAction>& t);

private:
    bool MayEnd() const;
};

}  // namespace game
