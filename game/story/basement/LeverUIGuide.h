#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// An on-screen guide beside the lever: shown when the door starts closing,
// with its own camera, and hidden once the hero is within reach of the
// guide's end.
class LeverUIGuide : public engine::Component {
public:
    // The x the hero is guided to.
    float guideEndPositions = 0;
    float distanceThreshold = 0;
    // The hero.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> guideCamera;
    engine::Ref<engine::GameObject> uiGuide;

    void EnableUI();

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<LeverUIGuide>& t);

private:
    void Show(bool shown);
};

}  // namespace game
