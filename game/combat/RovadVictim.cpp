/*
 * Gives one view of a victim's facing and animator, whether the body belongs to the hero, a
 * companion or neither. The constructor finds the controller once and the other methods branch on
 * it.
 */
#include "game/combat/RovadVictim.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {

// The companion is looked up only when there is no hero, so at most one pointer is set.
RovadVictim::RovadVictim(engine::Transform& body) : body_(body) {
    hero_ = body.gameObject().GetComponent<PlayerController>();
    if (!hero_) companion_ = body.gameObject().GetComponent<PlayAsNPCController>();
}

bool RovadVictim::FacesRight() const {
    if (hero_) return hero_->IsRightFace;
    if (companion_) return !companion_->FacesLeft();
    // With no controller the sign of the scale decides, and a scale of 0 counts as left.
    return body_.localScale().x > 0;
}

engine::Animator* RovadVictim::Animator() const {
    if (hero_ && hero_->anim) return hero_->anim.get();
    return body_.gameObject().GetComponentInChildren<engine::Animator>();
}

void RovadVictim::FlipFace() const {
    if (hero_) hero_->FlipPlayerFace();
    else if (companion_) companion_->FlipPlayerFace();
}

}  // namespace game
