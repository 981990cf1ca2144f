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
#include "game/player/PlayerController.h"
#include "tests/support/StoryWorld.h"

// The shipped scene "Jungle-TEST" from a new game's state, with the flags a
// test sets before it loads.
namespace jungle_test {

// The scene's step flags.
inline constexpr int kGeneratorFlag = 43;
inline constexpr int kBridgeFlag = 44;
inline constexpr int kRovadFirstFlag = 51;
inline constexpr int kHuntOverFlag = 59;
inline constexpr int kViriziFlag = 70;
inline constexpr int kViriziConditionFlag = 72;
inline constexpr int kTrapApproachFlag = 73;
inline constexpr int kStoneTrapFlag = 75;
inline constexpr int kHuntFlag = 120;

class JungleWorld : public testing_support::StoryWorld {
public:
    explicit JungleWorld(const Setup& before = {}, double frameTime = 1.0 / 60.0) : StoryWorld(frameTime, before) {
        Reload();
    }

    // Loads the scene again from the game state in memory, as a retry does.
    void Reload() {
        LoadScene("Jungle-TEST");
        hero = engine::FindFirst<game::PlayerController>();
    }

    // Past the scene's fade-in, which clears the modal state at its end.
    void Settle() { StepSeconds(2); }

    float HeroX() const { return hero->transform().position().x; }
    void PutHero(float x, bool faceRight) {
        hero->transform().SetPosition({x, 0, 0});
        if (faceRight) hero->FaceRight();
        else hero->FaceLeft();
    }

    game::PlayerController* hero = nullptr;
};

}  // namespace jungle_test
