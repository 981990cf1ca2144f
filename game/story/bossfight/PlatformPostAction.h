#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class Light2D;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;
class RovadControllerBossFight;

// The arena's two linked lift platforms, driven by one instance: the hero
// steps onto whichever is near and both ride together between the lower
// and the upper floor. A ride is refused while Rovad is within his grab
// range, while the modal state is raised, while the platforms rest after a
// ride, or when the hero stands by neither. The lights show whether a ride
// may be taken.
class PlatformPostAction : public PostInteractionEventBase {
public:
    // How near (along x) the hero must stand to a platform to ride it.
    static constexpr float kReach = 3;

    bool canUse = true;
    engine::Ref<engine::Transform> leftPlatform;
    engine::Ref<engine::Transform> rightPlatform;
    float downFloorY = 0;
    float upFloorY = 0;
    float playerTopFloorY = 0;
    float playerBottomFloorY = 0;
    bool isDown = true;
    // Seconds of a ride, and of the rest after it.
    float duration = 1;
    float useDelay = 2;
    // Each the child of a sprite, which takes the same colour.
    std::vector<engine::Ref<engine::Light2D>> lights;
    engine::Color onColor = engine::Color::white();
    engine::Color offColor = engine::Color::white();
    engine::Ref<engine::Transform> upBoundaryLeft;
    engine::Ref<engine::Transform> upBoundaryRight;
    engine::Ref<engine::Transform> downBoundaryLeft;
    engine::Ref<engine::Transform> downBoundaryRight;

    void OnFrame() override;
    // One ride, or nothing at all when refused.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<PlatformPostAction>& t);

private:
    engine::Routine Ride(engine::Ref<engine::Transform> platform, float direction, float speed);
    // The platform the hero may ride now, or null (the call is refused).
    engine::Transform* PlatformToRide();

    // Found on first use.
    engine::Ref<PlayerController> playerController;
    engine::Ref<RovadControllerBossFight> rovad;
};

}  // namespace game
