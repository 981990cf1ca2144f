#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerController.h"
#include "tests/support/StoryWorld.h"

// The shipped pendulum room and basement corridor from a new game's state,
// with the flags and the saved pendulum trap a test sets before the load.
namespace pendulum_test {

inline constexpr int kStageFlag = 147;
inline constexpr int kStageDoneFlag = 148;
inline constexpr int kChaseEscapedFlag = 149;
inline constexpr int kNightmareHoldsFlag = 150;
inline constexpr int kNightmareOverFlag = 151;
inline constexpr int kRedGemFlag = 71;
inline constexpr int kGearsFlag = 74;
inline constexpr int kYardHandPrintFlag = 114;

struct Start {
    std::initializer_list<int> flags = {};
    // The saved pendulum trap; left at the new game's when absent.
    int savedTrap = -100;
    double frameTime = 1.0 / 60.0;
    bool developer = false;
};

class BasementWorld : public testing_support::StoryWorld {
public:
    BasementWorld(const std::string& scene, const Start& setup)
        : StoryWorld(OptionsFor(setup), [&setup](game::GameData& data) {
              for (int f : setup.flags) data.steps[static_cast<std::size_t>(f)] = true;
              if (setup.savedTrap != -100) data.pendulumStage.trapCounter = setup.savedTrap;
          }) {
        LoadScene(scene);
    }

    game::PlayerController& Hero() { return *engine::FindFirst<game::PlayerController>(); }
    float HeroX() { return Hero().transform().position().x; }
    void PutHeroAt(float x) {
        engine::Vector3 at = Hero().transform().position();
        at.x = x;
        Hero().transform().SetPosition(at);
    }

private:
    static Options OptionsFor(const Start& setup) {
        Options options = ShippedContent(setup.frameTime);
        options.developer = setup.developer;
        return options;
    }
};

}  // namespace pendulum_test
