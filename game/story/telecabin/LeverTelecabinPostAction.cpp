/*
 * Registers the lever's script with its base alone, adding no fields.
 */
#include "game/story/telecabin/LeverTelecabinPostAction.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void LeverTelecabinPostAction::Describe(engine::TypeBuilder<LeverTelecabinPostAction>& t) {
    t.Base<PostInteractionEventBase>();
}

}  // namespace game
