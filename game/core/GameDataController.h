#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// A debug aid: logs the saved respawn point when created, and keeps the
// first enabled instance of itself for the world.
class GameDataController : public engine::Component {
public:
    // The first enabled instance in the current world, or null.
    static GameDataController* Instance();

    void OnCreated() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<GameDataController>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
