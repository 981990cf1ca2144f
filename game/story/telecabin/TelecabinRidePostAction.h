#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class BoxCollider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class FanbladeRiddleController;
class InteractionController;

// The telecabin at the top: once every fan riddle is solved the lever is
// freed (its collider on, the cabin and lever interactions gone), and the
// cabin's tap rides on to the next scene. It does not save, and its own
// flag is never read or set.
class TelecabinRidePostAction : public PostInteractionEventBase {
public:
    // Seconds from the fade-out to the load.
    static constexpr float kRideSeconds = 5;

    std::vector<engine::Ref<FanbladeRiddleController>> fanblades;
    std::string nextSceneName;
    engine::Ref<InteractionController> cabinInteraction;
    engine::Ref<InteractionController> leverInteraction;
    engine::Ref<engine::BoxCollider> leverCollider;
    // Run-time: the ride has begun.
    bool clicked = false;

    void OnFrame() override;
    void DoAction() override;

    static void Describe(engine::TypeBuilder<TelecabinRidePostAction>& t);

private:
    // Every fan riddle's flag is set (none listed counts as all).
    bool AllFansSolved() const;
    engine::Routine InitializeNextScene();
};

}  // namespace game
