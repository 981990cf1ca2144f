/*
 * Redirects a list of doors to one corridor scene and records the step, so that the redirection is
 * applied again at each later creation.
 */
#include "game/story/mansion/WeirdCorridor.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/InteractionController.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void WeirdCorridor::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void WeirdCorridor::DoAction() {
    for (const auto& link : loadLevels) {
        InteractionController* door = link.get();
        // Empty links are skipped, and the remaining doors are still redirected.
        if (!door) continue;
        // The doors' fields are overwritten without keeping the old destinations, so nothing here
        // can undo it.
        door->NextSceneName = corridorSceneName;
        door->RespawnPointIndex = 0;
        door->FacingRight = true;
    }
    MarkDone(*this);
}

void WeirdCorridor::Describe(engine::TypeBuilder<WeirdCorridor>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("loadLevels", &WeirdCorridor::loadLevels);
    t.Field("corridorSceneName", &WeirdCorridor::corridorSceneName);
}

}  // namespace game
