#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class ZedidDirozRightMansionDoorIntro;

// The police car driving up to the mansion, then the first try of the
// hand-print lock. Once the arrival's flag is set (by the later steps'
// authored data) only the parked car stands there.
class PoliceCarCutscene : public engine::Component {
public:
    int stepIndexPoliceCar = 0;
    // Its animator drives the car in; authored disabled.
    engine::Ref<engine::GameObject> cutsceneCar;
    engine::Ref<engine::GameObject> staticCar;
    engine::Ref<CameraController> cameraController;
    engine::Ref<engine::Transform> cameraStartingPosition;
    engine::Ref<ZedidDirozRightMansionDoorIntro> dialogue;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PoliceCarCutscene>& t);

private:
    engine::Routine PlayCutscene();
};

}  // namespace game
