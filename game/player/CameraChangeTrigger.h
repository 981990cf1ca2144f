#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A zone that changes the main camera's view size while the hero or the
// played companion is inside it: each change runs 2.5 s at a constant rate
// from the size it starts at, and a new change stops the one under way.
class CameraChangeTrigger : public engine::Component {
public:
    // Seconds every size change takes.
    static constexpr float kChangeSeconds = 2.5f;

    // View size (half height, world units) inside the zone.
    float orthoGraphicSize = 5;
    // View size given back on leaving.
    float defaultSize = 5;
    // Respawn points at which a scene starts with the zone's size at once.
    std::vector<int> respawnPointsForCameraSize;
    // Leaving gives defaultSize back.
    bool revertChangeOnTriggerExit = false;
    // The main camera, found when created.
    engine::Ref<engine::Camera> cam;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<CameraChangeTrigger>& t);

private:
    static bool IsCharacter(const engine::Collider& other);
    void ChangeTo(float size);
    engine::Routine SizeRoutine(float size);
    engine::RoutineHandle sizeRoutine_;  // the size change under way
};

}  // namespace game
