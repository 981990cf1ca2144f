#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class InteractionController;
class SequentialEventBuilder;

// The four clocks set right: the riddle closes, a cutscene plays, and from
// then on the room shows the clocks at their solved times, both doors open
// and the two items behind them waiting.
class ClocksRiddlePostAction : public PostInteractionEventBase {
public:
    static constexpr int kClocks = 4;
    // Degrees about z, in clock order: where each hand stands once solved.
    static constexpr std::array<int, kClocks> kHoursRotations = {0, 260, 45, 85};
    static constexpr std::array<int, kClocks> kMinutesRotations = {0, 240, 180, 300};
    // The doors come in pairs: entries 0 and 1 of each array.
    static constexpr int kDoors = 2;

    // The hands of each clock, in clock order.
    std::vector<engine::Ref<engine::Transform>> hours;
    std::vector<engine::Ref<engine::Transform>> minutes;
    engine::Ref<engine::GameObject> riddle;
    engine::Ref<InteractionController> riddleInteraction;
    engine::Ref<InteractionController> leftItemPickUp;
    engine::Ref<InteractionController> rightItemPickUp;
    engine::Ref<SequentialEventBuilder> cutsceneClock;
    std::vector<engine::Ref<engine::GameObject>> closedDoors;
    std::vector<engine::Ref<engine::GameObject>> openDoors;

    void DoAction() override;
    void OnCreated() override;
    // Every clock's hands to their solved times.
    void SetClocksRotations();

    static void Describe(engine::TypeBuilder<ClocksRiddlePostAction>& t);

private:
    engine::Routine Solved();
};

}  // namespace game
