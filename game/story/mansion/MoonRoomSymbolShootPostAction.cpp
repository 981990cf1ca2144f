/*
 * Takes a symbol out of its motion when it is shot and sends it back up to its starting height.
 * OnCreated records that height and the parent's animator. Shoot disables the collider and the
 * animator, spawns the effect and hands over to the Rise routine.
 */
#include "game/story/mansion/MoonRoomSymbolShootPostAction.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/MoveTowards.h"

namespace game {

void MoonRoomSymbolShootPostAction::OnCreated() {
    startingPos_ = transform().position();
    if (engine::Transform* parent = transform().parent())
        parentAnimator_ = parent->gameObject().GetComponent<engine::Animator>();
}

void MoonRoomSymbolShootPostAction::Shoot() {
    if (auto* circle = gameObject().GetComponent<engine::CircleCollider>()) circle->SetEnabled(false);
    // The parent's animator goes off before Rise starts, so that it can't work against the climb.
    if (engine::Animator* parent = parentAnimator_.get()) parent->SetEnabled(false);
    if (const engine::Prefab* effect = vfxShoot.get())
        engine::Instantiate(*effect, transform().position(), engine::Quaternion::identity());
    StartRoutine(Rise());
}

engine::Routine MoonRoomSymbolShootPostAction::Rise() {
    co_await engine::WaitSeconds(kRiseDelay);
    // Only upward: a symbol already at or above its starting height stays.
    if (transform().position().y >= startingPos_.y) co_return;
    // Only Y changes, so the symbol keeps the X and Z where it was hit. One struck 2 units below
    // its start arrives after 0.5 + 2 / 4 = 1 second.
    co_await MoveAxisTowards(&transform(), Axis::Y, startingPos_.y, kRiseSpeed);
}

void MoonRoomSymbolShootPostAction::Describe(engine::TypeBuilder<MoonRoomSymbolShootPostAction>& t) {
    using S = MoonRoomSymbolShootPostAction;
    t.Base<engine::Component>();
    t.Field("vfxShoot", &S::vfxShoot);
    t.Method("Shoot", &S::Shoot);
}

}  // namespace game
