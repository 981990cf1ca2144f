// Every type the game knows, one line each, grouped by folder.
#include "engine/reflect/Registry.h"
#include "game/GameSetup.h"

namespace game {

void RegisterGameTypes(engine::Registry&) {
    // core/

    // services/

    // player/

    // frontend/
}

}  // namespace game
