#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "game/player/InventoryController.h"
#include "tests/support/StoryWorld.h"

// The shipped lift to the boss fight and the fight's scene from a new
// game's state, with the flags a test sets before the scene loads.
namespace boss_way_in_test {

inline constexpr int kRidesWithDirozFlag = 24;
inline constexpr int kAfterFightWalkFlag = 81;
inline constexpr int kDoorFlag = 52;
inline constexpr int kScaleFlag = 53;
inline constexpr int kThirdJumpFlag = 54;
inline constexpr int kFightSetUpFlag = 55;
// The punch's: the whole fight is over.
inline constexpr int kFightOverFlag = 56;

class BossWayInWorld : public testing_support::StoryWorld {
public:
    explicit BossWayInWorld(const std::string& scene, std::initializer_list<int> flags = {},
                            double frameTime = 1.0 / 60.0)
        : StoryWorld(frameTime, [set = std::vector<int>(flags)](game::GameData& d) {
              for (int f : set) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadScene(scene);
    }

    // The HUD is up: its inventory stands active.
    static bool HudShown() { return engine::FindFirst<game::InventoryController>() != nullptr; }
    float X(const std::string& name) { return Object(name).transform().position().x; }
    float Y(const std::string& name) { return Object(name).transform().position().y; }
};

}  // namespace boss_way_in_test
