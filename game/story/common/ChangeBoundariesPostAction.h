#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Moves a camera or movement boundary to its other place when the scene
// is entered at one respawn point (a way in from the far side of a scene
// opens a part the first way in keeps closed).
class ChangeBoundariesPostAction : public PostInteractionEventBase {
public:
    engine::Ref<engine::Transform> currentBoundary;
    // Where the boundary stands for that way in, world position.
    engine::Vector3 newBoundary;
    int requiredRespawnPoint = 0;

    void OnCreated() override;
    // Nothing: the boundary is placed when the scene starts.
    void DoAction() override {}

    static void Describe(engine::TypeBuilder<ChangeBoundariesPostAction>& t);
};

}  // namespace game
