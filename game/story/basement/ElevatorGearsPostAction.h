#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class InteractionController;

// The gears riddle solved: the gears stand fitted to the elevator.
class ElevatorGearsPostAction : public PostInteractionEventBase {
public:
    // The gears riddle's interaction.
    engine::Ref<InteractionController> riddleController;
    engine::Ref<engine::GameObject> gears;

    void OnCreated() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<ElevatorGearsPostAction>& t);

private:
    engine::Routine FitGears();
    bool fitting_ = false;
};

}  // namespace game
