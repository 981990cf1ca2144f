#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Sets the hero's size and the camera's view size in one test scene, when
// that scene starts with a camera start point at respawn point 3.
class CharacterAndCameraScaler : public engine::Component {
public:
    // The one scene it acts in.
    static constexpr const char* kSceneName = "Jungle-TEST";
    // The respawn point it acts at.
    static constexpr int kRespawnPoint = 3;

    // The hero's local scale there.
    engine::Vector3 characterScale{1, 1, 1};
    // The main camera's view size there (half height, world units).
    float cameraSize = 5;
    // The hero's transform; found when created when not authored.
    engine::Ref<engine::Transform> player;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<CharacterAndCameraScaler>& t);
};

}  // namespace game
