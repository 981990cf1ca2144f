/*
 * Shows or hides the ladder's object once, at creation, to match the step flag.
 */
#include "game/story/mansion/LadderToBackHallChessRoom.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void LadderToBackHallChessRoom::OnCreated() {
    const bool standing = CopyFlag(*this);
    // Sets both ways, so a ladder authored active is hidden while the flag is clear. A flag set
    // later shows only at the next creation.
    if (InteractionController* ladder = ladderToBackHallChessRoom.get()) ladder->gameObject().SetActive(standing);
}

void LadderToBackHallChessRoom::Describe(engine::TypeBuilder<LadderToBackHallChessRoom>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("ladderToBackHallChessRoom", &LadderToBackHallChessRoom::ladderToBackHallChessRoom);
}

}  // namespace game
