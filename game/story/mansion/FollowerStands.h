#pragma once

#include "engine/core/Ref.h"
#include "game/story/common/StoryWaits.h"

namespace game {

class NPCFollowController;

// Until the follower's animator shows her standing (its bool "Idle"), at
// most kFollowerWaitSeconds: the yard's cutscenes begin once Diroz has
// stopped beside the hero. Gives up at once without a follower or animator.
BoundedWait WaitForFollowerToStand(engine::Ref<NPCFollowController> follower);

}  // namespace game
