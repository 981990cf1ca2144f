#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "tests/support/TestWorld.h"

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

class BasementWorld : public testing_support::TestWorld {
public:
    explicit BasementWorld(const std::string& scene, std::initializer_list<int> flags = {},
                           double frameTime = 1.0 / 60.0)
        : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        for (int f : flags) data->steps[static_cast<std::size_t>(f)] = true;
        LoadScene(scene);
    }

    // An object of the loaded scenes, active or not; throws, failing the test, when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = FindAnyObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T> T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + name);
        return *c;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    float X(const std::string& name) { return Object(name).transform().position().x; }
    std::string State(const std::string& name) {
        return std::string(On<engine::Animator>(name).CurrentState().name);
    }

    game::GameData* data = nullptr;
};

}  // namespace basement_test
