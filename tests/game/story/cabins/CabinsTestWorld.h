#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "tests/support/StoryWorld.h"

// One of the shipped cabin scenes from a new game's state, with the flags
// (and items) a test gives before it loads.
namespace cabins_test {

// The step flags of the three scenes.
inline constexpr int kRadioFlag = 31;
inline constexpr int kDialogueFlag = 32;
inline constexpr int kFallFlag = 34;
inline constexpr int kChairFlag = 35;
inline constexpr int kMannequinsFlag = 36;
inline constexpr int kCorpseSeenFlag = 37;
inline constexpr int kShrineFlag = 38;
inline constexpr int kCorpseMovedFlag = 39;
inline constexpr int kBatteryFlag = 40;
inline constexpr int kBookshelfFlag = 30;
inline constexpr int kBoltCutterFlag = 41;
inline constexpr int kSongFlag = 42;

inline constexpr const char* kBoltCutter = "قیچی آهن‌بر";

class CabinsWorld : public testing_support::StoryWorld {
public:
    explicit CabinsWorld(const std::string& scene, const Setup& before = {}, double frameTime = 1.0 / 60.0)
        : StoryWorld(frameTime, before) {
        LoadScene(scene);
        hero = engine::FindFirst<game::PlayerController>();
    }

    // The hero stands at x, facing as asked, and the zones there have heard him.
    void StandAt(float x, bool facingRight = true) {
        if (facingRight) hero->FaceRight();
        else hero->FaceLeft();
        hero->transform().SetPosition({x, 0, 0});
        Step(3);
    }

    game::PlayerController* hero = nullptr;
};

}  // namespace cabins_test
