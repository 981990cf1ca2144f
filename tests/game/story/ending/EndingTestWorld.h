/*
 * Builds a story world for an ending scene: the flags and respawn point go into the game data
 * first, and only then is the scene loaded, so its scripts find them at their start. The tests
 * then drive it by frames or seconds and read animator states and dialogue panels by object name.
 * The flag constants are indices into the data's steps.
 */
#pragma once

#include <initializer_list>
#include <string>

#include "engine/anim/Animator.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "tests/support/StoryWorld.h"

// The shipped end-of-game scenes from a new game's state, with the flags
// and the respawn point a test sets before the scene loads.
namespace ending_test {

inline constexpr int kDirozFollowsFlag = 24;
inline constexpr int kAfterFightWalkFlag = 81;
inline constexpr int kJanitorRoomFlag = 112;
inline constexpr int kGameFinishedFlag = 195;
inline constexpr int kTableFlag = 86;
inline constexpr int kLetterFlag = 87;
inline constexpr int kGotUpFlag = 88;
inline constexpr int kAmmoFlag = 93;
inline constexpr int kPistolFlag = 121;

class EndingWorld : public testing_support::StoryWorld {
public:
    struct Start {
        std::initializer_list<int> flags = {};
        int respawnPoint = 0;
        double frameTime = 1.0 / 60.0;
    };

    EndingWorld(const std::string& scene, Start start)
        : StoryWorld(start.frameTime, [&start](game::GameData& d) {
              for (int f : start.flags) d.steps[static_cast<std::size_t>(f)] = true;
              d.RespawnPoint = start.respawnPoint;
          }) {
        LoadScene(scene);
    }
    explicit EndingWorld(const std::string& scene) : EndingWorld(scene, Start{}) {}

    std::string State(const std::string& name) {
        return std::string(On<engine::Animator>(name).CurrentState().name);
    }
    using StoryWorld::ReadThrough;
    // Declaring this overload would hide the base's version that takes a controller; the
    // using-declaration above keeps that one visible, and the body depends on it.
    bool ReadThrough(const std::string& panelName, double timeoutSeconds = 60) {
        return ReadThrough(On<game::DialogueInteractionController>(panelName), timeoutSeconds);
    }
};

}  // namespace ending_test
