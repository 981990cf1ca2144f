/*
 * Registers three object references with the type builder and adds no behaviour of its own to
 * PostInteractionEventBase.
 */
#include "game/riddles/locks/LockerController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void LockerController::Describe(engine::TypeBuilder<LockerController>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("open", &LockerController::open);
    t.Field("close", &LockerController::close);
    t.Field("_lock", &LockerController::_lock);
}

}  // namespace game
