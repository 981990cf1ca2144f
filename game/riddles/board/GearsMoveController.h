#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Turns the gear pictures of the solved gear riddle while enabled: the drive
// gear at driveRPM and the driven ones at driveRPM over their ratios,
// neighbours in opposite senses. Speeds are degrees per second of game time.
class GearsMoveController : public engine::Component {
public:
    float rightSideRatio = 0;
    float leftSideRatio = 0;
    float driveRPM = 0;
    // Computed when enabled; a ratio of 0 stops its gears.
    float drivenRPMRight = 0;
    float drivenRPMLeft = 0;
    float drivenRPMMid = 0;
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Transform> rightM;
    engine::Ref<engine::Transform> rightR;
    engine::Ref<engine::Transform> left;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<GearsMoveController>& t);

private:
    float Driven(float ratio, const char* name);
    engine::Routine Turn();

    engine::RoutineHandle turning_;
};

}  // namespace game
