/*
 * Places a boundary once, at creation, by comparing the game state's respawn point with the one
 * required here.
 */
#include "game/story/common/ChangeBoundariesPostAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

void ChangeBoundariesPostAction::OnCreated() {
    // RespawnPoint must already hold the way in when this runs, as it is not compared again later.
    // With requiredRespawnPoint 2, entering at 1 leaves the boundary where it was.
    if (GameData::GetInstance()->RespawnPoint != requiredRespawnPoint) return;
    if (engine::Transform* boundary = currentBoundary.get()) boundary->SetPosition(newBoundary);
    else engine::Log::Warning(gameObject().name, ": no boundary to move");
}

void ChangeBoundariesPostAction::Describe(engine::TypeBuilder<ChangeBoundariesPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("currentBoundary", &ChangeBoundariesPostAction::currentBoundary);
    t.Field("newBoundary", &ChangeBoundariesPostAction::newBoundary);
    t.Field("requiredRespawnPoint", &ChangeBoundariesPostAction::requiredRespawnPoint);
}

}  // namespace game
