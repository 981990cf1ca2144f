#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// A debug aid: key S saves the game, the Space key loads the save file into
// the game state.
class ManualSaveGame : public engine::Component {
public:
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ManualSaveGame>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
