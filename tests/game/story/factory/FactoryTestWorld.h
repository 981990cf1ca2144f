#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "tests/support/StoryWorld.h"

// The shipped scene "Factory" from a new game's state, with the flags a
// test sets before it loads.
namespace factory_test {

inline constexpr int kSavedFlag = 76;
inline constexpr int kArmedFlag = 77;
inline constexpr int kClawFlag = 78;
inline constexpr int kBoxFlag = 79;
inline constexpr int kMoonFlag = 80;
inline constexpr int kMoonDoorFlag = 82;
inline constexpr int kStealthFlag = 83;
inline constexpr int kLightsOffFlag = 84;
inline constexpr int kGeneratorFlag = 43;
inline constexpr int kTrapRespawn = 2;

class FactoryWorld : public testing_support::StoryWorld {
public:
    explicit FactoryWorld(double frameTime = 1.0 / 60.0, const Setup& before = {}) : StoryWorld(frameTime, before) {
        Load();
    }

    // Loads the scene again from the game state in memory.
    void Load() {
        LoadScene("Factory");
        Step();
        hero = engine::FindFirst<game::PlayerController>();
        follow = engine::FindFirst<game::CameraController>();
    }

    bool Bool(const std::string& name, const char* parameter) {
        return On<engine::Animator>(name).GetBool(parameter);
    }
    game::PlayerController* hero = nullptr;
    game::CameraController* follow = nullptr;
};

}  // namespace factory_test
