/*
 * Hides one statue's look under a socket by its child number; whoever calls DoAction must first
 * have put the right number in statueIndex, since the call itself takes no argument.
 */
#include "game/story/cabins/StatuePickUpSuccessPostAction.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void StatuePickUpSuccessPostAction::DoAction() {
    engine::GameObject* place = statuePlace.get();
    if (!place) return;
    engine::Transform& socket = place->transform();
    // With four looks, indices 0 to 3 pass; 4 or -1 ends the call before GetChild could be asked
    // for a missing child.
    if (!RiddleChecks::InRange(statueIndex, static_cast<std::size_t>(socket.childCount()), *this, "statuePlace's children")) return;
    socket.GetChild(statueIndex)->gameObject().SetActive(false);
}

void StatuePickUpSuccessPostAction::Describe(engine::TypeBuilder<StatuePickUpSuccessPostAction>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("statueIndex", &StatuePickUpSuccessPostAction::statueIndex);
    t.Field("statuePlace", &StatuePickUpSuccessPostAction::statuePlace);
}

}  // namespace game
