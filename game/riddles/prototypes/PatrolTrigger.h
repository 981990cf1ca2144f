#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PatrolController;

// The patrol's sight: with the hero's unit and the patrol's unit both
// inside and the hero in front of the patrol, the hero is seen and, from
// the next frame, the game stands still (time scale 0).
class PatrolTrigger : public engine::Component {
public:
    engine::Ref<engine::Transform> ZedidInTrigger;
    engine::Ref<engine::Transform> PatrolInTrigger;
    engine::Ref<PatrolController> patrol;
    bool lost = false;

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<PatrolTrigger>& t);
};

}  // namespace game
