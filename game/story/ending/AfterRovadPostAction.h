#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Button;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ChainsawRotation;
class ElevatorLoadLevel;
class PostActionStart;

// The arena once Rovad is beaten: at every load after the fight the saws
// stand parked at their tops and the elevator only offers the way on.
class AfterRovadPostAction : public PostInteractionEventBase {
public:
    std::vector<engine::Ref<ChainsawRotation>> chainsaws;
    // Run once the saws are parked; may be empty.
    engine::Ref<PostActionStart> postAction;
    // The elevator's floor buttons; nothing reads them.
    std::vector<engine::Ref<engine::Button>> elevatorButtons;
    engine::Ref<ElevatorLoadLevel> elevator;
    // The arena's own floor: its button does nothing in the after-fight mode.
    int currentFloorIndex = 0;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<AfterRovadPostAction>& t);

private:
    static void Park(ChainsawRotation& saw);
};

}  // namespace game
