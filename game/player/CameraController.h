#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraBoundaries;
class PlayerController;

// The follow camera: follows the hero (or the played companion) with a lead
// in his facing direction, keeps the view inside the level ends (the right
// end wins in a level narrower than the view), and widens the view while he
// walks or runs. Cutscenes, riddles and the level-end check hold it through
// `Disable`; while it is set the camera neither follows nor zooms.
class CameraController : public engine::Component {
public:
    // Name of the one scene whose camera starts higher after a later respawn point.
    static constexpr const char* kRaisedStartScene = "Second-Cabin-First&SecondFloor";
    // The camera's y in that scene, world units.
    static constexpr float kRaisedStartY = 8;

    // The orthographic camera on the same object.
    engine::Ref<engine::Camera> cam;
    // View-size factors while walking, running.
    float ZoomOutIntensityInWalking = 1;
    float ZoomOutIntensityInRunning = 1;
    // Rates (per second) of widening and of returning.
    float ZoomOutSpeed = 1;
    float ZoomInSpeed = 1;
    // The camera's view size (half height, world units) when created.
    float DeafultSize = 5;
    // View sizes aimed at while walking, running.
    float MaxSizeWalking = 5;
    float MaxSizeRunning = 5;
    // Factors count down from 2 instead of directly.
    bool CameraZoomToggle = false;
    // The hero followed (authored, or found when created).
    engine::Ref<PlayerController> target;
    // The companion followed when isForNPC (her controller).
    engine::Ref<engine::Component> NPCTarget;
    // Smoothing time of the follow, seconds.
    float smoothTime = 0.3f;
    // Lead: x ahead of the target in its facing, y above it, world units.
    engine::Vector3 offsetFromTarget{2, 0, 0};
    // Working offset: x signed by facing, y taken when created, z -10.
    engine::Vector3 offset{0, 0, -10};
    // Velocity of the smoothing, world units per second, kept between frames.
    engine::Vector3 velocity;
    // Where the camera is moving to.
    engine::Vector3 targetPos;
    // The camera does not follow (and does not zoom).
    bool Disable = false;
    // No view-size change.
    bool DisableZoom = true;
    // Follow the target's y and z as well.
    bool followY = false;
    // Follow the played companion instead of the hero.
    bool isForNPC = false;

    // Compute the target position and put the camera there at once.
    void CameraFollowUnDamped();
    void CameraFollowUnDampedNPC();
    // Half the visible width of the main camera, world units; 0 without one.
    float GetCameraMinMaxWidth() const;
    // Where the camera goes for a target at `at` facing right or not;
    // also stores it in targetPos.
    engine::Vector3 TargetPositionFor(const engine::Vector3& at, bool facingRight);

    void OnCreated() override;
    void OnAfterFrame() override;

    static void Describe(engine::TypeBuilder<CameraController>& t);

private:
    bool HeroTarget(engine::Vector3& at, bool& facingRight) const;
    bool CompanionTarget(engine::Vector3& at, bool& facingRight) const;
    void Zoom(float dt);
    CameraBoundaries* Boundaries();

    engine::Ref<CameraBoundaries> boundaries_;
};

}  // namespace game
