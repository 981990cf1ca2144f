/*
 * Registers the component with its base alone, adding no fields or methods.
 */
#include "game/riddles/frame/MoonDoorRiddleController.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void MoonDoorRiddleController::Describe(engine::TypeBuilder<MoonDoorRiddleController>& t) {
    t.Base<engine::Component>();
}

}  // namespace game
