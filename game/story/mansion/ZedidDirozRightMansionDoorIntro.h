#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}

namespace game {

class SequentialEventBuilder;

// The first try of the hand-print lock at the right mansion door, run by the
// police car's arrival: the steps before, the lock panel until its own
// controls close it, the steps after. The after-steps end with the UI step
// that gives the modal state and the HUD back.
class ZedidDirozRightMansionDoorIntro : public PostInteractionEventBase {
public:
    engine::Ref<SequentialEventBuilder> beforeHandPrint;
    engine::Ref<SequentialEventBuilder> afterHandPrint;
    engine::Ref<engine::GameObject> handPrint;

    void OnCreated() override;
    void PlayHandPrintCutscene();

    static void Describe(engine::TypeBuilder<ZedidDirozRightMansionDoorIntro>& t);

private:
    engine::Routine HandPrintCutscene();
};

}  // namespace game
