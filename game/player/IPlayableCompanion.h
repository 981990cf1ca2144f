#pragma once

namespace engine {
class Transform;
}

namespace game {

// What the scene start, the follow camera, the stairs, the trigger zones
// and the speech bubble need of the companion's controller in the scenes
// played as her; that controller implements it.
class IPlayableCompanion {
public:
    virtual ~IPlayableCompanion() = default;
    // Puts her at `pos` facing right when `facingRight`, left otherwise.
    virtual void SetPosition(engine::Transform* pos, bool facingRight) = 0;
    // She faces left.
    virtual bool FacesLeft() const = 0;
    // Turns her to face the other way.
    virtual void FlipPlayerFace() = 0;
    // Her level ends := (right, left), as the hero's; note the argument order.
    virtual void SetPlayerBoundaries(engine::Transform* left, engine::Transform* right) = 0;
    // She stands still (her status is idle); the speech bubble hides otherwise.
    virtual bool IsStanding() const = 0;
};

}  // namespace game
