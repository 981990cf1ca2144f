/*
 * Builds a story world on a named scene with chosen progress flags already true, and adds
 * shorthands for reading an object's x and its animator's state name.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "tests/support/StoryWorld.h"

// The shipped basement floor and torture room from a new game's state, with
// the flags a test sets before the scene loads.
namespace basement_test {

inline constexpr int kNightmareFlag = 114;
inline constexpr int kButtonFlag = 139;
inline constexpr int kHolderFlag = 140;
inline constexpr int kSecondBarFlag = 141;
inline constexpr int kLeverPlacedFlag = 142;
inline constexpr int kThroughTheDoorFlag = 143;
inline constexpr int kToiletFlag = 144;
inline constexpr int kChaseFlag = 145;
inline constexpr int kChaseEscapedFlag = 146;

class BasementWorld : public testing_support::StoryWorld {
public:
    // The setter goes to the base class, which is constructed before this body runs, so it is
    // handed over ahead of LoadScene.
    explicit BasementWorld(const std::string& scene, std::initializer_list<int> flags = {},
                           double frameTime = 1.0 / 60.0)
        : StoryWorld(frameTime, SetFlags(flags)) {
        LoadScene(scene);
    }

    float X(const std::string& name) { return Object(name).transform().position().x; }
    std::string State(const std::string& name) {
        return std::string(On<engine::Animator>(name).CurrentState().name);
    }

private:
    static Setup SetFlags(std::initializer_list<int> flags) {
        // An initializer_list does not own its elements, so they are copied into a vector that the
        // returned function keeps and can use after the caller's list is gone. Passing {139, 140}
        // makes steps[139] and steps[140] true.
        std::vector<int> set(flags);
        return [set](game::GameData& data) {
            for (int f : set) data.steps[static_cast<std::size_t>(f)] = true;
        };
    }
};

}  // namespace basement_test
