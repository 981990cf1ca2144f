#pragma once

#include <initializer_list>
#include <string>

#include "engine/anim/Animator.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "tests/support/StoryWorld.h"

// The shipped mansion yard and father's room from a new game's state, with
// the flags a test sets before the scene loads.
namespace mansion_test {

// Diroz follows Zedid: the hero's companion spawner reads it.
inline constexpr int kDirozFollowsFlag = 24;
inline constexpr int kArrivalFlag = 105;
inline constexpr int kYardCutsceneFlag = 107;
inline constexpr int kCryFlag = 108;
inline constexpr int kSwordDoorFlag = 109;
inline constexpr int kWheelFlag = 110;
inline constexpr int kGateFlag = 111;
inline constexpr int kClosetFlag = 113;
inline constexpr int kNightmareFlag = 114;
inline constexpr int kSirensFlag = 115;
inline constexpr int kDovodTalkFlag = 116;
inline constexpr int kNoDovodFlag = 117;

class MansionWorld : public testing_support::StoryWorld {
public:
    explicit MansionWorld(const std::string& scene, std::initializer_list<int> flags = {},
                          double frameTime = 1.0 / 60.0)
        : StoryWorld(frameTime, [flags](game::GameData& d) {
              d.steps[kDirozFollowsFlag] = true;
              for (int f : flags) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadScene(scene);
    }

    std::string State(const std::string& name) {
        return std::string(On<engine::Animator>(name).CurrentState().name);
    }
};

}  // namespace mansion_test
