/*
 * Builds a bounded wait that polls the follower's animator.
 */
#include "game/story/mansion/FollowerStands.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/player/NPCFollowController.h"

namespace game {

BoundedWait WaitForFollowerToStand(engine::Ref<NPCFollowController> follower) {
    return BoundedWait(
        [follower] {
            // The lambda holds its own copy of the Ref and looks everything up on each poll, so a
            // follower destroyed during the wait ends it as Gone.
            const NPCFollowController* her = follower.get();
            engine::Animator* body = her ? her->gameObject().GetComponent<engine::Animator>() : nullptr;
            if (!body) return BoundedWait::Poll::Gone;
            return body->GetBool("Idle") ? BoundedWait::Poll::Done : BoundedWait::Poll::Waiting;
        },
        kFollowerWaitSeconds, "the follower to stand");
}

}  // namespace game
