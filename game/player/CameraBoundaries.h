#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class PlayerController;

// The two level ends of the follow camera, and the check that holds the
// camera once a level end comes into view in the direction of walking.
// The ends are authored, and replaced when this starts by children 0 (left)
// and 1 (right) of the object tagged "CameraBoundaries".
class CameraBoundaries : public engine::Component {
public:
    // Tag of the object whose first two children are the level ends.
    static constexpr const char* kEndsTag = "CameraBoundaries";

    // The camera's left and right level ends.
    engine::Ref<engine::GameObject> LeftEnd;
    engine::Ref<engine::GameObject> RightEnd;
    // The follow camera on the same object.
    engine::Ref<CameraController> cameraController;
    // That camera's hero when this started.
    engine::Ref<PlayerController> player;

    // The creation step; after the camera's own and the respawn snap.
    void OnStart() override;
    // The level-end check; the last walk direction persists while he stands.
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<CameraBoundaries>& t);

private:
    bool InView(const engine::GameObject* end) const;
};

}  // namespace game
