/*
 * Scrolls a prop left at the speed of the ground object found at creation, and deactivates it at a
 * set x. Nothing here activates it again.
 */
#include "game/frontend/MiniGamePropsMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/frontend/MiniGameParallax.h"

namespace game {

void MiniGamePropsMovement::OnCreated() {
    ground_ = engine::FindFirst<MiniGameParallax>();
    TakeGroundSpeed();
}

void MiniGamePropsMovement::TakeGroundSpeed() {
    if (MiniGameParallax* ground = ground_.get()) speed = ground->speed;
}

void MiniGamePropsMovement::OnFrame() {
    // Read again each frame because the ground's speed can rise during play. If the ground is
    // gone, the prop keeps the last speed taken.
    TakeGroundSpeed();
    MiniGameParallax::MoveLeft(transform(), speed);
    if (transform().position().x <= outOfScreenOffset) gameObject().SetActive(false);
}

void MiniGamePropsMovement::Describe(engine::TypeBuilder<MiniGamePropsMovement>& t) {
    t.Base<engine::Component>();
    t.Field("speed", &MiniGamePropsMovement::speed);
    t.Field("outOfScreenOffset", &MiniGamePropsMovement::outOfScreenOffset);
}

}  // namespace game
