#pragma once

namespace engine {
class Transform;
}

namespace game {

// What the scene start and the follow camera need of the companion's
// controller in the scenes played as her; that controller implements it.
class IPlayableCompanion {
public:
    virtual ~IPlayableCompanion() = default;
    // Puts her at `pos` facing right when `facingRight`, left otherwise.
    virtual void SetPosition(engine::Transform* pos, bool facingRight) = 0;
    // She faces left.
    virtual bool FacesLeft() const = 0;
};

}  // namespace game
